#pragma once

#include <QObject>

// Tells when the computer has woken from sleep. This base never does by itself; the
// desktop's source is LogindWakeSource.
class WakeSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void woke();
};
