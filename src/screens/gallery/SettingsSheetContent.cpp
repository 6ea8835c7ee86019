// What the gallery's settings sheet shows: the application's settings screen.
#include "AgendaGalleryView.h"
#include "SetupView.h"

AgendaGalleryView::SettingsContent AgendaGalleryView::defaultSettingsContent(ScreenServices services)
{
    return [services = std::move(services)](AgendaModel& model) -> QWidget* { return new SetupView(model, services); };
}
