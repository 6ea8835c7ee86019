#pragma once

#include <QColor>
#include <QUrl>

#include <optional>
#include <string_view>

#include "Color.h"

// The product's brand constants that the screens share.
namespace TamselBrand {

// The product web site, ending in "/" ("help/" and "privacy/" are appended to it); a
// build setting.
const QUrl& website();
// The support mail link with the subject "Velotide help"; the address is a build setting.
const QUrl& support();

// The accent colour: sRGB 0.13, 0.43, 0.85.
inline constexpr viewkit::Color accent = viewkit::Color::rgb(0.13, 0.43, 0.85);
QColor accentColor();

// Whether Google access is still limited to invited testers: true unless the build's
// Google audience is exactly "production".
bool googleTesting();
// Whether Google has yet to verify the application: true unless the build's verification
// setting is exactly "verified".
bool googleVerificationPending();

// The two rules for a setting's value (none when the setting is absent).
bool googleTesting(std::optional<std::string_view> audience);
bool googleVerificationPending(std::optional<std::string_view> verification);

} // namespace TamselBrand
