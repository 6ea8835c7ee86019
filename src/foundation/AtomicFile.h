#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for the shared files. A write is atomic: a reader sees
// either the whole old file or the whole new one, and the file is readable by its owner
// alone from its first byte on.
namespace AtomicFile {

// Creates the folder with its missing parents (each new folder 0700); an existing folder
// is fine. Fails with a std::system_error.
void createDirectories(const std::filesystem::path& folder);

// Writes `bytes` to `file`: a temporary file created 0600 in the same folder, flushed to
// disk, then renamed over `file`. Creates the folder first when it is missing. On failure
// the old file stays as it was and a std::system_error says what failed.
void write(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

} // namespace AtomicFile
