#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QUrl>

#include <memory>
#include <vector>

#include "ModelFixture.h"
#include "VelotideApp.h"

namespace shell_testing {

using namespace model_testing;

// The QApplication the windows and the tray item need, made once before anything else.
void ensureWidgetsApplication();

// The item of `menu` whose text is `text` (UTF-8); a test failure and a stand-in when
// there is none.
QAction* menuItem(QMenu& menu, const char* text);

// The application in the state object's world of its own (a fake Google server, the test
// session's Secret Service, temporary folders and settings, a fake widget host), with the
// links it opens and its quits recorded instead of reaching the desktop.
class ShellFixture : public ModelFixture {
public:
    // The application window that has the focus; nothing when none of its own has.
    static QWidget* activeAppWindow();
    // Runs the work queued so far, closed windows' deletion included.
    static void settle();

protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<VelotideApp> makeApp();
    // Made and started: the tray item and the main window, and the launch check over.
    std::unique_ptr<VelotideApp> startedApp();

    std::vector<QUrl> openedLinks;
    int quits = 0;
};

} // namespace shell_testing
