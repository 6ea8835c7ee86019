#include "RenderCommands.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include "HostCommandLine.h"
#include "QtTextMeasurer.h"
#include "SceneJson.h"
#include "WidgetFamilies.h"
#include "WidgetRenderer.h"

using HostCommandLine::fail;
using HostCommandLine::Request;

namespace RenderCommands {

namespace {

// The pixels per point `render` accepts: enough below 1 for thumbnails, and up to images
// of a few tens of megabytes at the largest family.
constexpr double smallestScale = 0.1;
constexpr double largestScale = 8;

std::optional<Moment> momentOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("at")))
        return Moment::now();
    const QDateTime at = QDateTime::fromString(parser.value(QStringLiteral("at")), Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return Moment::sinceUnixEpoch(static_cast<double>(at.toMSecsSinceEpoch()) / 1000.0);
}

// The entry that `what` names: the placeholder, the snapshot, or the timeline's entry
// shown at the given moment.
std::optional<WidgetEntry> chosenEntry(const QCommandLineParser& parser, const Request& r, QString& error)
{
    const TimelineContext context{r.family, WidgetFamilies::size(r.family), false};
    const QString what = parser.value(QStringLiteral("what"));
    if (what == QLatin1String("placeholder"))
        return r.widget->placeholder(context);
    if (what == QLatin1String("snapshot"))
        return r.widget->snapshot(r.configuration, TimelineContext{r.family, context.displaySize, true});
    if (what != QLatin1String("entry")) {
        error = QStringLiteral("--what must be placeholder, snapshot or entry");
        return std::nullopt;
    }
    const auto at = momentOption(parser);
    const WidgetTimeline timeline = r.widget->timeline(r.configuration, context);
    const auto index = at ? timeline.entryIndex(*at) : std::nullopt;
    if (!index) {
        error = at ? QStringLiteral("the timeline is empty") : QStringLiteral("--at is not an ISO 8601 date");
        return std::nullopt;
    }
    return timeline.entries[*index];
}

// The --scale option: 2 when not given.
std::optional<double> scaleOption(const QCommandLineParser& parser, QString& error)
{
    if (!parser.isSet(QStringLiteral("scale")))
        return 2.0;
    bool ok = false;
    const double scale = parser.value(QStringLiteral("scale")).toDouble(&ok);
    if (ok && std::isfinite(scale) && scale >= smallestScale && scale <= largestScale)
        return scale;
    error = QStringLiteral("--scale must be a number of pixels per point from %1 to %2, not \"%3\"")
                .arg(smallestScale)
                .arg(largestScale)
                .arg(parser.value(QStringLiteral("scale")));
    return std::nullopt;
}

// Writes `bytes` to `fileName`, reporting an error of any step, the last flush and close
// included (a full disk shows only there).
bool writeFile(const QString& fileName, const QByteArray& bytes, QString& error)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
    return false;
}

std::optional<QByteArray> png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

int render(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    const auto r = HostCommandLine::request(parser, plugins, error);
    const auto scale = r ? scaleOption(parser, error) : std::nullopt;
    const auto entry = scale ? chosenEntry(parser, *r, error) : std::nullopt;
    if (!entry)
        return fail(error);
    const viewkit::QtTextMeasurer measurer;
    const viewkit::Scene scene = WidgetRenderer::scene(entry->view, r->family, r->appearance, measurer);
    const QString out = parser.value(QStringLiteral("out"));
    if (!out.isEmpty()) {
        const auto bytes = png(WidgetRenderer::image(scene, *scale, r->appearance));
        if (!bytes)
            return fail(QStringLiteral("cannot encode the PNG for %1").arg(out));
        if (!writeFile(out, *bytes, error))
            return fail(error);
    }
    if (parser.isSet(QStringLiteral("scene")) &&
        !writeFile(parser.value(QStringLiteral("scene")), QByteArray::fromStdString(viewkit::sceneJson(scene)), error))
        return fail(error);
    HostCommandLine::print(QJsonDocument(entry->details));
    return 0;
}

int timeline(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    const auto r = HostCommandLine::request(parser, plugins, error);
    if (!r)
        return fail(error);
    const WidgetTimeline t =
        r->widget->timeline(r->configuration, TimelineContext{r->family, WidgetFamilies::size(r->family), false});
    QJsonArray entries;
    for (const auto& entry : t.entries)
        entries.append(entry.details);
    const auto reloadAt = t.reloadDate(Moment::now());
    HostCommandLine::print(QJsonDocument(QJsonObject{
        {QStringLiteral("entries"), entries},
        {QStringLiteral("reloadDate"), reloadAt ? QString::fromStdString(reloadAt->iso8601()) : QString()},
    }));
    return 0;
}

} // namespace RenderCommands
