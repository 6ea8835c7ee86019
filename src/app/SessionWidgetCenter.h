#pragma once

#include "WidgetCenter.h"
#include "WidgetCenterClient.h"

// The widget host reached over the session bus.
class SessionWidgetCenter final : public WidgetCenterClient {
public:
    // The widget host program beside this program, else the one on the PATH.
    static QString defaultHostProgram();

    explicit SessionWidgetCenter(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 QString hostProgram = defaultHostProgram());

    std::optional<QString> reloadAllTimelines() override { return center_.requestReloadAllTimelines(); }
    void currentConfigurations(QObject* context, std::function<void(Configurations)> done) override
    {
        center_.currentConfigurations(context, std::move(done));
    }
    // When the host does not run, starts `hostProgram` on its own (it outlives this
    // program) and asks again until it answers, for a few seconds.
    void showAddWidgetGallery() override;

    // How often, and how far apart, the gallery is asked for while a started host comes up.
    static constexpr int galleryAttempts = 100;
    static constexpr int galleryAttemptMilliseconds = 100;

private:
    WidgetCenter center_;
    QString hostProgram_;
};
