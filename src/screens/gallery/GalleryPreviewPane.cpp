/*
 * Builds the preview column as four rows plus a message label, each row from its own builder
 * method, and keeps them in step with the gallery view and its model. Changes to preferences,
 * snapshot, message, widget count or gallery state run refresh, which rewrites every label, the
 * size options and the card. A tick of the preview date redraws only the card, and design-state or
 * design-error changes run refreshSaveStatus. Controls send their changes to the gallery view or
 * the model rather than setting labels directly.
 */
#include "GalleryPreviewPane.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "AgendaGalleryView.h"
#include "RoundedPlate.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "ScreenText.h"

using ScreenFonts::with;

namespace {

// What the stage scrolls: the card and its caption, centred, never smaller than 390 × 380
// points nor than they need, so that a card larger than the stage scrolls both ways.
class StageContent : public QWidget {
public:
    // With a resizable scroll widget, the area never shrinks this widget below its minimum, so
    // content larger than the stage scrolls. A 704-point-wide card plus 48 points of margin needs
    // at least 752 points across, well above the 390 floor.
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize().expandedTo({390, 380}); }
};

QLabel* secondary(QLabel* label)
{
    // Dims a label by painting it in the palette's placeholder colour. The label is returned so
    // the call can wrap a constructor.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

GalleryPreviewPane::GalleryPreviewPane(AgendaGalleryView& gallery, QWidget* parent)
    : QWidget(parent), gallery_(gallery)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);
    column->addWidget(titleRow());
    column->addWidget(controlsRow());
    column->addWidget(stage(), 1);
    column->addWidget(footer());
    message_ = ScreenLabel::secondary(QString(), ScreenFonts::caption(), this);
    column->addWidget(message_);

    AgendaModel& model = gallery_.model();
    // Each of these signals can change what refresh shows, so all four rebuild the whole column.
    for (const auto signal : {&AgendaModel::widgetPreferencesChanged, &AgendaModel::snapshotChanged,
                              &AgendaModel::messageChanged, &AgendaModel::widgetCountChanged})
        connect(&model, signal, this, &GalleryPreviewPane::refresh);
    connect(&model, &AgendaModel::designStateChanged, this, &GalleryPreviewPane::refreshSaveStatus);
    connect(&model, &AgendaModel::designErrorChanged, this, &GalleryPreviewPane::refreshSaveStatus);
    connect(&gallery_, &AgendaGalleryView::stateChanged, this, &GalleryPreviewPane::refresh);
    // A tick of the preview clock changes only what the card shows of the time.
    connect(&gallery_, &AgendaGalleryView::previewDateChanged, this, &GalleryPreviewPane::refreshCard);
    refresh();
    // Order matters here. keepRoomForAFailedSave puts the status into its fullest state to measure
    // it, and refreshSaveStatus must follow to show the model's real state.
    keepRoomForAFailedSave();
    refreshSaveStatus();
}

QWidget* GalleryPreviewPane::titleRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* names = new QVBoxLayout;
    names->setSpacing(6);
    // One line whatever the name: a long one ends with "…", a blank one keeps the line.
    title_ = with(new ElidingLabel(row), ScreenFonts::system(27, QFont::DemiBold));
    description_ = secondary(with(new QLabel(row), ScreenFonts::callout()));
    names->addWidget(title_);
    names->addWidget(description_);
    names->addStretch(1);
    line->addLayout(names, 1);

    // The status column is kept in status_ so keepRoomForAFailedSave can measure its size hint.
    auto* status = status_ = new QVBoxLayout;
    status->setSpacing(4);
    saveStatus_ = with(new SymbolLabel({}, {}, row), ScreenFonts::caption());
    saveStatus_->setInk(SymbolLabel::Ink::secondary);
    saveError_ = with(new QLabel(row), ScreenFonts::caption());
    // Plain text, so an error message is shown as written and never read as markup.
    saveError_->setTextFormat(Qt::PlainText);
    saveError_->setWordWrap(true);
    saveError_->setMaximumWidth(340);
    saveError_->setAlignment(Qt::AlignRight);
    retry_ = with(new QPushButton(tr("Try saving again"), row), ScreenFonts::caption());
    status->addWidget(saveStatus_, 0, Qt::AlignRight);
    status->addWidget(saveError_, 0, Qt::AlignRight);
    status->addWidget(retry_, 0, Qt::AlignRight);
    status->addStretch(1);
    line->addLayout(status);
    // Retrying asks the model to apply the designs again. The status then follows the model's
    // design-state and design-error signals.
    connect(retry_, &QPushButton::clicked, this, [this] { gallery_.model().applyDesigns(); });
    return row;
}

