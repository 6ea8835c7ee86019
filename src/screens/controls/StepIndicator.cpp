/*
 * Shows a row of step marks and titles: the constructor builds one mark label and one title label
 * per step, with a stretching Rule between neighbours, and refresh redraws them all from current_.
 * Each mark is an image: a check symbol for done steps, otherwise a numbered circle drawn through
 * the view toolkit. refresh runs on construction, on setCurrent and on each palette change, so the
 * colours follow the palette.
 */
#include "StepIndicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "Shape.h"
#include "Stack.h"
#include "SymbolIcon.h"
#include "Text.h"
#include "ViewWidget.h"

namespace {

// The hairline between two steps, taking the room the row leaves.
class Rule : public QWidget {
public:
    explicit Rule(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // The hairline is one pixel high and stretches, so the rules share whatever width the titles
    // leave.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ScreenColors::quaternaryFill(palette())); }
};

// A step's number in a circle, `points` across: white on a disc of `color`, or in
// `color` inside a ring of it.
QPixmap numberedCircle(int number, bool filled, const QColor& color, double points)
{
    using namespace viewkit;
    const Color ink = ScreenColors::viewColor(color);
    // The ring's stroke is 8% of the diameter and the number 62%; at 15 points that is 1.2 and
    // 9.3.
    const View circle = filled ? Circle().fill(ink) : Circle().strokeBorder(ink, points * 0.08);
    const View view = ZStack({circle,
                              Text(std::to_string(number))
                                  .font(Font::system(points * 0.62, Font::Weight::semibold))
                                  .foregroundStyle(filled ? Style(Color::white()) : Style(ink))});
    return ViewWidget::pixmap(view.frame(points, points), {points, points}, 2);
}

} // namespace

StepIndicator::StepIndicator(const QStringList& titles, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(32, 0, 32, 18);
    row->setSpacing(14);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* item = new QHBoxLayout;
        item->setSpacing(7);
        auto* mark = new QLabel(this);
        mark->setFixedSize(15, 15);
        auto* title = new QLabel(titles[i], this);
        title->setFont(ScreenFonts::callout());
        item->addWidget(mark);
        item->addWidget(title);
        row->addLayout(item);
        marks_.push_back(mark);
        titles_.push_back(title);
        if (i + 1 < titles.size())
            row->addWidget(new Rule(this), 1);
    }
    refresh();
}

void StepIndicator::setCurrent(int step)
{
    if (step == current_)
        return;
    current_ = step;
    refresh();
}

StepIndicator::Mark StepIndicator::mark(int index) const
{
    // Indices below the current step are done, the current one is current, and all later ones are
    // ahead; a current step past the last index marks every step done.
    if (index < current_)
        return Mark::done;
    return index == current_ ? Mark::current : Mark::ahead;
}

QString StepIndicator::symbolName(Mark mark, int index)
{
    if (mark == Mark::done)
        return QStringLiteral("checkmark.circle.fill");
    // E.g. index 2 shown as current gives "3.circle.fill"; shown as ahead, "3.circle".
    return QString::number(index + 1)
        + (mark == Mark::current ? QStringLiteral(".circle.fill") : QStringLiteral(".circle"));
}

void StepIndicator::changeEvent(QEvent* event)
{
    // A palette change, such as a new accent, recolours the marks and titles, which took their
    // colours from the old palette.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

void StepIndicator::refresh()
{
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        const int index = static_cast<int>(i);
        const Mark shown = mark(index);
        // The accent, as links have it: a lighter tint of it in the dark.
        const QColor ink
            = shown == Mark::ahead ? ScreenColors::secondaryText(palette()) : palette().color(QPalette::Link);
        // Only done steps use the symbol; the current and later steps draw their numbered circle
        // here, filled only when current.
        marks_[i]->setPixmap(shown == Mark::done ? SymbolIcon::pixmap(symbolName(shown, index), 15, ink)
                                                 : numberedCircle(index + 1, shown == Mark::current, ink, 15));
        QFont font = ScreenFonts::callout();
        font.setWeight(shown == Mark::current ? QFont::DemiBold : QFont::Normal);
        titles_[i]->setFont(font);
        QPalette colors = titles_[i]->palette();
        colors.setColor(QPalette::WindowText, ink);
        titles_[i]->setPalette(colors);
        marks_[i]->setAccessibleName(titles_[i]->text());
    }
    // The description is set only when current_ names an existing step; out of range it keeps its
    // previous text.
    if (!titles_.empty() && current_ >= 0 && current_ < static_cast<int>(titles_.size()))
        setAccessibleDescription(tr("Step %1 of %2: %3")
                                     .arg(current_ + 1)
                                     .arg(titles_.size())
                                     .arg(titles_[static_cast<std::size_t>(current_)]->text()));
}
