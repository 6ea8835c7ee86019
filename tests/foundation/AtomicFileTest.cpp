#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

#include <sys/stat.h>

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

} // namespace