QWidget* GalleryPreviewPane::controlsRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    sizes_ = with(new SegmentedControl(tr("Preview size"), row), ScreenFonts::system(12));
    sizes_->setMaximumWidth(430);
    line->addWidget(sizes_, 1);
    line->addSpacing(8);
    line->addStretch(0);
    sample_ = with(new QCheckBox(tr("Sample data"), row), ScreenFonts::caption());
    sampleNote_ = secondary(with(new QLabel(tr("Sample events"), row), ScreenFonts::caption()));
    line->addWidget(sample_);
    line->addWidget(sampleNote_);
    // The control reports the key of the chosen option, which is a raw value. A key that names no
    // size is ignored.
    connect(sizes_, &SegmentedControl::activated, this, [this](const QString& key) {
        if (const auto size = PreviewSizes::fromRawValue(stdText(key)))
            gallery_.setPreviewSize(*size);
    });
    // clicked comes only from the user, so refresh's setChecked does not send the value back to
    // the gallery.
    connect(sample_, &QCheckBox::clicked, &gallery_, &AgendaGalleryView::setSampleData);
    return row;
}

QWidget* GalleryPreviewPane::stage()
{
    // The stage behind the preview card: the quaternary fill at 16 %, corners of 18 points.
    auto* plate = new RoundedPlate(18, 0.16, this);
    auto* fill = new QVBoxLayout(plate);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(plate);
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable, so the content fills the viewport when it fits and keeps its minimum size,
    // scrolling, when it does not.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new StageContent;
    auto* centre = new QVBoxLayout(content);
    // With no constraint the layout does not fix the content's size, so StageContent's minimum
    // decides when the area scrolls.
    centre->setSizeConstraint(QLayout::SetNoConstraint);
    centre->setContentsMargins(24, 24, 24, 24);
    centre->setSpacing(0); // the card widget keeps the caption's 16 points below the card
    // Equal stretches above and below centre the card and caption vertically.
    centre->addStretch(1);
    card_ = new PreviewCardWidget(content);
    // The preview is the widget's own content: its links go where the widget's go.
    card_->card()->openLinksWith(gallery_.services().openLink);
    centre->addWidget(card_, 0, Qt::AlignHCenter);
    caption_ = secondary(with(new QLabel(content), ScreenFonts::caption()));
    centre->addWidget(caption_, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    scroll->setWidget(content);
    content->setAutoFillBackground(false); // the stage's plate shows through
    fill->addWidget(scroll);
    return plate;
}

QWidget* GalleryPreviewPane::footer()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(with(new QLabel(tr("Your designs, on your desktop"), row), ScreenFonts::headline()));
    widgetCount_ = secondary(with(new QLabel(row), ScreenFonts::caption()));
    texts->addWidget(widgetCount_);
    line->addLayout(texts, 1);
    addWidget_ = new QPushButton(tr("Add a widget…"), row);
    line->addWidget(addWidget_);
    // The button asks the gallery to open the widget setup window by its key.
    connect(addWidget_, &QPushButton::clicked, &gallery_,
            [this] { emit gallery_.openWindowRequested(QStringLiteral("widget-setup")); });
    return row;
}

QString GalleryPreviewPane::description(AgendaStyle style)
{
    switch (style) {
    case AgendaStyle::upNext:
        return tr("Current and upcoming events today.");
    case AgendaStyle::dayList:
        return tr("Your day as a color-coded list.");
    case AgendaStyle::dayTimeline:
        return tr("Your day on a time grid.");
    case AgendaStyle::weekTimeline:
        return tr("Your week on a shared time grid.");
    case AgendaStyle::weekAgenda:
        return tr("Daily lists for the week.");
    case AgendaStyle::weekOverview:
        return tr("Event counts and colored time blocks for the week.");
    }
    return {};
}

