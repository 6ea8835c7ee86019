#pragma once

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QString>

#include <optional>

#include "WidgetAppearance.h"
#include "WidgetPluginLoader.h"
#include "ZentileIntent.h"

// What the host's commands share: their options, how they answer and the widget their
// options name.
namespace HostCommandLine {

// The widget, family, configuration and appearance that a command's options name.
struct Request {
    const Widget* widget = nullptr;
    viewkit::WidgetFamily family = viewkit::WidgetFamily::systemLarge;
    ZentileIntent configuration;
    WidgetAppearance appearance;
};

// Every option of every command, with what each takes, and --help.
void addOptions(QCommandLineParser& parser);

// The command: the first positional argument, "run" when there is none.
QString commandOf(const QCommandLineParser& parser);

// The request the options name, or nothing with `error` set.
std::optional<Request> request(const QCommandLineParser& parser, const WidgetPluginLoader& plugins, QString& error);

// Says `message` on stderr after the program's name; the exit code of a failure.
int fail(const QString& message);

// The document on stdout, indented.
void print(const QJsonDocument& document);

} // namespace HostCommandLine
