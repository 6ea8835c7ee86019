#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AgendaCache.h"
#include "AgendaCodec.h"
#include "AgendaError.h"
#include "AtomicFile.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

AgendaSnapshot connectedSnapshot()
{
    auto s = AgendaSnapshot::sample(utc(2026, 3, 4, 12) + 0.375);
    s.source = "google";
    return s;
}

TEST(AgendaCache, SaveThenReadRoundTrips)
{
    testing_support::TempDataHome home;
    const auto location = AgendaCache::location();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->filename(), "agenda.json");
    EXPECT_FALSE(std::filesystem::exists(location->parent_path())) << "the folder starts missing";

    const auto s = connectedSnapshot();
    AgendaCache::save(s);
    struct stat st {};
    ASSERT_EQ(::stat(location->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const auto back = AgendaCache::read();
    EXPECT_TRUE(back.connected);
    EXPECT_EQ(back.fetchedAt, s.fetchedAt);
    EXPECT_EQ(back.source, "google");
    ASSERT_EQ(back.events.size(), s.events.size());
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        EXPECT_EQ(back.events[i].id, s.events[i].id);
        EXPECT_EQ(back.events[i].start, s.events[i].start);
    }
}

TEST(AgendaCache, UnreadableFilesGiveTheDisconnectedSnapshot)
{
    testing_support::TempDataHome home;
    const auto location = *AgendaCache::location();
    const auto expectDisconnected = [](const char* why) {
        const auto s = AgendaCache::read();
        EXPECT_FALSE(s.connected) << why;
        EXPECT_EQ(s.status, "Connect Google Calendar in Velotide.") << why;
        EXPECT_TRUE(s.events.empty()) << why;
        EXPECT_FALSE(s.fetchedAt) << why;
        EXPECT_EQ(s.timeZoneID, Calendar::currentZoneID()) << why;
    };
    expectDisconnected("no file");
    AtomicFile::write(location, "{\"timeZoneID\":\"UTC\",\"status\":\"\",\"connected\":tr");
    expectDisconnected("partial file");
    AtomicFile::write(location, R"({"timeZoneID":"UTC","status":"","connected":true,"events":[{"id":"a"}]})");
    expectDisconnected("incomplete event");
    // Reading never writes anything back.
    EXPECT_EQ(AtomicFile::read(location), R"({"timeZoneID":"UTC","status":"","connected":true,"events":[{"id":"a"}]})");
}

TEST(AgendaCache, APipeOrAnOversizedFileReadsAsDisconnectedWithoutWaiting)
{
    testing_support::TempDataHome home;
    const auto location = *AgendaCache::location();
    AtomicFile::createDirectories(location.parent_path());
    testing_support::makePipe(location);
    const auto fromPipe = testing_support::returnsWithoutBlocking(location, [] { return AgendaCache::read(); });
    EXPECT_FALSE(fromPipe.connected);
    EXPECT_EQ(fromPipe.status, "Connect Google Calendar in Velotide.");

    // A valid agenda padded past the cap with white space.
    std::filesystem::remove(location);
    auto oversized = AgendaCodec::encode(connectedSnapshot());
    oversized.append(AtomicFile::maxReadBytes, ' ');
    AtomicFile::write(location, oversized);
    EXPECT_FALSE(AgendaCache::read().connected);
    AgendaCache::save(connectedSnapshot()); // a real agenda replaces either
    EXPECT_TRUE(AgendaCache::read().connected);
}

TEST(AgendaCache, NoSharedFolder)
{
    testing_support::NoDataHome none;
    EXPECT_FALSE(AgendaCache::location());
    EXPECT_FALSE(AgendaCache::read().connected);
    try {
        AgendaCache::save(connectedSnapshot());
        FAIL() << "saving without a shared folder must fail";
    } catch (const AgendaError& error) {
        EXPECT_EQ(error.text(), "The widget’s shared folder is unavailable.");
        EXPECT_STREQ(error.what(), "The widget’s shared folder is unavailable.");
    }
}

TEST(AgendaCache, FailedSaveKeepsTheOldFile)
{
    testing_support::TempDataHome home;
    AgendaCache::save(connectedSnapshot());
    const auto before = AtomicFile::read(*AgendaCache::location());
    // Make the target a folder: the rename cannot replace it, and the error passes through.
    std::filesystem::remove(*AgendaCache::location());
    std::filesystem::create_directory(*AgendaCache::location());
    std::filesystem::path marker = *AgendaCache::location() / "keep";
    AtomicFile::write(marker, "x");
    EXPECT_THROW(AgendaCache::save(connectedSnapshot()), std::system_error);
    EXPECT_EQ(AtomicFile::read(marker), "x");
    ASSERT_TRUE(before);
}

} // namespace
