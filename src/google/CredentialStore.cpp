#include "CredentialStore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "AgendaError.h"
#include "GoogleClient.h"
#include "GoogleCodec.h"
#include "Json.h"

namespace {

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs a job to its end. The Secret Service answers through the event loop, so the wait
// runs a local loop that ends with the job; user input waits until then, so that nothing
// the user does starts over what is waiting here.
void run(QKeychain::Job& job, std::string_view account)
{
    job.setAutoDelete(false);
    // Without a usable secret store, QtKeychain could otherwise keep secrets in a plain
    // settings file.
    job.setInsecureFallback(false);
    job.setKey(qt(account));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

template <typename T>
T decode(std::string_view bytes);

template <>
std::string decode<std::string>(std::string_view bytes)
{
    return GoogleCodec::decodeString(bytes);
}

template <>
GoogleClient decode<GoogleClient>(std::string_view bytes)
{
    return GoogleCodec::decodeClient(bytes);
}

std::string encode(const std::string& text)
{
    return GoogleCodec::encodeString(text);
}

std::string encode(const GoogleClient& client)
{
    return GoogleCodec::encodeClient(client);
}

} // namespace

std::string CredentialStore::defaultService()
{
    return VELOTIDE_APP_GROUP ".Google";
}

std::optional<std::string> CredentialStore::readBytes(std::string_view account) const
{
    QKeychain::ReadPasswordJob job(qt(service_));
    run(job, account);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.binaryData().toStdString();
}

void CredentialStore::saveBytes(const std::string& bytes, std::string_view account) const
{
    QKeychain::WritePasswordJob job(qt(service_));
    job.setTextData(qt(bytes));
    run(job, account);
    if (job.error() != QKeychain::NoError)
        throw AgendaError::message("Could not save the Google connection in Keychain (" + std::to_string(job.error())
                                   + ").");
}

void CredentialStore::remove(std::string_view account) const
{
    QKeychain::DeletePasswordJob job(qt(service_));
    run(job, account);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw AgendaError::message("Could not remove the Google connection from Keychain.");
}

template <typename T>
std::optional<T> CredentialStore::read(std::string_view account) const
{
    const auto bytes = readBytes(account);
    if (!bytes)
        return std::nullopt;
    try {
        return decode<T>(*bytes);
    } catch (const Json::DecodingError&) {
        return std::nullopt;
    }
}

template <typename T>
void CredentialStore::save(const T& value, std::string_view account) const
{
    saveBytes(encode(value), account);
}

template std::optional<std::string> CredentialStore::read<std::string>(std::string_view) const;
template std::optional<GoogleClient> CredentialStore::read<GoogleClient>(std::string_view) const;
template void CredentialStore::save<std::string>(const std::string&, std::string_view) const;
template void CredentialStore::save<GoogleClient>(const GoogleClient&, std::string_view) const;
