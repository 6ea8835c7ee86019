/*
 * Builds the welcome step: a large app icon with a soft drop shadow on the left, and on the right
 * a headline, a subtitle, three symbol-labelled points and a returning-user note. The note is the
 * only part that changes, and it is shown exactly while the model reports a signed-in user.
 */
#include "OnboardingWelcomeStep.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "SymbolLabel.h"
#include "TamselAppIcon.h"

using ScreenFonts::with;

OnboardingWelcomeStep::OnboardingWelcomeStep(AgendaModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    // Keeps the step from shrinking below the icon's size plus room for the text column.
    setMinimumHeight(360);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(38);
    auto* icon = new QLabel(this);
    // The icon is rendered at twice its 220-point size, so it stays sharp on high-density screens.
    icon->setPixmap(QPixmap::fromImage(TamselAppIcon(220).image(2)));
    icon->setFixedSize(220, 220);
    icon->setAccessibleName(tr("Velotide"));
    auto* shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.09f));
    shadow->setBlurRadius(36); // twice the shadow's radius: Qt blurs by diameter
    shadow->setOffset(0, 10);
    icon->setGraphicsEffect(shadow);
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* texts = new QWidget(this);
    // Caps the text column so the wrapped lines do not stretch across a wide window.
    texts->setMaximumWidth(460);
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(17);
    column->addWidget(
        with(new QLabel(tr("Your calendar,\na little closer."), texts), ScreenFonts::system(39, QFont::DemiBold)));
    column->addWidget(ScreenLabel::secondary(tr("Keep today's plans and the week ahead on your Mac's desktop, in "
                                                "your Google Calendar colors."),
                                             ScreenFonts::title3(), texts));
    const struct {
        const char* text;
        const char* symbol;
    } points[] = {{"Connect directly to Google Calendar", "checkmark.shield"},
                  {"Make a design for your day or week", "slider.horizontal.3"},
                  {"Refresh daily or whenever you need", "arrow.clockwise"}};
    for (const auto& point : points) {
        // Symbol names are plain Latin-1 identifiers, while the point texts are translated.
        auto* label = new SymbolLabel(QString::fromLatin1(point.symbol), tr(point.text), texts);
        label->setFont(ScreenFonts::body());
        column->addWidget(label);
    }
    returning_ = ScreenLabel::secondary(tr("Your existing calendar connection, designs and desktop widgets are "
                                           "already here."),
                                        ScreenFonts::callout(), texts);
    column->addWidget(returning_);
    row->addWidget(texts, 1, Qt::AlignVCenter | Qt::AlignLeft);

    // Keeps the note in step with signing in or out while the step is open, and the call that
    // follows sets its starting visibility.
    connect(&model_, &AgendaModel::signedInChanged, this, &OnboardingWelcomeStep::refresh);
    refresh();
}

void OnboardingWelcomeStep::refresh()
{
    returning_->setVisible(model_.signedIn());
}
