#include "Resources.h"

namespace fs = std::filesystem;

std::optional<fs::path> Resources::url(std::string_view name, std::string_view type)
{
    std::error_code ec;
    const auto program = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    auto file = program.parent_path().parent_path() / "share" / "velotide"
        / (std::string(name) + "." + std::string(type));
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}
