#pragma once

#include <QString>

// Where the widget host answers on the session bus.
//
// Interface app.velotide.WidgetCenter at /app/velotide/WidgetCenter:
//   ReloadAllTimelines()               asks every placed widget's provider for a new timeline
//   ReloadTimelines(s kind)            the same for the widgets of one kind
//   CurrentConfigurations() -> a(ss)   the placed widgets: kind and family
//   DescribeWidgets() -> s             JSON: each placed widget with its shown entry and scene
//   PlaceWidget(s kind, s family, s design) -> s
//                                      places a widget where it covers no other; its id. The
//                                      family by its stored or short name, the design by id
//                                      (empty: none chosen). Unknown ones: InvalidArgs
//   PlaceWidgetAt(s kind, s family, s design, i x, i y) -> s    the same at x, y
//   ShowAddWidgetGallery()             opens (or raises) the host's Add Widget gallery
namespace WidgetCenterBus {

inline const QString service = QStringLiteral("app.velotide.WidgetCenter");
inline const QString path = QStringLiteral("/app/velotide/WidgetCenter");
inline const QString interface = QStringLiteral("app.velotide.WidgetCenter");

// Registers the marshalling of WidgetInfo; call once before using the bus.
void registerTypes();

} // namespace WidgetCenterBus
