#pragma once

#include <QDBusConnection>

#include "WakeSource.h"

// Wakes as the login manager announces them: its PrepareForSleep(false) signal on the
// system bus. Without a system bus (or without the login manager) it never reports one,
// and that is no failure.
class LogindWakeSource final : public WakeSource {
    Q_OBJECT

public:
    explicit LogindWakeSource(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    // Whether the source listens on a bus at all.
    bool isListening() const { return listening_; }

private slots:
    void prepareForSleep(bool starting);

private:
    bool listening_ = false;
};
