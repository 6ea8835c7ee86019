#pragma once

class QWidget;

// Asks the X11 window manager to keep a widget window on every workspace and out of the
// task bar and pager. Does nothing on other platforms (offscreen, Wayland).
namespace DesktopWindowHints {

void apply(QWidget& window);

} // namespace DesktopWindowHints
