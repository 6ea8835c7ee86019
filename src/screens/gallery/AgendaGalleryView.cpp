/*
 * Lays out the sidebar, preview pane and design editor side by side and keeps the view state they
 * read through this object, while designs and connection live in the model. Snapshot changes
 * replace savedSnapshot_ and emit stateChanged; that signal and widgetPreferencesChanged both
 * refresh the editor. Design actions change the model, then select a design by id, which stores it
 * and signals. The minute timer runs only while shown; the delete confirmation and settings sheet
 * open window-modal, at most one of each.
 */
#include "AgendaGalleryView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

#include "Divider.h"
#include "GalleryPreviewPane.h"
#include "GallerySidebar.h"
#include "ScreenBrand.h"
#include "ScreenFonts.h"
#include "WidgetDesignEditor.h"

// settingsContent_ and previewDate_ read services_, so services_ must stay declared before them in
// the class.
AgendaGalleryView::AgendaGalleryView(AgendaModel& model, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services)),
      settingsContent_(defaultSettingsContent(services_)), previewDate_(services_.now()),
      savedSnapshot_(model.snapshot())
{
    ScreenBrand::applyAccent(this);
    setFont(ScreenFonts::body());
    setMinimumSize(minimumWidth, minimumHeight);
    sidebar_ = new GallerySidebar(*this, this);
    previewPane_ = new GalleryPreviewPane(*this, this);
    // The binding's functions capture this and read the selection afresh on every call.
    editor_ = new WidgetDesignEditor(designBinding(), this);
    editor_->setFixedWidth(315);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidebar_);
    row->addWidget(new Divider(Qt::Vertical, this));
    // The preview pane alone takes the stretch, so any extra width goes to it.
    row->addWidget(previewPane_, 1);
    row->addWidget(new Divider(Qt::Vertical, this));
    row->addWidget(editor_);
    // Tab goes through the columns from left to right, in the order their controls are made.

    connect(&model_, &AgendaModel::snapshotChanged, this, [this] {
        // The cached snapshot is replaced before stateChanged, so listeners reading
        // previewSnapshot() see the new one.
        savedSnapshot_ = SharedSnapshot(model_.snapshot());
        emit stateChanged();
    });
    connect(&model_, &AgendaModel::widgetPreferencesChanged, this, &AgendaGalleryView::refreshEditor);
    connect(this, &AgendaGalleryView::stateChanged, this, &AgendaGalleryView::refreshEditor);
    previewClock_.setParent(this);
    previewClock_.setObjectName(QStringLiteral("previewClock"));
    previewClock_.setInterval(previewClockMilliseconds);
    // A coarse timer may fire a little off the minute; each tick reads now afresh anyway.
    previewClock_.setTimerType(Qt::CoarseTimer);
    connect(&previewClock_, &QTimer::timeout, this, &AgendaGalleryView::advancePreviewClock);
}

AgendaGalleryView::~AgendaGalleryView() = default;

void AgendaGalleryView::setSettingsContent(SettingsContent content)
{
    settingsContent_ = std::move(content);
}

QString AgendaGalleryView::selectedDesignID() const
{
    return model_.defaults().string(selectedDesignKey).value_or(fallbackDesignID);
}

WidgetDesign AgendaGalleryView::selectedDesign() const
{
    return model_.widgetPreferences().design(selectedDesignID().toStdString());
}

void AgendaGalleryView::setSelectedDesignID(const QString& id)
{
    // Compared before storing: the id is written every time, but stateChanged goes out only when
    // it differs.
    const bool changed = id != selectedDesignID();
    model_.defaults().setString(selectedDesignKey, id);
    if (changed)
        emit stateChanged();
}

void AgendaGalleryView::setPreviewSize(AgendaPreviewSize size)
{
    if (size == previewSize_)
        return;
    previewSize_ = size;
    emit stateChanged();
}

void AgendaGalleryView::advancePreviewClock()
{
    const Moment now = services_.now();
    // A tick with an unchanged moment emits nothing.
    if (now == previewDate_)
        return;
    previewDate_ = now;
    emit previewDateChanged();
}

void AgendaGalleryView::setSampleData(bool on)
{
    if (on == sampleData_)
        return;
    sampleData_ = on;
    emit stateChanged();
}

bool AgendaGalleryView::showsSample() const
{
    // Without a connected agenda the sample shows whatever the switch says.
    return sampleData_ || !model_.snapshot().connected;
}

