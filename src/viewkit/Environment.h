#pragma once

#include "Font.h"
#include "Style.h"

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace viewkit {

enum class ColorScheme { light, dark };

// How the desktop shows a widget: in its own colours, tinted with an accent colour, or
// blended into the desktop behind it.
enum class WidgetRenderingMode { fullColor, accented, vibrant };

enum class WidgetFamily { systemSmall, systemMedium, systemLarge, systemExtraLarge, systemExtraLargePortrait };

// How text is cased before it is measured and drawn.
enum class TextCase { asWritten, uppercase };

// A key of a custom environment value: a type naming the value's type and giving the
// value read where no enclosing view has set one. For example
//     struct WidgetOptionsKey { using Value = WidgetOptions; static Value defaultValue(); };
template <class K>
concept EnvironmentKey = requires {
    typename K::Value;
    { K::defaultValue() } -> std::convertible_to<typename K::Value>;
};

// The values a view inherits from the views around it. The built-in ones are plain
// fields; custom ones are stored by key type. A view changes them for its subtree with
// View::environment(...), and reads them in a body that takes an Environment.
class Environment {
public:
    ColorScheme colorScheme = ColorScheme::light;
    WidgetRenderingMode widgetRenderingMode = WidgetRenderingMode::fullColor;
    WidgetFamily widgetFamily = WidgetFamily::systemMedium;
    Font font = Font::body();
    Style foregroundStyle = Style::primary();
    std::optional<int> lineLimit;
    double tracking = 0;
    TextCase textCase = TextCase::asWritten;
    // The product of the opacities of the enclosing views.
    double opacity = 1;

    // The custom value of key K, or K's default when no enclosing view has set one.
    template <EnvironmentKey K>
    typename K::Value value() const
    {
        if (custom_) {
            const auto found = custom_->find(std::type_index(typeid(K)));
            if (found != custom_->end()) {
                return std::any_cast<const typename K::Value&>(found->second);
            }
        }
        return K::defaultValue();
    }

    template <EnvironmentKey K>
    void setValue(typename K::Value value)
    {
        auto copy = custom_ ? std::make_shared<CustomValues>(*custom_) : std::make_shared<CustomValues>();
        (*copy)[std::type_index(typeid(K))] = std::move(value);
        custom_ = std::move(copy);
    }

private:
    using CustomValues = std::map<std::type_index, std::any>;
    // Shared between environments until one of them sets a custom value.
    std::shared_ptr<const CustomValues> custom_;
};

} // namespace viewkit
