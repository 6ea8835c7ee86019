#include "AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, int code)
{
    throw std::system_error(code, std::generic_category(), what);
}

std::string quoted(const fs::path& p)
{
    return "“" + p.filename().string() + "”";
}

void writeAll(int fd, std::string_view bytes, const fs::path& file)
{
    while (!bytes.empty()) {
        const auto n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("Could not write " + quoted(file), errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The temporary names of `file`'s saves: "." + its name + "." + mkostemp's six letters
// or digits.
std::string temporaryPrefix(const std::string& fileName)
{
    return "." + fileName + ".";
}

// A save's temporary file, or a file named after one by its writer: the temporary name
// followed by "." and more.
bool isTemporaryOf(const std::string& name, const std::string& fileName)
{
    const std::string prefix = temporaryPrefix(fileName);
    const std::size_t end = prefix.size() + 6;
    return name.size() >= end && name.starts_with(prefix) &&
        std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                    name.begin() + static_cast<std::ptrdiff_t>(end),
                    [](unsigned char c) { return std::isalnum(c) != 0; }) &&
        (name.size() == end || (name[end] == '.' && name.size() > end + 1));
}

// Removes a temporary file that a killed save left. A save holds the lock of its
// temporary file from just after creating it until it has renamed and closed it, and the
// lock goes with the process, so a lock we can take means no save is using the file.
// The file must also have gone unwritten for a while: that covers the moment between a
// save creating the file and locking it, saves of programs that take no lock, and file
// systems without locks, and a file that its writer replaced under its name (see
// Replacement). Should a save still lose its file, its rename fails and the old file
// stays whole.
void removeIfStale(const fs::path& temp)
{
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat named {};
    const bool stale = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        std::time(nullptr) - opened.st_mtime >= AtomicFile::staleTemporarySeconds &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Still the same file under that name (not renamed away and the name reused).
    if (stale && ::lstat(temp.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(temp.c_str());
    ::close(fd);
}

void removeStaleTemporaries(const fs::path& folder, const fs::path& file)
{
    const std::string fileName = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryOf(it->path().filename().string(), fileName))
            removeIfStale(it->path());
}

// The rest of the file into `bytes`, up to `limit` bytes; false when reading fails.
bool readUpTo(int fd, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    char buffer[16384];
    while (bytes.size() < limit) {
        const auto n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The file opened for reading when it is a regular file, with its size; -1 when not.
// Without O_NONBLOCK, opening a named pipe waits until someone opens it for writing.
int openRegular(const fs::path& file, std::size_t& size)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

// Closes `fd` (the temporary file as created, which may report a failed write) and
// flushes the file `path` names to disk: through a descriptor of its own, since its
// writer may have replaced it under that name.
void flushToDisk(int fd, const fs::path& path, const fs::path& file)
{
    if (fd >= 0 && ::close(fd) != 0)
        fail("Could not write " + quoted(file), errno);
    const int named = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (named < 0)
        fail("Could not write " + quoted(file), errno);
    const bool synced = ::fsync(named) == 0;
    const int error = errno;
    ::close(named);
    if (!synced)
        fail("Could not write " + quoted(file), error);
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void AtomicFile::createDirectories(const fs::path& folder)
{
    if (folder.empty())
        return;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return;
    createDirectories(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        fail("Could not create the folder " + quoted(folder), errno);
    if (!fs::is_directory(folder, ec))
        fail("Could not create the folder " + quoted(folder), ENOTDIR);
}

AtomicFile::Replacement::Replacement(const fs::path& file) : file_(file)
{
    const auto folder = file.parent_path();
    createDirectories(folder);
    removeStaleTemporaries(folder.empty() ? fs::path(".") : folder, file);
    std::string pattern = (folder / (temporaryPrefix(file.filename().string()) + "XXXXXX")).string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC); // mkostemp creates the file 0600
    if (fd_ < 0)
        fail("Could not write " + quoted(file), errno);
    path_ = pattern;
    // Marks the file as in use (see removeIfStale); without locks the age alone protects it.
    ::flock(fd_, LOCK_EX | LOCK_NB);
}

AtomicFile::Replacement::~Replacement()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !path_.empty())
        ::unlink(path_.c_str());
}

void AtomicFile::Replacement::commit()
{
    flushToDisk(std::exchange(fd_, -1), path_, file_);
    if (::rename(path_.c_str(), file_.c_str()) != 0)
        fail("Could not replace " + quoted(file_), errno);
    committed_ = true;
    const auto folder = file_.parent_path();
    syncFolder(folder.empty() ? fs::path(".") : folder);
}

void AtomicFile::write(const fs::path& file, std::string_view bytes)
{
    Replacement temp(file);
    writeAll(temp.descriptor(), bytes, file);
    temp.commit();
}

std::optional<std::string> AtomicFile::read(const fs::path& file)
{
    std::string bytes;
    if (!readInto(file, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> AtomicFile::readStart(const fs::path& file, std::size_t maxBytes)
{
    std::size_t size = 0;
    const int fd = openRegular(file, size);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const bool read = readUpTo(fd, maxBytes, bytes);
    ::close(fd);
    if (!read)
        return std::nullopt;
    return bytes;
}

bool AtomicFile::readInto(const fs::path& file, std::string& bytes)
{
    std::size_t size = 0;
    const int fd = openRegular(file, size);
    if (fd < 0)
        return false;
    bool whole = false;
    if (size <= maxReadBytes) {
        bytes.reserve(size);
        // One byte past the cap tells a file that grew past it while being read.
        whole = readUpTo(fd, maxReadBytes + 1, bytes) && bytes.size() <= maxReadBytes;
    }
    ::close(fd);
    return whole;
}
