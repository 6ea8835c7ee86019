#pragma once

#include <QNetworkReply>
#include <QProcess>

#include "GoogleEndpoints.h"
#include "Moment.h"

// Google as a busy account meets the benchmarks, in a process of its own so that the
// CPU time measured is the client's alone: the benchmark program started again with
// `--serve`. It answers every token request with a new access token, the calendar list
// with 12 calendars, any calendar's metadata with 5 labels and every events request with
// one page of 500 events over the two weeks from `monday`. Like Google, it refuses Calendar
// requests without a valid access token of its own (see FakeGoogleServer).
namespace GoogleStandIn {

// An access token the stand-in takes as issued when it starts, valid for an hour: the
// token a client has at hand during a day of syncs.
inline constexpr const char* accessToken = "benchmark-token";

// Whether `reply` answered a request to the token endpoint.
bool isTokenRequest(const QNetworkReply& reply);

// Whether the program was started as the stand-in.
bool requested(int argc, char** argv);

// Runs the stand-in: prints its token endpoint and its Calendar API base, one a line,
// and answers until its standard input closes.
int serve(int argc, char** argv, Moment monday);

// Starts this program as the stand-in in `process`; where it answers. Throws a
// std::runtime_error when it does not start.
GoogleEndpoints start(QProcess& process);

// Ends the stand-in started in `process`.
void stop(QProcess& process);

} // namespace GoogleStandIn
