/*
 * Builds the settings' preview column: a heading, an agenda card drawn by a ViewWidget, a caption
 * and a last-sync line, all rewritten by refresh from the model's snapshot and widget preferences.
 * refresh runs at construction, on either model signal, on every show and on palette changes. Each
 * run reads the services' clock once, so the card's moment moves only at those points. While not
 * connected, the card is built from the sample snapshot around the sample date instead of the real
 * agenda.
 */
#include "SetupPreviewColumn.h"

#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "AgendaCard.h"
#include "AppearanceScheme.h"
#include "SampleDate.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "Shape.h"
#include "ViewWidget.h"

using ScreenFonts::with;

SetupPreviewColumn::SetupPreviewColumn(AgendaModel& model, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    QFont heading = ScreenFonts::system(10, QFont::Bold);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    heading_ = with(new QLabel(this), heading);
    heading_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(heading_);
    card_ = new ViewWidget(this);
    card_->setAccessibleName(tr("Agenda preview"));
    card_->openLinksWith(services_.openLink);
    column->addWidget(card_);
    caption_ = ScreenLabel::secondary(QString(), ScreenFonts::caption(), this);
    caption_->setFixedWidth(278);
    column->addWidget(caption_);
    lastSynced_ = ScreenLabel::secondary(QString(), ScreenFonts::caption(), this);
    column->addWidget(lastSynced_);
    column->addStretch(1);

    // Both the agenda data and the design preferences feed the card, so either signal rebuilds
    // everything. The call after the loop fills the column before it is first shown.
    for (const auto signal : {&AgendaModel::snapshotChanged, &AgendaModel::widgetPreferencesChanged})
        connect(&model_, signal, this, &SetupPreviewColumn::refresh);
    refresh();
}

QString SetupPreviewColumn::lastSyncedText(Moment fetchedAt)
{
    const auto when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(fetchedAt.secondsSinceUnixEpoch() * 1000));
    // The desktop's short time: hours and minutes. (Qt's C locale alone puts seconds in
    // its short format.)
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // Strips the seconds field with its separator. A format "HH:mm:ss" becomes "HH:mm", "h:mm:ss
    // AP" becomes "h:mm AP", and a format without seconds passes unchanged.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return tr("Last synced %1").arg(QLocale::system().toString(when.time(), format));
}

void SetupPreviewColumn::refresh()
{
    using namespace viewkit;
    const AgendaSnapshot& snapshot = model_.snapshot();
    const bool connected = snapshot.connected;
    heading_->setText(connected ? tr("YOUR CALENDAR") : tr("WIDGET PREVIEW"));
    const Moment now = services_.now();
    const Moment sample = sampleDate(now);
    // When connected, the card shows the real snapshot at the real now. Otherwise the sample
    // snapshot is paired with the sample moment, so its events sit relative to that moment rather
    // than to the clock.
    const AgendaCard card = connected ? AgendaCard{snapshot, now, 4, false, false, 2}
                                      : AgendaCard{AgendaSnapshot::sample(sample), sample, 4, false, true, 2};
    // The card shows the default design's appearance, whatever the desktop's.
    card_->setColorScheme(appearanceScheme(model_.widgetPreferences().defaultDesign().options.appearance));
    // The scheme is set just before this because the background's fill reads card_->colorScheme().
    // In the other order the background would keep the previous scheme. The 278-point width
    // matches the caption's fixed width.
    card_->setView(View(card)
                       .padding(20)
                       .frame(278, 305)
                       .background(Rectangle().fill(ScreenColors::widgetBackground(card_->colorScheme())))
                       .clipShape(RoundedRectangle(24)),
                   {278, 305});
    caption_->setText(connected ? tr("Shows current and upcoming events in your Mac’s time zone. Declined and "
                                     "cancelled events are hidden.")
                                : tr("Preview uses sample events. Your events will appear after Google is connected."));
    // The line is hidden when disconnected or never fetched. The text is rewritten only when
    // shown, so an old text can stay behind the hidden label.
    lastSynced_->setVisible(connected && snapshot.fetchedAt);
    if (connected && snapshot.fetchedAt)
        lastSynced_->setText(lastSyncedText(*snapshot.fetchedAt));
}

void SetupPreviewColumn::paintEvent(QPaintEvent*)
{
    // The backdrop is taken from the current palette on each paint, so it changes with the palette
    // without stored state.
    QPainter(this).fillRect(rect(), ScreenColors::quaternaryFill(palette(), 0.5));
}

void SetupPreviewColumn::showEvent(QShowEvent* event)
{
    // The column keeps no clock, so each show recomputes now and the last-sync text.
    refresh();
    QWidget::showEvent(event);
}

void SetupPreviewColumn::changeEvent(QEvent* event)
{
    // A card of the "system" appearance follows the desktop into the dark and back.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}
