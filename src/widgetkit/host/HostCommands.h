#pragma once

#include <QStringList>

#include "WidgetPluginLoader.h"

// The host's commands for scripts and checks. Each returns the process's exit code.
//
//   velotide-widgets [run]                       show the placed widgets (the default)
//   velotide-widgets render --what placeholder|snapshot|entry --family F [--design ID]
//                    [--at ISO-8601] [--scheme light|dark] [--mode fullColor|accented|vibrant]
//                    [--scale N] --out FILE.png [--scene FILE.json]
//   velotide-widgets timeline --family F [--design ID]     the timeline as JSON
//   velotide-widgets place --family F [--design ID] [--x N --y N]   add to the settings
//   velotide-widgets reload [--kind K]            ask the running host to reload
//   velotide-widgets configurations               list the running host's widgets
//   velotide-widgets describe                     the running host's widgets as JSON
//   velotide-widgets screenshot --out FILE.png    the whole screen (for X servers without tools)
namespace HostCommands {

int run(const QStringList& arguments, WidgetPluginLoader& plugins);

} // namespace HostCommands