SharedSnapshot AgendaGalleryView::previewSnapshot() const
{
    if (!showsSample())
        return savedSnapshot_;
    // Cached by date: the sample is rebuilt only when the preview date has moved since the last
    // call.
    if (!sample_ || sample_->first != previewDate_)
        sample_.emplace(previewDate_, SharedSnapshot(AgendaSnapshot::sample(previewDate_)));
    return sample_->second;
}

DesignBinding AgendaGalleryView::designBinding()
{
    return {[this] { return selectedDesign(); },
            [this](const WidgetDesign& design) {
                // Works on a copy of the whole preferences; a design whose id is not among them is
                // dropped without writing.
                WidgetPreferences preferences = model_.widgetPreferences();
                const auto found = std::find_if(preferences.designs.begin(), preferences.designs.end(),
                                                [&](const WidgetDesign& d) { return d.id == design.id; });
                if (found == preferences.designs.end())
                    return;
                *found = design;
                model_.setWidgetPreferences(preferences);
            }};
}

void AgendaGalleryView::addDesign(AgendaStyle style)
{
    // The model returns the new design's id, which becomes the selection.
    setSelectedDesignID(model_.addDesign(style));
}

void AgendaGalleryView::duplicateSelectedDesign()
{
    const WidgetDesign selected = selectedDesign();
    // Passes the selected design and its style to the model, then selects the id it returns.
    setSelectedDesignID(model_.addDesign(selected.style, selected));
}

void AgendaGalleryView::confirmDelete()
{
    // Does nothing with a single design left or while a confirmation is already open.
    if (model_.widgetPreferences().designs.size() < 2 || deleteConfirmation_)
        return;
    const QString title = tr("Delete %1?").arg(QString::fromStdString(selectedDesign().name));
    auto* box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Cancel, this);
    box->setInformativeText(tr("Widgets using this design will use your app default instead."));
    QPushButton* remove = box->addButton(tr("Delete design"), QMessageBox::DestructiveRole);
    // Cancel is both the default and the escape button, so Return or Escape never deletes.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(remove, &QPushButton::clicked, this, &AgendaGalleryView::deleteSelectedDesign);
    // finished clears the pointer; the QPointer also clears itself when the box, deleted on close,
    // goes away.
    connect(box, &QDialog::finished, this, [this] { deleteConfirmation_ = nullptr; });
    deleteConfirmation_ = box;
    box->open();
}

void AgendaGalleryView::deleteSelectedDesign()
{
    model_.removeDesign(QString::fromStdString(selectedDesign().id));
    // Selects the default design once the selected one is gone.
    setSelectedDesignID(QString::fromStdString(model_.widgetPreferences().defaultDesignID));
}

void AgendaGalleryView::makeSelectedDesignDefault()
{
    WidgetPreferences preferences = model_.widgetPreferences();
    preferences.defaultDesignID = selectedDesign().id;
    model_.setWidgetPreferences(preferences);
}

void AgendaGalleryView::refreshOrConnect()
{
    // A request while the model is busy is dropped.
    if (model_.busy())
        return;
    if (model_.signedIn())
        model_.refreshFromUser();
    else
        openSettings();
}

void AgendaGalleryView::openSettings()
{
    if (settingsSheet_)
        return;
    auto* sheet = new Sheet(this);
    sheet->setWindowTitle(tr("Connection & Settings"));
    // An empty settingsContent_ leaves the sheet without content.
    sheet->setContent(settingsContent_ ? settingsContent_(model_) : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this] { settingsSheet_ = nullptr; });
    settingsSheet_ = sheet;
    sheet->open();
}

void AgendaGalleryView::showEvent(QShowEvent* event)
{
    // Starting does not tick at once: after a show, the preview date moves only at the first tick,
    // a minute later.
    previewClock_.start();
    QWidget::showEvent(event);
}

void AgendaGalleryView::hideEvent(QHideEvent* event)
{
    previewClock_.stop();
    QWidget::hideEvent(event);
}

void AgendaGalleryView::changeEvent(QEvent* event)
{
    // The desktop switched between light and dark: the accent's link tint follows.
    if (event->type() == QEvent::PaletteChange)
        ScreenBrand::applyAccent(this);
    QWidget::changeEvent(event);
}

void AgendaGalleryView::refreshEditor()
{
    editor_->refresh();
}
