// Opens the design gallery on its own, or renders it (or the agenda card) to PNG, for
// looking at the screens during development. It runs in a world of its own: a temporary
// data folder and settings (nothing of the user's is read or written), no Google sign-in,
// and a stand-in widget host that reports a number of placed widgets.
//
//     velotide-gallery-preview [--png FILE] [--dark] [--connected] [--design ID]
//                              [--layout STYLE] [--size SIZE] [--appearance APPEARANCE]
//                              [--name NAME] [--widgets N] [--designs N] [--card]
//
// Without --png it opens a window. Run with QT_QPA_PLATFORM=offscreen (or under
// xvfb-run) where there is no display.

#include <QApplication>
#include <QCommandLineParser>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string_view>

#include "AgendaCache.h"
#include "AgendaCard.h"
#include "AgendaGalleryView.h"
#include "AgendaModel.h"
#include "ScreenColors.h"
#include "ViewWidget.h"
#include "Shape.h"
#include "WidgetPreferencesStore.h"
#include "XdgAutostartItem.h"

namespace {

// A widget host that has `count` widgets of the application placed.
class PlacedWidgets final : public WidgetCenterClient {
public:
    explicit PlacedWidgets(int count) : count_(count) {}
    std::optional<QString> reloadAllTimelines() override { return std::nullopt; }
    void showAddWidgetGallery() override {}
    void currentConfigurations(QObject* context, std::function<void(Configurations)> done) override
    {
        if (count_ < 0)
            return; // never answers: no census yet
        std::vector<WidgetInfo> placed(static_cast<std::size_t>(count_), WidgetInfo{"Quendle", "systemLarge"});
        QMetaObject::invokeMethod(context, [done, placed] { done(Configurations::success(placed)); }, Qt::QueuedConnection);
    }

private:
    int count_;
};

QPalette darkPalette()
{
    QPalette p;
    const QColor window(36, 37, 40), base(28, 29, 31), text(236, 236, 240);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(52, 53, 57));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(236, 236, 240, 140));
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(60, 60, 64));
    p.setColor(QPalette::Mid, QColor(45, 45, 48));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(236, 236, 240, 90));
    return p;
}

// The sample week of this week, as if just fetched from Google.
void saveConnectedAgenda()
{
    AgendaSnapshot agenda = AgendaSnapshot::sample(Moment::now());
    agenda.source = "google";
    agenda.calendarName = "Work";
    AgendaCache::save(agenda);
}

int fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 2;
}

// The program's options.
struct Options {
    QCommandLineOption png{QStringLiteral("png"), QStringLiteral("Write a PNG of the window to FILE and quit."),
                           QStringLiteral("FILE")};
    QCommandLineOption dark{QStringLiteral("dark"), QStringLiteral("Use a dark desktop palette.")};
    QCommandLineOption connected{QStringLiteral("connected"),
                                 QStringLiteral("Show a saved agenda (this week's sample, as from Google).")};
    QCommandLineOption layout{QStringLiteral("layout"),
                              QStringLiteral("Select a new design of layout STYLE (upNext, dayList, …)."),
                              QStringLiteral("STYLE")};
    QCommandLineOption design{QStringLiteral("design"), QStringLiteral("Select the design ID (up-next, day, week)."),
                              QStringLiteral("ID")};
    QCommandLineOption size{QStringLiteral("size"), QStringLiteral("Preview size SIZE: small, medium, large, wide or tall."),
                            QStringLiteral("SIZE")};
    QCommandLineOption appearance{QStringLiteral("appearance"),
                                  QStringLiteral("Give the selected design APPEARANCE: system, light or dark."),
                                  QStringLiteral("APPEARANCE")};
    QCommandLineOption name{QStringLiteral("name"), QStringLiteral("Give the selected design NAME (may be blank)."),
                            QStringLiteral("NAME")};
    QCommandLineOption widgets{QStringLiteral("widgets"), QStringLiteral("N placed widgets (-1: no answer yet; default 2)."),
                               QStringLiteral("N"), QStringLiteral("2")};
    QCommandLineOption designs{QStringLiteral("designs"),
                               QStringLiteral("Add designs until there are N (one of each layout in turn)."),
                               QStringLiteral("N")};
    QCommandLineOption card{QStringLiteral("card"),
                            QStringLiteral("Render the agenda card (278 × 305 points) instead of the gallery.")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({png, dark, connected, layout, design, size, appearance, name, widgets, designs, card});
    }
};

// The model's services in `world`: its own secret store entry, settings and login item, no
// built-in Google client, and a widget host with `placedWidgets` widgets.
AgendaServices worldServices(const QTemporaryDir& world, int placedWidgets)
{
    AgendaServices services;
    services.credentials = CredentialStore("app.velotide.Quendle.Google.GalleryPreview");
    services.builtInClient = [] { return std::optional<GoogleClient>(); };
    services.defaults = std::make_shared<UserDefaults>(world.filePath(QStringLiteral("settings.ini")));
    services.wake = std::make_shared<WakeSource>();
    services.widgets = std::make_shared<PlacedWidgets>(placedWidgets);
    services.loginItem = std::make_shared<XdgAutostartItem>(world.filePath(QStringLiteral("autostart.desktop")),
                                                            QCoreApplication::applicationFilePath());
    return services;
}

