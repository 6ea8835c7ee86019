/*
 * Shows the gallery's designs as custom-painted rows in a list widget whose own selection is
 * switched off. setDesigns writes each row's id, name, subtitle, symbol and accessible text into
 * item roles and records the chosen id. The row delegate reads those roles to draw, and it paints
 * the blue plate on the row whose id equals the recorded id. Clicks, moves of the current row and
 * the Delete or Backspace key become designChosen and deleteRequested signals, while the showing_
 * flag keeps moves made by setDesigns itself silent.
 */
#include "DesignList.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ScreenBrand.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenText.h"
#include "SymbolIcon.h"

namespace {

// Row metrics in points, shared by sizeHint and paintLabel so the measured row and the painted row
// agree.
constexpr int padding = 11;
constexpr int symbolWidth = 17;
constexpr int gap = 9;

// A design row: the symbol in a 17-point column, the name (12 points, medium) over the
// subtitle (10 points, secondary), 11 points of padding on every side.
class DesignRowDelegate : public QStyledItemDelegate {
public:
    explicit DesignRowDelegate(DesignList& list) : QStyledItemDelegate(&list), list_(list) {}

    // Height is the two text lines, 3 points between them, and the padding above and below. With,
    // say, a 15-point name line and a 13-point caption line, that is 15 + 3 + 13 + 22 = 53. Width
    // follows the view.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const int lines = QFontMetrics(nameFont()).height() + 3 + QFontMetrics(ScreenFonts::caption()).height();
        return {option.rect.width(), lines + 2 * padding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette& colors = option.palette;
        // Inset by half a point so the plate stays within the row's rectangle.
        const QRectF plate = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        // The plate follows the id recorded by setDesigns, not Qt's selection, which is off. A
        // selected row gets the blue plate even under the pointer.
        const bool selected = index.data(DesignList::idRole).toString() == list_.selectedID();
        if (selected) {
            QColor fill = ScreenColors::blue(colors);
            fill.setAlphaF(ScreenColors::isDark(colors) ? 0.2f : 0.1f);
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawRoundedRect(plate, 8, 8);
        } else if (option.state & QStyle::State_MouseOver) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(ScreenColors::quaternaryFill(colors, 0.5));
            painter->drawRoundedRect(plate, 8, 8);
        }
        // The ring shows only while the list itself has focus. It is inset by half the pen width
        // so the stroke stays inside the plate.
        if ((option.state & QStyle::State_HasFocus) && list_.hasFocus()) {
            QColor ring = ScreenBrand::accent();
            ring.setAlphaF(0.6f);
            painter->setPen(QPen(ring, 1.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(plate.adjusted(0.75, 0.75, -0.75, -0.75), 7.5, 7.5);
        }
        paintLabel(painter, option, index);
        painter->restore();
    }

private:
    static QFont nameFont() { return ScreenFonts::system(12, QFont::Medium); }

    void paintLabel(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const QPalette& colors = option.palette;
        const QRect inner = option.rect.adjusted(padding, padding, -padding, -padding);
        const QFontMetrics nameMetrics(nameFont());
        const QFontMetrics subtitleMetrics(ScreenFonts::caption());
        const int textHeight = nameMetrics.height() + 3 + subtitleMetrics.height();
        const int top = inner.top() + (inner.height() - textHeight) / 2;
        // Rendered at no less than twice the point size. It is centred in its 17-point column, (17
        // − 14) / 2 = 1.5 points from the left, and 7 points above the row's middle.
        const QPixmap symbol =
            SymbolIcon::pixmap(index.data(DesignList::symbolRole).toString(), 14, ScreenBrand::accent(), false,
                               std::max(2.0, painter->device()->devicePixelRatioF()));
        painter->drawPixmap(QPointF(inner.left() + (symbolWidth - 14) / 2.0, inner.center().y() - 7.0), symbol);
        const int textLeft = inner.left() + symbolWidth + gap;
        const int textWidth = inner.right() - textLeft;
        painter->setFont(nameFont());
        painter->setPen(ScreenColors::primaryText(colors));
        // Name and subtitle are each cut with "…" to the width between the symbol column and the
        // right padding.
        const QString name = nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth);
        painter->drawText(QRect(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
        painter->setFont(ScreenFonts::caption());
        painter->setPen(ScreenColors::secondaryText(colors));
        painter->drawText(QRect(textLeft, top + nameMetrics.height() + 3, textWidth, subtitleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          subtitleMetrics.elidedText(index.data(DesignList::subtitleRole).toString(), Qt::ElideRight,
                                                     textWidth));
    }

    const DesignList& list_;
};

} // namespace

DesignList::DesignList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new DesignRowDelegate(*this));
    setFrameShape(QFrame::NoFrame);
    setSpacing(3);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover); // a row under the pointer shows a faint plate
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setAccessibleName(tr("Widget designs"));
    // A click chooses even the row that is already current, which currentItemChanged would not
    // report.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit designChosen(item->data(idRole).toString()); });
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        // showing_ keeps setDesigns' own setCurrentItem from reporting a choice the user did not
        // make.
        if (!showing_ && current)
            emit designChosen(current->data(idRole).toString());
    });
}

