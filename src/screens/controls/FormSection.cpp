/*
 * Builds one section of a grouped form: a header label above a box whose vertical layout holds one
 * row widget per added row. addRow and addWidget each wrap their content in a row widget and pass
 * it to addRowWidget, which pads it, makes it at least 32 points high and appends it. The box
 * paints its rounded background and a hairline above every visible row after the first. The
 * header's colour is recomputed from the section's palette and enabled state whenever either
 * changes.
 */
#include "FormSection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "ScreenColors.h"
#include "ScreenFonts.h"

namespace {

// The rounded box of a section, with a hairline between each two of its rows.
class SectionBox : public QWidget {
public:
    explicit SectionBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colors = palette();
        painter.setPen(QPen(ScreenColors::separator(colors), 1));
        // The box is a faint white film in the dark and a mostly opaque white in the light; an
        // alpha of 13 out of 255 is about 5 %.
        painter.setBrush(ScreenColors::isDark(colors) ? QColor(255, 255, 255, 13) : QColor(255, 255, 255, 200));
        // The half-point inset puts the one-point outline on pixel centres so that it stays sharp.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const auto* column = static_cast<QVBoxLayout*>(layout());
        // Starting at index 1 puts no line above the first row; a hidden row gets no line of its
        // own.
        for (int i = 1; i < column->count(); ++i) {
            const QWidget* row = column->itemAt(i)->widget();
            if (!row || !row->isVisible())
                continue;
            const double y = row->geometry().top() + 0.5;
            painter.drawLine(QPointF(10, y), QPointF(width() - 10, y));
        }
    }
};

} // namespace

FormSection::FormSection(const QString& header, QWidget* parent)
    : QWidget(parent), header_(new QLabel(header, this)), box_(new SectionBox(this)), rows_(new QVBoxLayout(box_))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    header_->setFont(ScreenFonts::system(11, QFont::DemiBold));
    header_->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(header_);
    layout->addWidget(box_);
    rows_->setContentsMargins(0, 2, 0, 2);
    rows_->setSpacing(0);
    tintHeader();
}

QWidget* FormSection::addRow(const QString& label, QWidget* control)
{
    auto* row = new QWidget(box_);
    auto* line = new QHBoxLayout(row);
    auto* text = new QLabel(label, row);
    text->setBuddy(control);
    control->setAccessibleName(label);
    // A control that can grow (a field, a picker) takes the room its label leaves; a
    // switch stays small at the row's end.
    const bool grows = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    // When the control does not grow, the stretch goes to the label instead, which pushes the
    // control to the row's end.
    line->addWidget(text, grows ? 0 : 1);
    line->addWidget(control, grows ? 1 : 0, grows ? Qt::Alignment() : Qt::AlignRight | Qt::AlignVCenter);
    return addRowWidget(row);
}

QWidget* FormSection::addWidget(QWidget* widget)
{
    auto* row = new QWidget(box_);
    auto* line = new QHBoxLayout(row);
    line->addWidget(widget, 1);
    return addRowWidget(row);
}

QWidget* FormSection::addRowWidget(QWidget* row)
{
    row->layout()->setContentsMargins(10, 5, 8, 5);
    row->setMinimumHeight(32);
    rows_->addWidget(row);
    return row;
}

void FormSection::changeEvent(QEvent* event)
{
    // A new palette and a change of the enabled state both alter the header's ink, so either one
    // recomputes it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        tintHeader();
    QWidget::changeEvent(event);
}

void FormSection::tintHeader()
{
    // The header reads in the secondary ink, dimmer still while the section is disabled.
    QPalette colors = header_->palette();
    QColor ink = ScreenColors::secondaryText(palette());
    if (!isEnabled())
        ink.setAlphaF(ink.alphaF() * 0.5f);
    colors.setColor(QPalette::WindowText, ink);
    header_->setPalette(colors);
}
