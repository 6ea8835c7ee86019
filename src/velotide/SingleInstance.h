#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// One running application per desktop session. The first launch owns the application's
// id as its name on the session bus and answers there the desktop's application
// interface (org.freedesktop.Application): Activate is a second launch without a link,
// Open a second launch with links (the desktop starts the program with a "velotide" link
// that a widget or a browser opened). A later launch hands its request to the running
// one and ends.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The bus name: the application's id, "app.velotide.Velotide" unless the build says
    // otherwise; the object path follows from it ("/app/velotide/Velotide").
    static QString serviceName();
    static QString objectPath();
    static const QString interfaceName;

    enum class Claim {
        running, // this process is now the running application
        handOver, // another process is: hand the request over to it
        noBus,   // there is no session bus to meet on
    };

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Tries to become the session's running application.
    Claim claim();

    // Hands `links` (none: a reopen request) to the running application over `bus`;
    // nothing on success, else what failed.
    static std::optional<QString> handOver(QDBusConnection bus, const QStringList& links);

public slots:
    // The desktop's application interface, on the bus only. Each answers at once; the
    // request follows on the next turn of the event loop.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);

signals:
    // A second launch without a link.
    void reopenRequested();
    // A second launch with a link, once for each.
    void linkOpened(const QUrl& url);

private:
    QDBusConnection bus_;
    bool published_ = false;
};
