// What the gallery's settings sheet shows: the application's settings screen.
#include "AgendaGalleryView.h"

AgendaGalleryView::SettingsContent AgendaGalleryView::defaultSettingsContent()
{
    // The settings screen is not part of the application yet: the sheet holds only its
    // "Done" bar until it is.
    return [](AgendaModel&) -> QWidget* { return nullptr; };
}
