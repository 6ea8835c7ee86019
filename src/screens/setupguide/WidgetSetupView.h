#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "AgendaModel.h"
#include "ScreenServices.h"

class LinkButton;
class SymbolLabel;

// The widget setup guide: how to place the desktop widget in three steps, and how many of
// the application's widgets are placed (the model's census, asked for again each time the
// guide is shown and on "Check again"). Widgets of an earlier kind bring a note on
// replacing them. In full (the "Add a Velotide widget" window) a troubleshooting block
// follows, whose buttons reload every widget, open the widget host's Add Widget gallery and
// the online guide; `compact` (onboarding's last step) leaves it out.
class WidgetSetupView : public QWidget {
    Q_OBJECT

public:
    WidgetSetupView(AgendaModel& model, bool compact, ScreenServices services = {}, QWidget* parent = nullptr);

    // The status row's text for a census count (none before the first answer).
    static QString statusText(std::optional<int> widgetCount);

    // One numbered step: its number in an accent circle, a title with its symbol and the
    // detail text below, all shown as given.
    QWidget* setupStep(const QString& number, const QString& title, const QString& detail, const QString& symbol);

    bool compact() const { return compact_; }
    SymbolLabel* statusLabel() const { return status_; }
    QPushButton* checkAgainButton() const { return checkAgain_; }
    QLabel* errorLabel() const { return error_; }
    QLabel* legacyNote() const { return legacyNote_; }
    // The troubleshooting block and its controls; null in the compact guide.
    QWidget* troubleshooting() const { return troubleshooting_; }
    QPushButton* reloadButton() const { return reload_; }
    QPushButton* gallerySettingsButton() const { return gallery_; }
    LinkButton* guideLink() const { return guide_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* header();
    QWidget* statusRow();
    QWidget* troubleshootingBlock();
    void refresh();

    AgendaModel& model_;
    bool compact_;
    ScreenServices services_;
    SymbolLabel* status_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* legacyNote_ = nullptr;
    QWidget* troubleshooting_ = nullptr;
    QPushButton* reload_ = nullptr;
    QPushButton* gallery_ = nullptr;
    LinkButton* guide_ = nullptr;
};
