#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>

// The desktop's password prompter as gnome-keyring reaches it on the session bus, for
// tests of a locked keyring: it takes every prompt and answers none, as a user who has not
// typed yet. Leaving the bus ends the prompt it holds unanswered.
class SilentPrompter : public QDBusVirtualObject {
public:
    static inline const QString name = QStringLiteral("org.gnome.keyring.SystemPrompter");
    static inline const QString path = QStringLiteral("/org/gnome/keyring/Prompter");

    explicit SilentPrompter(QDBusConnection bus) : bus_(std::move(bus))
    {
        registered_ = bus_.registerVirtualObject(path, this) && bus_.registerService(name);
    }
    ~SilentPrompter() override { leave(); }

    // Goes off the bus: the prompt it held ends unanswered.
    void leave()
    {
        if (!registered_)
            return;
        bus_.unregisterService(name);
        bus_.unregisterObject(path);
        registered_ = false;
    }

    bool registered() const { return registered_; }
    int prompts = 0;

    // Takes BeginPrompting, PerformPrompt and StopPrompting, and never calls the keyring
    // back with an answer.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("BeginPrompting"))
            ++prompts;
        connection.send(message.createReply());
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QDBusConnection bus_;
    bool registered_ = false;
};
