/*
 * Runs the desktop's widgets. Each placed widget whose kind is loaded gets a Slot that pairs a
 * HostedWidget with its WidgetWindow, wired so that entry changes redraw it, moves are stored and
 * menu requests open contextMenu. Placed widgets whose kind is not loaded stay in kept_ and are
 * written back after the shown ones on every save. start shows what the store holds, places one
 * large widget on a first run, reports what cannot be shown, and opens the gallery when nothing is
 * shown. A clock or zone change from the SystemTimeWatcher reloads every timeline.
 */
#include "WidgetHost.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMenu>
#include <QMessageBox>
#include <QTextStream>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <QUuid>

#include "SceneJson.h"
#include "UrlPolicy.h"
#include "WidgetFamilies.h"
#include "WidgetPlacement.h"
#include "WidgetRenderer.h"

using viewkit::WidgetFamily;

namespace {

// Where a widget goes when there is no screen to place it on.
const QPoint firstPosition(40, 40);

// Dark when the palette's window colour has a lightness below 128 on QColor's 0–255 scale; for
// example, 40 gives dark and 200 gives light.
viewkit::ColorScheme desktopScheme()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128 ? viewkit::ColorScheme::dark
                                                                              : viewkit::ColorScheme::light;
}

} // namespace

WidgetHost::WidgetHost(const WidgetPluginLoader& plugins, PlacedWidgetStore& store, SystemTimeWatcher& systemTime,
                       QObject* parent)
    : QObject(parent), plugins_(plugins), store_(store)
{
    // A timeline's entries are dated by the clock and drawn in the zone of the moment it
    // was made: after a jump of the clock or a new zone, every widget asks again.
    connect(&systemTime, &SystemTimeWatcher::changed, this, &WidgetHost::reloadAllTimelines);
}

WidgetHost::~WidgetHost()
{
    delete gallery_; // a window of its own, without a parent
}

void WidgetHost::start()
{
    std::vector<PlacedWidget> placed = store_.widgets();
    // With no widget loaded the flag stays unset, so a later run that loads extensions still
    // counts as the first run.
    const bool firstRun = !store_.initialized() && !plugins_.widgets().empty();
    if (firstRun)
        store_.setInitialized();
    bool newlyPlaced = false;
    for (auto& widget : placed) {
        // A shown widget stored without a position gets one in show and so must be saved. A widget
        // whose kind is not loaded goes to kept_ unchanged and needs no save.
        newlyPlaced = newlyPlaced || (!widget.position && plugins_.widget(widget.kind));
        show(std::move(widget));
    }
    // The vector keeps its size after its elements are moved out, so emptiness here still means
    // the store held nothing. addWidget saves by itself, which is why this branch does not call
    // save.
    if (firstRun && placed.empty())
        addWidget(*plugins_.widgets().front(), WidgetFamily::systemLarge, std::nullopt,
                  freePosition(WidgetFamily::systemLarge));
    else if (newlyPlaced)
        save(); // widgets placed while no host ran keep the places found for them
    reportProblems();
    // This also covers the case where every placed widget was kept because its extension is
    // missing.
    if (slots_.empty() && !plugins_.widgets().empty())
        showAddWidgetGallery();
}

WidgetAppearance WidgetHost::appearance() const
{
    // The stored scheme takes precedence; without one, the palette is read at every call, so each
    // redraw follows the desktop.
    return WidgetAppearance{store_.colorScheme().value_or(desktopScheme()), store_.renderingMode()};
}

void WidgetHost::show(PlacedWidget placed)
{
    const Widget* widget = plugins_.widget(placed.kind);
    if (!widget) {
        // Kept exactly as stored, position included, so save writes it back unchanged.
        kept_.push_back(std::move(placed));
        return;
    }
    if (!placed.position)
        placed.position = freePosition(placed.family);
    Slot& s = slots_.emplace_back(Slot{std::make_unique<HostedWidget>(*widget, std::move(placed)),
                                       std::make_unique<WidgetWindow>()});
    HostedWidget* hosted = s.hosted.get();
    WidgetWindow* window = s.window.get();
    const QString id = hosted->placed().id;
    // The lambdas look the slot up by id instead of keeping &s, because a later emplace_back or
    // erase can move Slot objects. The HostedWidget and WidgetWindow themselves stay put because
    // unique_ptr owns them.
    connect(hosted, &HostedWidget::entryChanged, this, [this, id] {
        if (Slot* found = slot(id))
            redraw(*found);
    });
    connect(window, &WidgetWindow::linkActivated, this, &WidgetHost::openLink);
    connect(window, &WidgetWindow::moved, this, [this, hosted](QPoint position) {
        hosted->setPosition(position);
        save();
    });
    // exec runs the menu modally, and the returned unique_ptr is a temporary, so the menu is
    // destroyed once exec returns.
    connect(window, &WidgetWindow::menuRequested, this, [this, id](QPoint at) { contextMenu(id, at)->exec(at); });
    window->setWindowTitle(QString::fromStdString(widget->displayName()));
    window->move(*hosted->placed().position);
    // Drawn with its current entry before it is shown; reload then asks for a fresh timeline, and
    // any later entryChanged redraws it.
    redraw(s);
    window->show();
    hosted->reload();
}

