#pragma once

#include "View.h"

#include <cassert>
#include <set>
#include <type_traits>
#include <vector>

namespace viewkit {

// Several views that count as separate children of the stack they are in. Outside a
// stack they are laid over each other, centred.
View Group(std::vector<View> children);

// An absent view.
inline View EmptyView()
{
    return View();
}

// `view` when `condition` holds, else an absent view (no space, no spacing).
inline View when(bool condition, const View& view)
{
    return condition ? view : View();
}

// One view per element of `items`, identified by key(element); keys must be unique
// within the list. Like a group, the views are separate children of an enclosing stack.
template <class Items, class Key, class Content>
View ForEach(const Items& items, [[maybe_unused]] Key key, Content content)
{
    std::vector<View> views;
#ifndef NDEBUG
    std::set<std::invoke_result_t<Key, decltype(*std::begin(items))>> keys;
#endif
    for (const auto& item : items) {
#ifndef NDEBUG
        const bool unique = keys.insert(key(item)).second;
        assert(unique && "ForEach keys must be unique");
#endif
        views.push_back(content(item));
    }
    return Group(std::move(views));
}

} // namespace viewkit
