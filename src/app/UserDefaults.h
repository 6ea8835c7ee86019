#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// The application's own settings (the standard user defaults): one settings file in the
// INI format of QSettings, by default the application's
// ($XDG_CONFIG_HOME/velotide/velotide.conf).
//
// Every write replaces the whole file atomically and is on disk when the call returns,
// or else is undone: a write that cannot be stored (the file read-only, a folder in its
// place, a full disk) leaves the stored file and the values read here as they were, so
// that what the application goes on with is what its next launch reads, and says so
// through writeFailed(). The file is written as a temporary file beside it (and nowhere
// else) before it takes the settings file's place: a write killed halfway leaves only
// that, which a later write removes (see AtomicFile::write).
//
// The application keeps one of these for all its parts, so that a setting changed in one
// place (the tray item's "Hide from menu bar", the settings switch) reaches the others at
// once through changed().
//
// The file holds a handful of short values. One far larger (over maximumFileBytes) is
// not one of ours and is not read, which would hold the application for seconds: it is
// kept aside as "<file>.unreadable" and the settings start from their defaults, which
// notice() says once.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    // The keys the application keeps.
    static inline const QString calendarIDKey = QStringLiteral("calendarID");
    static inline const QString showInMenuBarKey = QStringLiteral("showInMenuBar");
    static inline const QString onboardingCompleteKey = QStringLiteral("velotide.onboardingComplete");
    static inline const QString loginItemMigratedKey = QStringLiteral("velotide.loginItemMigrated");
    // Set while a login-item migration has taken the item away and not yet put it back.
    static inline const QString loginItemMigrationPendingKey = QStringLiteral("velotide.loginItemMigrationPending");

    // The largest settings file read.
    static constexpr qint64 maximumFileBytes = 64 * 1024;

    // The application's settings file: <user config folder>/<organisation>/<application>.conf.
    static QString defaultFile();

    // The application's settings.
    explicit UserDefaults(QObject* parent = nullptr);
    // The settings kept in `file`.
    explicit UserDefaults(const QString& file, QObject* parent = nullptr);

    // The text stored under `key`; nothing when there is none or it is not a text.
    std::optional<QString> string(const QString& key) const;
    // Each write says whether it was stored.
    bool setString(const QString& key, const QString& value);

    // The flag stored under `key`, `fallback` when there is none.
    bool boolean(const QString& key, bool fallback = false) const;
    bool setBoolean(const QString& key, bool value);

    bool remove(const QString& key);

    const QString& fileName() const { return file_; }

    // What the user should know about how the settings were read (a file too large to
    // read, kept aside); given once, nothing afterwards.
    std::optional<QString> notice();

signals:
    // A write through this object changed the value stored under `key` (removing it
    // included), or was refused, so that whoever shows the value reads it again. Writes
    // by another object or process are not announced.
    void changed(const QString& key);
    // A write could not be stored; `description` says why, in the user's words.
    void writeFailed(const QString& description);

private:
    bool store(const QString& key, const QVariant& value);

    QString file_;
    std::optional<QString> notice_;
    // The values as the file holds them.
    QVariantMap values_;
};
