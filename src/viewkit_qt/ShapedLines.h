#pragma once

#include "TextShaper.h"

#include <QMetaObject>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

namespace viewkit {

// The lines one thread has shaped, kept for that thread alone. Qt keeps font engines and
// FreeType faces per thread and drops a thread's own when the thread finishes (as the
// threads of Qt's pool do after half a minute idle); a glyph run's raw font holds the
// engine of the thread that shaped it. So a run may be drawn only in the thread that
// shaped it, and must be let go while that thread's font data still exist: each thread
// keeps its own lines and lets them go when it finishes, the application's own thread
// when the application ends. A thread with neither to wait for keeps none.
class ShapedLines {
public:
    // Text, size, weight, design, monospaced digits and tracking.
    using Key = std::tuple<std::string, double, int, int, bool, double>;

    static ShapedLines& ofThisThread();

    ~ShapedLines();
    ShapedLines(const ShapedLines&) = delete;
    ShapedLines& operator=(const ShapedLines&) = delete;

    const TextShaper::Line* find(const Key& key) const;
    void keep(Key key, const TextShaper::Line& line);
    std::size_t size() const { return lines_.size(); }

private:
    // What lets the lines go.
    enum class Until { nothing, threadFinishes, applicationEnds, threadFinished };

    ShapedLines() = default;
    bool arrangeToForget();
    // Lets the lines of the calling thread go.
    static void forget();

    std::map<Key, TextShaper::Line> lines_;
    Until until_ = Until::nothing;
    QMetaObject::Connection finished_;
};

} // namespace viewkit
