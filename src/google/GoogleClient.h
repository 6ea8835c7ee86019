#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The OAuth client the application signs in with: what Google issues for a desktop app.
// The field names are the JSON keys of the client file and of the stored client.
struct GoogleClient {
    std::string client_id;
    std::optional<std::string> client_secret;

    bool operator==(const GoogleClient&) const = default;

    // The ending Google gives the ids of the OAuth clients it issues.
    static constexpr std::string_view idSuffix = ".apps.googleusercontent.com";
    // A client file is a few hundred bytes; anything far larger is not one.
    static constexpr std::size_t maximumFileSize = 64 * 1024;

    // The client of a client file: its "installed" object, with or without a secret.
    // Fails with AgendaError "Choose Google’s downloaded Desktop app client JSON." when the
    // file has no "installed" client, its id lacks Google's ending (compared exactly) or
    // the file is too large, and with a Json::DecodingError when the bytes do not decode.
    static GoogleClient read(std::string_view bytes);

    // The client of the client file at `file`; nothing when the file is missing, cannot be
    // read or is refused.
    static std::optional<GoogleClient> readFile(const std::filesystem::path& file);

    // The client built into the application: the resource "GoogleClient.json" beside the
    // other resources, if one ships and is a valid client file.
    static std::optional<GoogleClient> builtIn();
};