QString GalleryPreviewPane::widgetCountText(std::optional<int> count)
{
    // Before any count exists, the line is an invitation instead of a number.
    if (!count)
        return tr("Add a widget, then choose one of your saved designs.");
    return tr("%1 widget%2 set up on this Mac. Each can use a different saved design.")
        .arg(*count)
        .arg(*count == 1 ? QString() : QStringLiteral("s"));
}

void GalleryPreviewPane::refresh()
{
    AgendaModel& model = gallery_.model();
    const WidgetDesign design = gallery_.selectedDesign();
    title_->setText(qText(design.name));
    description_->setText(description(design.style));

    // Options are rebuilt on each refresh for the selected design's layout, keyed by raw value and
    // labelled with the capitalised name. The gallery's current size is then marked.
    std::vector<SegmentedControl::Option> options;
    for (const AgendaPreviewSize size : PreviewSizes::sizes(design.style))
        options.emplace_back(qText(PreviewSizes::rawValue(size)), PreviewSizes::label(size));
    sizes_->setOptions(options);
    sizes_->setCurrent(qText(PreviewSizes::rawValue(gallery_.previewSize())));
    const bool connected = model.snapshot().connected;
    // The sample-data switch shows only while connected; otherwise the "Sample events" note takes
    // its place.
    sample_->setVisible(connected);
    sample_->setChecked(gallery_.sampleData());
    sampleNote_->setVisible(!connected);

    refreshCard();
    // Small and medium share one caption, and the larger sizes share the other.
    const bool small = gallery_.previewSize() == AgendaPreviewSize::small
        || gallery_.previewSize() == AgendaPreviewSize::medium;
    caption_->setText(small ? tr("Small sizes use a compact version of the selected layout.")
                            : tr("Preview uses the same design as your desktop widget."));
    widgetCount_->setText(widgetCountText(model.widgetCount()));
    message_->setText(model.message());
    // An empty message hides the label so it takes no room.
    message_->setVisible(!model.message().isEmpty());
}

void GalleryPreviewPane::refreshCard()
{
    // Everything the card shows is read from the gallery at call time, so this can run on its own
    // on a date tick.
    card_->showDesign(gallery_.selectedDesign(), gallery_.previewSnapshot(), gallery_.previewDate(),
                      gallery_.showsSample(), gallery_.previewSize());
}

void GalleryPreviewPane::keepRoomForAFailedSave()
{
    // The title row is as tall as the save status in its fullest state, a failed save (the
    // status, a line of error and "Try saving again"), so that nothing below it moves when
    // a save fails or succeeds.
    saveStatus_->setSymbol(QStringLiteral("exclamationmark.circle"));
    saveStatus_->setText(tr("Changes not saved"));
    // A single character gives the error label the height of one line.
    saveError_->setText(QStringLiteral("M"));
    saveError_->setVisible(true);
    retry_->setVisible(true);
    // The title row's minimum height becomes the status column's height in this state, so shorter
    // states leave the row's height unchanged.
    title_->parentWidget()->setMinimumHeight(status_->sizeHint().height());
}

void GalleryPreviewPane::refreshSaveStatus()
{
    AgendaModel& model = gallery_.model();
    // A save error outranks unapplied designs, which in turn outrank the saved state.
    const bool failed = !model.designError().isEmpty();
    if (failed) {
        saveStatus_->setSymbol(QStringLiteral("exclamationmark.circle"));
        saveStatus_->setText(tr("Changes not saved"));
    } else if (model.hasUnappliedDesigns()) {
        saveStatus_->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
        saveStatus_->setText(tr("Saving changes…"));
    } else {
        saveStatus_->setSymbol(QStringLiteral("checkmark.circle"));
        saveStatus_->setText(tr("Saved to widgets"));
    }
    // The red is taken from this widget's palette on every call.
    QPalette colors = saveError_->palette();
    colors.setColor(QPalette::WindowText, ScreenColors::red(palette()));
    saveError_->setPalette(colors);
    // The minimum width below is the text's width capped at the 340-point maximum. A 200-point
    // error stays on one line, and a 500-point one wraps within 340.
    saveError_->setText(model.designError());
    // On one line where it fits (a wrapping label would rather wrap it early).
    saveError_->setMinimumWidth(
        std::min(saveError_->fontMetrics().horizontalAdvance(model.designError()), saveError_->maximumWidth()));
    // Error and retry show only on a failure; the room for them was reserved at construction.
    saveError_->setVisible(failed);
    retry_->setVisible(failed);
}
