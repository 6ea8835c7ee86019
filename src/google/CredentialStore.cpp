/*
 * Keeps the parts of the Google connection in the secret store through QtKeychain jobs, each
 * awaited by a coroutine. Every operation builds a job with job() and awaits it through JobAnswer,
 * which resumes on a queued call to the store's answers_ object. It then maps the job's error
 * code: a missing entry gives nothing on read and success on remove, and other errors become
 * AgendaError. readBytes() turns store failures into nothing, while storedBytes() lets them
 * through.
 */
#include "CredentialStore.h"

#include <coroutine>

#include <qt6keychain/keychain.h>

#include "AgendaError.h"
#include "GoogleClient.h"
#include "GoogleCodec.h"
#include "Json.h"

namespace {

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// What a job of the secret store ended with.
struct Answer {
    QKeychain::Error error = QKeychain::NoError;
    QByteArray data;
};

// Starts a job of the secret store and waits for its answer. The job runs to its end and
// deletes itself then (it cannot be stopped: the secret store calls back into it). The
// waiter resumes on a later turn of the event loop, never inside the job's own call, and
// only while `receiver` exists.
class JobAnswer {
public:
    JobAnswer(QKeychain::Job* job, QObject* receiver) : job_(job), receiver_(receiver) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        // The connection's context is `receiver`, so once the store is destroyed Qt drops the
        // connection and the waiter is never resumed. The answer is written into this awaiter,
        // which lives in the suspended coroutine frame until resumption.
        QObject::connect(job_, &QKeychain::Job::finished, receiver_, [this, waiter, receiver = receiver_](QKeychain::Job* job) {
            const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
            // Only a read job carries data; write and delete jobs leave it empty.
            answer_ = Answer{job->error(), read ? read->binaryData() : QByteArray()};
            // Queued, so resumption happens on a later event-loop turn and not inside the job's
            // finished emission; if `receiver` is deleted first, the queued call is discarded with
            // it.
            QMetaObject::invokeMethod(receiver, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        });
        job_->start();
    }
    Answer await_resume() const { return answer_; }

private:
    QKeychain::Job* job_;
    QObject* receiver_;
    Answer answer_;
};

// A job for `account`, without the plain-file fallback: without a usable secret store
// QtKeychain could otherwise keep secrets in a plain settings file.
template <typename Job>
Job* job(const std::string& service, const std::string& account)
{
    auto* job = new Job(qt(service));
    // The job frees itself after it finishes, so nothing here deletes it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(qt(account));
    return job;
}

AgendaError saveFailure(QKeychain::Error error)
{
    return AgendaError::message("Could not save the Google connection in Keychain (" + std::to_string(error) + ").");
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

} // namespace

std::string CredentialStore::defaultService()
{
    // Adjacent string literals are joined, so the macro has to expand to a string literal.
    return VELOTIDE_APP_GROUP ".Google";
}

CredentialStore::CredentialStore(std::string service)
    : service_(std::move(service)), answers_(std::make_unique<QObject>())
{
}

// Delegates to the main constructor so the copy gets its own answers_ object; waits on the
// original stay tied to the original.
CredentialStore::CredentialStore(const CredentialStore& other) : CredentialStore(other.service_) {}

// Only the service is copied; each store keeps its own answers_, so pending waits on either store
// are unaffected.
CredentialStore& CredentialStore::operator=(const CredentialStore& other)
{
    service_ = other.service_;
    return *this;
}

CredentialStore::~CredentialStore() = default;

QCoro::Task<std::optional<std::string>> CredentialStore::readBytes(std::string account) const
{
    // Any AgendaError from storedBytes becomes nothing, which read() reports as no value.
    try {
        co_return co_await storedBytes(std::move(account));
    } catch (const AgendaError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<std::string>> CredentialStore::storedBytes(std::string account) const
{
    const Answer answer = co_await JobAnswer(job<QKeychain::ReadPasswordJob>(service_, account), answers_.get());
    // A missing item is not an error: it yields nothing, which restore() turns back into removal.
    if (answer.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (answer.error != QKeychain::NoError)
        throw saveFailure(answer.error);
    co_return answer.data.toStdString();
}

QCoro::Task<> CredentialStore::saveBytes(std::string bytes, std::string account) const
{
    auto* write = job<QKeychain::WritePasswordJob>(service_, account);
    write->setTextData(QString::fromStdString(bytes));
    const Answer answer = co_await JobAnswer(write, answers_.get());
    if (answer.error != QKeychain::NoError)
        throw saveFailure(answer.error);
}

QCoro::Task<> CredentialStore::removeItem(std::string account) const
{
    const Answer answer = co_await JobAnswer(job<QKeychain::DeletePasswordJob>(service_, account), answers_.get());
    // Deleting an absent item counts as success, so removing twice does not fail.
    if (answer.error != QKeychain::NoError && answer.error != QKeychain::EntryNotFound)
        throw AgendaError::message("Could not remove the Google connection from Keychain.");
}

template <typename T>
QCoro::Task<std::optional<T>> CredentialStore::decoded(QCoro::Task<std::optional<std::string>> bytes)
{
    // Store failures were already turned into nothing by readBytes; only decoding errors are
    // caught here, and other exceptions pass through.
    const auto stored = co_await std::move(bytes);
    if (!stored)
        co_return std::nullopt;
    try {
        co_return std::optional<T>(decode<T>(*stored));
    } catch (const Json::DecodingError&) {
        co_return std::nullopt;
    }
}

std::string CredentialStore::encoded(const std::string& text)
{
    return GoogleCodec::encodeString(text);
}

std::string CredentialStore::encoded(const GoogleClient& client)
{
    return GoogleCodec::encodeClient(client);
}

// Explicit instantiations for the two types read() supports, since the template is defined only in
// this file.
template QCoro::Task<std::optional<std::string>> CredentialStore::decoded<std::string>(
    QCoro::Task<std::optional<std::string>>);
template QCoro::Task<std::optional<GoogleClient>> CredentialStore::decoded<GoogleClient>(
    QCoro::Task<std::optional<std::string>>);
