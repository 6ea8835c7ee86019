#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Files that ship with the programs (the optional colour palette, the optional OAuth
// client): <program folder>/../share/velotide/<name>.<type>.
namespace Resources {

std::optional<std::filesystem::path> url(std::string_view name, std::string_view type);

} // namespace Resources
