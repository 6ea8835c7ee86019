/*
 * Sends one request through Qt's network manager and turns the finished reply into an Answer.
 * Caching and redirects are switched off, and a progress handler aborts a reply that grows past
 * the caller's limit. Afterwards an oversized or statusless reply gives an Answer without status,
 * a transport failure throws NetworkError, and any other reply gives its status and body.
 */
#include "GoogleHttp.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QCoroNetworkReply>

#include "NetworkError.h"

namespace {

constexpr int timeoutMilliseconds = 30000;

// Deletes through the event loop, so the reply is not destroyed while Qt may still be delivering
// one of its signals.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Network and proxy errors (below 200) and a broken or unknown protocol mean that no
// complete HTTP answer arrived. The other errors only name the HTTP status of an answer,
// which the caller reads itself.
bool failedInTransport(QNetworkReply::NetworkError error)
{
    // Qt numbers network errors 1 to 99 and proxy errors 101 to 199; 0 means no error.
    const int code = error;
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure
        || error == QNetworkReply::ProtocolUnknownError;
}

std::string transportDescription(const QNetworkReply& reply)
{
    switch (reply.error()) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return "The request to Google timed out.";
    default:
        return reply.errorString().toStdString();
    }
}

} // namespace

QCoro::Task<GoogleHttp::Answer> GoogleHttp::send(QNetworkAccessManager& network, QNetworkRequest request,
                                                 std::optional<QByteArray> body, qint64 maximumAnswer)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMilliseconds);

    std::unique_ptr<QNetworkReply, LaterDeleter> reply(body ? network.post(request, *body) : network.get(request));
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&tooLarge, maximumAnswer, raw = reply.get()](qint64 received, qint64 total) {
                         // `total` is the announced size, so a large body can be refused before it
                         // arrives; it is -1 when unknown.
                         if (!tooLarge && (received > maximumAnswer || total > maximumAnswer)) {
                             tooLarge = true;
                             raw->abort();
                         }
                     });
    co_await reply.get();

    // Checked first: the abort above leaves OperationCanceledError, which would otherwise throw as
    // a time-out.
    if (tooLarge)
        co_return Answer{};
    if (failedInTransport(reply->error()))
        throw NetworkError(transportDescription(*reply));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return Answer{};
    co_return Answer{status.toInt(), reply->readAll()};
}
