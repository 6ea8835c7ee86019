#pragma once

#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

// One section of a grouped form: a plain header above a rounded box whose rows are
// parted by hairlines. A row is a label with its control at the row's end, or one
// widget across the row. Disabling the section dims its header and every row, which keep
// showing their values.
//
//     auto* events = new FormSection(tr("Events"));
//     events->addRow(tr("Show weekends"), weekendsSwitch);
//     events->addWidget(titleLinesStepper);
class FormSection : public QWidget {
    Q_OBJECT

public:
    explicit FormSection(const QString& header, QWidget* parent = nullptr);

    // A row of `label` and `control`; the control is named for accessibility by the label
    // and the label's click gives it the focus. A control whose horizontal size policy
    // expands takes the rest of the row, any other sits at its end. Returns the row.
    QWidget* addRow(const QString& label, QWidget* control);
    // A row of one widget across the box. Returns the row.
    QWidget* addWidget(QWidget* widget);

    QLabel* header() const { return header_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* addRowWidget(QWidget* row);
    void tintHeader();

    QLabel* header_;
    QWidget* box_;
    QVBoxLayout* rows_;
};
