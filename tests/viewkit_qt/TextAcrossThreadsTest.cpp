// Text measured and painted by more than one thread: Qt keeps its font engines and FreeType
// data per thread and drops a thread's when the thread ends, as the threads of Qt's pool do
// after half a minute idle. Whatever thread measured or shaped a text first, any other
// thread paints it, also after the first thread has ended, and nothing of it outlives Qt.
#include "GuiTest.h"
#include "QtTextMeasurer.h"
#include "ScenePainter.h"
#include "TextShaper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace viewkit;

namespace {

// The threads of Qt's pools, found by the name Qt gives them.
int pooledThreads()
{
    int count = 0;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + '/' + task + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") {
            ++count;
        }
    }
    return count;
}

class TextAcrossThreads : public GuiTest {
protected:
    // Threads of the global pool end 20 ms after their last job instead of after 30 s.
    void SetUp() override
    {
        expiry_ = pool().expiryTimeout();
        pool().setExpiryTimeout(20);
    }
    void TearDown() override { pool().setExpiryTimeout(expiry_); }

    static QThreadPool& pool() { return *QThreadPool::globalInstance(); }

    // Waits until every thread of the pool has ended, as idle threads do.
    static bool poolThreadsEnded()
    {
        const QDeadlineTimer deadline(10000);
        while (pooledThreads() > 0 && !deadline.hasExpired()) {
            QThread::msleep(5);
        }
        return pooledThreads() == 0;
    }

    // Runs `job` in a thread of the pool and waits for it.
    template <class Job>
    static void inPool(Job job)
    {
        QSemaphore done;
        pool().start([&] {
            job();
            done.release();
        });
        done.acquire();
    }

private:
    int expiry_ = 0;
};

// `texts` one under the other in `font`, each as wide as the measurer measures it.
Scene lines(const std::vector<std::string>& texts, const Font& font)
{
    const QtTextMeasurer measurer;
    Scene scene;
    for (const std::string& text : texts) {
        const Rect frame{0, scene.size.height, measurer.width(text, font, 0), measurer.lineHeight(font)};
        scene.items.emplace_back(TextRun{text, font, Color::black(), 0, frame});
        scene.size = {std::max(scene.size.width, std::ceil(frame.width)), frame.y + frame.height};
    }
    return scene;
}

QImage paintedOnThisThread(const Scene& scene)
{
    QImage image(static_cast<int>(scene.size.width), static_cast<int>(scene.size.height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    ScenePainter::paint(painter, scene);
    return image;
}

// Previews drawn at half size (in bands, by the pool's threads), then the same texts drawn
// on the main thread once those threads have ended, as a widget on screen draws them.
TEST_F(TextAcrossThreads, textShapedByPoolThreadsThatHaveEndedPaintsOnTheMainThread)
{
    const Scene scene = lines({"Quarterly planning offsite", "Dentist appointment", "Ship the 4.2 release", "FRIDAY · 11:30–12:15"},
                              Font::system(15, Font::Weight::semibold));
    ASSERT_FALSE(ScenePainter::image(scene, 0.5, Color::white()).isNull());
    ASSERT_TRUE(poolThreadsEnded());

    const QImage image = paintedOnThisThread(scene);
    EXPECT_EQ(image, ScenePainter::image(scene, 1, Color::white()));
}

// A measurer first used by a pool thread that has ended measures on the main thread, new
// texts as well as those it has seen.
TEST_F(TextAcrossThreads, measurerFirstUsedByAnEndedPoolThreadMeasuresOnTheMainThread)
{
    const QtTextMeasurer measurer;
    const Font font = Font::system(13, Font::Weight::medium);
    double inPoolThread = 0;
    inPool([&] { inPoolThread = measurer.width("Standup", font, 0); });
    ASSERT_TRUE(poolThreadsEnded());

    EXPECT_EQ(measurer.width("Standup", font, 0), inPoolThread);
    EXPECT_EQ(measurer.width("Team lunch", font, 0), QtTextMeasurer().width("Team lunch", font, 0));
    EXPECT_GT(measurer.lineHeight(font), 13);
}

// A thread lets the text it has kept go when it finishes, while Qt's fonts of the
// thread still exist.
TEST_F(TextAcrossThreads, threadLetsItsTextGoWhenItFinishes)
{
    std::size_t whileRunning = 0;
    std::size_t whenFinished = 1;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        TextShaper::shaped("Kept while the thread runs", Font::system(12), 0);
        whileRunning = TextShaper::linesKept();
        // Called after the shaper's own handler, in this thread.
        QObject::connect(QThread::currentThread(), &QThread::finished, [&] { whenFinished = TextShaper::linesKept(); });
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(10000)));
    EXPECT_EQ(whileRunning, 1U);
    EXPECT_EQ(whenFinished, 0U);
}

// A GUI application that ends takes the text its thread has kept with it; the next one
// starts afresh.
TEST(TextShaperLifetime, mainThreadKeepsNoTextBeyondTheApplication)
{
    for (int application = 0; application < 2; ++application) {
        int argc = 1;
        char name[] = "text_lifetime";
        char* argv[] = {name, nullptr};
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        TextShaper::shaped("Kept while the application runs", Font::system(12), 0);
        EXPECT_GT(TextShaper::linesKept(), 0U);
        app.reset();
        EXPECT_EQ(TextShaper::linesKept(), 0U);
    }
}

} // namespace
