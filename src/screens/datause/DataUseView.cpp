/*
 * Builds a fixed-size, vertically scrolling page of headings, selectable paragraphs and link
 * buttons, all made once in the constructor. The services given at construction choose which
 * Google access note appears and open every link: link() connects each button to
 * services_.openLink with its url.
 */
#include "DataUseView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "LinkButton.h"
#include "ScreenBrand.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "TamselBrand.h"

using ScreenFonts::with;

// Opened by the link that follows the disconnecting section.
const QUrl DataUseView::googleAccountConnections(QStringLiteral("https://myaccount.google.com/connections"));

namespace {

QLabel* paragraph(const QString& text, QWidget* parent)
{
    QLabel* label = ScreenLabel::wrapping(text, ScreenFonts::body(), parent);
    // Selectable by mouse only, so paragraphs take no keyboard focus.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    return with(new QLabel(text, parent), ScreenFonts::headline());
}

} // namespace

DataUseView::DataUseView(ScreenServices services, QWidget* parent) : QScrollArea(parent), services_(std::move(services))
{
    setFixedSize(600, 680);
    ScreenBrand::applyAccent(this);
    setFrameShape(QFrame::NoFrame);
    // With no horizontal scroll bar and a resizable widget, the content takes the viewport's
    // width, so paragraphs wrap instead of scrolling sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    // Built from the member services_, since the parameter was moved into it.
    setWidget(content(services_.accessNote));
}

QWidget* DataUseView::content(GoogleAccessNote accessNote)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(18);
    column->addWidget(ScreenLabel::title(tr("Your calendar data"), ScreenFonts::largeTitle(), page));
    column->addWidget(paragraph(tr("Velotide reads the calendar you select and saves its events on your Mac. "
                                   "Google access is read-only."),
                                page));
    column->addWidget(heading(tr("Stored on your Mac"), page));
    column->addWidget(paragraph(tr("Saved data includes event titles, dates, times, links, response status, calendar "
                                   "colors, calendar identifiers and your widget designs. Google authorization is "
                                   "stored in macOS Keychain."),
                                page));
    column->addWidget(heading(tr("Direct Google connection"), page));
    column->addWidget(paragraph(tr("The app connects directly to Google. It has no calendar server, advertising or "
                                   "analytics, and sends no calendar information to its maintainer or AI services. It "
                                   "does not use an OpenAI API key."),
                                page));
    // Any other access note adds nothing between the connection and disconnecting sections.
    if (accessNote == GoogleAccessNote::earlyAccess) {
        column->addWidget(heading(tr("Early access"), page));
        column->addWidget(paragraph(tr("Google sign-in currently requires an invitation for your Google email. Google "
                                       "requires test users to reconnect after seven days. Your organization may also "
                                       "require administrator approval."),
                                    page));
        // Left-aligned so the button keeps its own width instead of spanning the column.
        column->addWidget(link(tr("Request an invitation"), TamselBrand::support(), page), 0, Qt::AlignLeft);
    } else if (accessNote == GoogleAccessNote::verificationPending) {
        column->addWidget(paragraph(tr("Google sign-in is open to Google accounts. Google verification is pending, so "
                                       "Google may show an unverified-app warning. Your organization may require "
                                       "administrator approval."),
                                    page));
    }
    column->addWidget(heading(tr("Disconnecting"), page));
    column->addWidget(paragraph(tr("Disconnect in Settings removes the app's saved Google authorization and clears its "
                                   "event cache. You can also revoke access in your Google Account."),
                                page));
    column->addWidget(link(tr("Manage Google Account connections"), googleAccountConnections, page), 0, Qt::AlignLeft);
    auto* pair = new QHBoxLayout;
    // Relative paths resolve against the website address: a base path ending in a slash gains
    // privacy/, while one without it has its last segment replaced.
    pair->addWidget(
        link(tr("Privacy policy"), TamselBrand::website().resolved(QUrl(QStringLiteral("privacy/"))), page));
    pair->addWidget(link(tr("Help & support"), TamselBrand::website().resolved(QUrl(QStringLiteral("help/"))), page));
    // The stretch keeps both links at the left.
    pair->addStretch(1);
    column->addLayout(pair);
    // Keeps the sections at the top when the page is shorter than the viewport.
    column->addStretch(1);
    return page;
}

LinkButton* DataUseView::link(const QString& text, const QUrl& url, QWidget* parent)
{
    auto* button = new LinkButton(text, parent);
    // The url is captured by value; with this as context, the connection ends when the page is
    // destroyed.
    connect(button, &QPushButton::clicked, this, [this, url] { services_.openLink(url); });
    return button;
}
