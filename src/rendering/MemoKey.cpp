#include "MemoKey.h"

#include <cstring>

MemoKey& MemoKey::operator<<(double number)
{
    // The number's own bytes: exact, of one length, and quick to write.
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key_.append(bytes, sizeof bytes);
    return *this;
}

MemoKey& MemoKey::operator<<(const std::string& text)
{
    *this << static_cast<double>(text.size());
    key_ += text;
    return *this;
}

MemoKey& MemoKey::operator<<(const std::optional<std::string>& text)
{
    *this << text.has_value();
    return text ? *this << *text : *this;
}

MemoKey& MemoKey::operator<<(const WidgetOptions& o)
{
    return *this << static_cast<std::int64_t>(o.appearance) << o.showWeekends << o.showCompleted << o.showAllDay
                 << o.showTimes << static_cast<std::int64_t>(o.spacing) << o.titleLines
                 << static_cast<std::int64_t>(o.overlap) << static_cast<std::int64_t>(o.hours) << o.firstHour
                 << o.lastHour << o.collapseFreeTime;
}

MemoKey& MemoKey::day(const AgendaSnapshot& snapshot, Moment day)
{
    return *this << day << snapshot.covers(day) << snapshot.calendarURL(day) << snapshot.timeZoneID;
}

MemoKey& MemoKey::operator<<(const AgendaEvent& e)
{
    return *this << e.id << e.title << e.start << e.end << e.allDay << e.url << e.joinURL << e.colorHex
                 << e.colorLabel << e.colorID << e.labelID << e.responseStatus;
}
