#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(AtomicFile, CreatesMissingFoldersPrivatelyAndTheFileOwnerOnly)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "a" / "b" / "agenda.json";
    AtomicFile::write(file, "{\"x\":1}");
    EXPECT_EQ(AtomicFile::read(file), "{\"x\":1}");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir.path() / "a"), 0700u);
    EXPECT_EQ(modeOf(dir.path() / "a" / "b"), 0700u);
}

TEST(AtomicFile, ReplacesWholeAndResetsPermissions)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "agenda.json";
    {
        std::ofstream(file) << "old contents that are longer than the new ones";
    }
    ::chmod(file.c_str(), 0644);
    AtomicFile::write(file, "new");
    EXPECT_EQ(AtomicFile::read(file), "new");
    EXPECT_EQ(modeOf(file), 0600u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailureLeavesTheOldFileAndNamesTheProblem)
{
    testing_support::TempDir dir;
    const auto blocker = dir.path() / "not-a-folder";
    {
        std::ofstream(blocker) << "x";
    }
    try {
        AtomicFile::write(blocker / "agenda.json", "data");
        FAIL() << "writing below a plain file must fail";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("not-a-folder"), std::string::npos) << error.what();
    }
    EXPECT_EQ(AtomicFile::read(blocker), "x");

    // A file whose folder cannot be written keeps its old contents.
    if (::geteuid() != 0) {
        const auto locked = dir.path() / "locked";
        AtomicFile::write(locked / "f.json", "old");
        ::chmod(locked.c_str(), 0500);
        EXPECT_THROW(AtomicFile::write(locked / "f.json", "new"), std::system_error);
        EXPECT_EQ(AtomicFile::read(locked / "f.json"), "old");
        ::chmod(locked.c_str(), 0700);
    }
}

TEST(AtomicFile, ReadingAMissingOrUnreadableFileGivesNothing)
{
    testing_support::TempDir dir;
    EXPECT_FALSE(AtomicFile::read(dir.path() / "missing.json"));
    EXPECT_FALSE(AtomicFile::read(dir.path())); // a folder is not a file
    AtomicFile::write(dir.path() / "empty.json", "");
    EXPECT_EQ(AtomicFile::read(dir.path() / "empty.json"), "");
}

TEST(AtomicFile, ReadingNeverBlocksOnAPipeAndRefusesOtherKindsOfFile)
{
    testing_support::TempDir dir;
    const auto pipe = dir.path() / "agenda.json";
    testing_support::makePipe(pipe);
    const auto link = dir.path() / "link.json";
    fs::create_symlink(pipe, link);
    for (const auto& file : {pipe, link})
        EXPECT_FALSE(testing_support::returnsWithoutBlocking(pipe, [&file] { return AtomicFile::read(file); })) << file;
    EXPECT_FALSE(testing_support::returnsWithoutBlocking(pipe, [&pipe] { return AtomicFile::readStart(pipe, 16); }));
    EXPECT_FALSE(AtomicFile::read("/dev/zero")); // a device, endless if read
}

TEST(AtomicFile, FilesOverTheCapReadAsUnreadable)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "agenda.json";
    const std::string atCap(AtomicFile::maxReadBytes, 'x');
    AtomicFile::write(file, atCap);
    EXPECT_EQ(AtomicFile::read(file), atCap);
    AtomicFile::write(file, atCap + "x");
    EXPECT_FALSE(AtomicFile::read(file));
    // Its start can be read all the same.
    EXPECT_EQ(AtomicFile::readStart(file, 3), "xxx");
    EXPECT_EQ(AtomicFile::readStart(file, atCap.size() + 10), atCap + "x");
    // A two-week agenda is far below it.
    EXPECT_GE(AtomicFile::maxReadBytes, 1024u * 1024u);
}

// A temporary file of `file`'s pattern that a save left, last written `ageSeconds` ago.
fs::path leftTemporary(const fs::path& file, const std::string& suffix, int ageSeconds)
{
    const auto temp = file.parent_path() / ("." + file.filename().string() + "." + suffix);
    std::ofstream(temp) << "half a save";
    const auto at = fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds);
    fs::last_write_time(temp, at);
    return temp;
}

TEST(AtomicFile, SavesRemoveStaleTemporaryFilesOfTheirOwnFileOnly)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "agenda.json";
    const auto killed = leftTemporary(file, "a1B2c3", 600);
    const auto killedLongAgo = leftTemporary(file, "ZZzz99", 86400);
    // Made beside a temporary file by its writer, named after it.
    const auto killedWritersLock = leftTemporary(file, "a1B2c3.lock", 600);
    const auto recentWritersLock = leftTemporary(file, "Recent.lock", 0);
    // Not stale: written just now, so perhaps by a save still running in another process.
    const auto recent = leftTemporary(file, "Recent", 0);
    // Not stale: old, but a live save holds its lock (it may be waiting for the disk).
    const auto locked = leftTemporary(file, "Locked", 600);
    const int lockHolder = ::open(locked.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lockHolder, LOCK_EX), 0);
    // Not of this file's pattern.
    const auto otherFile = leftTemporary(dir.path() / "widget-designs.json", "a1B2c3", 600);
    const auto longerSuffix = leftTemporary(file, "a1B2c3d", 600);
    const auto shorterSuffix = leftTemporary(file, "a1B2c", 600);
    const auto notATemporary = dir.path() / "agenda.json.a1B2c3";
    std::ofstream(notATemporary) << "the user's";
    fs::last_write_time(notATemporary, fs::last_write_time(killed));

    AtomicFile::write(file, "new");

    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(killedLongAgo));
    EXPECT_FALSE(fs::exists(killedWritersLock));
    for (const auto& kept : {recent, recentWritersLock, locked, otherFile, longerSuffix, shorterSuffix, notATemporary})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(AtomicFile::read(file), "new");
    ::close(lockHolder);
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file that something else writes by name, replacing it under that name as a careful
// writer does, takes the file's place when committed and is gone when dropped.
TEST(AtomicFile, AReplacementTakesTheFilesPlaceWhenCommittedOnly)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    AtomicFile::write(file, "old");
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        {
            AtomicFile::Replacement replacement(file);
            EXPECT_EQ(replacement.path().parent_path(), dir.path());
            EXPECT_EQ(modeOf(replacement.path()), 0600u);
            const auto written = replacement.path().string() + ".new";
            std::ofstream(written) << "new";
            fs::rename(written, replacement.path());
            if (commit)
                replacement.commit();
        }
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.ini"});
        EXPECT_EQ(AtomicFile::read(file), commit ? "new" : "old");
    }
}

} // namespace
