#include "LoopbackConnection.h"

#include <algorithm>
#include <utility>

#include <sys/socket.h>

#include <QTcpSocket>

namespace {

constexpr auto maximumRequest = static_cast<qint64>(OAuthCallback::maximumRequest);

} // namespace

LoopbackConnection::LoopbackConnection(QTcpSocket* socket, std::string expectedState,
                                       std::chrono::milliseconds timeLimit, std::chrono::milliseconds silenceLimit,
                                       Handler handler)
    : socket_(socket)
    , expectedState_(std::move(expectedState))
    , handler_(std::move(handler))
{
    socket_->setParent(this);
    // Qt buffers no more than one byte beyond what a request may hold.
    socket_->setReadBufferSize(maximumRequest + 1);
    connect(socket_, &QTcpSocket::readyRead, this, [this] { receive(); });
    connect(socket_, &QTcpSocket::readChannelFinished, this, [this] { peerFinished(); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (!answered_)
            close();
    });
    connect(socket_, &QTcpSocket::disconnected, this, [this] { close(); });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { close(); });
    deadline_.start(timeLimit);
    silence_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this, [this] {
        if (arrived().isEmpty())
            close();
    });
    silence_.start(std::min(silenceLimit, timeLimit));
    // Bytes that came with the connection itself.
    QTimer::singleShot(0, this, [this] { receive(); });
}

void LoopbackConnection::end()
{
    handler_ = nullptr;
    if (!answered_)
        close();
}

bool LoopbackConnection::hasWholeRequest()
{
    if (answered_)
        return true;
    if (closed_)
        return false;
    const QByteArray text = arrived();
    return OAuthCallback::isComplete(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QByteArray LoopbackConnection::arrived()
{
    QByteArray text = received_;
    if (closed_)
        return text;
    text += socket_->peek(maximumRequest + 1 - text.size());
    // Qt reads from the system only when the event loop tells it that bytes came; what
    // came since waits in the socket's receive queue and is looked at without taking it.
    const qint64 room = maximumRequest + 1 - text.size();
    const auto descriptor = socket_->socketDescriptor();
    if (room > 0 && descriptor != -1) {
        QByteArray queued(room, Qt::Uninitialized);
        const auto got = ::recv(static_cast<int>(descriptor), queued.data(), static_cast<std::size_t>(room),
                                MSG_PEEK | MSG_DONTWAIT);
        if (got > 0)
            text += queued.left(got);
    }
    return text;
}

void LoopbackConnection::receive()
{
    if (closed_)
        return;
    if (answered_) {
        // Whatever follows the request is read and dropped, so that closing does not
        // reset the connection before the peer has read its answer.
        socket_->readAll();
        return;
    }
    received_ += socket_->read(maximumRequest + 1 - received_.size());
    if (received_.size() > maximumRequest) {
        close();
        return;
    }
    const std::string_view text(received_.constData(), static_cast<std::size_t>(received_.size()));
    if (OAuthCallback::isComplete(text))
        answer(OAuthCallback::parse(text, expectedState_));
}

void LoopbackConnection::peerFinished()
{
    receive();
    if (!answered_ && !closed_)
        close();
}

void LoopbackConnection::answer(const OAuthCallback::Result& result)
{
    answered_ = true;
    socket_->write(QByteArray::fromStdString(OAuthCallback::reply(result)));
    // Closes once the answer is written.
    socket_->disconnectFromHost();
    if (auto handler = std::exchange(handler_, nullptr))
        handler(result);
}

void LoopbackConnection::close()
{
    if (std::exchange(closed_, true))
        return;
    handler_ = nullptr;
    deadline_.stop();
    silence_.stop();
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        socket_->abort();
    deleteLater();
}
