#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include "AgendaModel.h"
#include "AgendaPreviewSize.h"
#include "DesignBinding.h"
#include "Moment.h"
#include "ScreenServices.h"
#include "SharedSnapshot.h"
#include "Sheet.h"

class GallerySidebar;
class GalleryPreviewPane;
class WidgetDesignEditor;

// The design gallery, the main window's content once onboarding is done: the sidebar with
// the list of widget designs and the connection, the preview of the selected design and
// the editor of it, side by side (at least 1130 × 780 points).
//
// It keeps only its own view state: the selected design (in the application's settings
// under "selectedDesign", so it survives relaunches), the preview size, the preview clock
// (advanced once a minute while the gallery is shown), the sample-data switch and its two
// sheets. Everything else it reads from the model and changes through it; every edit of a
// design writes the whole design into the model's designs, whose save follows by itself.
//
// Windows it does not own are asked for through openWindowRequested ("data-sharing",
// "widget-setup"). The settings sheet shows what `settingsContent` makes for the model.
// Its services give the preview clock and open the preview card's links, as the
// widget's links are opened.
class AgendaGalleryView : public QWidget {
    Q_OBJECT

public:
    // Makes the content of the settings sheet (the settings screen) for the model.
    using SettingsContent = std::function<QWidget*(AgendaModel&)>;

    static inline const QString selectedDesignKey = QStringLiteral("selectedDesign");
    static inline const QString fallbackDesignID = QStringLiteral("up-next");
    static constexpr int previewClockMilliseconds = 60000;
    static constexpr int minimumWidth = 1130;
    static constexpr int minimumHeight = 780;

    explicit AgendaGalleryView(AgendaModel& model, ScreenServices services = {}, QWidget* parent = nullptr);
    ~AgendaGalleryView() override;

    // The settings screen that the settings sheet shows; the application's own (with the
    // gallery's services) until set.
    void setSettingsContent(SettingsContent content);
    static SettingsContent defaultSettingsContent(ScreenServices services);

    AgendaModel& model() const { return model_; }
    const ScreenServices& services() const { return services_; }

    // The stored selection ("up-next" when none is stored) and the design it resolves to:
    // the design of that id, or the default design when none has it.
    QString selectedDesignID() const;
    WidgetDesign selectedDesign() const;
    // Selects `id` and stores it.
    void setSelectedDesignID(const QString& id);

    AgendaPreviewSize previewSize() const { return previewSize_; }
    void setPreviewSize(AgendaPreviewSize size);
    Moment previewDate() const { return previewDate_; }
    // Moves the preview clock to now (the minute timer's tick): only what shows the
    // preview date follows it.
    void advancePreviewClock();
    bool sampleData() const { return sampleData_; }
    void setSampleData(bool on);
    // Whether the preview shows sample data: asked for, or no connected agenda to show.
    bool showsSample() const;
    // The agenda the preview shows: the saved one while it is connected and sample data is
    // off, else the sample week of the preview date.
    SharedSnapshot previewSnapshot() const;

    // The selected design, read and written as a whole.
    DesignBinding designBinding();

    // The sidebar's actions.
    void addDesign(AgendaStyle style);
    void duplicateSelectedDesign();
    // Asks before deleting the selected design (only while two or more designs exist).
    void confirmDelete();
    void deleteSelectedDesign();
    void makeSelectedDesignDefault();
    // Signed in: reloads the widgets and syncs; otherwise opens the settings sheet.
    void refreshOrConnect();
    void openSettings();

    // The open delete confirmation and settings sheet, if any.
    QMessageBox* deleteConfirmation() const { return deleteConfirmation_; }
    Sheet* settingsSheet() const { return settingsSheet_; }

    GallerySidebar* sidebar() const { return sidebar_; }
    GalleryPreviewPane* previewPane() const { return previewPane_; }
    WidgetDesignEditor* editor() const { return editor_; }

signals:
    // Asks the application to open its window `id`.
    void openWindowRequested(const QString& id);
    // The selection, preview size or sample switch changed.
    void stateChanged();
    // The preview clock moved (the preview date is all that changed).
    void previewDateChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshEditor();

    AgendaModel& model_;
    ScreenServices services_;
    SettingsContent settingsContent_;
    AgendaPreviewSize previewSize_ = AgendaPreviewSize::large;
    Moment previewDate_;
    bool sampleData_ = false;
    SharedSnapshot savedSnapshot_;
    // The sample week of the preview date, made again when the date moves.
    mutable std::optional<std::pair<Moment, SharedSnapshot>> sample_;
    QTimer previewClock_;
    QPointer<QMessageBox> deleteConfirmation_;
    QPointer<Sheet> settingsSheet_;
    GallerySidebar* sidebar_;
    GalleryPreviewPane* previewPane_;
    WidgetDesignEditor* editor_;
};
