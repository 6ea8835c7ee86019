#pragma once

#include <QDialog>

#include "Environment.h"
#include "WidgetAppearance.h"
#include "WidgetPluginLoader.h"

class QListWidget;

// The widget gallery: every family of every widget, each previewed with its provider's
// snapshot, to choose the one to place.
class AddWidgetDialog : public QDialog {
    Q_OBJECT

public:
    AddWidgetDialog(const WidgetPluginLoader& plugins, const WidgetAppearance& appearance, QWidget* parent = nullptr);

    const Widget* chosenWidget() const;
    viewkit::WidgetFamily chosenFamily() const;

private:
    struct Choice {
        const Widget* widget;
        viewkit::WidgetFamily family;
    };

    QListWidget* list_;
    std::vector<Choice> choices_;
};
