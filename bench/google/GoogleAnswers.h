#pragma once

#include <string>

#include "Moment.h"

// Answers of Google's Calendar API as a busy account gets them, for the benchmarks.
namespace GoogleAnswers {

// An events page of `count` events over the two weeks from `monday`, with the fields a
// real page carries: summaries, links, attendees, conference data, colours, labels, some
// all-day and some cancelled or declined events.
std::string eventsPage(int count, Moment monday);

// A calendar list of `count` calendars, the first one primary.
std::string calendarList(int count);

// The primary calendar's metadata with `labels` event labels.
std::string metadata(int labels);

} // namespace GoogleAnswers
