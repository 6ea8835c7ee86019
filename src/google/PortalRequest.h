#pragma once

#include <chrono>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>

// One request to the desktop portal, as its caller sees it. The portal answers a request on
// an object of its own with the signal org.freedesktop.portal.Request.Response(u response,
// a{sv} results): 0 when it was done, 1 when the user cancelled it, 2 when it ended
// otherwise. The caller names the request's object through the call's handle_token and
// listens before making the call, so that no answer is missed.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";

    // The object path of the request that `bus` makes with `token` as its handle_token.
    static QString pathFor(const QDBusConnection& bus, const QString& token);

    // Listens on `requestPath` of the portal's service on `bus`.
    PortalRequest(QDBusConnection bus, const QString& requestPath);
    ~PortalRequest() override;
    PortalRequest(const PortalRequest&) = delete;
    PortalRequest& operator=(const PortalRequest&) = delete;

    // The portal's answer; nothing when it has not come within `limit`.
    QCoro::Task<std::optional<uint>> answer(std::chrono::milliseconds limit);

signals:
    void answered(uint response);

private slots:
    void respond(uint response, const QVariantMap& results);

private:
    void listen(bool on);

    QDBusConnection bus_;
    QString path_;
    std::optional<uint> response_;
};
