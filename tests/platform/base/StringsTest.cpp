/*
 * Checks text parsing and formatting, number conversions at the edges of their range, and the
 * messages that faulty data files give. Text that is no number yields an empty optional, while a
 * bad data node throws a StartupError.
 */
#include "platform/base/Strings.h"

#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/base/StartupError.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Strings, IntegersTakeASignAndSurroundingSpaceAndNothingElse) {
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), MinInt);
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"nan", "inf", "1e99", "0,5"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

TEST(Strings, SplitsJoinsAndCleans) {
    EXPECT_THAT(Split(",a,,b,", ',', Empties::Keep), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split(",a,,b,", ',', Empties::Drop), ElementsAre("a", "b"));
    // The no-break space U+00A0 and the ideographic space U+3000 count as whitespace too, and
    // other multi-byte characters stay whole.
    EXPECT_EQ(RemoveWhitespace(" 1\u00a02\u3000\n满"), "12满");
    // 0.125 is exact in binary and thus a true tie, which goes up here and not to the even 0.12.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
}

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(Truncate(1e30), MaxInt);
    EXPECT_EQ(Truncate(-INFINITY), MinInt);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(SaturatingMultiply(MaxInt, 5), MaxInt);
}

TEST(DataNode, BadTuningNamesItsFileAndKey) {
    const DataNode data = DataNode::Parse(R"({"steps": [{"radius": "wide"}]})", "data/map.json");
    // Reaching the node is fine; the conversion throws. A missing key, as below, already throws on
    // access.
    EXPECT_THAT([&] { data["steps"].Items()[0]["radius"].As<float>(); },
                ThrowsMessage<StartupError>(HasSubstr("data/map.json: /steps/0/radius must be a number")));
    EXPECT_THAT([&] { data["speed"]; }, ThrowsMessage<StartupError>(HasSubstr("data/map.json: /speed is missing")));
}

} // namespace
} // namespace Orvanel
