#pragma once

#include <string>
#include <string_view>

#include "WidgetPreferences.h"

// The JSON form of the designs file. Every field is written; every key is required when
// reading (a missing key, a null, a value of another type or an unknown case name fails
// the whole document with a Json::DecodingError); unknown keys are ignored.
namespace WidgetDesignCodec {

std::string encode(const WidgetPreferences& preferences);
WidgetPreferences decode(std::string_view bytes);

std::string encodeDesign(const WidgetDesign& design);
WidgetDesign decodeDesign(std::string_view bytes);

} // namespace WidgetDesignCodec
