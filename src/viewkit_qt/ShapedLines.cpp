#include "ShapedLines.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace viewkit {

ShapedLines& ShapedLines::ofThisThread()
{
    thread_local ShapedLines lines;
    return lines;
}

ShapedLines::~ShapedLines()
{
    // A thread that did not start as a QThread ends its C++ thread's objects before Qt
    // sees it finish, and a process may exit with its application still alive: neither
    // may call on these lines once they are gone.
    QObject::disconnect(finished_);
    if (until_ == Until::applicationEnds) {
        qRemovePostRoutine(&ShapedLines::forget);
    }
}

const TextShaper::Line* ShapedLines::find(const Key& key) const
{
    const auto found = lines_.find(key);
    return found == lines_.end() ? nullptr : &found->second;
}

void ShapedLines::keep(Key key, const TextShaper::Line& line)
{
    if (until_ == Until::threadFinished || (until_ == Until::nothing && !arrangeToForget())) {
        return;
    }
    // A widget shows a few hundred texts at most; a thread that paints for a long time
    // forgets them all now and then rather than grow without end.
    constexpr std::size_t mostLines = 2048;
    if (lines_.size() >= mostLines) {
        lines_.clear();
    }
    lines_.emplace(std::move(key), line);
}

bool ShapedLines::arrangeToForget()
{
    const QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    QThread* const thread = QThread::currentThread();
    if (thread == application->thread()) {
        // Post routines run first thing when the application is destroyed, before Qt's
        // fonts go.
        qAddPostRoutine(&ShapedLines::forget);
        until_ = Until::applicationEnds;
    } else {
        // A thread emits `finished` from itself before Qt drops its font data.
        finished_ = QObject::connect(thread, &QThread::finished, thread, &ShapedLines::forget, Qt::DirectConnection);
        until_ = Until::threadFinishes;
    }
    return true;
}

void ShapedLines::forget()
{
    ShapedLines& lines = ofThisThread();
    lines.lines_.clear();
    QObject::disconnect(lines.finished_);
    // The application's thread may start another application; a finished thread shapes
    // only what its last moments draw, and keeps none of it.
    lines.until_ = lines.until_ == Until::applicationEnds ? Until::nothing : Until::threadFinished;
}

} // namespace viewkit
