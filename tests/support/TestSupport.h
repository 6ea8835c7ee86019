#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Calendar.h"
#include "Moment.h"

// Readable moments in test failures.
inline void PrintTo(const Moment& m, std::ostream* os)
{
    *os << m.iso8601();
}

namespace testing_support {

// A moment from a UTC wall-clock reading.
inline Moment utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Calendar::inZone("UTC").date(year, month, day, hour, minute, second);
}

// A moment from a wall-clock reading in `zone`.
inline Moment local(const char* zone, int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Calendar::inZone(zone).date(year, month, day, hour, minute, second);
}

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A fresh temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velotide-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points the user's data home, and with it the shared folder, at a temporary folder.
class TempDataHome {
public:
    TempDataHome() : xdg_("XDG_DATA_HOME", dir_.path().string()) {}
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
    ScopedEnv xdg_;
};

// Leaves the process with no data home at all, so the shared folder is absent.
class NoDataHome {
public:
    NoDataHome() : xdg_("XDG_DATA_HOME", std::nullopt), home_("HOME", std::nullopt) {}

private:
    ScopedEnv xdg_;
    ScopedEnv home_;
};

// Makes a named pipe at `path` that nobody writes to.
inline void makePipe(const std::filesystem::path& path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Runs `read` (which reads the named pipe `pipe`) on another thread and returns its
// result. When it has not returned within two seconds the test fails, and the pipe is
// opened for writing so that the blocked read returns rather than hang the test.
template <class Read>
auto returnsWithoutBlocking(const std::filesystem::path& pipe, Read read) -> decltype(read())
{
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading " << pipe << " blocked";
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return reading.get();
}

} // namespace testing_support
