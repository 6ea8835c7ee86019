#include "Sheet.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ScreenColors.h"
#include "ScreenFit.h"

Sheet::Sheet(QWidget* parent)
    : QDialog(parent), done_(new QPushButton(tr("Done"), this)), scroll_(ScreenFit::scrolling(nullptr))
{
    setWindowModality(Qt::WindowModal);
    // A sheet is a window of its own, which its parent's palette does not reach: it carries
    // the accent its parent's screen was given.
    if (parent)
        ScreenColors::applyAccent(this, ScreenColors::accent(parent->palette()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 12);
    bar->addStretch(1);
    bar->addWidget(done_);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    done_->setDefault(true);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    fit_ = ScreenFit::keep(this, scroll_, ScreenFit::Resizing::free);
}

void Sheet::setContent(QWidget* content)
{
    if (QWidget* old = scroll_->takeWidget())
        old->deleteLater();
    content_ = content;
    if (content_)
        scroll_->setWidget(content_);
    if (content_) {
        // In a dialog every push button takes Return while it has the focus, unless told
        // otherwise: the sheet's buttons leave Return to Done.
        for (QPushButton* button : content_->findChildren<QPushButton*>())
            button->setAutoDefault(false);
    }
    fit_->contentChanged();
}
