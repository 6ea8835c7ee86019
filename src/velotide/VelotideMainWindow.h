#pragma once

#include <QMainWindow>
#include <QUrl>

#include <functional>

// The main window "Velotide" (id "agenda"): the root view, 1300 × 850 points at first,
// never smaller than its content, and never larger than its screen's room: on a screen
// smaller than that the window opens as large as the screen allows and can be made as
// small as it, and the root view scrolls inside it. Its menu bar holds the application menu (settings,
// quit) and the Help menu: "Velotide Help", "Add a desktop widget…", "Contact support"
// and "Privacy policy". It says each time it is shown, for the application's task-bar
// policy and reopen requests.
class VelotideMainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize defaultSize{1300, 850};

    // What the menus' commands reach.
    struct Commands {
        std::function<void(const QUrl&)> openLink; // the desktop's browser or mail program
        std::function<void()> openWidgetSetup;
        std::function<void()> openSettings;
        std::function<void()> quit;
    };

    // The Help menu's pages.
    static QUrl helpPage();
    static QUrl privacyPage();

    VelotideMainWindow(QWidget* content, Commands commands, QWidget* parent = nullptr);

    // The content given, inside the window's scroll area.
    QWidget* content() const { return content_; }

signals:
    void appeared();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addMenus();

    Commands commands_;
    QWidget* content_;
};
