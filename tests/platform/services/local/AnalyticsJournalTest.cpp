/*
 * Checks the journal by reading back the files it writes, one JSON object to a line in the order
 * of the Record calls, including the change of file at the size limit and the recovery after a
 * failed write.
 */
#include "platform/services/local/AnalyticsJournal.h"

#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Orvanel {
namespace {

TEST(AnalyticsJournal, KeepsTheOrderAndTypesOfParametersAcrossRuns) {
    const TempFolder folder;
    AnalyticsJournal(folder.PathOf("events")).Record("social", "first", {});
    // A second journal on the same path must append. The keys z, a, m stay unsorted, and 1, "1"
    // and 1.0 keep their types.
    AnalyticsJournal(folder.PathOf("events")).Record("backend", "se\"cond", {{"z", 1}, {"a", "1"}, {"m", 1.0}});

    EXPECT_EQ(folder.Read("events"), R"({"service":"social","name":"first","params":{}})"
                                     "\n"
                                     R"({"service":"backend","name":"se\"cond","params":{"z":1,"a":"1","m":1.0}})"
                                     "\n");
}

TEST(AnalyticsJournal, RotatesBetweenLinesAndKeepsOneOlderFile) {
    const TempFolder folder;
    const auto line = [](const std::string& name) {
        return R"({"service":"s","name":")" + name + "\",\"params\":{}}\n";
    };
    // The limit is exactly two lines: a and b fill the file, c moves them to events.1, and e moves
    // c and d there in their place.
    AnalyticsJournal journal(folder.PathOf("events"), line("a").size() * 2);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        journal.Record("s", name, {});
    }
    EXPECT_EQ(folder.Read("events.1"), line("c") + line("d"));
    EXPECT_EQ(folder.Read("events"), line("e"));
}

TEST(AnalyticsJournal, LogsAFailureOnceAndRecordsAgainWhenItCan) {
    const Log::Capture log;
    const TempFolder folder;
    AnalyticsJournal journal(folder.PathOf("later/events"));
    journal.Record("s", "lost", {});
    journal.Record("s", "lost", {});
    EXPECT_EQ(log.Lines.size(), 1u);

    // The journal does not create the missing folder itself; once the folder exists, the same
    // object must record again.
    std::filesystem::create_directory(folder.PathOf("later"));
    journal.Record("s", "kept", {});
    EXPECT_NE(folder.Read("later/events").find("kept"), std::string::npos);
}

} // namespace
} // namespace Orvanel
