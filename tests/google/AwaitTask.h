#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <QCoroTask>

namespace testing_support {

// The application object that Qt's event loop, networking and the keychain need; made
// once for the whole test program.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "google_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

namespace detail {

// What a task of T yields; std::monostate for a task without a result.
template <typename T>
using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct Outcome {
    std::optional<Value<T>> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;
};

// Shares its outcome with the waiter, so that a task ending after the waiter gave up
// touches nothing gone.
template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace();
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (outcome->loop)
        outcome->loop->quit();
}

} // namespace detail

// Runs the event loop until `task` ends; its result, or its error rethrown. A task that
// has not ended after 20 seconds fails as hanging.
template <typename T>
T await(QCoro::Task<T>&& task)
{
    auto outcome = std::make_shared<detail::Outcome<T>>();
    detail::settle(std::move(task), outcome);
    if (!outcome->done) {
        QEventLoop loop;
        outcome->loop = &loop;
        QTimer::singleShot(20000, &loop, [&] { loop.quit(); });
        loop.exec();
        outcome->loop = nullptr;
    }
    if (!outcome->done)
        throw std::runtime_error("The task did not end.");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

// The text of the error that `task` ends with; "(no error)" when it succeeds.
template <typename T>
std::string failureOf(QCoro::Task<T>&& task)
{
    try {
        await(std::move(task));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace testing_support
