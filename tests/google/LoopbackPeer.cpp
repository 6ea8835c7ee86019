/*
 * Drives one client TCP connection to a loopback port for tests. The constructor wires the
 * socket's signals and connects, and writeNext then sends one queued write per timer tick.
 * waitUntilOver runs a local event loop until the refused_ or closed_ flags set by those handlers
 * make over() true. Everything read, including bytes still buffered at disconnect, piles up in
 * answer_, which status and body cut at the first line end and at the first empty line.
 */
#include "LoopbackPeer.h"

#include <sys/socket.h>

#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

LoopbackPeer::LoopbackPeer(quint16 port, std::vector<QByteArray> writes, Options options)
    : writes_(std::move(writes))
    , options_(options)
{
    // Writing starts only once connected, so a refused connection sends nothing.
    connect(&socket_, &QTcpSocket::connected, this, [this] { writeNext(); });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { answer_ += socket_.readAll(); });
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        answer_ += socket_.readAll();
        closed_ = true;
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ConnectionRefusedError)
            refused_ = true;
        else if (error == QAbstractSocket::RemoteHostClosedError)
            closed_ = true;
    });
    socket_.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
}

void LoopbackPeer::writeNext()
{
    if (written_ < writes_.size()) {
        socket_.write(writes_[written_++]);
        socket_.flush();
        // Each write schedules the next after gap, so writes reach the listener as separate
        // segments; the extra tick after the last write takes the else branch.
        QTimer::singleShot(options_.gap, this, [this] { writeNext(); });
    } else if (options_.finishSending && socket_.state() == QAbstractSocket::ConnectedState) {
        ::shutdown(static_cast<int>(socket_.socketDescriptor()), SHUT_WR);
    }
}

bool LoopbackPeer::waitUntilOver(std::chrono::milliseconds limit)
{
    if (over())
        return true;
    // A nested loop lets the socket's signals be delivered while the test waits, and the 5 ms poll
    // notices over() turning true.
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (over())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit, &loop, [&] { loop.quit(); });
    loop.exec();
    return over();
}

QByteArray LoopbackPeer::status() const
{
    // For "HTTP/1.1 200 OK\r\n..." this gives "HTTP/1.1 200 OK".
    const auto end = answer_.indexOf("\r\n");
    return end < 0 ? QByteArray() : answer_.left(end);
}

QByteArray LoopbackPeer::body() const
{
    const auto end = answer_.indexOf("\r\n\r\n");
    // The 4 skips the "\r\n\r\n" itself.
    return end < 0 ? QByteArray() : answer_.mid(end + 4);
}

QByteArray browserRequest(const QByteArray& target, const QByteArray& version)
{
    return "GET " + target + " " + version + "\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\nAccept: text/html\r\n\r\n";
}
