/*
 * Builds the gallery's fixed-width left column: a header, a caption, the design list, buttons
 * acting on the selected design, and a connection block with links. Each control forwards to a
 * slot or signal of the gallery view. refresh rebuilds the list from the model's widget
 * preferences and the gallery's selected design. It also sets the buttons' texts, enabled states
 * and connection status, and it runs on model signals, on gallery signals and on palette changes.
 */
#include "GallerySidebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "AgendaGalleryView.h"
#include "DateFormat.h"
#include "ScreenBrand.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "ScreenText.h"
#include "SymbolIcon.h"
#include "TamselAppIcon.h"

using ScreenFonts::with;

GallerySidebar::GallerySidebar(AgendaGalleryView& gallery, QWidget* parent)
    : QWidget(parent), gallery_(gallery), list_(new DesignList(this))
{
    setFixedWidth(215);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(18);
    column->addWidget(header());
    // A 10-point semibold caption with 1.4 points of added letter spacing, dimmed to the
    // placeholder colour.
    auto* caption = with(new QLabel(tr("WIDGET DESIGNS"), this), ScreenFonts::system(10, QFont::DemiBold));
    QFont tracked = caption->font();
    tracked.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    caption->setFont(tracked);
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    column->addWidget(list_, 1);
    column->addWidget(designActions());
    column->addWidget(connectionBlock());

    connect(list_, &DesignList::designChosen, &gallery_, &AgendaGalleryView::setSelectedDesignID);
    // The Delete and Backspace keys in the list reach the same confirmDelete slot as the Delete
    // button.
    connect(list_, &DesignList::deleteRequested, &gallery_, &AgendaGalleryView::confirmDelete);
    AgendaModel& model = gallery_.model();
    for (const auto signal : {&AgendaModel::widgetPreferencesChanged, &AgendaModel::snapshotChanged,
                              &AgendaModel::signedInChanged, &AgendaModel::busyChanged})
        connect(&model, signal, this, &GallerySidebar::refresh);
    connect(&gallery_, &AgendaGalleryView::stateChanged, this, &GallerySidebar::refresh);
    refresh();
}

QWidget* GallerySidebar::header()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    const QImage icon = TamselAppIcon(39).image(2);
    // The icon is shown only when its image could be produced; otherwise the name stands alone.
    if (!icon.isNull()) {
        auto* image = new QLabel(row);
        image->setPixmap(QPixmap::fromImage(icon));
        image->setFixedSize(39, 39);
        line->addWidget(image);
    }
    line->addWidget(with(new QLabel(tr("Velotide"), row), ScreenFonts::headline()), 1);
    return row;
}

QWidget* GallerySidebar::designActions()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    add_ = new QPushButton(SymbolIcon::icon(QStringLiteral("plus"), 12, ScreenColors::primaryText(palette()), true),
                           tr("Add design"), box);
    auto* menu = new QMenu(add_);
    // One menu entry per layout, each with the list's symbol for that layout, adding a new design
    // of that layout.
    for (const AgendaStyle style : allCases<AgendaStyle>()) {
        menu->addAction(SymbolIcon::icon(DesignList::symbol(style), 14, ScreenBrand::accent()),
                        qText(displayTitle(style)), &gallery_, [this, style] { gallery_.addDesign(style); });
    }
    add_->setMenu(menu);
    column->addWidget(add_, 0, Qt::AlignLeft);

    auto* pair = new QHBoxLayout;
    pair->setSpacing(6);
    duplicate_ = with(new QPushButton(tr("Duplicate"), box), ScreenFonts::caption());
    delete_ = with(new QPushButton(tr("Delete"), box), ScreenFonts::caption());
    pair->addWidget(duplicate_);
    pair->addWidget(delete_);
    pair->addStretch(1);
    column->addLayout(pair);
    default_ = with(new QPushButton(box), ScreenFonts::caption());
    column->addWidget(default_, 0, Qt::AlignLeft);

    connect(duplicate_, &QPushButton::clicked, &gallery_, &AgendaGalleryView::duplicateSelectedDesign);
    connect(delete_, &QPushButton::clicked, &gallery_, &AgendaGalleryView::confirmDelete);
    connect(default_, &QPushButton::clicked, &gallery_, &AgendaGalleryView::makeSelectedDesignDefault);
    return box;
}

