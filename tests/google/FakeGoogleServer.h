#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QTcpServer>

#include "GoogleEndpoints.h"
#include "Moment.h"

class QTcpSocket;

// A stand-in for Google's token endpoint and Calendar API: an HTTP/1.1 server on
// 127.0.0.1 that records every request exactly as it arrived and answers it with what the
// test's handler returns. Forms and queries are read the way a real server reads them
// ("+" is a space), so a value that arrives intact was encoded right.
//
// Like Google, it lets a Calendar API request through to the handler only when it carries
// "Authorization: Bearer" with an access token that this server's token endpoint issued
// (a 200 answer of the handler to a token request) and that has not expired by the
// server's clock (issue time plus the answer's "expires_in"; Google's 3599 seconds when
// the answer states none). Any other Calendar request gets Google's 401 answer.
class FakeGoogleServer {
public:
    struct Request {
        std::string method;
        std::string target; // path and query as sent, still encoded
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;

        std::string path() const;                          // the target without its query, still encoded
        std::multimap<std::string, std::string> query() const; // decoded
        std::multimap<std::string, std::string> form() const;  // the body's items, decoded
        std::string header(const std::string& lowerCaseName) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    using Handler = std::function<Response(const Request&)>;
    using Clock = std::function<Moment()>;

    // The token endpoint's path and the Calendar API's base path on this server.
    static constexpr const char* tokenPath = "/token";
    static constexpr const char* calendarBase = "/calendar/v3/";

    FakeGoogleServer();
    ~FakeGoogleServer();

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // The clock by which issued access tokens expire; the real one unless a test moves
    // time itself.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Takes `accessToken` as issued by the token endpoint now, for `lifetime` seconds: a
    // token a client obtained before the test began.
    void issueAccessToken(const std::string& accessToken, double lifetime = 3599);
    // Addresses on this server in place of Google's.
    GoogleEndpoints endpoints() const;
    const std::vector<Request>& requests() const { return requests_; }
    // The requests that reached the token endpoint, and those that reached the Calendar
    // API, each in order.
    std::vector<Request> tokenRequests() const { return requestsTo(true); }
    std::vector<Request> calendarRequests() const { return requestsTo(false); }
    void clearRequests() { requests_.clear(); }

    // "application/x-www-form-urlencoded" decoding, as servers do it.
    static std::string formDecoded(std::string_view text);

    // Google's answer to a Calendar API request without a valid access token.
    static Response unauthorized(const Request& request);

private:
    std::vector<Request> requestsTo(bool tokenEndpoint) const;
    void accept();
    void serve(QTcpSocket* socket);
    Response respond(const Request& request);
    bool authorized(const Request& request) const;
    // Notes the access token of a successful token answer.
    void issued(const Response& tokenAnswer);

    QTcpServer server_;
    Handler handler_;
    Clock clock_ = &Moment::now;
    std::map<std::string, Moment> accessTokens_; // issued, with their expiry
    std::vector<Request> requests_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};
