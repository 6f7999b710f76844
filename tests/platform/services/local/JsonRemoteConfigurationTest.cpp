/*
 * Checks how one JSON value reads as an integer, a float and a text, and that input which cannot
 * be used falls back to the caller's defaults with a log entry and no exception.
 */
#include "platform/services/local/JsonRemoteConfiguration.h"

#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

TEST(JsonRemoteConfiguration, NumbersAndTextsReadAlikeAndAnOddValueCostsOnlyItsKey) {
    struct Case {
        std::string Json;
        int Int;
        float Float;
        std::string Text;
    };
    // An expected -1 or "absent" is the default passed to the getter. So 3000000000 is too large
    // for an int but reads as a float, 1e300 is too large for both and reads only as text, and
    // -1e999 exceeds even a double and counts as no value.
    const Case cases[] = {
        {"5", 5, 5, "5"},
        {R"(" 5 ")", 5, 5, " 5 "},
        {"1e5", 100000, 100000, "100000"},
        {"0.25", -1, 0.25f, "0.25"},
        {"3000000000", -1, 3e9f, "3000000000"},
        {"1e300", -1, -1, "1e+300"},
        {"-1e999", -1, -1, "absent"},
        {R"("\"1e999\\")", -1, -1, R"("1e999\)"},
        {R"("NaN")", -1, -1, "NaN"},
        {"true", -1, -1, "absent"},
        {"null", -1, -1, "absent"},
        {R"({"b": 1, "a": "x"})", -1, -1, R"({"b":1,"a":"x"})"},
        {std::string(100000, '[') + std::string(100000, ']'), -1, -1, "absent"},
    };
    const Log::Capture log;
    for (const Case& each : cases) {
        // Cut to 40 characters because the last case is 200000 long.
        SCOPED_TRACE(each.Json.substr(0, 40));
        const JsonRemoteConfiguration configuration(R"({"key": )" + each.Json + R"(, "other": 2})");
        EXPECT_EQ(configuration.GetInt("key", -1), each.Int);
        EXPECT_EQ(configuration.GetFloat("key", -1), each.Float);
        EXPECT_EQ(configuration.GetString("key", "absent"), each.Text);
        // The neighbouring key must survive whatever stands in the first one.
        EXPECT_EQ(configuration.GetInt("other", -1), 2);
    }
}

TEST(JsonRemoteConfiguration, AnUnusableFileIsLoggedAndGivesTheDefaults) {
    const TempFolder folder;
    // /dev/zero never comes to an end, so the reader has to stop by itself. The cut file has a
    // complete key before the break, yet nothing of it may be used.
    for (const std::string& path :
         {folder.PathOf("missing"), folder.Path(), std::string("/dev/zero"), folder.Write("empty", ""),
          folder.Write("cut", R"({"key": 1, "x\)"), folder.Write("list", R"([{"key": 1}])")}) {
        const Log::Capture log;
        EXPECT_EQ(JsonRemoteConfiguration::FromFile(path).GetInt("key", -1), -1) << path;
        EXPECT_EQ(log.Count("built-in defaults"), 1) << path;
    }
}

} // namespace
} // namespace Orvanel
