#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <optional>

// The application's own settings (the standard user defaults): QSettings of the
// application, or of one settings file. Every write is on disk when the call returns.
// The application keeps one of these for all its parts, so that a setting changed in one
// place (the tray item's "Hide from menu bar", the settings switch) reaches the others at
// once through changed().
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

    // The application's settings (its organisation and application names).
    explicit UserDefaults(QObject* parent = nullptr);
    // The settings kept in `file` (INI format).
    explicit UserDefaults(const QString& file, QObject* parent = nullptr);

    // The text stored under `key`; nothing when there is none or it is not a text.
    std::optional<QString> string(const QString& key) const;
    void setString(const QString& key, const QString& value);

    // The flag stored under `key`, `fallback` when there is none.
    bool boolean(const QString& key, bool fallback = false) const;
    void setBoolean(const QString& key, bool value);

    void remove(const QString& key);

    QString fileName() const { return settings_.fileName(); }

signals:
    // A write through this object changed the value stored under `key` (removing it
    // included). Writes by another object or process are not announced.
    void changed(const QString& key);

private:
    void store(const QString& key, const QVariant& value);

    mutable QSettings settings_;
};
