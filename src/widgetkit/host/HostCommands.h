#pragma once

#include <QStringList>

#include "WidgetPluginLoader.h"

// The host's commands for scripts and checks. Each returns the process's exit code.
//
//   velotide-widgets [run]                       show the placed widgets (the default)
//   velotide-widgets render --what placeholder|snapshot|entry --family F [--design ID]
//                    [--at ISO-8601] [--scheme light|dark] [--mode fullColor|accented|vibrant]
//                    [--scale 0.1-8] --out FILE.png [--scene FILE.json]
//   velotide-widgets timeline --family F [--design ID]     the timeline as JSON
//   velotide-widgets place --family F [--design ID] [--x N --y N]
//                    through the running host; into the settings when none runs
//   velotide-widgets reload [--kind K]            ask the running host to reload
//   velotide-widgets configurations               list the running host's widgets
//   velotide-widgets describe                     the running host's widgets as JSON
//   velotide-widgets screenshot --out FILE.png    the whole screen (for X servers without tools)
namespace HostCommands {

// What a command needs of the windowing system, so that only showing widgets and taking
// a screenshot need a display.
enum class Platform {
    none,      // a core application: help, timeline, place and the widget center's commands
    offscreen, // draws, but into images only: render
    display,   // the screen: screenshot
    desktop,   // windows and the widgets module: run
};

// What the command in `arguments` (the program's, its name first) needs. Reads only the
// arguments: call it before the application exists.
Platform platformFor(const QStringList& arguments);

// Whether a display can be reached (or a platform was chosen for Qt).
bool hasDisplay();

int run(const QStringList& arguments, WidgetPluginLoader& plugins);

} // namespace HostCommands
