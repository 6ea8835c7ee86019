#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for the shared files. A write is atomic: a reader sees
// either the whole old file or the whole new one, and the file is readable by its owner
// alone from its first byte on.
namespace AtomicFile {

// The largest file read: a real two-week agenda is well under 1 MB; anything larger is
// not one of ours and reads as unreadable.
inline constexpr std::size_t maxReadBytes = 4 * 1024 * 1024;

// A temporary file of a save is stale, when no save holds its lock, after this long
// without a write.
inline constexpr int staleTemporarySeconds = 60;

// Creates the folder with its missing parents (each new folder 0700); an existing folder
// is fine. Fails with a std::system_error.
void createDirectories(const std::filesystem::path& folder);

// Writes `bytes` to `file`: a temporary file created 0600 in the same folder, flushed to
// disk, then renamed over `file`. Creates the folder first when it is missing. On failure
// the old file stays as it was and a std::system_error says what failed.
//
// The temporary file is named ".<file name>.XXXXXX" and locked while the save runs. A
// save that was killed leaves its temporary file behind; each save first removes the
// stale ones of its own file (see staleTemporarySeconds), and with them the files named
// after one of them (".<file name>.XXXXXX.<more>"), which whoever wrote it made beside it.
void write(const std::filesystem::path& file, std::string_view bytes);

// The temporary file of a save whose contents something else writes by its name, such as
// a library that writes its own format: created and cleaned up as write()'s, and renamed
// over `file` by commit(). The writer may replace it under its name and make files named
// after it beside it (a lock, say), which the next saves remove should it be killed.
// Removed when dropped uncommitted. Fails with a std::system_error, as write() does.
class Replacement {
public:
    explicit Replacement(const std::filesystem::path& file);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // Where to write the contents.
    const std::filesystem::path& path() const { return path_; }
    // The file as created, open for writing.
    int descriptor() const { return fd_; }

    // Flushes what path() names to disk and renames it over the file.
    void commit();

private:
    std::filesystem::path file_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

// The whole file, or nothing when it is missing, cannot be read, is not a regular file
// (a pipe, a device, a folder) or is larger than maxReadBytes. Never blocks on the file:
// it is opened without waiting for a writer and its type checked before reading.
std::optional<std::string> read(const std::filesystem::path& file);
// The first `maxBytes` bytes of the file, or all of it when it is shorter; nothing where
// read() gives nothing for another reason than the size. For a file whose start is all
// that is of use.
std::optional<std::string> readStart(const std::filesystem::path& file, std::size_t maxBytes);
// The same as read() into `bytes`, whose memory is reused: false (and `bytes` unspecified) where
// `read` gives nothing. For a file read on every request, into a buffer kept for it.
bool readInto(const std::filesystem::path& file, std::string& bytes);

} // namespace AtomicFile
