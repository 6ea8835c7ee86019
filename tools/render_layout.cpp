// Renders the widget layouts to PNG for looking at them: every chosen design style in every
// chosen widget size, colour scheme and rendering mode, at twice the scale, inside the
// widget's container (content inset 16 on every side).
//
//     render_layout OUT_DIR [--fixture sample|busy] [--date 2026-03-04T10:30]
//                   [--zone Europe/Berlin] [--styles upNext,dayList,...]
//                   [--sizes 164x164,344x344,...] [--schemes light,dark]
//                   [--modes fullColor,accented,vibrant] [--scene]
//
// Files are named <style>-<w>x<h>-<scheme>-<mode>.png; --scene also writes the Scene as
// JSON beside each. Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarWidgetContent.h"
#include "LayoutFixtures.h"
#include "PngRenderer.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "SceneJson.h"

using namespace viewkit;

namespace {

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

struct Options {
    std::string out = ".";
    std::string fixture = "sample";
    std::string date = "2026-03-04T10:30";
    std::string zone = "Europe/Berlin";
    std::vector<std::string> styles{"upNext", "dayList", "dayTimeline", "weekTimeline", "weekAgenda", "weekOverview"};
    std::vector<std::string> sizes{"164x164", "344x164", "344x344", "704x344", "344x704"};
    std::vector<std::string> schemes{"light", "dark"};
    std::vector<std::string> modes{"fullColor"};
    bool scene = false;
};

constexpr const char* usage =
    "Usage: render_layout OUT_DIR [options]\n"
    "Renders the widget layouts to PNG at twice the scale: OUT_DIR/<style>-<w>x<h>-<scheme>-<mode>.png.\n"
    "Run with QT_QPA_PLATFORM=offscreen where there is no display.\n\n"
    "  --fixture NAME    the agenda drawn: sample (the built-in sample week) or busy (default sample)\n"
    "  --date TIME       the instant drawn, YYYY-MM-DDTHH:MM in the zone (default 2026-03-04T10:30)\n"
    "  --zone ZONE       the time zone, a name such as Europe/Berlin (default Europe/Berlin)\n"
    "  --styles LIST     comma-separated layouts: upNext,dayList,dayTimeline,weekTimeline,weekAgenda,weekOverview\n"
    "  --sizes LIST      comma-separated sizes in points, WxH (default 164x164,344x164,344x344,704x344,344x704)\n"
    "  --schemes LIST    comma-separated colour schemes: light,dark (default both)\n"
    "  --modes LIST      comma-separated rendering modes: fullColor,accented,vibrant (default fullColor)\n"
    "  --scene           also write each drawing's scene as JSON beside its PNG\n"
    "  -h, --help        show this help\n";

Options parse(int argc, char** argv)
{
    Options o;
    std::map<std::string, std::string*> values{{"--fixture", &o.fixture}, {"--date", &o.date}, {"--zone", &o.zone}};
    std::map<std::string, std::vector<std::string>*> lists{
        {"--styles", &o.styles}, {"--sizes", &o.sizes}, {"--schemes", &o.schemes}, {"--modes", &o.modes}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        if (arg == "--scene")
            o.scene = true;
        else if (values.contains(arg) && i + 1 < argc)
            *values[arg] = argv[++i];
        else if (lists.contains(arg) && i + 1 < argc)
            *lists[arg] = split(argv[++i]);
        else if (arg.starts_with("--")) {
            std::fprintf(stderr, "render_layout: unknown option %s\n", arg.c_str());
            std::exit(2);
        } else
            o.out = arg;
    }
    return o;
}

Moment parseDate(const std::string& text, const Calendar& cal)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d", &y, &mo, &d, &h, &mi) < 3) {
        std::fprintf(stderr, "render_layout: bad --date %s\n", text.c_str());
        std::exit(2);
    }
    return cal.date(y, mo, d, h, mi);
}

WidgetRenderingMode modeNamed(const std::string& name)
{
    return name == "vibrant" ? WidgetRenderingMode::vibrant
        : name == "accented" ? WidgetRenderingMode::accented
                             : WidgetRenderingMode::fullColor;
}

} // namespace

int main(int argc, char** argv)
{
    const auto o = parse(argc, argv);
    ::setenv("TZ", o.zone.c_str(), 1); // the sample week is built in the current zone
    QGuiApplication application(argc, argv);
    if (!QDir().mkpath(QString::fromStdString(o.out))) {
        std::fprintf(stderr, "render_layout: cannot make the folder %s\n", o.out.c_str());
        return 1;
    }

    const auto cal = Calendar::inZone(o.zone);
    const auto date = parseDate(o.date, cal);
    const auto snapshot = o.fixture == "busy" ? LayoutFixtures::busyWeek(date, o.zone) : LayoutFixtures::sampleWeek(date);
    const bool sample = o.fixture != "busy";

    int failures = 0;
    for (const auto& styleName : o.styles) {
        const auto style = caseNamed<AgendaStyle>(styleName);
        if (!style) {
            std::fprintf(stderr, "render_layout: unknown style %s\n", styleName.c_str());
            return 2;
        }
        for (const auto& sizeName : o.sizes) {
            double w = 0, h = 0;
            std::sscanf(sizeName.c_str(), "%lfx%lf", &w, &h);
            for (const auto& schemeName : o.schemes) {
                const bool dark = schemeName == "dark";
                for (const auto& modeName : o.modes) {
                    const auto mode = modeNamed(modeName);
                    WidgetOptions options;
                    const auto content = CalendarWidgetContent{*style, snapshot, date, sample, options};
                    Environment environment;
                    environment.widgetRenderingMode = mode;
                    environment.colorScheme = dark || mode == WidgetRenderingMode::vibrant ? ColorScheme::dark
                                                                                            : ColorScheme::light;
                    const auto view = View(content).padding(16);
                    // The desktop draws vibrant widgets on a dark backdrop of its own.
                    const Color background = mode == WidgetRenderingMode::vibrant ? Color::rgb(0.13, 0.14, 0.16)
                        : dark ? Color::rgb(0.065, 0.085, 0.13)
                               : Color::rgb(0.985, 0.987, 0.995);
                    const PngRenderer renderer{{w, h}, 2, background, environment};
                    const auto base = o.out + "/" + styleName + "-" + sizeName + "-" + schemeName + "-" + modeName;
                    if (!renderer.write(view, QString::fromStdString(base + ".png"))) {
                        std::fprintf(stderr, "render_layout: cannot write %s.png\n", base.c_str());
                        ++failures;
                    }
                    if (o.scene) {
                        QtTextMeasurer measurer;
                        std::ofstream(base + ".json") << sceneJson(render(view, {w, h}, measurer, environment));
                    }
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
