#include "AddWidgetDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

#include "QtTextMeasurer.h"
#include "WidgetFamilies.h"
#include "WidgetRenderer.h"

namespace {

// Previews are drawn at half size so that every family fits the gallery.
constexpr double previewScale = 0.5;

} // namespace

AddWidgetDialog::AddWidgetDialog(const WidgetPluginLoader& plugins, const WidgetAppearance& appearance, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Add Widget"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(360, 360));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    const viewkit::QtTextMeasurer measurer;
    for (const Widget* widget : plugins.widgets()) {
        for (const auto family : widget->supportedFamilies()) {
            const TimelineContext context{family, WidgetFamilies::size(family), true};
            const WidgetEntry entry = widget->snapshot(ZentileIntent{}, context);
            const auto scene = WidgetRenderer::scene(entry.view, family, appearance, measurer);
            const QImage image = WidgetRenderer::image(scene, previewScale, appearance);
            const QString title = QStringLiteral("%1 — %2").arg(QString::fromStdString(widget->displayName()),
                                                               QString::fromUtf8(WidgetFamilies::displayName(family)));
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), title, list_);
            item->setToolTip(QString::fromStdString(widget->description()));
            choices_.push_back(Choice{widget, family});
        }
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Add Widget"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(820, 640);
}

const Widget* AddWidgetDialog::chosenWidget() const
{
    const int row = list_->currentRow();
    return row >= 0 ? choices_[static_cast<std::size_t>(row)].widget : nullptr;
}

viewkit::WidgetFamily AddWidgetDialog::chosenFamily() const
{
    const int row = list_->currentRow();
    return row >= 0 ? choices_[static_cast<std::size_t>(row)].family : viewkit::WidgetFamily::systemLarge;
}
