#pragma once

#include <QLabel>
#include <QWidget>

#include "AgendaModel.h"

// Onboarding's first step, "Welcome": the product icon, what Velotide does in three
// lines, and for a returning user (already signed in) a note that their connection,
// designs and widgets are already here.
class OnboardingWelcomeStep : public QWidget {
    Q_OBJECT

public:
    explicit OnboardingWelcomeStep(AgendaModel& model, QWidget* parent = nullptr);

    QLabel* returningNote() const { return returning_; }

private:
    void refresh();

    AgendaModel& model_;
    QLabel* returning_;
};
