#include "UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <system_error>

#include "AtomicFile.h"

namespace {

// Moves a settings file too large to be ours aside, so that it is neither read nor
// rewritten; what the user should know about it, when there was one.
std::optional<QString> keepAsideWhenTooLarge(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() <= UserDefaults::maximumFileBytes)
        return std::nullopt;
    const QString aside = file + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (!QFile::rename(file, aside))
        return QStringLiteral("Velotide’s settings file “%1” is too large to read and could not be moved aside. "
                              "Your settings start from their defaults and cannot be saved.")
            .arg(info.fileName());
    return QStringLiteral("Velotide’s settings file was too large to read. It was kept as “%1”, and your settings "
                          "start from their defaults.")
        .arg(QFileInfo(aside).fileName());
}

QVariantMap readValues(QSettings& settings)
{
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The values a settings file of a readable size holds; none for any other.
QVariantMap readFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > UserDefaults::maximumFileBytes)
        return {};
    QSettings settings(file, QSettings::IniFormat);
    return readValues(settings);
}

// Writes a settings file holding `values` at `file` and gives the values as they read back
// from it; nothing when it could not be written. QSettings itself writes it, so that the
// file keeps its format; it does not notice every failed write, so the file is read back
// and checked before it replaces the real one.
std::optional<QVariantMap> writeSettings(const QString& file, const QVariantMap& values)
{
    {
        QSettings settings(file, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QSettings written(file, QSettings::IniFormat);
    QVariantMap readBack = readValues(written);
    if (readBack.keys() != values.keys())
        return std::nullopt;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (readBack.value(it.key()).toString() != it.value().toString())
            return std::nullopt;
    }
    return readBack;
}

// Compares values as the texts a settings file keeps them as, so that a flag read back
// from it (the text "true") equals the flag written.
bool sameStored(const QVariant& a, const QVariant& b)
{
    return a.isValid() == b.isValid() && a.toString() == b.toString();
}

} // namespace

QString UserDefaults::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
        + QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName()
        + QStringLiteral(".conf");
}

UserDefaults::UserDefaults(QObject* parent) : UserDefaults(defaultFile(), parent) {}

UserDefaults::UserDefaults(const QString& file, QObject* parent)
    : QObject(parent), file_(file), notice_(keepAsideWhenTooLarge(file)), values_(readFile(file))
{
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = values_.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool UserDefaults::setString(const QString& key, const QString& value)
{
    return store(key, value);
}

bool UserDefaults::boolean(const QString& key, bool fallback) const
{
    const QVariant value = values_.value(key);
    return value.isValid() ? value.toBool() : fallback;
}

bool UserDefaults::setBoolean(const QString& key, bool value)
{
    return store(key, value);
}

bool UserDefaults::remove(const QString& key)
{
    return store(key, QVariant());
}

std::optional<QString> UserDefaults::notice()
{
    return std::exchange(notice_, std::nullopt);
}

bool UserDefaults::store(const QString& key, const QVariant& value)
{
    QVariantMap next = values_;
    if (value.isValid())
        next.insert(key, value);
    else
        next.remove(key);
    QString failure;
    try {
        // Written beside the file, as the temporary file of its atomic replacement, so
        // that a write killed halfway leaves nothing but a file the next write removes.
        AtomicFile::Replacement replacement(file_.toStdString());
        if (auto written = writeSettings(QString::fromStdString(replacement.path().string()), next)) {
            replacement.commit();
            const QVariant before = values_.value(key);
            values_ = std::move(*written);
            if (!sameStored(values_.value(key), before))
                emit changed(key);
            return true;
        }
        failure = QStringLiteral("Could not write “%1”").arg(QFileInfo(file_).fileName());
    } catch (const std::system_error& error) {
        failure = QString::fromUtf8(error.what());
    }
    emit changed(key);
    emit writeFailed(failure + QStringLiteral(". The change to your settings was not kept."));
    return false;
}
