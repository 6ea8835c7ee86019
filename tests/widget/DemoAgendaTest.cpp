// The demonstration agenda that scripts/run.sh writes before it starts the host.
#include <gtest/gtest.h>

#include <QProcess>

#include "AgendaCache.h"
#include "AtomicFile.h"
#include "TestSupport.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the program with `arguments`; it inherits the test's environment.
ProgramRun runDemoAgenda(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELOTIDE_DEMO_AGENDA_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(20000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError())};
}

bool isEmptyFolder(const std::filesystem::path& folder)
{
    return std::filesystem::is_empty(folder);
}

TEST(DemoAgenda, WritesTheSampleWeekOnlyWhenThereIsNoAgenda)
{
    testing_support::TempDataHome home;
    const auto location = *AgendaCache::location();
    const QString dataHome = QString::fromStdString(home.path().string());
    const ProgramRun first = runDemoAgenda({dataHome});
    EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_EQ(first.output.toStdString(), location.string());
    ASSERT_TRUE(AgendaCache::read().connected) << "the sample week";

    auto edited = AgendaCache::read();
    edited.events.resize(1);
    edited.events[0].title = "Edited by hand";
    AgendaCache::save(edited);
    const auto before = AtomicFile::read(location);
    EXPECT_EQ(runDemoAgenda({dataHome}).output.toStdString(), location.string());
    EXPECT_EQ(AtomicFile::read(location), before) << "the hand-edited agenda was replaced";
}

// The program writes only into the folder it is given: asked for help, or given no folder,
// it writes nothing, not even into the data home of its environment.
TEST(DemoAgenda, WritesOnlyWhereItIsTold)
{
    testing_support::TempDataHome environmentsHome;
    const testing_support::TempDir given;
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = runDemoAgenda({QString::fromLatin1(help)});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.output.contains(QStringLiteral("Usage: velotide-demo-agenda DATA_HOME"))) << run.output.toStdString();
    }
    for (const QStringList& wrong : {QStringList{}, QStringList{QStringLiteral("--data-home")},
                                     QStringList{QStringLiteral("a"), QStringLiteral("b")}}) {
        const ProgramRun run = runDemoAgenda(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("Usage:"))) << run.errors.toStdString();
    }
    EXPECT_TRUE(isEmptyFolder(environmentsHome.path())) << "wrote into the environment's data home";

    const ProgramRun run = runDemoAgenda({QString::fromStdString(given.path().string())});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(std::filesystem::exists(run.output.toStdString()));
    EXPECT_EQ(run.output.toStdString().rfind(given.path().string(), 0), 0u) << run.output.toStdString();
    EXPECT_TRUE(isEmptyFolder(environmentsHome.path())) << "wrote into the environment's data home";
}

} // namespace
