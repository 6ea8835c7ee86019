#pragma once

#include <string>
#include <string_view>

#include "AgendaSnapshot.h"

// The JSON form of the agenda file: compact, absent fields left out, moments as seconds
// since 2001-01-01T00:00:00Z. Decoding is strict: any bad value fails the whole document
// with a Json::DecodingError.
namespace AgendaCodec {

std::string encode(const AgendaSnapshot& snapshot);
AgendaSnapshot decode(std::string_view bytes);

} // namespace AgendaCodec
