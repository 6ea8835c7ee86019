#pragma once

#include "WidgetCenter.h"
#include "WidgetCenterClient.h"

// The widget host reached over the session bus.
class SessionWidgetCenter final : public WidgetCenterClient {
public:
    explicit SessionWidgetCenter(QDBusConnection bus = QDBusConnection::sessionBus()) : center_(std::move(bus)) {}

    std::optional<QString> reloadAllTimelines() override { return center_.reloadAllTimelines(); }
    void currentConfigurations(QObject* context, std::function<void(Configurations)> done) override
    {
        center_.currentConfigurations(context, std::move(done));
    }

private:
    WidgetCenter center_;
};
