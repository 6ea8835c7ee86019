// A change of the system's zone reaches the placed widgets: the host asks for new
// timelines, and the extension draws them in the new zone.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QTest>

#include "DateFormat.h"
#include "OffscreenApplicationTest.h"
#include "SystemTimeWatcher.h"
#include "TestSupport.h"
#include "WidgetHost.h"

namespace {

using testing_support::ScopedEnv;

class ZoneChange : public OffscreenApplicationTest {
protected:
    QJsonObject shownWidget(const WidgetHost& host) const { return host.describe().first().toObject(); }

    // The up-next layout's subtitle, the day of the shown entry in `zone`.
    static std::string dayOfShownEntry(const QJsonObject& widget, const char* zone)
    {
        const QString date = widget[QStringLiteral("entry")].toObject()[QStringLiteral("date")].toString();
        const auto at = Moment::sinceUnixEpoch(
            static_cast<double>(QDateTime::fromString(date, Qt::ISODateWithMs).toMSecsSinceEpoch()) / 1000);
        return DateFormat::format(at, "EEE, MMM d", Calendar::inZone(zone));
    }

    static bool shows(const QJsonObject& widget, const std::string& text)
    {
        return QJsonDocument(widget[QStringLiteral("scene")].toObject()).toJson().contains(QByteArray::fromStdString(text));
    }

    testing_support::TempDataHome data_; // no agenda: the widget shows the day of the current zone
    testing_support::TempDir settings_;
};

TEST_F(ZoneChange, TheReloadedWidgetShowsTheDayOfTheNewZone)
{
    // Twenty-five hours apart: the two zones never share a date.
    constexpr const char* before = "Pacific/Pago_Pago";
    constexpr const char* after = "Pacific/Kiritimati";
    ScopedEnv zone("TZ", std::string(before));

    WidgetPluginLoader plugins;
    ASSERT_TRUE(plugins.load(QStringLiteral(ZENTILE_PLUGIN))) << plugins.errorString().toStdString();
    PlacedWidgetStore store(QString::fromStdString((settings_.path() / "widgets.conf").string()));
    store.setWidgets({PlacedWidget{QStringLiteral("w"), "Quendle", viewkit::WidgetFamily::systemMedium, std::nullopt,
                                   QPoint(16, 16)}});
    store.setInitialized();
    SystemTimeSources sources = SystemTimeSources::system();
    // The zone is TZ here: only the check below sees it, not the system's setting or bus.
    sources.zoneSettingFile.clear();
    sources.timeSettingsBus.reset();
    SystemTimeWatcher systemTime(std::move(sources));
    WidgetHost host(plugins, store, systemTime);
    host.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownWidget(host)[QStringLiteral("placeholder")].toBool(true); }, 10000));
    ASSERT_TRUE(shows(shownWidget(host), dayOfShownEntry(shownWidget(host), before)));

    ScopedEnv travelled("TZ", std::string(after)); // no timeline is being made meanwhile
    systemTime.check();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(shownWidget(host), dayOfShownEntry(shownWidget(host), after)); },
                                10000))
        << "the widget still shows " << QJsonDocument(shownWidget(host)).toJson().toStdString();
}

} // namespace