void WidgetHost::redraw(Slot& s)
{
    const WidgetAppearance look = appearance();
    viewkit::Scene scene =
        WidgetRenderer::scene(s.hosted->shownEntry().view, s.hosted->placed().family, look, measurer_);
    // The background is derived from the finished scene together with the same appearance.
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
    // Shown widgets go first in slots_ order and kept ones after them, so kept widgets survive
    // every save.
    placed.insert(placed.end(), kept_.begin(), kept_.end());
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
        // The window's current scene is serialised to text and parsed back so it can be embedded;
        // text that is not a JSON object yields an empty object.
        const auto scene = QJsonDocument::fromJson(QByteArray::fromStdString(viewkit::sceneJson(s.window->scene(), 0)));
        widget.insert(QStringLiteral("scene"), scene.object());
        result.append(widget);
    }
    return result;
}

QString WidgetHost::addWidget(const Widget& widget, WidgetFamily family, std::optional<AgendaDesignEntity> design,
                              QPoint position)
{
    // This id is what slot lookups, the menu actions and removal go by.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    show(PlacedWidget{id, widget.kind(), family, std::move(design), position});
    save();
    return id;
}

WidgetCenterResult<QString> WidgetHost::placeWidget(const std::string& kind, const std::string& familyName,
                                                    const std::string& designID, std::optional<QPoint> position)
{
    using Result = WidgetCenterResult<QString>;
    const Widget* widget = plugins_.widget(kind);
    if (!widget)
        return Result::failure(QStringLiteral("No widget of kind \"%1\" is loaded.").arg(QString::fromStdString(kind)));
    const auto family = WidgetFamilies::named(familyName);
    if (!family)
        return Result::failure(QStringLiteral("Unknown family \"%1\".").arg(QString::fromStdString(familyName)));
    std::optional<AgendaDesignEntity> design;
    // An empty designID leaves design empty.
    if (!designID.empty()) {
        // The design's name as the widget offers it; the id itself for a design not offered.
        design = AgendaDesignEntity{designID, designID};
        for (const auto& choice : widget->configurationChoices())
            if (choice.id == designID)
                design = choice;
    }
    // value_or takes its argument by value, so freePosition is computed even when a position was
    // given.
    return Result::success(addWidget(*widget, *family, std::move(design), position.value_or(freePosition(*family))));
}

QPoint WidgetHost::freePosition(WidgetFamily family, std::optional<QPoint> near) const
{
    // The screen under near is used when there is one; otherwise the primary screen. With no
    // screen at all, near or (40, 40) is returned without a search.
    const QScreen* screen = near ? QGuiApplication::screenAt(*near) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const viewkit::Size size = WidgetFamilies::size(family);
    // Sizes are truncated to whole pixels; for example, a width of 170.7 becomes 170.
    const QSize pixels(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!screen)
        return near.value_or(firstPosition);
    std::vector<QRect> taken;
    for (const auto& s : slots_)
        taken.push_back(s.window->frameGeometry());
    return WidgetPlacement::freePosition(screen->availableGeometry(), taken, pixels, near);
}

void WidgetHost::removeWidget(const QString& id)
{
    // Erasing the slot destroys its window and HostedWidget. An unknown id erases nothing but
    // still triggers a save.
    std::erase_if(slots_, [&id](const Slot& s) { return s.hosted->placed().id == id; });
    save();
}

WidgetHost::Slot* WidgetHost::slot(const QString& id)
{
    for (auto& s : slots_)
        if (s.hosted->placed().id == id)
            return &s;
    // Null once the widget has been removed, which lets the queued signal handlers that look it up
    // do nothing.
    return nullptr;
}

// Placed widgets that are not shown, or nothing to add widgets from: said on stderr and in
// a message on the desktop (the host has no other window where the user would see it).
void WidgetHost::reportProblems() const
{
    QStringList kinds;
    // Each distinct kind is listed once, in the order first met.
    for (const auto& placed : kept_)
        if (!kinds.contains(QString::fromStdString(placed.kind)))
            kinds << QString::fromStdString(placed.kind);
    QString summary;
    // For example, kinds A and B give “A”, “B”.
    const QString quotedKinds = QStringLiteral("“") + kinds.join(QStringLiteral("”, “")) + QStringLiteral("”");
    // One kept widget gets the singular text and several get the count; with none kept, the only
    // problem reported is having no extension loaded at all.
    if (kept_.size() == 1)
        summary = QStringLiteral("A placed widget cannot be shown: no widget extension of kind %1 is loaded. "
                                 "It is kept and shows again once its extension loads.")
                      .arg(quotedKinds);
    else if (!kept_.empty())
        summary = QStringLiteral("%1 placed widgets cannot be shown: no widget extension of kind %2 is loaded. "
                                 "They are kept and show again once their extension loads.")
                      .arg(kept_.size())
                      .arg(quotedKinds);
    else if (plugins_.widgets().empty())
        summary = QStringLiteral("No widget extension is loaded, so there are no widgets to show or add.");
    if (summary.isEmpty())
        return;
    QStringList details;
    // Load failures come first, then the folders that were searched.
    for (const auto& failure : plugins_.failures())
        details << QStringLiteral("Cannot load %1: %2").arg(failure.file, failure.error);
    details << QStringLiteral("Searched: %1").arg(plugins_.searchedFolders().join(QStringLiteral(", ")));
    QTextStream(stderr) << "velotide-widgets: " << summary << Qt::endl;

    auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Velotide Widgets"), summary, QMessageBox::Ok);
    message->setDetailedText(details.join(u'\n'));
    // Modeless and deleted when closed, so start returns without waiting for the user.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setModal(false);
    message->show();
}

void WidgetHost::openLink(const QString& url)
{
    // UrlPolicy decides whether to open the link; a refused or failed one is only logged.
    if (!UrlPolicy::open(QUrl(url)))
        qWarning("velotide-widgets: not opening %s", qPrintable(url));
}
