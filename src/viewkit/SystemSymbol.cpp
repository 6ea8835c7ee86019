#include "SystemSymbol.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace viewkit {

namespace {

using Part = SystemSymbol::Part;

Path circle(Point center, double radius)
{
    Path path;
    path.addCircle(center, radius);
    return path;
}

Path line(Point from, Point to)
{
    Path path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

// An exclamation mark centred on `x`, from `top` to `bottom`.
std::vector<Part> exclamation(double x, double top, double bottom, double dotRadius)
{
    return {{line({x, top}, {x, bottom - 3.2 * dotRadius}), false}, {circle({x, bottom - dotRadius}, dotRadius), true}};
}

// An open circle of 300 degrees running clockwise from the upper right to the top, where
// a filled arrowhead points on along the circle. The head is about three stroke widths
// tall at any weight, and the gap keeps it clear of the circle's start, so the symbol
// reads as an arrow even at caption sizes.
SystemSymbol arrowClockwise()
{
    const Point center{0.5, 0.53};
    const double radius = 0.34;
    Path arc;
    arc.addArc(center, radius, -30, 270);
    // The circle ends at its top, moving right; the head's base covers the stroke's end.
    const Point end{center.x, center.y - radius};
    Path head;
    head.moveTo({end.x + 0.25, end.y});
    head.lineTo({end.x - 0.03, end.y - 0.16});
    head.lineTo({end.x - 0.03, end.y + 0.16});
    head.close();
    return {{{arc, false}, {head, true}}};
}

SystemSymbol exclamationCircle()
{
    SystemSymbol symbol{{{circle({0.5, 0.5}, 0.42), false}}};
    for (Part& part : exclamation(0.5, 0.27, 0.73, 0.045)) {
        symbol.parts.push_back(std::move(part));
    }
    return symbol;
}

// A calendar sheet from `left` to `right`, its top at 0.18: a filled band, two rings
// above it and the outline with rounded corners, drawn from the lower right corner's
// start at (`bottomEnd`, `bottom`) round to (`right`, `rightEnd`), so that a badge may
// sit in the corner left open.
std::vector<Part> calendarSheet(double left, double right, double bottom, double bottomEnd, double rightEnd)
{
    const double r = 0.08;
    const double top = 0.18;
    Path body;
    body.moveTo({bottomEnd, bottom});
    body.lineTo({left + r, bottom});
    body.addArc({left + r, bottom - r}, r, 90, 180, true);
    body.lineTo({left, top + r});
    body.addArc({left + r, top + r}, r, 180, 270, true);
    body.lineTo({right - r, top});
    body.addArc({right - r, top + r}, r, 270, 360, true);
    body.lineTo({right, rightEnd});
    Path band;
    band.addRect({left, top, right - left, 0.14});
    return {{body, false},
            {band, true},
            {line({left + 0.2, 0.1}, {left + 0.2, 0.2}), false},
            {line({right - 0.2, 0.1}, {right - 0.2, 0.2}), false}};
}

// A calendar sheet with a grid of days: two rows of three.
SystemSymbol calendar()
{
    const double right = 0.92;
    const double bottom = 0.86;
    SystemSymbol symbol{calendarSheet(0.08, right, bottom, right - 0.08, bottom - 0.08)};
    Path corner;
    corner.addArc({right - 0.08, bottom - 0.08}, 0.08, 0, 90, false);
    symbol.parts.push_back({corner, false});
    for (const double y : {0.46, 0.66}) {
        for (const double x : {0.24, 0.44, 0.64}) {
            Path day;
            day.addRect({x, y, 0.12, 0.1});
            symbol.parts.push_back({day, true});
        }
    }
    return symbol;
}

SystemSymbol calendarBadge()
{
    SystemSymbol symbol{calendarSheet(0.06, 0.82, 0.86, 0.62, 0.5)};
    symbol.parts.push_back({circle({0.78, 0.76}, 0.2), false});
    for (Part& part : exclamation(0.78, 0.66, 0.87, 0.03)) {
        symbol.parts.push_back(std::move(part));
    }
    return symbol;
}

// A filled mug: the cup with rounded lower corners and a handle on its right, clear of
// the square's edges by half a bold stroke.
SystemSymbol mugFill()
{
    Path cup;
    cup.moveTo({0.08, 0.16});
    cup.lineTo({0.7, 0.16});
    cup.lineTo({0.7, 0.72});
    cup.addArc({0.56, 0.72}, 0.14, 0, 90, true);
    cup.lineTo({0.22, 0.86});
    cup.addArc({0.22, 0.72}, 0.14, 90, 180, true);
    cup.close();
    Path handle;
    handle.addArc({0.7, 0.46}, 0.16, -90, 90);
    return {{{cup, true}, {handle, false}}};
}

SystemSymbol sunHorizon()
{
    Path sun;
    sun.addArc({0.5, 0.7}, 0.2, 180, 360);
    SystemSymbol symbol{{{sun, false}, {line({0.06, 0.7}, {0.94, 0.7}), false}, {line({0.22, 0.86}, {0.78, 0.86}), false}}};
    for (const double angle : {180.0, 225.0, 270.0, 315.0, 360.0}) {
        const double radians = angle * std::numbers::pi / 180;
        const Point direction{std::cos(radians), std::sin(radians)};
        symbol.parts.push_back({line({0.5 + 0.3 * direction.x, 0.7 + 0.3 * direction.y},
                                     {0.5 + 0.4 * direction.x, 0.7 + 0.4 * direction.y}),
                                false});
    }
    return symbol;
}

Path roundedBox(double left, double top, double right, double bottom, double radius)
{
    Path path;
    path.moveTo({left + radius, top});
    path.lineTo({right - radius, top});
    path.addArc({right - radius, top + radius}, radius, 270, 360, true);
    path.lineTo({right, bottom - radius});
    path.addArc({right - radius, bottom - radius}, radius, 0, 90, true);
    path.lineTo({left + radius, bottom});
    path.addArc({left + radius, bottom - radius}, radius, 90, 180, true);
    path.lineTo({left, top + radius});
    path.addArc({left + radius, top + radius}, radius, 180, 270, true);
    path.close();
    return path;
}

// A day page with a time column on its left and two events beside it.
SystemSymbol calendarDayTimeline()
{
    Path first;
    first.addRect({0.42, 0.28, 0.36, 0.14});
    Path second;
    second.addRect({0.42, 0.54, 0.26, 0.18});
    return {{{roundedBox(0.08, 0.1, 0.92, 0.9, 0.1), false},
             {line({0.3, 0.1}, {0.3, 0.9}), false},
             {first, true},
             {second, true}}};
}

SystemSymbol clock()
{
    return {{{circle({0.5, 0.5}, 0.42), false}, {line({0.5, 0.26}, {0.5, 0.5}), false}, {line({0.5, 0.5}, {0.66, 0.6}), false}}};
}

SystemSymbol listBullet()
{
    SystemSymbol symbol;
    for (const double y : {0.24, 0.5, 0.76}) {
        symbol.parts.push_back({circle({0.14, y}, 0.065), true});
        symbol.parts.push_back({line({0.34, y}, {0.92, y}), false});
    }
    return symbol;
}

// A wide sheet split into three columns.
SystemSymbol rectangleSplit3x1()
{
    return {{{roundedBox(0.06, 0.2, 0.94, 0.8, 0.1), false},
             {line({0.353, 0.2}, {0.353, 0.8}), false},
             {line({0.647, 0.2}, {0.647, 0.8}), false}}};
}

SystemSymbol chartBarXAxis()
{
    return {{{line({0.08, 0.88}, {0.92, 0.88}), false},
             {line({0.26, 0.74}, {0.26, 0.46}), false},
             {line({0.5, 0.74}, {0.5, 0.16}), false},
             {line({0.74, 0.74}, {0.74, 0.56}), false}}};
}

SystemSymbol plus()
{
    return {{{line({0.5, 0.14}, {0.5, 0.86}), false}, {line({0.14, 0.5}, {0.86, 0.5}), false}}};
}

Path checkmark()
{
    Path path;
    path.moveTo({0.3, 0.52});
    path.lineTo({0.44, 0.66});
    path.lineTo({0.7, 0.36});
    return path;
}

SystemSymbol checkmarkCircle()
{
    return {{{circle({0.5, 0.5}, 0.42), false}, {checkmark(), false}}};
}

// A filled disc with the check mark cut out of it (the outline of a thick check drawn as
// a second subpath, which the even-odd fill leaves empty).
SystemSymbol checkmarkCircleFill()
{
    Path disc = circle({0.5, 0.5}, 0.44);
    disc.moveTo({0.27, 0.53});
    disc.lineTo({0.33, 0.47});
    disc.lineTo({0.44, 0.58});
    disc.lineTo({0.67, 0.32});
    disc.lineTo({0.73, 0.38});
    disc.lineTo({0.44, 0.71});
    disc.close();
    return {{{disc, true}}};
}

SystemSymbol personCropCircle()
{
    Path shoulders;
    shoulders.addArc({0.5, 0.86}, 0.26, 200, 340);
    return {{{circle({0.5, 0.5}, 0.42), false}, {circle({0.5, 0.4}, 0.13), false}, {shoulders, false}}};
}

// Two arcs chasing each other round a circle, each ending in an arrowhead.
SystemSymbol arrowTriangle2Circlepath()
{
    const Point center{0.5, 0.5};
    const double radius = 0.34;
    SystemSymbol symbol;
    for (const double start : {200.0, 20.0}) {
        Path arc;
        arc.addArc(center, radius, start, start + 130);
        const double end = (start + 130) * std::numbers::pi / 180;
        const Point tip{center.x + radius * std::cos(end), center.y + radius * std::sin(end)};
        const Point along{-std::sin(end), std::cos(end)};
        const Point out{std::cos(end), std::sin(end)};
        Path head;
        head.moveTo({tip.x + 0.14 * along.x, tip.y + 0.14 * along.y});
        head.lineTo({tip.x + 0.11 * out.x, tip.y + 0.11 * out.y});
        head.lineTo({tip.x - 0.11 * out.x, tip.y - 0.11 * out.y});
        head.close();
        symbol.parts.push_back({arc, false});
        symbol.parts.push_back({head, true});
    }
    return symbol;
}

// A shield from the top centre down to a point at the bottom, for the shield symbols.
Path shield()
{
    Path path;
    path.moveTo({0.5, 0.06});
    path.cubicTo({0.62, 0.14}, {0.74, 0.18}, {0.86, 0.19});
    path.cubicTo({0.88, 0.56}, {0.76, 0.8}, {0.5, 0.94});
    path.cubicTo({0.24, 0.8}, {0.12, 0.56}, {0.14, 0.19});
    path.cubicTo({0.26, 0.18}, {0.38, 0.14}, {0.5, 0.06});
    path.close();
    return path;
}

// A plus sign of arms `arm` long and `halfWidth` thick around `center`, as one closed
// subpath, to be cut out of a filled shape.
void addPlusOutline(Path& path, Point center, double arm, double halfWidth)
{
    const double x = center.x, y = center.y, a = arm, w = halfWidth;
    const Point corners[] = {{x - w, y - a}, {x + w, y - a}, {x + w, y - w}, {x + a, y - w}, {x + a, y + w}, {x + w, y + w},
                             {x + w, y + a}, {x - w, y + a}, {x - w, y + w}, {x - a, y + w}, {x - a, y - w}, {x - w, y - w}};
    path.moveTo(corners[0]);
    for (const Point& corner : corners)
        path.lineTo(corner);
    path.close();
}

std::vector<Part> plusStrokes(Point center, double arm)
{
    return {{line({center.x - arm, center.y}, {center.x + arm, center.y}), false},
            {line({center.x, center.y - arm}, {center.x, center.y + arm}), false}};
}

SystemSymbol checkmarkShield()
{
    Path check;
    check.moveTo({0.34, 0.5});
    check.lineTo({0.46, 0.62});
    check.lineTo({0.67, 0.38});
    return {{{shield(), false}, {check, false}}};
}

SystemSymbol lockShield()
{
    Path shackle;
    shackle.addArc({0.5, 0.46}, 0.08, 180, 360);
    return {{{shield(), false}, {roundedBox(0.37, 0.46, 0.63, 0.66, 0.03), true}, {shackle, false}}};
}

// Three slider tracks with their knobs at different places.
SystemSymbol sliderHorizontal3()
{
    SystemSymbol symbol;
    const double radius = 0.08;
    for (const auto& [y, knob] : {std::pair{0.22, 0.66}, {0.5, 0.32}, {0.78, 0.58}}) {
        symbol.parts.push_back({line({0.06, y}, {knob - radius, y}), false});
        symbol.parts.push_back({line({knob + radius, y}, {0.94, y}), false});
        symbol.parts.push_back({circle({knob, y}, radius), false});
    }
    return symbol;
}

// A rectangle with another one behind it, up and to the right; only the back one's top
// and right edges show.
std::vector<Part> rectangleOnRectangle()
{
    Path back;
    back.moveTo({0.26, 0.34});
    back.addArc({0.34, 0.2}, 0.08, 180, 270, true);
    back.addArc({0.84, 0.2}, 0.08, 270, 360, true);
    back.addArc({0.84, 0.6}, 0.08, 0, 90, true);
    back.lineTo({0.74, 0.68});
    return {{roundedBox(0.08, 0.34, 0.74, 0.86, 0.08), false}, {back, false}};
}

SystemSymbol plusRectangleOnRectangle()
{
    SystemSymbol symbol{rectangleOnRectangle()};
    for (Part& part : plusStrokes({0.41, 0.6}, 0.12))
        symbol.parts.push_back(std::move(part));
    return symbol;
}

// A rectangle with a filled badge holding a plus on its upper right corner; the
// rectangle's outline stops short of the badge.
SystemSymbol rectangleBadgePlus()
{
    Path frame;
    frame.moveTo({0.52, 0.24});
    frame.addArc({0.16, 0.34}, 0.1, 270, 180, true);
    frame.addArc({0.16, 0.72}, 0.1, 180, 90, true);
    frame.addArc({0.68, 0.72}, 0.1, 90, 0, true);
    frame.lineTo({0.78, 0.52});
    Path badge = circle({0.76, 0.27}, 0.21);
    addPlusOutline(badge, {0.76, 0.27}, 0.12, 0.035);
    return {{{frame, false}, {badge, true}}};
}

// An arrow pointer with short rays around its tip: a click.
SystemSymbol cursorarrowClick2()
{
    const Point tip{0.4, 0.36};
    Path arrow;
    arrow.moveTo(tip);
    for (const Point p : {Point{0.4, 0.9}, {0.53, 0.78}, {0.62, 0.96}, {0.71, 0.92}, {0.62, 0.74}, {0.8, 0.74}})
        arrow.lineTo(p);
    arrow.close();
    SystemSymbol symbol{{{arrow, false}}};
    for (const double angle : {135.0, 180.0, 225.0, 270.0, 315.0}) {
        const double radians = angle * std::numbers::pi / 180;
        const Point direction{std::cos(radians), std::sin(radians)};
        symbol.parts.push_back({line({tip.x + 0.12 * direction.x, tip.y + 0.12 * direction.y},
                                     {tip.x + 0.26 * direction.x, tip.y + 0.26 * direction.y}),
                                false});
    }
    return symbol;
}

} // namespace

std::optional<SystemSymbol> SystemSymbol::named(const std::string& name)
{
    static const std::map<std::string, std::function<SystemSymbol()>> symbols{
        {"arrow.clockwise", arrowClockwise},
        {"arrow.triangle.2.circlepath", arrowTriangle2Circlepath},
        {"calendar", calendar},
        {"calendar.badge.exclamationmark", calendarBadge},
        {"calendar.day.timeline.left", calendarDayTimeline},
        {"chart.bar.xaxis", chartBarXAxis},
        {"checkmark.circle", checkmarkCircle},
        {"checkmark.circle.fill", checkmarkCircleFill},
        {"checkmark.shield", checkmarkShield},
        {"clock", clock},
        {"cursorarrow.click.2", cursorarrowClick2},
        {"exclamationmark.circle", exclamationCircle},
        {"list.bullet", listBullet},
        {"lock.shield", lockShield},
        {"mug.fill", mugFill},
        {"person.crop.circle", personCropCircle},
        {"plus", plus},
        {"plus.rectangle.on.rectangle", plusRectangleOnRectangle},
        {"rectangle.badge.plus", rectangleBadgePlus},
        {"rectangle.on.rectangle", [] { return SystemSymbol{rectangleOnRectangle()}; }},
        {"rectangle.split.3x1", rectangleSplit3x1},
        {"slider.horizontal.3", sliderHorizontal3},
        {"sun.horizon", sunHorizon},
    };
    const auto found = symbols.find(name);
    if (found == symbols.end()) {
        return std::nullopt;
    }
    return found->second();
}

} // namespace viewkit
