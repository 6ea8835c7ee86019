// velotide-widgets: the desktop widget host. See HostCommands.h for its commands.
#include <QApplication>

#include "HostCommands.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velotide-widgets"));
    QApplication::setOrganizationName(QStringLiteral("velotide"));
    WidgetPluginLoader plugins;
    return HostCommands::run(QApplication::arguments(), plugins);
}
