#include "UserDefaults.h"

UserDefaults::UserDefaults() = default;

UserDefaults::UserDefaults(const QString& file) : settings_(file, QSettings::IniFormat) {}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = settings_.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    settings_.setValue(key, value);
    settings_.sync();
}

bool UserDefaults::boolean(const QString& key, bool fallback) const
{
    const QVariant value = settings_.value(key);
    return value.isValid() ? value.toBool() : fallback;
}

void UserDefaults::setBoolean(const QString& key, bool value)
{
    settings_.setValue(key, value);
    settings_.sync();
}

void UserDefaults::remove(const QString& key)
{
    settings_.remove(key);
    settings_.sync();
}
