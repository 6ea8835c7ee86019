#include "AtomicFile.h"

#include <cerrno>
#include <fstream>
#include <sstream>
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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}
