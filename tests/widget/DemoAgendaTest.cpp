// The demonstration agenda that scripts/run.sh writes before it starts the host.
#include <gtest/gtest.h>

#include <QProcess>

#include "AgendaCache.h"
#include "AtomicFile.h"
#include "TestSupport.h"

namespace {

QString runDemoAgenda()
{
    QProcess process;
    process.start(QStringLiteral(VELOTIDE_DEMO_AGENDA_PROGRAM), {});
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(DemoAgenda, WritesTheSampleWeekOnlyWhenThereIsNoAgenda)
{
    testing_support::TempDataHome home; // the program inherits it
    const auto location = *AgendaCache::location();
    EXPECT_EQ(runDemoAgenda().toStdString(), location.string());
    ASSERT_TRUE(AgendaCache::read().connected) << "the sample week";

    auto edited = AgendaCache::read();
    edited.events.resize(1);
    edited.events[0].title = "Edited by hand";
    AgendaCache::save(edited);
    const auto before = AtomicFile::read(location);
    EXPECT_EQ(runDemoAgenda().toStdString(), location.string());
    EXPECT_EQ(AtomicFile::read(location), before) << "the hand-edited agenda was replaced";
}

} // namespace
