// STAND-IN until the widget rendering layer provides AgendaLinks; delete this folder then.
#include "AgendaLinks.h"

namespace AgendaLinks {

std::string refresh()
{
    return "velotide://refresh";
}

std::string app()
{
    return "velotide://open";
}

} // namespace AgendaLinks
