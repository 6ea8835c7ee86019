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

class QTcpSocket;

// A stand-in for Google's token endpoint and Calendar API: an HTTP/1.1 server on
// 127.0.0.1 that records every request exactly as it arrived and answers it with what the
// test's handler returns. Forms and queries are read the way a real server reads them
// ("+" is a space), so a value that arrives intact was encoded right.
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

    // The token endpoint's path and the Calendar API's base path on this server.
    static constexpr const char* tokenPath = "/token";
    static constexpr const char* calendarBase = "/calendar/v3/";

    FakeGoogleServer();
    ~FakeGoogleServer();

    void setHandler(Handler handler) { handler_ = std::move(handler); }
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

private:
    std::vector<Request> requestsTo(bool tokenEndpoint) const;
    void accept();
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    Handler handler_;
    std::vector<Request> requests_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};
