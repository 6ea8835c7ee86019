#include "GoogleClient.h"

#include <fstream>

#include "AgendaError.h"
#include "GoogleCodec.h"
#include "Json.h"
#include "Resources.h"

namespace {

const char* const refusal = "Choose Google’s downloaded Desktop app client JSON.";

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

GoogleClient GoogleClient::read(std::string_view bytes)
{
    if (bytes.size() > maximumFileSize)
        throw AgendaError::message(refusal);
    auto installed = GoogleCodec::decodeClientFile(bytes);
    if (!installed || !endsWith(installed->client_id, idSuffix))
        throw AgendaError::message(refusal);
    return std::move(*installed);
}

std::optional<GoogleClient> GoogleClient::readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // One byte more than allowed is enough to refuse a file that is too large.
    std::string bytes(maximumFileSize + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    try {
        return read(bytes);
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
