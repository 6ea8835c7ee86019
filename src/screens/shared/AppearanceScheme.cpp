/*
 * Maps the appearance setting to a fixed scheme; system leaves the switch and yields none.
 */
#include "AppearanceScheme.h"

std::optional<viewkit::ColorScheme> appearanceScheme(AgendaAppearance appearance)
{
    switch (appearance) {
    case AgendaAppearance::light:
        return viewkit::ColorScheme::light;
    case AgendaAppearance::dark:
        return viewkit::ColorScheme::dark;
    case AgendaAppearance::system:
        break;
    }
    return std::nullopt;
}