// The agenda card of the model's saved agenda (the sample week while none is connected).
void showCard(ViewWidget& view, const AgendaModel& model)
{
    const Moment now = Moment::now();
    const bool live = model.snapshot().connected;
    const AgendaSnapshot snapshot = live ? model.snapshot() : AgendaSnapshot::sample(now);
    const viewkit::View content = AgendaCard{snapshot, now, 4, false, !live, 2};
    view.setView(content.padding(20).background(
                     viewkit::Rectangle().fill(ScreenColors::widgetBackground(ScreenColors::scheme(view.palette())))),
                 {278, 305});
}

// Gives the gallery the designs, selection, appearance and size the options ask for; the
// error for a value it does not know.
std::optional<QString> prepareGallery(AgendaGalleryView& gallery, AgendaModel& model, const QCommandLineParser& parser,
                                      const Options& o)
{
    if (parser.isSet(o.designs)) {
        const auto styles = allCases<AgendaStyle>();
        for (std::size_t i = 0; model.widgetPreferences().designs.size() < parser.value(o.designs).toULongLong(); ++i)
            model.addDesign(styles[i % styles.size()]);
    }
    if (parser.isSet(o.layout)) {
        const auto style = caseNamed<AgendaStyle>(parser.value(o.layout).toStdString());
        if (!style)
            return QStringLiteral("Unknown layout ") + parser.value(o.layout);
        gallery.addDesign(*style);
    }
    if (parser.isSet(o.design))
        gallery.setSelectedDesignID(parser.value(o.design));
    if (parser.isSet(o.appearance)) {
        const auto chosen = caseNamed<AgendaAppearance>(parser.value(o.appearance).toStdString());
        if (!chosen)
            return QStringLiteral("Unknown appearance ") + parser.value(o.appearance);
        WidgetDesign d = gallery.selectedDesign();
        d.options.appearance = *chosen;
        gallery.designBinding().write(d);
    }
    if (parser.isSet(o.name)) {
        WidgetDesign d = gallery.selectedDesign();
        d.name = parser.value(o.name).toStdString();
        gallery.designBinding().write(d);
    }
    if (parser.isSet(o.size)) {
        const auto chosen = PreviewSizes::fromRawValue(parser.value(o.size).toStdString());
        if (!chosen)
            return QStringLiteral("Unknown size ") + parser.value(o.size);
        gallery.setPreviewSize(*chosen);
    }
    return std::nullopt;
}

// Writes a PNG of `shown` at 2× to `file` once the census has answered, the design save
// that follows an edit has run (650 ms) and the layout has settled; the program's exit code.
int takePicture(QApplication& application, QWidget& shown, const QString& file)
{
    QTimer::singleShot(1000, [&] {
        QPixmap picture(shown.size() * 2);
        picture.setDevicePixelRatio(2);
        shown.render(&picture);
        application.exit(picture.save(file) ? 0 : 1);
    });
    return application.exec();
}

} // namespace

// Whether the arguments ask for help, which needs no display.
bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-?")
            return true;
    }
    return false;
}

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the design gallery on its own, or renders it to PNG."));
    parser.addHelpOption();
    const Options o;
    o.addTo(parser);
    if (asksForHelp(argc, argv)) {
        const QCoreApplication core(argc, argv);
        parser.process(core); // prints the help and ends the program
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    parser.process(application);

    if (parser.isSet(o.dark))
        QApplication::setPalette(darkPalette());
    QTemporaryDir world;
    if (!world.isValid())
        return fail(QStringLiteral("No temporary folder."));
    qputenv("XDG_DATA_HOME", world.filePath(QStringLiteral("data")).toUtf8());
    if (parser.isSet(o.connected))
        saveConnectedAgenda();
    AgendaModel model(worldServices(world, parser.value(o.widgets).toInt()));

    QWidget* shown = nullptr;
    std::unique_ptr<AgendaGalleryView> gallery;
    ViewWidget cardView;
    if (parser.isSet(o.card)) {
        showCard(cardView, model);
        shown = &cardView;
    } else {
        gallery = std::make_unique<AgendaGalleryView>(model);
        if (const auto error = prepareGallery(*gallery, model, parser, o))
            return fail(*error);
        gallery->resize(AgendaGalleryView::minimumWidth, AgendaGalleryView::minimumHeight);
        gallery->setWindowTitle(QStringLiteral("Velotide"));
        shown = gallery.get();
    }
    shown->show();
    return parser.isSet(o.png) ? takePicture(application, *shown, parser.value(o.png)) : application.exec();
}
