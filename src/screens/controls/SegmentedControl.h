#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

// A segmented picker: a row of options on one rounded track, the chosen one raised. Each
// option is a button of its own (clickable, named for accessibility by its label); the
// arrow keys move the choice while the control has the focus. Options are identified by
// a key of the caller's choosing.
//
//     auto* size = new SegmentedControl(tr("Preview size"));
//     size->setOptions({{"small", "Small"}, {"medium", "Medium"}});
//     size->setCurrent("medium");
//     connect(size, &SegmentedControl::activated, ...);
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    using Option = std::pair<QString, QString>; // key, label

    explicit SegmentedControl(const QString& accessibleName, QWidget* parent = nullptr);

    // Replaces the options; the current key stays chosen when it is still offered.
    void setOptions(const std::vector<Option>& options);
    // Shows `key` as chosen without reporting it; an unknown key chooses nothing.
    void setCurrent(const QString& key);

    QString current() const;
    std::vector<QString> keys() const;
    // The button of the option `key`, or null.
    QAbstractButton* button(const QString& key) const;

signals:
    // The user chose the option `key`.
    void activated(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveBy(int steps);

    QButtonGroup group_;
    std::vector<Option> options_;
};
