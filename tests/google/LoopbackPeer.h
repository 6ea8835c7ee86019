#pragma once

#include <chrono>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

// A peer of the sign-in's loopback listener, as a browser or any other program on the
// machine might be: connects to 127.0.0.1, sends its writes a little apart (so that they
// arrive as separate segments), optionally stops sending, and gathers whatever comes back
// until the listener closes the connection.
class LoopbackPeer : public QObject {
public:
    struct Options {
        bool finishSending = false; // shut down the sending side after the last write
        std::chrono::milliseconds gap{20}; // between writes
    };

    LoopbackPeer(quint16 port, std::vector<QByteArray> writes, Options options);
    LoopbackPeer(quint16 port, std::vector<QByteArray> writes) : LoopbackPeer(port, std::move(writes), Options()) {}

    // Runs the event loop until the connection is over or `limit` has passed; true when
    // it is over.
    bool waitUntilOver(std::chrono::milliseconds limit = std::chrono::seconds(5));

    bool refused() const { return refused_; } // no connection could be made
    bool closed() const { return closed_; }   // the listener closed an open connection
    bool over() const { return refused_ || closed_; }
    const QByteArray& answer() const { return answer_; }
    // The status line of the answer, without its line end; empty without one.
    QByteArray status() const;
    // The body: what follows the first empty line.
    QByteArray body() const;

private:
    void writeNext();

    QTcpSocket socket_;
    std::vector<QByteArray> writes_;
    Options options_;
    std::size_t written_ = 0;
    QByteArray answer_;
    bool refused_ = false;
    bool closed_ = false;
};

// The request line and header of a browser's GET of `target`.
QByteArray browserRequest(const QByteArray& target, const QByteArray& version = "HTTP/1.1");
