#include "XdgAutostartItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "AgendaError.h"
#include "AtomicFile.h"

namespace {

// The program as the Exec key of a desktop entry holds it: one quoted argument (with
// the characters that are special inside quotes escaped), "%" doubled because it starts
// a field code, and the whole value escaped as a desktop-entry string.
QString execValue(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'%', QStringLiteral("%%"));
    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

// The keys of the entry's main group, values as written.
QHash<QString, QString> entryKeys(const QByteArray& bytes)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const auto equals = line.indexOf(u'=');
        if (!inEntry || line.startsWith(u'#') || equals <= 0)
            continue;
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

// Whether the desktop starts the entry of `keys` at login: it is neither hidden nor
// turned off.
bool startsAtLogin(const QHash<QString, QString>& keys)
{
    return keys.value(QStringLiteral("Hidden")) != QLatin1String("true")
        && keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

} // namespace

QString XdgAutostartItem::entryName()
{
    return QStringLiteral(VELOTIDE_APP_ID ".desktop");
}

QString XdgAutostartItem::defaultEntryFile()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.startsWith(u'/')) {
        const QString home = qEnvironmentVariable("HOME");
        if (!home.startsWith(u'/'))
            return {};
        config = home + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart/") + entryName();
}

XdgAutostartItem::XdgAutostartItem(QString entryFile, QString program)
    : entryFile_(std::move(entryFile)), program_(std::move(program))
{
}

std::optional<QHash<QString, QString>> XdgAutostartItem::entry() const
{
    QFile file(entryFile_);
    if (entryFile_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return entryKeys(file.read(64 * 1024));
}

bool XdgAutostartItem::isEnabled() const
{
    // An entry of this application starts it at login, even one that another copy of it
    // wrote: the desktop reads the entry, not who wrote it.
    const auto keys = entry();
    return keys && startsAtLogin(*keys);
}

bool XdgAutostartItem::startsAnotherProgram() const
{
    const auto keys = entry();
    return keys && startsAtLogin(*keys) && keys->value(QStringLiteral("Exec")) != execValue(program_);
}

void XdgAutostartItem::registerItem()
{
    if (entryFile_.isEmpty())
        throw AgendaError::message("There is no home folder to keep the login item in.");
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Velotide\n"
                                         "Comment=Keeps your Google Calendar on the desktop up to date\n"
                                         "Exec=%1\n"
                                         "Icon=velotide\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(program_));
    try {
        AtomicFile::write(entryFile_.toStdString(), entry.toStdString());
    } catch (const std::system_error& e) {
        throw AgendaError::message(e.what());
    }
}

void XdgAutostartItem::unregisterItem()
{
    if (entryFile_.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(entryFile_);
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        throw AgendaError::message("Could not remove “" + QFileInfo(entryFile_).fileName().toStdString()
                                   + "”: " + std::strerror(errno));
}
