#pragma once

// STAND-IN until the widget rendering layer provides AgendaLinks; delete this folder then.
#include <string>

namespace AgendaLinks {

// "velotide://refresh": refresh the agenda now.
std::string refresh();
// "velotide://open": bring the application to the front.
std::string app();

} // namespace AgendaLinks
