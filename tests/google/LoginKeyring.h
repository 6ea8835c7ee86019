#pragma once

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <string>

// The login keyring of the test session's gnome-keyring (run-isolated.sh), locked and
// unlocked as the desktop does it, for tests of a locked store. A test that locks it
// unlocks it again with a KeyringUnlocker, so that the tests after it find the session as
// they expect it.
namespace login_keyring {

inline const QString service = QStringLiteral("org.freedesktop.secrets");
inline const QString root = QStringLiteral("/org/freedesktop/secrets");
inline const QString collection = QStringLiteral("/org/freedesktop/secrets/collection/login");
// The password run-isolated.sh creates the keyring with.
inline const QByteArray password = QByteArrayLiteral("velotide-test");

// Locks the login keyring; the error when the Secret Service refused.
inline std::string lock()
{
    auto call = QDBusMessage::createMethodCall(service, root, QStringLiteral("org.freedesktop.Secret.Service"),
                                               QStringLiteral("Lock"));
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection)});
    const auto reply = QDBusConnection::sessionBus().call(call);
    return reply.type() == QDBusMessage::ReplyMessage ? std::string() : reply.errorMessage().toStdString();
}

// Unlocks the login keyring with its password, without a prompt (gnome-keyring's own
// interface for that); the error when it refused.
inline std::string unlock()
{
    auto open = QDBusMessage::createMethodCall(service, root, QStringLiteral("org.freedesktop.Secret.Service"),
                                               QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const auto session = QDBusConnection::sessionBus().call(open);
    if (session.type() != QDBusMessage::ReplyMessage || session.arguments().size() != 2)
        return session.errorMessage().toStdString();
    QDBusArgument secret;
    secret.beginStructure();
    secret << session.arguments().at(1).value<QDBusObjectPath>() << QByteArray() << password
           << QStringLiteral("text/plain");
    secret.endStructure();
    auto unlock = QDBusMessage::createMethodCall(service, root,
                                                 QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
                                                 QStringLiteral("UnlockWithMasterPassword"));
    unlock << QVariant::fromValue(QDBusObjectPath(collection)) << QVariant::fromValue(secret);
    const auto reply = QDBusConnection::sessionBus().call(unlock);
    return reply.type() == QDBusMessage::ReplyMessage ? std::string() : reply.errorMessage().toStdString();
}

// Unlocks the login keyring when it goes, whatever the test did meanwhile.
class KeyringUnlocker {
public:
    KeyringUnlocker() = default;
    KeyringUnlocker(const KeyringUnlocker&) = delete;
    KeyringUnlocker& operator=(const KeyringUnlocker&) = delete;
    ~KeyringUnlocker()
    {
        const std::string error = unlock();
        if (!error.empty())
            ADD_FAILURE() << "the login keyring stays locked: " << error;
    }
};

} // namespace login_keyring
