/*
 * Runs a local HTTP/1.1 server on a QTcpServer and answers each request with what a test's handler
 * returns. Bytes from each socket gather in a per-socket buffer; serve() takes every complete
 * request out of it, records it, and writes respond()'s answer back on the same connection.
 * respond() refuses Calendar paths unless authorized() finds the bearer token in accessTokens_
 * with an expiry later than the clock. When the handler answers the token path with 200, issued()
 * adds that token to the map. The constructor must be the one to listen; accept() wires each new
 * socket to serve() and to buffer cleanup.
 */
#include "FakeGoogleServer.h"

#include <cctype>
#include <stdexcept>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace {

// Splits on '&' and then on the first '=' of each item, and decodes both sides, so "a=1&b&c=x%3D"
// gives a="1", b="" and c="x=". A multimap keeps repeated names. Empty text gives an empty map,
// and a trailing '&' adds no item.
std::multimap<std::string, std::string> items(std::string_view text)
{
    std::multimap<std::string, std::string> out;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const auto item = text.substr(0, amp);
        const auto eq = item.find('=');
        out.emplace(FakeGoogleServer::formDecoded(item.substr(0, eq)),
                    eq == std::string_view::npos ? std::string() : FakeGoogleServer::formDecoded(item.substr(eq + 1)));
        if (amp == std::string_view::npos)
            break;
        text.remove_prefix(amp + 1);
    }
    return out;
}

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    default: return "Status";
    }
}

std::string lowercase(std::string text)
{
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values, which is undefined behaviour.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One complete request at the front of `buffer`, taken out of it; nothing while it is
// still incomplete.
std::optional<FakeGoogleServer::Request> takeRequest(QByteArray& buffer)
{
    // Without the blank line that ends the headers nothing is consumed, and the bytes wait in the
    // buffer for the next readyRead.
    const auto headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting on '\n' leaves a '\r' on each line; the trimmed() calls below remove it.
    const auto lines = buffer.left(headerEnd).split('\n');
    FakeGoogleServer::Request request;
    // For "GET /calendar/v3/x?y=1 HTTP/1.1" the method is "GET" and the target is
    // "/calendar/v3/x?y=1". value() gives an empty string for a missing part.
    const auto requestLine = lines.at(0).trimmed().split(' ');
    request.method = requestLine.value(0).toStdString();
    request.target = requestLine.value(1).toStdString();
    // A line with no colon, or with one at position 0, is skipped. A repeated header name keeps
    // its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lowercase(lines[i].left(colon).trimmed().toStdString())] = lines[i].mid(colon + 1).trimmed().toStdString();
    }
    // With no Content-Length the body is empty.
    const auto length = request.headers.contains("content-length") ? std::stoll(request.headers["content-length"]) : 0;
    // The headers are parsed again on each call until the whole body is there. For example, with
    // headerEnd 40 and length 10, 54 bytes are needed; 53 returns nothing and leaves the buffer as
    // it is.
    if (buffer.size() < headerEnd + 4 + length)
        return std::nullopt;
    request.body = buffer.mid(headerEnd + 4, length).toStdString();
    // Only this one request is removed, so a request that followed it on the connection stays at
    // the front for serve()'s loop.
    buffer.remove(0, headerEnd + 4 + length);
    return request;
}

// Google's answers to a Calendar request without a bearer token, and with one it does not
// accept (unknown, revoked or expired).
const char* const missingCredentials = R"({
  "error": {
    "code": 401,
    "message": "Request is missing required authentication credential. Expected OAuth 2 access token, login cookie or other valid authentication credential. See https://developers.google.com/identity/sign-in/web/devconsole-project.",
    "errors": [
      {
        "message": "Login Required.",
        "domain": "global",
        "reason": "required",
        "location": "Authorization",
        "locationType": "header"
      }
    ],
    "status": "UNAUTHENTICATED"
  }
}
)";
const char* const invalidCredentials = R"({
  "error": {
    "code": 401,
    "message": "Request had invalid authentication credentials. Expected OAuth 2 access token, login cookie or other valid authentication credential. See https://developers.google.com/identity/sign-in/web/devconsole-project.",
    "errors": [
      {
        "message": "Invalid Credentials",
        "domain": "global",
        "reason": "authError",
        "location": "Authorization",
        "locationType": "header"
      }
    ],
    "status": "UNAUTHENTICATED"
  }
}
)";

// The match is case-sensitive and includes the space, so "bearer x" never matches, and "Bearer "
// alone looks up an empty token.
constexpr std::string_view bearer = "Bearer ";

} // namespace

// '+' becomes a space, and '%' becomes a byte only when two hex digits follow. Otherwise '%' is
// kept as it is. For example, "p%2F2%2B" gives "p/2+", so a literal plus survives only if it was
// sent as %2B.
std::string FakeGoogleServer::formDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                   && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // Two hex digits read in base 16 give 0 to 255, which then becomes one char.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FakeGoogleServer::Request::path() const
{
    // With no '?', find gives npos and substr keeps the whole target.
    return target.substr(0, target.find('?'));
}

std::multimap<std::string, std::string> FakeGoogleServer::Request::query() const
{
    const auto mark = target.find('?');
    // A target ending in a bare '?' gives items("") and so an empty map.
    return mark == std::string::npos ? std::multimap<std::string, std::string>() : items(std::string_view(target).substr(mark + 1));
}

