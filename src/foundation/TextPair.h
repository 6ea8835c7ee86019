#pragma once

#include <string>
#include <string_view>
#include <utility>

// A map key of two texts, and its order, which compares keys and views of keys alike: an
// ordered map with `TextPairLess` is searched with a `TextPairView`, copying no text.
using TextPair = std::pair<std::string, std::string>;
using TextPairView = std::pair<std::string_view, std::string_view>;

struct TextPairLess {
    using is_transparent = void;
    static TextPairView view(const TextPair& key) { return {key.first, key.second}; }
    static TextPairView view(const TextPairView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return view(a) < view(b);
    }
};
