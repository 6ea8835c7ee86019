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

// `text` for a Qt button, which reads "&" as the mark of a keyboard shortcut: every "&"
// doubled, so that the button shows it as a character and claims no shortcut.
inline QString withoutShortcutMarks(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
