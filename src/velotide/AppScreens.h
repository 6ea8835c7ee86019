#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class AgendaModel;

// The screens the application's windows hold, made in one place. A screen that asks for
// another window calls `openWindow` with that window's id.
namespace AppScreens {

using OpenWindow = std::function<void(const QString& id)>;

// The design gallery, once onboarding is complete.
QWidget* gallery(AgendaModel& model, const OpenWindow& openWindow);
// Onboarding with its step titles; `finish` ends it.
QWidget* onboarding(AgendaModel& model, const QStringList& steps, std::function<void()> finish);
// The settings: connection, calendar, widgets and advanced settings.
QWidget* settings(AgendaModel& model, const OpenWindow& openWindow);
// The data-use page.
QWidget* dataUse();
// The widget setup guide, in full (not `compact`).
QWidget* widgetSetup(AgendaModel& model, const OpenWindow& openWindow);

} // namespace AppScreens
