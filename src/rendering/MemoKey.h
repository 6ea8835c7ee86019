#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AgendaEvent.h"
#include "AgendaSnapshot.h"
#include "Moment.h"
#include "WidgetOptions.h"

// The key a part of a layout is remembered under (see viewkit::SceneMemo): the values it
// is drawn from written one after the other, so that parts with equal keys draw the same.
// Numbers are written exactly, each in as many bytes, and every text after its length, so
// that no values can pass for others.
class MemoKey {
public:
    MemoKey& operator<<(double number);
    MemoKey& operator<<(std::int64_t number) { return *this << static_cast<double>(number); }
    MemoKey& operator<<(bool flag) { return *this << (flag ? 1.0 : 0.0); }
    MemoKey& operator<<(const std::string& text);
    MemoKey& operator<<(const std::optional<std::string>& text);
    MemoKey& operator<<(Moment moment) { return *this << moment.secondsSinceUnixEpoch(); }
    // Every option of a design.
    MemoKey& operator<<(const WidgetOptions& options);
    // Every field of an event.
    MemoKey& operator<<(const AgendaEvent& event);
    // A day of an agenda as every part drawing it reads it: the day, whether the saved
    // window covers it, its web link and the agenda's zone.
    MemoKey& day(const AgendaSnapshot& snapshot, Moment day);

    std::string take() && { return std::move(key_); }

private:
    std::string key_;
};
