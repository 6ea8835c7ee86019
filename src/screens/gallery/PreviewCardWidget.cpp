#include "PreviewCardWidget.h"

#include <QPainter>

#include <cmath>

#include "AppearanceScheme.h"
#include "PreviewCard.h"

namespace {

constexpr int blur = 18;
constexpr int drop = 8;
// The widget's margins around the card: room for the shadow, whose faint outer end below
// the card is cut at 16 points, the space the caption keeps from the card.
constexpr int sideMargin = blur;
constexpr int topMargin = blur - drop;
constexpr int bottomMargin = 16;

// The card's rounded shape filled black at 7 % and blurred by `blur` points: drawn small
// and scaled up smoothly, which spreads its edge over about the blur's length.
QImage blurredShape(QSize card)
{
    const int margin = blur;
    const double factor = 1.0 / 6;
    QImage small(static_cast<int>(std::ceil((card.width() + 2 * margin) * factor)),
                 static_cast<int>(std::ceil((card.height() + 2 * margin) * factor)), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(factor, factor);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 18));
        painter.drawRoundedRect(QRectF(margin, margin, card.width(), card.height()), PreviewCard::cornerRadius,
                                PreviewCard::cornerRadius);
    }
    return small.scaled(card.width() + 2 * margin, card.height() + 2 * margin, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

PreviewCardWidget::PreviewCardWidget(QWidget* parent) : QWidget(parent), card_(new ViewWidget(this))
{
    card_->move(sideMargin, topMargin);
    card_->setAccessibleName(tr("Widget preview"));
}

void PreviewCardWidget::showDesign(const WidgetDesign& design, const SharedSnapshot& snapshot, Moment date, bool sample,
                             AgendaPreviewSize size)
{
    const Shown next{design.style, design.options, &*snapshot, date, sample, size};
    if (shown_ == next)
        return;
    shown_ = next;
    const viewkit::Size cardSize = PreviewSizes::cardSize(size);
    const QSize before = card_->size();
    card_->setColorScheme(appearanceScheme(design.options.appearance));
    card_->setView(PreviewCard{design.style, snapshot, date, sample, design.options, cardSize}, cardSize);
    if (card_->size() != before) {
        setFixedSize(card_->width() + 2 * sideMargin, card_->height() + topMargin + bottomMargin);
        shadow_ = QImage();
    }
}

const QImage& PreviewCardWidget::shadow()
{
    if (shadow_.isNull())
        shadow_ = blurredShape(card_->size());
    return shadow_;
}

void PreviewCardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shadow());
}
