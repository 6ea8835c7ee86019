#include "WidgetPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "WidgetPlugin.h"

QStringList WidgetPluginLoader::searchPath()
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VELOTIDE_WIDGET_PLUGIN_PATH");
    if (!fromEnvironment.isEmpty())
        folders += fromEnvironment.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString programFolder = QCoreApplication::applicationDirPath();
    folders << programFolder + QStringLiteral("/../plugins") << programFolder + QStringLiteral("/../lib/velotide/widgets");
    return folders;
}

void WidgetPluginLoader::loadAll(const QStringList& folders)
{
    QStringList visited;
    searched_ += folders;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // The same folder named twice (the environment and the default) is read once.
        const QString canonical = dir.canonicalPath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited << canonical;
        for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
            if (!load(dir.filePath(name))) {
                QTextStream(stderr) << "velotide-widgets: cannot load the widget extension " << dir.filePath(name)
                                    << ": " << error_ << Qt::endl;
                failures_.push_back(Failure{dir.filePath(name), error_});
            }
        }
    }
}

bool WidgetPluginLoader::load(const QString& file)
{
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) {
        error_ = library->errorString();
        return false;
    }
    const auto entry = reinterpret_cast<WidgetkitMainFunction>(library->resolve(WIDGETKIT_ENTRY_SYMBOL));
    if (!entry) {
        error_ = QStringLiteral("no widget entry point");
        return false;
    }
    const WidgetkitPluginEntry plugin = entry();
    if (plugin.abiVersion != WIDGETKIT_ABI_VERSION || !plugin.widget) {
        error_ = QStringLiteral("built for another version of the widget host");
        return false;
    }
    if (widget(plugin.widget->kind())) {
        error_ = QStringLiteral("a widget of this kind is loaded already");
        return false;
    }
    widgets_.push_back(plugin.widget);
    libraries_.push_back(std::move(library));
    return true;
}

const Widget* WidgetPluginLoader::widget(const std::string& kind) const
{
    for (const Widget* w : widgets_)
        if (w->kind() == kind)
            return w;
    return nullptr;
}
