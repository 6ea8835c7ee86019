#pragma once

#include <optional>
#include <string_view>

#include <QByteArray>
#include <QNetworkRequest>

#include <QCoroTask>

class QNetworkAccessManager;

// One request to Google and its whole answer: what the token endpoint and the Calendar
// API client send, with the rules both share. A request times out after 30 seconds; a
// redirect is never followed (a 3xx is an answer like any other); an answer larger than
// the caller allows is dropped unread, as no HTTP answer at all. Nothing of a request or
// an answer is logged.
namespace GoogleHttp {

struct Answer {
    std::optional<int> status; // absent when no usable HTTP answer came back
    QByteArray body;

    // The body's bytes, for the decoders.
    std::string_view text() const { return {body.constData(), static_cast<std::size_t>(body.size())}; }
};

// Sends `request` as a GET without a body, or as a POST of `body` when one is given, and
// waits for the answer without blocking the event loop. Throws a NetworkError when the
// request fails in transport.
QCoro::Task<Answer> send(QNetworkAccessManager& network, QNetworkRequest request,
                         std::optional<QByteArray> body, qint64 maximumAnswer);

} // namespace GoogleHttp
