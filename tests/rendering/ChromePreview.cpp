// Writes PNGs of the widget chrome for looking at it: a header, an empty state and a
// footer in a 344 × 164 widget, light and dark, at twice the scale.
//     chrome_preview [output folder]   (default: the current folder)
// Not a test; run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

#include "AgendaDateBadge.h"
#include "AgendaEmptyView.h"
#include "Calendar.h"
#include "PngRenderer.h"
#include "Spacer.h"
#include "Stack.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

namespace {

// The colours of the widget container behind the content.
constexpr Color lightBackground = Color::rgb(0.985, 0.987, 0.995);
constexpr Color darkBackground = Color::rgb(0.065, 0.085, 0.13);

View widget(const AgendaSnapshot& snapshot, Moment date, bool sample)
{
    // The layouts' frame: chrome around the content, 14 points in from the edges.
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                  {ZentileHeader{"Up Next", "Thu, Mar 5"}, AgendaEmptyView{snapshot, date},
                   ZentileFooter{snapshot, date, sample}})
        .padding(14);
}

View badges(Moment date)
{
    std::vector<View> days;
    for (int day = 2; day <= 8; ++day)
        days.push_back(AgendaDateBadge{.text = std::to_string(day), .today = day == 5, .fontSize = 11, .width = 22,
                                       .height = 22});
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                  {ZentileHeader{"Week", "Mar 2 – 8"}, HStack({.spacing = 18}, days), Spacer(0),
                   ZentileFooter{AgendaSnapshot::sample(date), date, true}})
        .padding(14);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::puts("Usage: chrome_preview [FOLDER]\n"
                  "Writes PNGs of the widget chrome (a header, an empty state and a footer, light and dark, at twice\n"
                  "the scale) to FOLDER (default: the current folder). Run with QT_QPA_PLATFORM=offscreen where\n"
                  "there is no display.");
        return 0;
    }
    QGuiApplication application(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";

    const Calendar berlin = Calendar::inZone("Europe/Berlin");
    const Moment date = berlin.date(2026, 3, 5, 15, 0);
    AgendaSnapshot fresh;
    fresh.timeZoneID = "Europe/Berlin";
    fresh.connected = true;
    fresh.source = "google";
    fresh.fetchedAt = berlin.date(2026, 3, 5, 14, 7);
    AgendaSnapshot disconnected = AgendaSnapshot::disconnected();
    disconnected.timeZoneID = "Europe/Berlin";

    struct Picture {
        const char* name;
        View view;
    };
    const Picture pictures[] = {
        {"all-clear", widget(fresh, date, false)},
        {"connect", widget(disconnected, date, false)},
        {"badges", badges(date)},
    };
    int failures = 0;
    for (const Picture& picture : pictures) {
        for (const bool dark : {false, true}) {
            Environment environment;
            environment.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
            const PngRenderer renderer{.size = {344, 164},
                                       .scale = 2,
                                       .background = dark ? darkBackground : lightBackground,
                                       .environment = environment};
            const std::string path = folder + "/chrome-" + picture.name + (dark ? "-dark" : "-light") + ".png";
            if (!renderer.write(picture.view, QString::fromStdString(path))) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                ++failures;
            } else {
                std::printf("%s\n", path.c_str());
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
