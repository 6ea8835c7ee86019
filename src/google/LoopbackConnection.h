#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "OAuthCallback.h"

class QTcpSocket;

// One connection accepted by a sign-in's loopback listener. It reads one request of at
// most OAuthCallback::maximumRequest bytes, answers it with OAuthCallback's page, reports
// what the request meant, and closes once the answer is out. It closes without an answer
// when the peer sends too much, stops sending before the request is whole or fails, and
// closes whatever its state when its time is up, or when its peer has sent nothing within
// a much shorter limit. Owns its socket and deletes itself once closed; watch it with a
// QPointer.
class LoopbackConnection : public QObject {
public:
    using Handler = std::function<void(const OAuthCallback::Result&)>;

    // Takes over `socket`. `timeLimit` counts from now and bounds the whole connection, so
    // a slow peer cannot hold it; a peer that has sent nothing when `silenceLimit` is over
    // is dropped then. `handler` hears the meaning of the request, right after its answer is
    // handed to the socket.
    LoopbackConnection(QTcpSocket* socket, std::string expectedState, std::chrono::milliseconds timeLimit,
                       std::chrono::milliseconds silenceLimit, Handler handler);

    // Whether the peer has sent a whole request, counting what has reached this machine
    // but not yet been read.
    bool hasWholeRequest();

    // The sign-in this connection belongs to is over: it reports nothing any more, and
    // closes at once unless its answer is already on the way.
    void end();

    // Closes at once, without an answer, and reports nothing any more.
    void close();

private:
    void receive();
    void peerFinished();
    void answer(const OAuthCallback::Result& result);
    // What the peer has sent so far, read or not: at most one byte more than a request
    // may hold.
    QByteArray arrived();

    QTcpSocket* socket_;
    std::string expectedState_;
    Handler handler_;
    QByteArray received_;
    QTimer deadline_;
    QTimer silence_;
    bool answered_ = false;
    bool closed_ = false;
};
