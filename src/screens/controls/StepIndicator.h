#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <vector>

// The row of step titles over onboarding: each title with its mark, hairlines between
// them. Steps before the current one show a check mark, the current one its number in a
// filled circle and a semibold title, both in the accent; steps ahead show their number
// in an outlined circle, in the secondary ink. Its accessible description names the
// current step.
class StepIndicator : public QWidget {
    Q_OBJECT

public:
    enum class Mark { done, current, ahead };

    explicit StepIndicator(const QStringList& titles, QWidget* parent = nullptr);

    void setCurrent(int step);
    int current() const { return current_; }

    // What step `index` shows now.
    Mark mark(int index) const;
    QLabel* title(int index) const { return titles_.at(static_cast<std::size_t>(index)); }
    // The symbol's name of a mark at `index`: "checkmark.circle.fill", or the step's number
    // followed by ".circle.fill" or ".circle".
    static QString symbolName(Mark mark, int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    int current_ = 0;
    std::vector<QLabel*> marks_;
    std::vector<QLabel*> titles_;
};
