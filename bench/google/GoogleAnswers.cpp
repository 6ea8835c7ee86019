#include "GoogleAnswers.h"

#include "Calendar.h"
#include "InternetDateTime.h"
#include "Json.h"

namespace {

Json::Value moment(Moment m, bool allDay)
{
    if (!allDay)
        return {{"dateTime", InternetDateTime::format(m)}, {"timeZone", "Europe/Berlin"}};
    return {{"date", InternetDateTime::format(m).substr(0, 10)}};
}

Json::Value event(int i, Moment monday, const Calendar& cal)
{
    const bool allDay = i % 25 == 0;
    const Moment start = allDay ? cal.addingDays(i % 14, monday) : cal.addingDays(i % 14, monday) + 7 * 3600 + (i * 1931 % 43200);
    const Moment end = allDay ? cal.addingDays(1, start) : start + 1800 + (i % 5) * 900;
    Json::Value e{
        {"id", "7kq2v" + std::to_string(i) + "d9s3l0c8m1_20260302T090000Z"},
        {"summary", "Meeting number " + std::to_string(i) + " about the launch plan"},
        {"status", i % 40 == 7 ? "cancelled" : "confirmed"},
        {"eventType", i % 50 == 3 ? "workingLocation" : "default"},
        {"start", moment(start, allDay)},
        {"end", moment(end, allDay)},
        {"htmlLink", "https://www.google.com/calendar/event?eid=N2txMnY" + std::to_string(i) + "&ctz=Europe/Berlin"},
    };
    if (i % 3 == 0) {
        e["hangoutLink"] = "https://meet.google.com/abc-defg-" + std::to_string(100 + i % 900);
        e["conferenceData"] = {{"entryPoints",
                                {{{"entryPointType", "video"}, {"uri", e["hangoutLink"]}},
                                 {{"entryPointType", "phone"}, {"uri", "tel:+49-30-1234-5678"}}}}};
    }
    if (i % 2 == 0) {
        e["attendees"] = {{{"responseStatus", "accepted"}},
                          {{"self", true}, {"responseStatus", i % 30 == 4 ? "declined" : "accepted"}},
                          {{"responseStatus", "needsAction"}}};
    }
    if (i % 4 == 1)
        e["colorId"] = std::to_string(i % 11 + 1);
    if (i % 6 == 5)
        e["eventLabelId"] = "label-" + std::to_string(i % 5);
    return e;
}

} // namespace

std::string GoogleAnswers::eventsPage(int count, Moment monday)
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    Json::Value items = Json::Value::array();
    for (int i = 0; i < count; ++i)
        items.push_back(event(i, monday, cal));
    return Json::dump({{"items", std::move(items)}});
}

std::string GoogleAnswers::calendarList(int count)
{
    Json::Value items = Json::Value::array();
    for (int i = 0; i < count; ++i) {
        Json::Value c{{"id", i == 0 ? "ada@example.com" : "team-" + std::to_string(i) + "@group.calendar.google.com"},
                      {"summary", i == 0 ? "Ada" : "Team " + std::to_string(i)},
                      {"backgroundColor", "#9FC6E7"}};
        if (i == 0)
            c["primary"] = true;
        items.push_back(std::move(c));
    }
    return Json::dump({{"items", std::move(items)}});
}

std::string GoogleAnswers::metadata(int labels)
{
    Json::Value list = Json::Value::array();
    for (int i = 0; i < labels; ++i)
        list.push_back({{"id", "label-" + std::to_string(i)}, {"name", "Label " + std::to_string(i)}, {"backgroundColor", "#F691B2"}});
    return Json::dump({{"id", "ada@example.com"}, {"summary", "Ada"}, {"labelProperties", {{"eventLabels", std::move(list)}}}});
}
