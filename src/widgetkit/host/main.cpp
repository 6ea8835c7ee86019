// velotide-widgets: the desktop widget host. See HostCommands.h for its commands.
#include <QApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>

#include "HostCommands.h"

namespace {

// Only showing widgets on the desktop needs the widgets module; the scripting commands
// (render, timeline, place, reload…) run on the lighter GUI application and so stay
// within a widget process's usual memory budget.
bool showsWindows(int argc, char* argv[])
{
    return argc < 2 || argv[1][0] == '-' || std::strcmp(argv[1], "run") == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<QGuiApplication> application;
    if (showsWindows(argc, argv))
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velotide-widgets"));
    QGuiApplication::setOrganizationName(QStringLiteral("velotide"));
    WidgetPluginLoader plugins;
    return HostCommands::run(QGuiApplication::arguments(), plugins);
}
