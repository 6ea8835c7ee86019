#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "DesignList.h"
#include "LinkButton.h"
#include "SymbolLabel.h"

class AgendaGalleryView;

// The gallery's left column (215 points wide): the product's name, the list of designs
// with its actions (add one of each layout, duplicate, delete, make the app default) and,
// at the bottom, the Google connection with the refresh button and the ways to the
// settings sheet, the data-use page and the widget setup guide.
class GallerySidebar : public QWidget {
    Q_OBJECT

public:
    GallerySidebar(AgendaGalleryView& gallery, QWidget* parent = nullptr);

    DesignList* designList() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* duplicateButton() const { return duplicate_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* defaultButton() const { return default_; }
    SymbolLabel* connectionLabel() const { return connection_; }
    QLabel* updatedLabel() const { return updated_; }
    QPushButton* refreshButton() const { return refresh_; }
    LinkButton* settingsLink() const { return settings_; }
    LinkButton* privacyLink() const { return privacy_; }
    LinkButton* setupGuideLink() const { return setupGuide_; }

    // "Updated Mar 4, 09:30": the fetch time in the snapshot's zone, or nothing.
    static QString updatedText(const AgendaSnapshot& snapshot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* header();
    QWidget* designActions();
    QWidget* connectionBlock();
    void refresh();

    AgendaGalleryView& gallery_;
    DesignList* list_;
    QPushButton* add_;
    QPushButton* duplicate_;
    QPushButton* delete_;
    QPushButton* default_;
    SymbolLabel* connection_;
    QLabel* updated_;
    QPushButton* refresh_;
    QColor refreshInk_; // the ink its symbol was drawn in
    LinkButton* settings_;
    LinkButton* privacy_;
    LinkButton* setupGuide_;
};