std::multimap<std::string, std::string> FakeGoogleServer::Request::form() const
{
    // The body is read as a form whatever its Content-Type says.
    return items(body);
}

std::string FakeGoogleServer::Request::header(const std::string& lowerCaseName) const
{
    // Keys were lowercased when parsed, so the name must be given in lower case. An absent header
    // and an empty one both give "".
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

FakeGoogleServer::FakeGoogleServer()
{
    // QTcpServer::listen with no port takes a free one, which endpoints() reads back. Failure
    // throws, so the object never exists without listening.
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The fake Google server could not listen.");
    // server_ is the context object, so the connection ends when server_ is destroyed.
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

FakeGoogleServer::~FakeGoogleServer()
{
    // The connections go while the buffers they use are still there.
    qDeleteAll(server_.findChildren<QTcpSocket*>());
}

GoogleEndpoints FakeGoogleServer::endpoints() const
{
    const auto origin = "http://127.0.0.1:" + std::to_string(server_.serverPort());
    // The auth path gets no special treatment: a request to it goes to the handler like any other
    // path.
    return {origin + "/o/oauth2/v2/auth", origin + tokenPath, origin + calendarBase};
}

std::vector<FakeGoogleServer::Request> FakeGoogleServer::requestsTo(bool tokenEndpoint) const
{
    std::vector<Request> out;
    for (const auto& r : requests_) {
        // Any path that is not exactly tokenPath counts as Calendar, the auth path included.
        // path() drops the query first, so "/token?x=1" counts as token.
        if ((r.path() == tokenPath) == tokenEndpoint)
            out.push_back(r);
    }
    return out;
}

void FakeGoogleServer::issueAccessToken(const std::string& accessToken, double lifetime)
{
    // Issuing a token again replaces its expiry. For example, at clock T with lifetime 50, the
    // token expires at T+50.
    accessTokens_[accessToken] = clock_() + lifetime;
}

FakeGoogleServer::Response FakeGoogleServer::unauthorized(const Request& request)
{
    // An absent or empty Authorization header picks the "required" body; anything else picks
    // "authError" and adds error="invalid_token" to WWW-Authenticate.
    const bool missing = request.header("authorization").empty();
    return {401, missing ? missingCredentials : invalidCredentials,
            {{"WWW-Authenticate", R"(Bearer realm="https://accounts.google.com/")"
                                      + std::string(missing ? "" : R"(, error="invalid_token")")}}};
}

bool FakeGoogleServer::authorized(const Request& request) const
{
    const std::string authorization = request.header("authorization");
    if (!authorization.starts_with(bearer))
        return false;
    const auto found = accessTokens_.find(authorization.substr(bearer.size()));
    // The comparison is strict, so a token is refused at the exact moment of its expiry: issued at
    // T for 100, it is still accepted at T+99 and refused at T+100.
    return found != accessTokens_.end() && clock_() < found->second;
}

void FakeGoogleServer::issued(const Response& tokenAnswer)
{
    // Only a 200 answer issues a token. A body that is not a JSON object reads as an empty object,
    // so it issues nothing.
    if (tokenAnswer.status != 200)
        return;
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(tokenAnswer.body)).object();
    const QJsonValue token = answer.value(QStringLiteral("access_token"));
    if (token.isString())
        issueAccessToken(token.toString().toStdString(), answer.value(QStringLiteral("expires_in")).toDouble(3599));
}

FakeGoogleServer::Response FakeGoogleServer::respond(const Request& request)
{
    // The check comes before the handler, so the handler never sees a refused Calendar request,
    // although serve() has already recorded it.
    if (request.path().starts_with(calendarBase) && !authorized(request))
        return unauthorized(request);
    // With no handler set, every request that passes the check gets 404 "{}".
    Response response = handler_ ? handler_(request) : Response{404, "{}", {}};
    // The token answer is inspected after the handler has produced it, so the handler alone
    // decides which token is issued.
    if (request.path() == tokenPath)
        issued(response);
    return response;
}

void FakeGoogleServer::accept()
{
    // One newConnection signal may stand for several connections, so the loop takes all pending
    // ones.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        // The socket is the context of both lambdas, so they disconnect when it is deleted. The
        // buffer is erased before the deferred delete.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            buffers_.erase(socket);
            socket->deleteLater();
        });
    }
}

void FakeGoogleServer::serve(QTcpSocket* socket)
{
    // operator[] creates an empty buffer on the first data from a socket.
    auto& buffer = buffers_[socket];
    buffer += socket->readAll();
    while (auto request = takeRequest(buffer)) {
        // The request is recorded before respond() runs, so refused requests appear in requests_
        // too.
        requests_.push_back(*request);
        const Response response = respond(*request);
        // Content-Type is always JSON, even for a body like "<html/>". The handler's headers, such
        // as a Location for a 302, follow the fixed ones.
        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
        head += "Content-Type: application/json; charset=utf-8\r\n";
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        // Head and body go out in one write, and the socket stays open for further requests on the
        // same connection.
        socket->write(QByteArray::fromStdString(head + "\r\n" + response.body));
    }
}
