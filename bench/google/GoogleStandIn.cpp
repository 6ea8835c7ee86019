#include "GoogleStandIn.h"

#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string_view>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "FakeGoogleServer.h"
#include "GoogleAnswers.h"

bool GoogleStandIn::requested(int argc, char** argv)
{
    return argc > 1 && std::string_view(argv[1]) == "--serve";
}

int GoogleStandIn::serve(int argc, char** argv, Moment monday)
{
    QCoreApplication application(argc, argv);
    FakeGoogleServer server;
    const std::string calendars = GoogleAnswers::calendarList(12);
    const std::string metadata = GoogleAnswers::metadata(5);
    const std::string events = GoogleAnswers::eventsPage(500, monday);
    server.issueAccessToken(accessToken);
    int refreshes = 0;
    server.setHandler([&](const FakeGoogleServer::Request& r) {
        const auto path = r.path();
        if (path == FakeGoogleServer::tokenPath)
            return FakeGoogleServer::Response{
                200, R"({"access_token": "benchmark-)" + std::to_string(++refreshes) + R"(", "expires_in": 3599})", {}};
        if (path.ends_with("/calendarList"))
            return FakeGoogleServer::Response{200, calendars, {}};
        if (path.ends_with("/events"))
            return FakeGoogleServer::Response{200, events, {}};
        return FakeGoogleServer::Response{200, metadata, {}};
    });
    std::cout << server.endpoints().token << '\n' << server.endpoints().calendarAPI << std::endl;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[64];
        if (::read(0, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    return application.exec();
}

bool GoogleStandIn::isTokenRequest(const QNetworkReply& reply)
{
    return reply.url().path() == QLatin1String(FakeGoogleServer::tokenPath);
}

GoogleEndpoints GoogleStandIn::start(QProcess& process)
{
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    GoogleEndpoints endpoints;
    for (std::string* line : {&endpoints.token, &endpoints.calendarAPI}) {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                throw std::runtime_error("The Google stand-in did not start.");
        }
        *line = process.readLine().trimmed().toStdString();
    }
    return endpoints;
}

void GoogleStandIn::stop(QProcess& process)
{
    process.closeWriteChannel();
    process.waitForFinished(5000);
}
