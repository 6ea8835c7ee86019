#include "UserDefaults.h"

UserDefaults::UserDefaults(QObject* parent) : QObject(parent) {}

UserDefaults::UserDefaults(const QString& file, QObject* parent)
    : QObject(parent), settings_(file, QSettings::IniFormat)
{
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = settings_.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    store(key, value);
}

bool UserDefaults::boolean(const QString& key, bool fallback) const
{
    const QVariant value = settings_.value(key);
    return value.isValid() ? value.toBool() : fallback;
}

void UserDefaults::setBoolean(const QString& key, bool value)
{
    store(key, value);
}

void UserDefaults::remove(const QString& key)
{
    store(key, QVariant());
}

void UserDefaults::store(const QString& key, const QVariant& value)
{
    const QVariant before = settings_.value(key);
    if (value.isValid())
        settings_.setValue(key, value);
    else
        settings_.remove(key);
    settings_.sync();
    // A settings file keeps every value as text, so a flag read back from it is the text
    // "true": compare values as the texts they are stored as.
    const QVariant after = settings_.value(key);
    if (after.isValid() != before.isValid() || after.toString() != before.toString())
        emit changed(key);
}
