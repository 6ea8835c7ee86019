#pragma once

#include "Widget.h"

// A widget extension is a shared library with one C entry point that hands the host its
// widget. The widget lives as long as the library stays loaded.
//
// In the extension:   WIDGETKIT_MAIN(makeMyWidget)   where  const Widget& makeMyWidget();

#define WIDGETKIT_ENTRY_SYMBOL "widgetkit_main"
#define WIDGETKIT_ABI_VERSION 1

extern "C" {
struct WidgetkitPluginEntry {
    int abiVersion;
    const Widget* widget;
};
}

using WidgetkitMainFunction = WidgetkitPluginEntry (*)();

#define WIDGETKIT_MAIN(widgetFunction)                                                                           \
    extern "C" __attribute__((visibility("default"))) WidgetkitPluginEntry widgetkit_main()                     \
    {                                                                                                           \
        return WidgetkitPluginEntry{WIDGETKIT_ABI_VERSION, &widgetFunction()};                                  \
    }
