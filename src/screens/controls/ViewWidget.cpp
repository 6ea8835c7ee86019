#include "ViewWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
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

QRectF qRect(const viewkit::Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Whether `inner` lies in `outer`: its centre does (clipping may cut its edges).
bool inside(const viewkit::Rect& inner, const viewkit::Rect& outer)
{
    return qRect(outer).contains(qRect(inner).center());
}

} // namespace

ViewWidget::ViewWidget(QWidget* parent) : SceneWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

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

void ViewWidget::openLinksWith(std::function<void(const QUrl& url)> open)
{
    disconnect(opener_);
    opener_ = connect(this, &SceneWidget::linkActivated, this,
                      [open = std::move(open)](const QString& url) { open(QUrl(url)); });
}

viewkit::ColorScheme ViewWidget::colorScheme() const
{
    return scheme_.value_or(ScreenColors::scheme(palette()));
}

std::optional<std::size_t> ViewWidget::focusedLink() const
{
    if (!hasFocus() || current_ >= links_.size())
        return std::nullopt;
    return current_;
}

QString ViewWidget::linkName(const viewkit::LinkRegion& link) const
{
    QStringList labels;
    for (const viewkit::AccessibilityItem& item : scene().accessibility) {
        const bool labelled = item.kind == viewkit::AccessibilityItem::Kind::element && !item.label.empty();
        if (labelled && inside(item.frame, link.frame))
            labels << QString::fromStdString(item.label);
    }
    if (!labels.isEmpty())
        return labels.join(QStringLiteral(", "));
    QStringList texts;
    for (const viewkit::SceneItem& item : scene().items) {
        const auto* run = std::get_if<viewkit::TextRun>(&item);
        if (run && inside(run->frame, link.frame))
            texts << QString::fromStdString(run->text);
    }
    return texts.join(QLatin1Char(' '));
}

QPixmap ViewWidget::pixmap(const viewkit::View& view, viewkit::Size size, double devicePixelRatio,
                           const viewkit::TextMeasurer* textMeasurer)
{
    return QPixmap::fromImage(viewkit::ScenePainter::image(
        viewkit::render(view, size, textMeasurer ? *textMeasurer : measurer()), devicePixelRatio));
}

void ViewWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && !scheme_)
        relayout();
    SceneWidget::changeEvent(event);
}

void ViewWidget::paintEvent(QPaintEvent* event)
{
    SceneWidget::paintEvent(event);
    const auto focused = focusedLink();
    if (!focused)
        return;
    // The focus ring round the link the keyboard is on, kept inside the widget.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QRectF ring = qRect(links_[*focused].frame).adjusted(-4, -3, 4, 3).intersected(area);
    painter.drawRoundedRect(ring, 5, 5);
}

bool ViewWidget::opensFocusedLink(const QKeyEvent& event) const
{
    const int key = event.key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    return focusedLink() && opens && !(event.modifiers() & ~Qt::KeypadModifier);
}

bool ViewWidget::event(QEvent* event)
{
    // A shortcut of the window for the same key (Return for "Continue" or a default
    // button) would take the key press first: the focused link keeps it.
    if (event->type() == QEvent::ShortcutOverride && opensFocusedLink(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return SceneWidget::event(event);
}

void ViewWidget::keyPressEvent(QKeyEvent* event)
{
    if (opensFocusedLink(*event)) {
        event->accept();
        emit linkActivated(QString::fromStdString(links_[*focusedLink()].url));
        return;
    }
    SceneWidget::keyPressEvent(event);
}

void ViewWidget::focusInEvent(QFocusEvent* event)
{
    // Tab comes in at the first link, Shift+Tab at the last; any other way back keeps the link it left.
    if (event->reason() == Qt::TabFocusReason)
        current_ = 0;
    else if (event->reason() == Qt::BacktabFocusReason && !links_.empty())
        current_ = links_.size() - 1;
    SceneWidget::focusInEvent(event);
    if (current_ < links_.size())
        focusLink(current_);
}

void ViewWidget::focusOutEvent(QFocusEvent* event)
{
    SceneWidget::focusOutEvent(event);
    update();
    describe();
}

bool ViewWidget::focusNextPrevChild(bool next)
{
    if (hasFocus() && current_ < links_.size()) {
        if (next && current_ + 1 < links_.size()) {
            focusLink(current_ + 1);
            return true;
        }
        if (!next && current_ > 0) {
            focusLink(current_ - 1);
            return true;
        }
    }
    return SceneWidget::focusNextPrevChild(next);
}

void ViewWidget::focusLink(std::size_t index)
{
    current_ = index;
    update();
    describe();
    // A link of a drawing larger than the scroll view showing it is scrolled into view.
    const QRect frame = qRect(links_[index].frame).toAlignedRect();
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(ancestor);
        if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(this))
            continue;
        const QPoint centre = mapTo(scroll->widget(), frame.center());
        scroll->ensureVisible(centre.x(), centre.y(), frame.width() / 2 + 8, frame.height() / 2 + 8);
    }
}

void ViewWidget::relayout()
{
    viewkit::Environment environment;
    environment.colorScheme = colorScheme();
    setScene(viewkit::render(view_, size_, measurer(), environment));
    links_.clear();
    for (const viewkit::LinkRegion& link : scene().links) {
        if (link.frame.width > 0 && link.frame.height > 0)
            links_.push_back(link);
    }
    if (current_ >= links_.size())
        current_ = 0;
    setFocusPolicy(links_.empty() ? Qt::NoFocus : Qt::TabFocus);
    describe();
}

void ViewWidget::describe()
{
    // What the drawing says, for screen readers: the link the keyboard is on, then its
    // labelled elements, in order.
    QStringList labels;
    if (const auto focused = focusedLink())
        labels << tr("Link: %1").arg(linkName(links_[*focused]));
    for (const viewkit::AccessibilityItem& item : scene().accessibility) {
        if (item.kind == viewkit::AccessibilityItem::Kind::element && !item.label.empty())
            labels << QString::fromStdString(item.label);
    }
    setAccessibleDescription(labels.join(QStringLiteral("; ")));
}
