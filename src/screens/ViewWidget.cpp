#include "ViewWidget.h"

#include <QEvent>
#include <QStringList>

#include <cmath>

#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"
#include "ScreenColors.h"

namespace {

// Text is measured once per text and font for every drawn view of the screens (and every
// drawing made into a pixmap), which all live on the main thread.
const viewkit::QtTextMeasurer& measurer()
{
    static const viewkit::QtTextMeasurer shared;
    return shared;
}

} // namespace

ViewWidget::ViewWidget(QWidget* parent) : SceneWidget(parent) {}

void ViewWidget::setView(viewkit::View view, viewkit::Size size)
{
    view_ = std::move(view);
    size_ = size;
    setFixedSize(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    relayout();
}

void ViewWidget::setColorScheme(std::optional<viewkit::ColorScheme> scheme)
{
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    relayout();
}

viewkit::ColorScheme ViewWidget::colorScheme() const
{
    return scheme_.value_or(ScreenColors::scheme(palette()));
}

QPixmap ViewWidget::pixmap(const viewkit::View& view, viewkit::Size size, double devicePixelRatio)
{
    return QPixmap::fromImage(
        viewkit::ScenePainter::image(viewkit::render(view, size, measurer()), devicePixelRatio));
}

void ViewWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && !scheme_)
        relayout();
    SceneWidget::changeEvent(event);
}

void ViewWidget::relayout()
{
    viewkit::Environment environment;
    environment.colorScheme = colorScheme();
    setScene(viewkit::render(view_, size_, measurer(), environment));
    // What the drawing says, for screen readers: its labelled elements, in order.
    QStringList labels;
    for (const viewkit::AccessibilityItem& item : scene().accessibility) {
        if (item.kind == viewkit::AccessibilityItem::Kind::element && !item.label.empty())
            labels << QString::fromStdString(item.label);
    }
    setAccessibleDescription(labels.join(QStringLiteral("; ")));
}
