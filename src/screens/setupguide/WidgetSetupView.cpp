/*
 * Builds the widget setup guide: a header, three numbered steps, a status plate with a re-check
 * button, an error line, a note for widgets placed the old way and, unless compact, a
 * troubleshooting block. The model's widget count, legacy count and check error drive refresh,
 * which rewrites the status, the error and the note. The buttons only ask the model or its widget
 * center to act, and results come back through those signals. Each show the application requests
 * asks the model to check the widgets again.
 */
#include "WidgetSetupView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Divider.h"
#include "LinkButton.h"
#include "PushButton.h"
#include "RoundedPlate.h"
#include "ScreenBrand.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "Shape.h"
#include "Stack.h"
#include "SymbolIcon.h"
#include "SymbolLabel.h"
#include "TamselBrand.h"
#include "Text.h"
#include "ViewWidget.h"

using ScreenFonts::with;

namespace {

// A step's number, bold in a circle of the accent at 12 %.
ViewWidget* stepNumber(const QString& number, QWidget* parent)
{
    using namespace viewkit;
    // The number is drawn as bold rounded text over a tinted circle in a fixed 30-point square.
    // The accessible name repeats the number for assistive tools.
    auto* badge = new ViewWidget(parent);
    badge->setView(Text(number.toStdString())
                       .font(Font::system(14, Font::Weight::bold, Font::Design::rounded))
                       .frame(30, 30)
                       .background(Circle().fill(TamselBrand::accent.opacityScaled(0.12))),
                   {30, 30});
    badge->setAccessibleName(number);
    return badge;
}

} // namespace

WidgetSetupView::WidgetSetupView(AgendaModel& model, bool compact, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), compact_(compact), services_(std::move(services))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    column->addWidget(header());
    column->addWidget(setupStep(QStringLiteral("1"), QStringLiteral("Open the widget gallery"),
                                QStringLiteral("Control-click an empty area of your desktop and choose Edit Widgets."),
                                QStringLiteral("cursorarrow.click.2")));
    column->addWidget(
        setupStep(QStringLiteral("2"), QStringLiteral("Find Velotide and choose a size"),
                  QStringLiteral("Search for Velotide, choose a size, and drag a widget onto your desktop. "
                                 "The same widget supports every saved design."),
                  QStringLiteral("plus.rectangle.on.rectangle")));
    column->addWidget(
        setupStep(QStringLiteral("3"), QStringLiteral("Choose its design"),
                  QStringLiteral("Control-click the placed widget, choose Edit Velotide, then select a saved "
                                 "Design. App default follows your default design in this app."),
                  QStringLiteral("slider.horizontal.3")));
    column->addWidget(statusRow());
    error_ = ScreenLabel::secondary(QString(), ScreenFonts::caption(), this);
    column->addWidget(error_);
    legacyNote_ = ScreenLabel::secondary(tr("Replace widgets previously added as Existing Day Widget or Existing Week "
                                            "Widget with Velotide, then choose My Day or My Week in the widget's "
                                            "Design menu. Your saved designs and calendar connection are retained."),
                                         ScreenFonts::caption(), this);
    column->addWidget(legacyNote_);
    // The compact guide leaves out the divider, the troubleshooting text and its three buttons.
    if (!compact_)
        column->addWidget(troubleshooting_ = troubleshootingBlock());
    column->addStretch(1);

    // Each of the three signals changes something refresh shows, so any of them rewrites the whole
    // status.
    for (const auto signal : {&AgendaModel::widgetCountChanged, &AgendaModel::legacyWidgetCountChanged,
                              &AgendaModel::widgetCheckErrorChanged})
        connect(&model_, signal, this, &WidgetSetupView::refresh);
    ScreenBrand::applyAccent(this);
    // refresh comes last because it writes to status_, error_ and legacyNote_, which exist only
    // after the rows above are built.
    refresh();
}

QString WidgetSetupView::statusText(std::optional<int> widgetCount)
{
    // No count yet means the check has not answered, which is different from zero placed widgets.
    if (!widgetCount)
        return tr("Checking your widgets…");
    if (*widgetCount == 0)
        return tr("Ready for your first widget");
    // The second argument adds the plural. A count of 1 gives "1 widget on this Mac", and 3 gives
    // "3 widgets on this Mac".
    return tr("%1 widget%2 on this Mac").arg(*widgetCount).arg(*widgetCount == 1 ? QString() : QStringLiteral("s"));
}

