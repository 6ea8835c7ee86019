// The extension's entry point: the host loads this library and asks it for its widget.
#include "VelotideWidget.h"
#include "WidgetPlugin.h"

WIDGETKIT_MAIN(VelotideWidget::body)
