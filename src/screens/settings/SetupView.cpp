/*
 * Lays out the fixed-size settings screen. A 425-point scrolling left column holds the header, the
 * connection section, a divider and the widgets section, and the preview column takes the
 * remaining 335 points. All three sections share the one model, and the services go to the
 * connection section and the preview column. Its only behaviour of its own is asking the model for
 * calendar choices when the application shows it.
 */
#include "SetupView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Divider.h"
#include "ScreenBrand.h"
#include "ScreenFonts.h"
#include "SetupConnectionSection.h"
#include "SetupPreviewColumn.h"
#include "SetupWidgetsSection.h"
#include "SymbolLabel.h"

using ScreenFonts::with;

SetupView::SetupView(AgendaModel& model, ScreenServices services, QWidget* parent) : QWidget(parent), model_(model)
{
    setFixedSize(760, 660);
    ScreenBrand::applyAccent(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    left_ = new QScrollArea(this);
    left_->setFixedWidth(425);
    left_->setFrameShape(QFrame::NoFrame);
    // Resizable contents with the horizontal bar off make the page follow the column's width, so
    // only vertical scrolling remains.
    left_->setWidgetResizable(true);
    left_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(left_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(20);
    column->addWidget(header(page));
    column->addWidget(connection_ = new SetupConnectionSection(model_, services, page));
    column->addWidget(new Divider(Qt::Horizontal, page));
    column->addWidget(widgets_ = new SetupWidgetsSection(model_, page));
    // The stretch keeps the sections at the top when the page is taller than their content.
    column->addStretch(1);
    left_->setWidget(page);
    row->addWidget(left_);
    row->addWidget(preview_ = new SetupPreviewColumn(model_, services, this), 1);
}

QWidget* SetupView::header(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = new SymbolLabel(QStringLiteral("calendar"), tr("Velotide"), box);
    title->setFont(ScreenFonts::system(27, QFont::DemiBold));
    column->addWidget(title);
    auto* subtitle = with(new QLabel(tr("Your Google Calendar,\nright on your desktop."), box),
                          ScreenFonts::system(19, QFont::Medium));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(subtitle);
    return box;
}

void SetupView::showEvent(QShowEvent* event)
{
    // The calendar choices load each time the settings are shown (once, while none are).
    if (!event->spontaneous())
        model_.loadCalendarChoices();
    QWidget::showEvent(event);
}