QWidget* WidgetSetupView::header()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(14);
    auto* symbol = new QLabel(row);
    // The 29-point symbol is centered in a fixed 34-point box beside the two text lines.
    symbol->setPixmap(SymbolIcon::pixmap(QStringLiteral("rectangle.on.rectangle"), 29, ScreenBrand::accent()));
    symbol->setFixedSize(34, 34);
    symbol->setAlignment(Qt::AlignCenter);
    line->addWidget(symbol);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(5);
    texts->addWidget(ScreenLabel::title(tr("Put your calendar on the desktop"), ScreenFonts::title2(), row));
    texts->addWidget(ScreenLabel::secondary(tr("macOS adds the widget. Velotide takes care of its design and events."),
                                            ScreenFonts::body(), row));
    line->addLayout(texts, 1);
    return row;
}

QWidget* WidgetSetupView::setupStep(const QString& number, const QString& title, const QString& detail,
                                    const QString& symbol)
{
    auto* step = new QWidget(this);
    auto* line = new QHBoxLayout(step);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(13);
    // AlignTop keeps the badge level with the step's heading when the detail wraps to several
    // lines.
    line->addWidget(stepNumber(number, step), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(5);
    auto* heading = new SymbolLabel(symbol, title, step);
    heading->setFont(ScreenFonts::headline());
    texts->addWidget(heading);
    auto* text = ScreenLabel::secondary(detail, ScreenFonts::callout(), step);
    texts->addWidget(text);
    line->addLayout(texts, 1);
    return step;
}

QWidget* WidgetSetupView::statusRow()
{
    auto* plate = new RoundedPlate(12, 0.5, this);
    auto* line = new QHBoxLayout(plate);
    line->setContentsMargins(14, 14, 14, 14);
    // The label is created empty, and refresh fills in its text, symbol and colour.
    status_ = new SymbolLabel(QString(), QString(), plate);
    status_->setFont(ScreenFonts::callout());
    line->addWidget(status_, 1, Qt::AlignVCenter);
    checkAgain_ = with(new PushButton(tr("Check again"), plate), ScreenFonts::callout());
    // The button only asks for a check. The new count arrives through widgetCountChanged.
    connect(checkAgain_, &QPushButton::clicked, &model_, &AgendaModel::checkWidgets);
    line->addWidget(checkAgain_);
    return plate;
}

QWidget* WidgetSetupView::troubleshootingBlock()
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    column->addWidget(new Divider(Qt::Horizontal, block));
    column->addWidget(with(new QLabel(tr("If the widget is missing or looks stale"), block), ScreenFonts::headline()));
    column->addWidget(ScreenLabel::secondary(tr("Install Velotide in Applications and open it once. Add Velotide in "
                                                "the widget gallery, then choose its saved Design. Use Reload "
                                                "widgets below if macOS is still showing an older view."),
                                             ScreenFonts::callout(), block));
    auto* controls = new QHBoxLayout;
    reload_ = new PushButton(tr("Reload widgets"), block);
    connect(reload_, &QPushButton::clicked, this, [this] {
        // The guide asks the widget host itself, also for a preview model.
        model_.widgetCenter().reloadAllTimelines();
        // Checking right after the reload updates the count and error shown in the status plate.
        model_.checkWidgets();
    });
    gallery_ = new PushButton(tr("Desktop & Dock settings"), block);
    connect(gallery_, &QPushButton::clicked, this, [this] { model_.widgetCenter().showAddWidgetGallery(); });
    guide_ = new LinkButton(tr("Widget guide"), block);
    // The relative "help/" is resolved against the website URL. A base path ending in "/a/" gives
    // "/a/help/", while one ending in "/a" gives "/help/".
    connect(guide_, &QPushButton::clicked, this,
            [this] { services_.openLink(TamselBrand::website().resolved(QUrl(QStringLiteral("help/")))); });
    controls->addWidget(reload_);
    controls->addWidget(gallery_);
    controls->addWidget(guide_);
    controls->addStretch(1);
    column->addLayout(controls);
    return block;
}

void WidgetSetupView::refresh()
{
    const auto count = model_.widgetCount();
    // A count must be present and above zero to be placed. An unknown count shows the same neutral
    // symbol and ink as zero.
    const bool placed = count && *count > 0;
    status_->setText(statusText(count));
    status_->setSymbol(placed ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("rectangle.badge.plus"));
    if (placed)
        status_->setColor(ScreenColors::green(palette()));
    else
        status_->setInk(SymbolLabel::Ink::secondary);
    error_->setText(model_.widgetCheckError());
    // An empty error hides the line, so the layout gives it no space.
    error_->setVisible(!model_.widgetCheckError().isEmpty());
    // The legacy note appears only while at least one legacy widget is counted.
    legacyNote_->setVisible(model_.legacyWidgetCount() > 0);
}

void WidgetSetupView::showEvent(QShowEvent* event)
{
    // Each time the guide is shown it asks again which widgets are placed.
    if (!event->spontaneous())
        model_.checkWidgets();
    QWidget::showEvent(event);
}

void WidgetSetupView::changeEvent(QEvent* event)
{
    // The green of a count follows the palette into the dark and back.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}
