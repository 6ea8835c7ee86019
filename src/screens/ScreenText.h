#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts of the model (UTF-8, std::string) as Qt texts and back, for the screens.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string stdText(const QString& text)
{
    return text.toStdString();
}
