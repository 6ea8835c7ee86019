/*
 * Holds the brand values that depend on the build: link URLs built once on first use, the accent
 * colour converted for Qt, and the two Google release rules applied to build settings.
 */
#include "TamselBrand.h"

namespace {

// A build setting's value; an empty one counts as absent.
std::optional<std::string_view> setting(std::string_view value)
{
    // An empty setting becomes nothing, so an unset build value behaves like an absent one.
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace

const QUrl& TamselBrand::website()
{
    static const QUrl url(QStringLiteral(VELOTIDE_WEBSITE));
    return url;
}

const QUrl& TamselBrand::support()
{
    static const QUrl url(QStringLiteral("mailto:" VELOTIDE_SUPPORT_ADDRESS "?subject=Velotide%20help"));
    return url;
}

QColor TamselBrand::accentColor()
{
    return QColor::fromRgbF(static_cast<float>(accent.red), static_cast<float>(accent.green),
                            static_cast<float>(accent.blue), static_cast<float>(accent.opacity));
}

bool TamselBrand::googleTesting()
{
    return googleTesting(setting(VELOTIDE_GOOGLE_AUDIENCE));
}

bool TamselBrand::googleVerificationPending()
{
    return googleVerificationPending(setting(VELOTIDE_GOOGLE_VERIFICATION));
}

bool TamselBrand::googleTesting(std::optional<std::string_view> audience)
{
    // An absent audience differs from "production", so it counts as testing.
    return audience != "production";
}

bool TamselBrand::googleVerificationPending(std::optional<std::string_view> verification)
{
    return verification != "verified";
}
