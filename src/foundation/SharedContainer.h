#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The folder that the application and the widget share, and the group's read-only
// defaults file beside it. Both live in the user's data home ($XDG_DATA_HOME, else
// ~/.local/share), named after the app group identifier; with no data home they are absent.
namespace SharedContainer {

// The app group identifier, a build setting ending in ".Quendle".
std::string groupIdentifier();

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share, else nothing.
std::optional<std::filesystem::path> dataHome();

// <data home>/<group id>; absent when there is no data home.
std::optional<std::filesystem::path> directory();

// <data home>/<group id>.defaults.json: the group's defaults suite, only ever read.
std::optional<std::filesystem::path> defaultsFile();

// The text stored under `key` in the group's defaults suite, or nothing when the suite
// cannot be read or holds no text there.
std::optional<std::string> defaultsString(std::string_view key);

} // namespace SharedContainer
