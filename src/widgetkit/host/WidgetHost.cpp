#include "WidgetHost.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPalette>
#include <QUrl>
#include <QUuid>

#include "SceneJson.h"
#include "UrlPolicy.h"
#include "WidgetFamilies.h"
#include "WidgetRenderer.h"

using viewkit::WidgetFamily;

namespace {

const QPoint firstPosition(40, 40);

viewkit::ColorScheme desktopScheme()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128 ? viewkit::ColorScheme::dark
                                                                              : viewkit::ColorScheme::light;
}

} // namespace

WidgetHost::WidgetHost(const WidgetPluginLoader& plugins, PlacedWidgetStore& store, QObject* parent)
    : QObject(parent), plugins_(plugins), store_(store)
{
}

WidgetHost::~WidgetHost() = default;

void WidgetHost::start()
{
    std::vector<PlacedWidget> placed = store_.widgets();
    if (placed.empty() && !store_.initialized() && !plugins_.widgets().empty()) {
        const Widget& first = *plugins_.widgets().front();
        placed.push_back(PlacedWidget{QUuid::createUuid().toString(QUuid::WithoutBraces), first.kind(),
                                      WidgetFamily::systemLarge, std::nullopt, firstPosition});
    }
    store_.setInitialized();
    for (auto& widget : placed)
        show(std::move(widget));
    save();
}

WidgetAppearance WidgetHost::appearance() const
{
    return WidgetAppearance{store_.colorScheme().value_or(desktopScheme()), store_.renderingMode()};
}

void WidgetHost::show(PlacedWidget placed)
{
    const Widget* widget = plugins_.widget(placed.kind);
    if (!widget)
        return; // its extension is gone; the placement stays in the settings
    Slot& s = slots_.emplace_back(Slot{std::make_unique<HostedWidget>(*widget, std::move(placed)),
                                       std::make_unique<WidgetWindow>()});
    HostedWidget* hosted = s.hosted.get();
    WidgetWindow* window = s.window.get();
    const QString id = hosted->placed().id;
    connect(hosted, &HostedWidget::entryChanged, this, [this, id] {
        if (Slot* found = slot(id))
            redraw(*found);
    });
    connect(window, &WidgetWindow::linkActivated, this, &WidgetHost::openLink);
    connect(window, &WidgetWindow::moved, this, [this, hosted](QPoint position) {
        hosted->setPosition(position);
        save();
    });
    connect(window, &WidgetWindow::menuRequested, this, [this, id](QPoint at) {
        if (Slot* found = slot(id))
            showMenu(*found, at);
    });
    window->setWindowTitle(QString::fromStdString(widget->displayName()));
    window->move(hosted->placed().position);
    redraw(s);
    window->show();
    hosted->reload();
}

void WidgetHost::redraw(Slot& s)
{
    const WidgetAppearance look = appearance();
    viewkit::Scene scene =
        WidgetRenderer::scene(s.hosted->shownEntry().view, s.hosted->placed().family, look, measurer_);
    const viewkit::Color background = WidgetRenderer::background(scene, look);
    s.window->showScene(std::move(scene), background);
}

void WidgetHost::redrawAll()
{
    for (auto& s : slots_)
        redraw(s);
}

void WidgetHost::save()
{
    std::vector<PlacedWidget> placed;
    for (const auto& s : slots_)
        placed.push_back(s.hosted->placed());
    store_.setWidgets(placed);
}

void WidgetHost::reloadAllTimelines()
{
    for (auto& s : slots_)
        s.hosted->reload();
}

void WidgetHost::reloadTimelines(const std::string& kind)
{
    for (auto& s : slots_)
        if (s.hosted->placed().kind == kind)
            s.hosted->reload();
}

std::vector<WidgetInfo> WidgetHost::configurations() const
{
    std::vector<WidgetInfo> result;
    for (const auto& s : slots_)
        result.push_back(WidgetInfo{QString::fromStdString(s.hosted->placed().kind),
                                    QString::fromUtf8(WidgetFamilies::name(s.hosted->placed().family))});
    return result;
}

QJsonArray WidgetHost::describe() const
{
    QJsonArray result;
    for (const auto& s : slots_) {
        QJsonObject widget = s.hosted->describe();
        const auto scene = QJsonDocument::fromJson(QByteArray::fromStdString(viewkit::sceneJson(s.window->scene(), 0)));
        widget.insert(QStringLiteral("scene"), scene.object());
        result.append(widget);
    }
    return result;
}

void WidgetHost::addWidget(const Widget& widget, WidgetFamily family, QPoint position)
{
    show(PlacedWidget{QUuid::createUuid().toString(QUuid::WithoutBraces), widget.kind(), family, std::nullopt, position});
    save();
}

void WidgetHost::removeWidget(const QString& id)
{
    std::erase_if(slots_, [&id](const Slot& s) { return s.hosted->placed().id == id; });
    save();
}

WidgetHost::Slot* WidgetHost::slot(const QString& id)
{
    for (auto& s : slots_)
        if (s.hosted->placed().id == id)
            return &s;
    return nullptr;
}

void WidgetHost::openLink(const QString& url)
{
    if (!UrlPolicy::open(QUrl(url)))
        qWarning("velotide-widgets: not opening %s", qPrintable(url));
}
