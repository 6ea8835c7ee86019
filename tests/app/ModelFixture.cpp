/*
 * Builds the agenda model's test surroundings: a fake Google server whose replies come from
 * answer(), a settings file and data directory under a temp home, and a fixed clock, plus helpers
 * that shape calendar JSON. SetUp makes the server, defaults and wake source, so it must run
 * before services() or makeModel(). Tests change members such as tokenAnswer, calendarAnswer or
 * eventsAnswer to steer the replies, and read the requests back afterwards.
 */
#include "ModelFixture.h"

#include <cstdio>
#include <utility>

#include "AtomicFile.h"

namespace model_testing {

// Picks out the model's schedule timer among its child QTimers by its interval; returns null when
// none matches.
QTimer* scheduleTimer(AgendaModel& model)
{
    for (QTimer* timer : model.findChildren<QTimer*>()) {
        if (timer->interval() == AgendaModel::scheduleIntervalMilliseconds)
            return timer;
    }
    return nullptr;
}

AgendaSnapshot googleAgenda(Moment fetchedAt, const std::vector<std::string>& ids)
{
    AgendaSnapshot s = AgendaSnapshot::disconnected();
    s.fetchedAt = fetchedAt;
    s.connected = true;
    s.status = "";
    s.source = "google";
    for (const auto& id : ids)
        s.events.push_back(AgendaEvent{id, id, fetchedAt, fetchedAt + 1800, false, {}, {}, {}, {}, {}, {}, {}});
    return s;
}

std::string event(const std::string& id, int day, int hour)
{
    char start[32], end[32];
    std::snprintf(start, sizeof start, "2026-03-%02dT%02d:00:00Z", day, hour);
    std::snprintf(end, sizeof end, "2026-03-%02dT%02d:30:00Z", day, hour);
    return R"({"id": ")" + id + R"(", "summary": ")" + id + R"(", "start": {"dateTime": ")" + start
        + R"("}, "end": {"dateTime": ")" + end + R"("}, "eventLabelId": "focus"})";
}

std::string eventsPage(const std::vector<std::string>& ids, int day)
{
    std::string items;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            items += ',';
        // Event i starts at 9+i o'clock UTC on the given March day; three ids on day 4 run 09:00,
        // 10:00 and 11:00, each ending at half past.
        items += event(ids[i], day, static_cast<int>(9 + i));
    }
    return R"({"items": [)" + items + "]}";
}

std::string calendarList()
{
    return R"({"items": [
        {"id": "team@group", "summary": "Team", "backgroundColor": "#7BD148"},
        {"id": "me@example.com", "summary": "Ada", "backgroundColor": "#9FC6E7", "primary": true}]})";
}

std::string metadata(const std::string& id, const std::string& summary)
{
    return R"({"id": ")" + id + R"(", "summary": ")" + summary + R"(", "labelProperties": {"eventLabels": [
        {"id": "focus", "name": "Focus", "backgroundColor": "#B39DDB"}]}})";
}

ModelFixture::ModelFixture() : data_("XDG_DATA_HOME", (home_.path() / "data").string())
{
    // The fixed time that services() hands to the model as its clock.
    now = testing_support::local("Europe/Berlin", 2026, 3, 4, 10, 0);
}

void ModelFixture::SetUp()
{
    ensureApplication();
    wake = std::make_shared<WakeSource>();
    defaults = std::make_shared<UserDefaults>(QString::fromStdString((home_.path() / "settings.ini").string()));
    server = std::make_unique<FakeGoogleServer>();
    server->setHandler([this](const Request& r) { return answer(r); });
    // Clears the stored sign-in so no test starts signed in from an earlier one.
    for (const auto account : {CredentialStore::clientAccount, CredentialStore::refreshAccount,
                               CredentialStore::scopesAccount})
        store.remove(account);
}

void ModelFixture::TearDown()
{
    // Answers still on their way must not outlive the server.
    QCoreApplication::processEvents();
}

AgendaServices ModelFixture::services()
{
    AgendaServices s;
    // Reads now at each call, so tests can move the clock after the model is made.
    s.now = [this] { return now; };
    s.endpoints = server->endpoints();
    s.credentials = store;
    s.builtInClient = [this] { return builtIn; };
    s.defaults = defaults;
    s.loginItem = loginItem;
    s.wake = wake;
    s.widgets = widgets;
    s.clientFiles = clientFiles;
    s.program = program;
    s.installedProgram = installedProgram;
    return s;
}

std::unique_ptr<AgendaModel> ModelFixture::makeModel(bool preview)
{
    return makeModel(services(), preview);
}

std::unique_ptr<AgendaModel> ModelFixture::makeModel(AgendaServices services, bool preview)
{
    auto model = std::make_unique<AgendaModel>(std::move(services), preview);
    // The model reads the secret store after it is made; its start-up ends with that.
    if (!preview) {
        EXPECT_TRUE(waitUntil([&] { return model->isStarted(); })) << "the start-up did not end";
    }
    return model;
}

std::unique_ptr<AgendaModel> ModelFixture::startedModel()
{
    auto model = makeModel();
    // The launch check is queued behind the start-up; let it run (and any sync it starts).
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([&] { return !model->busy(); }));
    return model;
}

void ModelFixture::storeSignIn(bool calendarScope)
{
    store.save(client, CredentialStore::clientAccount);
    store.save(refreshToken, CredentialStore::refreshAccount);
    store.save(std::string(calendarScope ? "openid https://www.googleapis.com/auth/calendar.readonly" : "openid"),
               CredentialStore::scopesAccount);
}

ModelFixture::Response ModelFixture::answer(const Request& r)
{
    if (r.path() == FakeGoogleServer::tokenPath) {
        ++tokenRequests;
        if (tokenAnswer)
            return tokenAnswer(r);
        // By default tokens are numbered by request count (access-1, access-2, …), so tests can
        // tell refreshes apart.
        return {200, R"({"access_token": "access-)" + std::to_string(tokenRequests) + R"(", "expires_in": 3599})", {}};
    }
    // When set, calendarAnswer takes over every request except those for tokens.
    if (calendarAnswer)
        return calendarAnswer(r);
    const std::string path = r.path();
    if (path.ends_with("/users/me/calendarList"))
        return {200, calendarList(), {}};
    if (path.ends_with("/events"))
        return {200, eventsAnswer, {}};
    // Any other path is read as a calendar metadata request: its last segment, form-decoded, is
    // the id, and "primary" maps to the primary calendar in calendarList().
    const auto id = FakeGoogleServer::formDecoded(path.substr(path.rfind('/') + 1));
    return {200, metadata(id == "primary" ? "me@example.com" : id, id == "primary" ? "Ada" : "Other"), {}};
}

std::vector<std::string> ModelFixture::calendarPaths() const
{
    std::vector<std::string> out;
    for (const auto& r : calendarRequests())
        out.push_back(r.path().substr(std::string_view(FakeGoogleServer::calendarBase).size()));
    return out;
}

std::string ModelFixture::fileText(const std::filesystem::path& file) const
{
    return AtomicFile::read(file).value_or("(missing)");
}

} // namespace model_testing
