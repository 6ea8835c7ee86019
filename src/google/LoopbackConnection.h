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
// closes whatever its state when its time is up. Owns its socket and deletes itself once closed;
// watch it with a QPointer.
class LoopbackConnection : public QObject {
public:
    using Handler = std::function<void(const OAuthCallback::Result&)>;

    // Takes over `socket`. `timeLimit` counts from now and bounds the whole connection, so
    // a slow or silent peer cannot hold it. `handler` hears the meaning of the request,
    // right after its answer is handed to the socket.
    LoopbackConnection(QTcpSocket* socket, std::string expectedState, std::chrono::milliseconds timeLimit,
                       Handler handler);

    // The sign-in this connection belongs to is over: it reports nothing any more, and
    // closes at once unless its answer is already on the way.
    void end();

private:
    void receive();
    void peerFinished();
    void answer(const OAuthCallback::Result& result);
    void close();

    QTcpSocket* socket_;
    std::string expectedState_;
    Handler handler_;
    QByteArray received_;
    QTimer deadline_;
    bool answered_ = false;
    bool closed_ = false;
};
