#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AgendaCache.h"
#include "AgendaError.h"
#include "AgendaModel.h"
#include "AwaitTask.h"
#include "FakeGoogleServer.h"
#include "SyncCredentialStore.h"
#include "GuiApplication.h"
#include "TestSupport.h"

namespace model_testing {

// Runs the event loop until `condition` holds; false when it still does not after
// `milliseconds`.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop until `task` (an operation of the model) has ended.
inline void await(QCoro::Task<> task)
{
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> operation, std::shared_ptr<bool> ended) -> QCoro::Task<> {
        co_await std::move(operation);
        *ended = true;
    }(std::move(task), done);
    EXPECT_TRUE(waitUntil([&] { return *done; }, 20000)) << "the operation did not end";
}

// Runs the event loop for `milliseconds`.
inline void runFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    waitUntil([&] { return timer.elapsed() >= milliseconds; }, milliseconds + 1000);
}

// The widget host as the model sees it: counts reload and gallery requests, answers a
// census with `answer` on a later turn of the event loop.
class FakeWidgetCenter final : public WidgetCenterClient {
public:
    std::optional<QString> reloadAllTimelines() override
    {
        ++reloads;
        return std::nullopt;
    }
    void currentConfigurations(QObject* context, std::function<void(Configurations)> done) override
    {
        ++censusRequests;
        QMetaObject::invokeMethod(context, [done, a = answer] { done(a); }, Qt::QueuedConnection);
    }
    void showAddWidgetGallery() override { ++galleryRequests; }

    int reloads = 0;
    int censusRequests = 0;
    int galleryRequests = 0;
    Configurations answer = Configurations::success({});
};

// A login item that keeps its state in memory and fails when told to.
class FakeLoginItem final : public LoginItem {
public:
    bool isEnabled() const override { return enabled; }
    bool startsAnotherProgram() const override { return enabled && anotherProgram; }
    void registerItem() override
    {
        ++registrations;
        if (refuseRegister)
            throw AgendaError::message("Operation not permitted");
        enabled = true;
        anotherProgram = false;
    }
    void unregisterItem() override
    {
        ++unregistrations;
        if (refuseUnregister)
            throw AgendaError::message("Operation not permitted");
        enabled = false;
    }

    bool enabled = false;
    // Enabled, the item starts another copy of the application until registered again.
    bool anotherProgram = false;
    bool refuseRegister = false;
    bool refuseUnregister = false;
    int registrations = 0;
    int unregistrations = 0;
};

// The user's answer to the client-file dialog.
class FakeClientFiles final : public ClientFileChooser {
public:
    std::optional<QString> choose() override
    {
        ++asked;
        return file;
    }
    std::optional<QString> file;
    int asked = 0;
};

// An agenda fetched from Google at `fetchedAt`, with events of `ids` starting then.
AgendaSnapshot googleAgenda(Moment fetchedAt, const std::vector<std::string>& ids = {"a", "b"});

// The model's 15-second schedule timer.
QTimer* scheduleTimer(AgendaModel& model);

// One event of an events page: `id` on a day of March 2026 (UTC), half an hour from `hour`.
std::string event(const std::string& id, int day, int hour);
// An events page of the events `ids`, one an hour from 09:00 on `day`.
std::string eventsPage(const std::vector<std::string>& ids, int day = 4);
// A calendar list: the primary "me@example.com" (blue) and "team@group" (green).
std::string calendarList();
// The metadata of calendar `id`, titled `summary`, with one event label.
std::string metadata(const std::string& id, const std::string& summary);

// A model in a world of its own: a fake Google server, the test session's Secret Service
// under a service of its own, temporary data and settings folders, a fake widget host,
// login item, wake source and file chooser, and a clock that stands still until the test
// moves it (Berlin time).
class ModelFixture : public testing::Test {
protected:
    using Response = FakeGoogleServer::Response;
    using Request = FakeGoogleServer::Request;

    static inline const std::string service = "app.velotide.Quendle.Google.ModelTests";
    static inline const GoogleClient client{"42-model.apps.googleusercontent.com", "secret"};
    static inline const std::string refreshToken = "1//refresh-token";

    ModelFixture();
    void SetUp() override;
    void TearDown() override;

    AgendaServices services();
    // A model of services(), or of `services`, made and past its start-up (a preview has
    // none). A test drops a model only once its start-up is over: the secret store resumes
    // no one after the model is gone, and the reads it left waiting would stay allocated.
    std::unique_ptr<AgendaModel> makeModel(bool preview = false);
    std::unique_ptr<AgendaModel> makeModel(AgendaServices services, bool preview = false);
    // A model made and past its launch check.
    std::unique_ptr<AgendaModel> startedModel();

    // Stores a client and a refresh token, with the calendar scope or none.
    void storeSignIn(bool calendarScope = true);

    // What the fake server answers: token requests with `tokenAnswer` (else a new access
    // token), the calendar list, metadata and events with the answers below unless
    // `calendarAnswer` is set.
    Response answer(const Request& r);
    // The Calendar API requests, in order.
    std::vector<Request> calendarRequests() const { return server->calendarRequests(); }
    std::vector<std::string> calendarPaths() const;

    std::filesystem::path agendaFile() const { return *AgendaCache::location(); }
    std::string fileText(const std::filesystem::path& file) const;

    testing_support::ScopedEnv zone_{"TZ", "Europe/Berlin"};
    testing_support::TempDir home_;
    testing_support::ScopedEnv data_;
    Moment now;
    std::shared_ptr<FakeWidgetCenter> widgets = std::make_shared<FakeWidgetCenter>();
    std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
    std::shared_ptr<FakeClientFiles> clientFiles = std::make_shared<FakeClientFiles>();
    std::shared_ptr<WakeSource> wake;
    std::shared_ptr<UserDefaults> defaults;
    QString program = QStringLiteral("/home/user/build/velotide");
    QString installedProgram = QStringLiteral("/usr/bin/velotide");
    const SyncCredentialStore store{service};
    std::optional<GoogleClient> builtIn;
    std::unique_ptr<FakeGoogleServer> server;
    FakeGoogleServer::Handler tokenAnswer;
    FakeGoogleServer::Handler calendarAnswer;
    std::string eventsAnswer = eventsPage({"standup", "review"});
    int tokenRequests = 0;
};

} // namespace model_testing
