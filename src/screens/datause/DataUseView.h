#pragma once

#include <QScrollArea>
#include <QUrl>

#include "ScreenServices.h"

class LinkButton;

// The "Data & Sharing" page: what the application stores, how it reaches Google and how
// to disconnect, with links to the privacy policy, help, Google's account connections and
// (in early access) the invitation request. A fixed page of texts 600 × 680 points large
// that scrolls vertically; only the note about Google access varies with the build.
class DataUseView : public QScrollArea {
    Q_OBJECT

public:
    // Google's page of the apps and services connected to the account.
    static const QUrl googleAccountConnections;

    explicit DataUseView(ScreenServices services = {}, QWidget* parent = nullptr);

private:
    QWidget* content(GoogleAccessNote accessNote);
    LinkButton* link(const QString& text, const QUrl& url, QWidget* parent);

    ScreenServices services_;
};
