/*
 * Reads and checks OAuth client files. read() refuses a file by throwing, while readFile() and
 * builtIn() turn every refusal or read failure into nothing.
 */
#include "GoogleClient.h"

#include "AgendaError.h"
#include "AtomicFile.h"
#include "GoogleCodec.h"
#include "Json.h"
#include "Resources.h"

namespace {

const char* const refusal = "Choose Google’s downloaded Desktop app client JSON.";

} // namespace

GoogleClient GoogleClient::read(std::string_view bytes)
{
    // The size is checked before any decoding, so an oversized file is never parsed.
    if (bytes.size() > maximumFileSize)
        throw AgendaError::message(refusal);
    auto installed = GoogleCodec::decodeClientFile(bytes);
    if (!installed || !installed->client_id.ends_with(idSuffix))
        throw AgendaError::message(refusal);
    return std::move(*installed);
}

std::optional<GoogleClient> GoogleClient::readFile(const std::filesystem::path& file)
{
    const auto bytes = AtomicFile::read(file);
    if (!bytes)
        return std::nullopt;
    // Only AgendaError and Json::DecodingError become nothing; any other exception still
    // propagates.
    try {
        return read(*bytes);
    } catch (const AgendaError&) {
        return std::nullopt;
    } catch (const Json::DecodingError&) {
        return std::nullopt;
    }
}

std::optional<GoogleClient> GoogleClient::builtIn()
{
    const auto file = Resources::url("GoogleClient", "json");
    return file ? readFile(*file) : std::nullopt;
}
