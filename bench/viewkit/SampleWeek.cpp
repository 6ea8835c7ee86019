#include "SampleWeek.h"

#include "GeometryReader.h"
#include "Grid.h"
#include "Group.h"
#include "Image.h"
#include "Link.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

#include <string>
#include <vector>

using namespace viewkit;

namespace {

const Color eventColors[] = {Color::rgb(0.012, 0.608, 0.898), Color::rgb(0.965, 0.749, 0.149), Color::rgb(0.2, 0.714, 0.475),
                             Color::rgb(0.835, 0, 0)};

View refreshControl()
{
    return Link("velotide://refresh",
                Image("arrow.clockwise")
                    .font(Font::system(11, Font::Weight::semibold))
                    .foregroundStyle(Style::primary())
                    .frame(27, 27)
                    .background(Circle().fill(Style::primary().opacity(0.07)))
                    .overlay(Circle().strokeBorder(Style::primary().opacity(0.1), 0.5)))
        .accessibilityLabel("Refresh calendar")
        .help("Refresh Google Calendar in Velotide");
}

View header()
{
    return HStack({.spacing = 7},
                  {VStack({.alignment = HorizontalAlignment::leading, .spacing = 2},
                          {Text("Week Agenda")
                               .font(Font::system(10, Font::Weight::bold, Font::Design::rounded))
                               .textCase(TextCase::uppercase)
                               .tracking(1.3)
                               .lineLimit(1),
                           Text("Mar 2 – Mar 8").font(Font::system(10, Font::Weight::medium)).foregroundStyle(Style::secondary()).lineLimit(1)}),
                   Spacer(2), refreshControl()})
        .frame({.height = 29});
}

View eventLine(int day, int index)
{
    const std::string time = std::to_string(8 + index * 2) + ":30";
    return Link("https://calendar.example.com/event/" + std::to_string(day * 10 + index),
                HStack({.spacing = 4},
                       {Circle().fill(eventColors[(day + index) % 4]).frame(4, 4),
                        Text(time).font(Font::system(8, Font::Weight::medium).monospacedDigit()).foregroundStyle(Style::secondary()),
                        Text("Design review with the whole team").font(Font::system(9, Font::Weight::medium)).lineLimit(1)})
                    .frame({.height = 15})
                    .opacity(index == 0 ? 0.55 : 1));
}

View dayCell(int day, double height)
{
    std::vector<int> lines{0, 1, 2};
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 3},
                  {HStack({.spacing = 4},
                          {Text("Mon " + std::to_string(2 + day))
                               .font(Font::system(10, Font::Weight::bold, Font::Design::rounded))
                               .foregroundStyle(day == 3 ? Style(Color::systemBlue()) : Style::primary()),
                           Spacer(0), Text("5").font(Font::system(8)).foregroundStyle(Style::secondary())}),
                   ForEach(lines, [](int n) { return n; }, [day](int n) { return eventLine(day, n); }),
                   Link("https://calendar.example.com/day", Text("+2 more").font(Font::system(8)).foregroundStyle(Style::secondary())),
                   Spacer(0)})
        .padding(7)
        .frame({.height = height})
        .background(RoundedRectangle(8).fill(Style::primary().opacity(0.035)));
}

View footer()
{
    return HStack({.spacing = 4}, {Text("Updated Mar 5 14:07"), Spacer(0), Image("exclamationmark.circle")})
        .font(Font::system(8, Font::Weight::medium))
        .foregroundStyle(Style::secondary())
        .lineLimit(1);
}

} // namespace

View sampleWeek()
{
    return GeometryReader([](Size size) {
               const double cellHeight = std::max(36.0, (size.height - 64 - 8) / 2);
               std::vector<int> days{0, 1, 2, 3, 4, 5, 6};
               const GridItem column = GridItem::flexible(10, infinity, 10);
               return VStack({.alignment = HorizontalAlignment::leading, .spacing = 9},
                             {header(),
                              LazyVGrid({.columns = {column, column, column, column}, .alignment = HorizontalAlignment::leading, .spacing = 8},
                                        {ForEach(days, [](int d) { return d; }, [cellHeight](int d) { return dayCell(d, cellHeight); })}),
                              footer()})
                   .frame(size.width, size.height, Alignment::topLeading());
           })
        .padding(16)
        .privacySensitive();
}
