#include "VelotideTrayItem.h"

#include <QCursor>

#include "AgendaModel.h"
#include "Image.h"
#include "FixedTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"
#include "TamselBrand.h"
#include "UserDefaults.h"

QString VelotideTrayItem::statusText(bool signedIn)
{
    return signedIn ? QStringLiteral("Connected to Google Calendar") : QStringLiteral("Google Calendar is not connected");
}

QIcon VelotideTrayItem::calendarIcon()
{
    using namespace viewkit;
    // The symbol is paths, centred in its square whatever the height of its line: measured
    // with fixed metrics, drawing it loads none of the fonts that a line of text of each
    // size would (fonts that Qt would keep and age for a while after start-up).
    const FixedTextMeasurer measurer;
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        // The symbol is about one line of its font high: a font of four fifths of the
        // icon leaves a small margin, as tray icons have.
        const View symbol = Image("calendar")
                                .font(Font::system(size * 0.8, Font::Weight::semibold))
                                .foregroundStyle(Style(TamselBrand::accent))
                                .frame(size, size);
        const Scene scene = render(symbol, {double(size), double(size)}, measurer);
        icon.addPixmap(QPixmap::fromImage(ScenePainter::image(scene, 1)));
    }
    return icon;
}

VelotideTrayItem::VelotideTrayItem(AgendaModel& model, UserDefaults& defaults, Commands commands, QObject* parent)
    : QObject(parent), model_(model), defaults_(defaults), commands_(std::move(commands)),
      menu_(std::make_unique<QMenu>()), icon_(this)
{
    icon_.setIcon(calendarIcon());
    icon_.setToolTip(QStringLiteral("Velotide"));
    icon_.setContextMenu(menu_.get());
    // A click on the item opens its menu too, as a right click does.
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            menu_->popup(QCursor::pos());
    });
    build();
    update();
    connect(&model_, &AgendaModel::busyChanged, this, &VelotideTrayItem::update);
    connect(&model_, &AgendaModel::signedInChanged, this, &VelotideTrayItem::update);
    connect(&defaults_, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == UserDefaults::showInMenuBarKey)
            showOrHide();
    });
    showOrHide();
}

VelotideTrayItem::~VelotideTrayItem() = default;

void VelotideTrayItem::build()
{
    QMenu& m = *menu_;
    connect(m.addAction(QStringLiteral("Open Velotide")), &QAction::triggered, this, [this] { commands_.openAgenda(); });
    refresh_ = m.addAction(QStringLiteral("Refresh events"));
    // Started and left to run: a refresh asked for during a sync is dropped by the model.
    connect(refresh_, &QAction::triggered, this, [this] { model_.refreshFromUser(); });
    connect(m.addAction(QStringLiteral("Reload widget views")), &QAction::triggered, this, [this] {
        model_.widgetCenter().reloadAllTimelines();
        model_.checkWidgets();
    });
    connect(m.addAction(QStringLiteral("Add a desktop widget…")), &QAction::triggered, this,
            [this] { commands_.openWidgetSetup(); });
    m.addSeparator();
    // A line of text, not a command.
    status_ = m.addAction(QString());
    status_->setEnabled(false);
    connect(m.addAction(QStringLiteral("Hide from menu bar")), &QAction::triggered, this,
            [this] { defaults_.setBoolean(UserDefaults::showInMenuBarKey, false); });
    connect(m.addAction(QStringLiteral("Quit")), &QAction::triggered, this, [this] { commands_.quit(); });
}

void VelotideTrayItem::update()
{
    refresh_->setEnabled(!model_.busy());
    status_->setText(statusText(model_.signedIn()));
}

bool VelotideTrayItem::isShown() const
{
    return defaults_.boolean(UserDefaults::showInMenuBarKey, true);
}

void VelotideTrayItem::showOrHide()
{
    icon_.setVisible(isShown());
}
