#include "AtomicFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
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

// Closes the descriptor and removes the temporary file unless the write went through.
struct TemporaryFile {
    int fd = -1;
    std::string path;
    bool committed = false;
    ~TemporaryFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!committed && !path.empty())
            ::unlink(path.c_str());
    }
};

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

void AtomicFile::write(const fs::path& file, std::string_view bytes)
{
    const auto folder = file.parent_path();
    createDirectories(folder);

    TemporaryFile temp;
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    temp.fd = ::mkostemp(pattern.data(), O_CLOEXEC); // mkostemp creates the file 0600
    if (temp.fd < 0)
        fail("Could not write " + quoted(file), errno);
    temp.path = pattern;

    writeAll(temp.fd, bytes, file);
    if (::fsync(temp.fd) != 0)
        fail("Could not write " + quoted(file), errno);
    if (::close(temp.fd) != 0) {
        temp.fd = -1;
        fail("Could not write " + quoted(file), errno);
    }
    temp.fd = -1;
    if (::rename(temp.path.c_str(), file.c_str()) != 0)
        fail("Could not replace " + quoted(file), errno);
    temp.committed = true;
    syncFolder(folder.empty() ? fs::path(".") : folder);
}

std::optional<std::string> AtomicFile::read(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.emplace();
        char buffer[16384];
        for (;;) {
            const auto n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                bytes.reset();
                break;
            }
            bytes->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}
