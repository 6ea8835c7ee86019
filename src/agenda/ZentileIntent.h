#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AgendaDesignEntity.h"

// The widget's configuration: one optional "Design" choice.
struct ZentileIntent {
    static constexpr std::string_view title = "Widget design";
    static constexpr std::string_view designParameterTitle = "Design";

    std::optional<AgendaDesignEntity> design; // absent until the user chooses

    // The chosen design's id, which the provider resolves; absent when nothing is chosen.
    std::optional<std::string> designID() const { return design ? std::optional(design->id) : std::nullopt; }
};
