#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "WidgetCenterResult.h"
#include "WidgetInfo.h"

// The application's way to the widget host over the session bus: reload timelines, list
// and place widgets, open the host's Add Widget gallery. Every call reports, rather than
// throws, when there is no bus or no host on it.
class WidgetCenter {
public:
    using Configurations = WidgetCenterResult<std::vector<WidgetInfo>>;

    static constexpr int timeoutMilliseconds = 5000;
    static const QString hostNotRunning; // "The Velotide widget host is not running."
    static const QString noSessionBus;   // "There is no session bus to reach the widget host."

    explicit WidgetCenter(QDBusConnection connection = QDBusConnection::sessionBus());

    // Nothing on success, else the error text.
    std::optional<QString> reloadAllTimelines() const;
    std::optional<QString> reloadTimelines(const QString& kind) const;
    // Asks for the same reload without waiting for the host, so that a busy or hung host
    // never stalls the caller's thread; only a missing session bus is reported.
    std::optional<QString> requestReloadAllTimelines() const;

    // The placed widgets, waiting for the answer.
    Configurations currentConfigurations() const;
    // The same without waiting: `done` runs on `context`'s thread with the answer.
    void currentConfigurations(QObject* context, std::function<void(Configurations)> done) const;

    // The host's JSON description of its placed widgets and what they show.
    WidgetCenterResult<QString> describeWidgets() const;

    // Places a widget of `kind` in `family` with the design `designID` (none when empty),
    // at `position` or else where it covers no other widget. The new widget's id.
    WidgetCenterResult<QString> placeWidget(const QString& kind, const QString& family, const QString& designID,
                                            std::optional<QPoint> position = std::nullopt) const;

    // Opens the host's Add Widget gallery (raises it when open). Nothing on success, else
    // the error text.
    std::optional<QString> showAddWidgetGallery() const;

private:
    std::optional<QString> callWithoutAnswer(const QString& method, const QVariantList& arguments) const;
    WidgetCenterResult<QString> callForText(const QString& method, const QVariantList& arguments) const;

    QDBusConnection connection_;
};
