// The fake Google server checks what Google checks before a Calendar request reaches the
// test's handler: a bearer token that its token endpoint issued and that has not expired.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

#include "AwaitTask.h"
#include "FakeGoogleServer.h"
#include "GoogleHttp.h"
#include "TestSupport.h"

using testing_support::await;

namespace {

TEST(FakeGoogleServerTest, CalendarRequestsNeedATokenItIssuedThatHasNotExpired)
{
    testing_support::ensureApplication();
    FakeGoogleServer server;
    // The server's own clock, held at a moment of the test's choosing.
    Moment now = testing_support::utc(2026, 3, 29, 0, 59, 30);
    // The lambda captures `now` by reference, so assigning to `now` later moves the server's
    // clock.
    server.setClock([&] { return now; });
    // Token requests get "issued" with a 100-second lifetime. Every Calendar request that passes
    // the token check gets a 200.
    server.setHandler([](const FakeGoogleServer::Request& r) {
        if (r.path() == FakeGoogleServer::tokenPath)
            return FakeGoogleServer::Response{200, R"({"access_token": "issued", "expires_in": 100})", {}};
        return FakeGoogleServer::Response{200, R"({"items": []})", {}};
    });
    // "earlier" stands for a token obtained before the test; it expires 50 seconds after `now`.
    server.issueAccessToken("earlier", 50);
    QNetworkAccessManager network;
    // With no `authorization`, the request carries no Authorization header at all. `path` is
    // appended to the Calendar base.
    const auto send = [&](std::optional<QByteArray> authorization, const std::string& path = "users/me/calendarList") {
        QNetworkRequest request(QUrl(QString::fromStdString(server.endpoints().calendarAPI + path)));
        if (authorization)
            request.setRawHeader("Authorization", *authorization);
        return await(GoogleHttp::send(network, request, std::nullopt, 1 << 20));
    };
    // Checks the common parts of Google's 401 body and returns the first errors[].reason:
    // "required" or "authError".
    const auto reason = [](const GoogleHttp::Answer& a) {
        const auto error = QJsonDocument::fromJson(a.body).object().value(QStringLiteral("error")).toObject();
        EXPECT_EQ(error.value(QStringLiteral("status")).toString(), QStringLiteral("UNAUTHENTICATED"));
        EXPECT_EQ(error.value(QStringLiteral("code")).toInt(), 401);
        return error.value(QStringLiteral("errors")).toArray().at(0).toObject().value(QStringLiteral("reason")).toString();
    };

    // "Bearer issued" is refused here because no token request has been answered yet. "bearer
    // earlier" fails the case-sensitive scheme match.
    struct Case {
        std::optional<QByteArray> authorization;
        int status;
        QString reason;
        const char* why;
    } before[] = {
        {std::nullopt, 401, QStringLiteral("required"), "no credentials"},
        {"Bearer ", 401, QStringLiteral("authError"), "an empty token"},
        {"Bearer issued", 401, QStringLiteral("authError"), "not issued yet"},
        {"Bearer earlier", 200, {}, "issued before the test"},
        {"bearer earlier", 401, QStringLiteral("authError"), "another scheme"},
    };
    for (const auto& c : before) {
        const auto answer = send(c.authorization);
        EXPECT_EQ(answer.status, c.status) << c.why;
        if (c.status == 401) {
            EXPECT_EQ(reason(answer), c.reason) << c.why;
        }
    }

    QNetworkRequest refresh(QUrl(QString::fromStdString(server.endpoints().token)));
    refresh.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The handler's 200 answer makes the server issue "issued", expiring at `now` + 100.
    EXPECT_EQ(await(GoogleHttp::send(network, refresh, QByteArray("grant_type=refresh_token"), 1 << 20)).status, 200);
    EXPECT_EQ(send("Bearer issued").status, 200) << "issued by the token endpoint";
    // Issued tokens are valid on every Calendar path, not just the one that was tried first.
    EXPECT_EQ(send("Bearer issued", "calendars/primary/events").status, 200);

    // At +60, "earlier" (valid for 50 seconds) is past its expiry, while "issued" (valid for 100)
    // still holds.
    now = now + 60;
    EXPECT_EQ(send("Bearer earlier").status, 401) << "expired after its 50 seconds";
    EXPECT_EQ(send("Bearer issued").status, 200);
    // At +100 in total, the clock equals the expiry of "issued", and the strict comparison refuses
    // it.
    now = now + 40;
    EXPECT_EQ(send("Bearer issued").status, 401) << "expired after its 100 seconds";
    // Five requests before the refresh, two after it and three after the clock moves make ten. The
    // token request is not among them.
    EXPECT_EQ(server.calendarRequests().size(), 10u) << "refused requests are recorded too";
}

} // namespace
