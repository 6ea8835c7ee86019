#pragma once

#include "SceneMemo.h"
#include "View.h"

#include <memory>
#include <string>

namespace viewkit {

// `content`, drawn from `memo` where the memo remembers it under `key` in the same
// circumstances (see SceneMemo), else laid out and drawn, and then remembered. It takes
// the space `content` takes. Without a memo it is `content` itself.
View memoized(const View& content, std::shared_ptr<SceneMemo> memo, std::string key);

} // namespace viewkit