QString DesignList::symbol(AgendaStyle style)
{
    switch (style) {
    case AgendaStyle::upNext:
        return QStringLiteral("clock");
    case AgendaStyle::dayList:
        return QStringLiteral("list.bullet");
    case AgendaStyle::dayTimeline:
        return QStringLiteral("calendar.day.timeline.left");
    case AgendaStyle::weekTimeline:
        return QStringLiteral("calendar");
    case AgendaStyle::weekAgenda:
        return QStringLiteral("rectangle.split.3x1");
    case AgendaStyle::weekOverview:
        return QStringLiteral("chart.bar.xaxis");
    }
    // Reached only for a value outside the enum's listed cases.
    return QStringLiteral("clock");
}

void DesignList::setDesigns(const std::vector<WidgetDesign>& designs, const std::string& defaultID,
                      const std::string& selectedID)
{
    // Set before any rows change, because the row changes below can move the current item and
    // currentItemChanged must then stay silent.
    showing_ = true;
    selected_ = QString::fromStdString(selectedID);
    // Rows are kept (and so the keyboard position) while the list keeps its length.
    while (count() > static_cast<int>(designs.size()))
        delete takeItem(count() - 1);
    while (count() < static_cast<int>(designs.size()))
        addItem(new QListWidgetItem);
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const WidgetDesign& design = designs[i];
        // The default design's subtitle marks it as the default instead of naming its layout.
        const QString subtitle = design.id == defaultID ? tr("App default") : qText(displayTitle(design.style));
        QListWidgetItem* row = item(static_cast<int>(i));
        row->setData(idRole, QString::fromStdString(design.id));
        row->setData(Qt::DisplayRole, qText(design.name));
        row->setData(subtitleRole, subtitle);
        row->setData(symbolRole, symbol(design.style));
        row->setData(Qt::AccessibleTextRole, qText(design.name) + QStringLiteral(", ") + subtitle);
    }
    // When no row carries the selected id, the current row stays where it was. NoUpdate moves only
    // the current item and leaves the selection alone.
    if (QListWidgetItem* chosen = row(selected_))
        setCurrentItem(chosen, QItemSelectionModel::NoUpdate);
    // Repaints every row, since the plate's position depends on selected_, which the items' data
    // does not hold.
    viewport()->update();
    showing_ = false;
}

QListWidgetItem* DesignList::row(const QString& id) const
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(idRole).toString() == id)
            return item(i);
    }
    return nullptr;
}

void DesignList::keyPressEvent(QKeyEvent* event)
{
    // Delete and Backspace are consumed here and never reach the list's own key handling.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        emit deleteRequested();
        return;
    }
    QListWidget::keyPressEvent(event);
}
