#pragma once

#include <QListWidget>
#include <QString>

#include <vector>

#include "WidgetDesign.h"

// The gallery's list of designs: one row per design, in the designs' order, with the
// layout's symbol, the design's name and a subtitle ("App default" for the default
// design, else the layout's title). The selected design's row sits on a light blue
// rounded plate. Clicking a row or moving to it with the arrow keys chooses it; Delete
// (or Backspace) asks to delete the chosen design.
class DesignList : public QListWidget {
    Q_OBJECT

public:
    enum Role { idRole = Qt::UserRole, subtitleRole, symbolRole };

    explicit DesignList(QWidget* parent = nullptr);

    // Shows `designs`, `selectedID` as the chosen row.
    void setDesigns(const std::vector<WidgetDesign>& designs, const std::string& defaultID, const std::string& selectedID);
    // The row of design `id`, or null.
    QListWidgetItem* row(const QString& id) const;
    QString selectedID() const { return selected_; }

    // The list symbol of each layout.
    static QString symbol(AgendaStyle style);

signals:
    void designChosen(const QString& id);
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString selected_;
    bool showing_ = false;
};
