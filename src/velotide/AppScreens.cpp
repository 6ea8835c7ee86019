/*
 * Builds each window's screen, passing no parent. Only the gallery uses openWindow, tied to its
 * openWindowRequested signal; settings and the setup guide ignore it.
 */
#include "AppScreens.h"

#include "AgendaGalleryView.h"
#include "AgendaModel.h"
#include "DataUseView.h"
#include "OnboardingView.h"
#include "SetupView.h"
#include "WidgetSetupView.h"

namespace AppScreens {

QWidget* gallery(AgendaModel& model, const OpenWindow& openWindow)
{
    auto* screen = new AgendaGalleryView(model);
    // Using the screen as the connection's context ends the connection when the screen is
    // destroyed.
    QObject::connect(screen, &AgendaGalleryView::openWindowRequested, screen, openWindow);
    return screen;
}

QWidget* onboarding(AgendaModel& model, const QStringList& steps, std::function<void()> finish)
{
    return new OnboardingView(model, steps, std::move(finish));
}

QWidget* settings(AgendaModel& model, const OpenWindow&)
{
    return new SetupView(model);
}

QWidget* dataUse()
{
    return new DataUseView();
}

QWidget* widgetSetup(AgendaModel& model, const OpenWindow&)
{
    // False selects the full guide, troubleshooting block included.
    return new WidgetSetupView(model, false);
}

} // namespace AppScreens
