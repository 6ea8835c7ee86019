// velotide-widgets: the desktop widget host. See HostCommands.h for its commands.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>

#include "HostCommands.h"

namespace {

// The lightest application a command can run on: only showing widgets needs the widgets
// module, and only it and screenshots need a display; rendering draws offscreen, so that
// scripts and checks run on machines without one.
std::unique_ptr<QCoreApplication> application(HostCommands::Platform platform, int& argc, char* argv[])
{
    using HostCommands::Platform;
    switch (platform) {
    case Platform::none:
        return std::make_unique<QCoreApplication>(argc, argv);
    case Platform::offscreen:
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    case Platform::display:
        return std::make_unique<QGuiApplication>(argc, argv);
    case Platform::desktop:
        break;
    }
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto platform = HostCommands::platformFor(arguments);
    if (platform != HostCommands::Platform::none && platform != HostCommands::Platform::offscreen &&
        !HostCommands::hasDisplay()) {
        std::cerr << "velotide-widgets: no display to show widgets on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "run it in a desktop session or under xvfb-run\n";
        return 1;
    }
    const auto app = application(platform, argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velotide-widgets"));
    QCoreApplication::setOrganizationName(QStringLiteral("velotide"));
    WidgetPluginLoader plugins;
    return HostCommands::run(QCoreApplication::arguments(), plugins);
}
