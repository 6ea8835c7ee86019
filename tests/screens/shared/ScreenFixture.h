#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QUrl>

#include <memory>
#include <vector>

#include "FakeBrowser.h"
#include "ModelFixture.h"
#include "ScreenServices.h"
#include "WidgetsTesting.h"

namespace screen_testing {

using namespace model_testing;

// The connection screens over a real state object, as the model's tests have it (a fake
// Google server, the test session's Secret Service, temporary data and settings folders,
// a fake widget host and login item), with a browser that plays the user at Google's
// consent page, a widget application for the screens, and the links the screens open
// gathered instead of opened. (The widget application is made by WidgetsApplication.)
class ScreenFixture : public ModelFixture {
protected:
    AgendaServices services();
    // A model past its launch check.
    std::unique_ptr<AgendaModel> model();
    // The screens' clock (the model's), the gathered links and a note on Google access.
    ScreenServices screenServices(GoogleAccessNote note = GoogleAccessNote::earlyAccess);

    // Answers Google's code exchange with a refresh token and the calendar scope.
    void answerSignInWithCalendarAccess();
    // Clicks `button`, which must be shown and enabled.
    static void click(QAbstractButton* button);
    // A client file Google would issue, in the test's folder.
    QString clientFile(const std::string& contents);

    FakeBrowser browser;
    std::vector<QUrl> links;
};

// Whether `widget` would be seen: shown itself and inside a shown window.
bool seen(const QWidget* widget);

} // namespace screen_testing