QWidget* GallerySidebar::connectionBlock()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    connection_ = with(new SymbolLabel({}, {}, box), ScreenFonts::caption());
    updated_ = with(new QLabel(box), ScreenFonts::caption());
    updated_->setForegroundRole(QPalette::PlaceholderText);
    refresh_ = new QPushButton(box);
    auto* schedule
        = ScreenLabel::secondary(tr("Refreshes daily at 07:00, or when your Mac next wakes."), ScreenFonts::caption(), box);
    settings_ = with(new LinkButton(tr("Connection & Settings…"), box), ScreenFonts::caption());
    privacy_ = with(new LinkButton(tr("Privacy & data…"), box), ScreenFonts::caption());
    setupGuide_ = with(new LinkButton(tr("Widget setup guide…"), box), ScreenFonts::caption());
    for (QWidget* item : std::initializer_list<QWidget*>{connection_, updated_, refresh_, schedule})
        column->addWidget(item);
    for (QWidget* link : std::initializer_list<QWidget*>{settings_, privacy_, setupGuide_})
        column->addWidget(link, 0, Qt::AlignLeft);

    // The same button reads "Refresh events" or "Connect calendar" depending on sign-in, and both
    // go to refreshOrConnect.
    connect(refresh_, &QPushButton::clicked, &gallery_, &AgendaGalleryView::refreshOrConnect);
    connect(settings_, &QPushButton::clicked, &gallery_, &AgendaGalleryView::openSettings);
    // The privacy link and the setup guide link open windows by key through the gallery's
    // openWindowRequested signal.
    connect(privacy_, &QPushButton::clicked, &gallery_,
            [this] { emit gallery_.openWindowRequested(QStringLiteral("data-sharing")); });
    connect(setupGuide_, &QPushButton::clicked, &gallery_,
            [this] { emit gallery_.openWindowRequested(QStringLiteral("widget-setup")); });
    return box;
}

QString GallerySidebar::updatedText(const AgendaSnapshot& snapshot)
{
    // No fetch time gives an empty string, which refresh turns into a hidden label.
    if (!snapshot.fetchedAt)
        return {};
    // Month, day and 24-hour time, formatted in the snapshot's own calendar.
    return tr("Updated %1").arg(qText(DateFormat::format(*snapshot.fetchedAt, "MMM d, HH:mm", snapshot.calendar())));
}

void GallerySidebar::refresh()
{
    AgendaModel& model = gallery_.model();
    const WidgetPreferences& preferences = model.widgetPreferences();
    const WidgetDesign selected = gallery_.selectedDesign();
    // The selected design's id decides which row carries the plate.
    list_->setDesigns(preferences.designs, preferences.defaultDesignID, selected.id);
    // Delete is enabled only while at least two designs exist, so this button cannot remove the
    // last one.
    delete_->setEnabled(preferences.designs.size() >= 2);
    const bool isDefault = selected.id == preferences.defaultDesignID;
    default_->setText(isDefault ? tr("Default design") : tr("Use as app default"));
    // For the default design, the button names that status and is disabled.
    default_->setEnabled(!isDefault);

    const bool signedIn = model.signedIn();
    connection_->setSymbol(signedIn ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("person.crop.circle"));
    connection_->setText(signedIn ? tr("Google connected") : tr("Connect your calendar"));
    // Signed in uses an explicit green; signed out uses the label's secondary ink.
    if (signedIn)
        connection_->setColor(ScreenColors::green(palette()));
    else
        connection_->setInk(SymbolLabel::Ink::secondary);
    const QString updated = updatedText(model.snapshot());
    updated_->setText(updated);
    updated_->setVisible(!updated.isEmpty());
    const QString action = signedIn ? tr("Refresh events") : tr("Connect calendar");
    // The icon is redrawn only when the text or the primary text colour changes. refreshInk_ keeps
    // the colour the current icon was drawn with, so a switch between light and dark redraws it.
    if (refresh_->text() != action || refreshInk_ != ScreenColors::primaryText(palette())) {
        refreshInk_ = ScreenColors::primaryText(palette());
        refresh_->setText(action);
        refresh_->setIcon(SymbolIcon::icon(signedIn ? QStringLiteral("arrow.clockwise") : QStringLiteral("person.crop.circle"),
                                           13, refreshInk_, true));
    }
    // Disabled while the model is busy, so the button cannot be pressed again until the model
    // finishes.
    refresh_->setEnabled(!model.busy());
}

void GallerySidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Paints the column's tint under its children; nothing else is drawn here.
    painter.fillRect(rect(), ScreenColors::quaternaryFill(palette(), 0.3));
}

void GallerySidebar::changeEvent(QEvent* event)
{
    // Colours of their own (the symbols, the green of the connection) follow light and dark.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}
