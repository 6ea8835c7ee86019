#include "Sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ScreenColors.h"

Sheet::Sheet(QWidget* parent) : QDialog(parent), done_(new QPushButton(tr("Done"), this))
{
    setWindowModality(Qt::WindowModal);
    ScreenColors::applyAccent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 12);
    bar->addStretch(1);
    bar->addWidget(done_);
    layout->addLayout(bar);
    done_->setDefault(true);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
}

void Sheet::setContent(QWidget* content)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (content_) {
        layout->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    if (content_) {
        content_->setParent(this);
        layout->addWidget(content_, 1);
        // In a dialog every push button takes Return while it has the focus, unless told
        // otherwise: the sheet's buttons leave Return to Done.
        for (QPushButton* button : content_->findChildren<QPushButton*>())
            button->setAutoDefault(false);
    }
}
