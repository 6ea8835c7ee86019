#pragma once

#include <QCommandLineParser>

#include "WidgetPluginLoader.h"

// The commands that draw a widget or list its timeline, for scripts and checks.
namespace RenderCommands {

// render: one entry of a widget as a PNG and, when asked, its scene as JSON; the entry's
// details on stdout.
int render(const QCommandLineParser& parser, const WidgetPluginLoader& plugins);

// timeline: the widget's timeline as JSON on stdout.
int timeline(const QCommandLineParser& parser, const WidgetPluginLoader& plugins);

} // namespace RenderCommands
