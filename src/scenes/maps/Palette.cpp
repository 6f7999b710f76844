/*
 * Reads pen colours, background colours and prices from the palette file. Each call loads it
 * through DataNode::Load and returns a new vector. Colours and prices are columns of the same
 * list, so they have equal length and one index fits both.
 */
#include "scenes/maps/Palette.h"

#include "machines/shared/PenLevels.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"

namespace Orvanel::Palette {
namespace {

constexpr std::string_view File = "data/palette.json";

template <typename T>
std::vector<T> BackgroundColumn(Maps map, std::string_view key) {
    const DataNode list = DataNode::Load(File)["backgrounds"][ToString(map)];
    std::vector<T> values;
    for (const DataNode& background : list.NonEmptyItems()) {
        values.push_back(background[key].As<T>());
    }
    return values;
}

} // namespace

std::vector<Color> PenColors() {
    const DataNode list = DataNode::Load(File)["penColors"];
    std::vector<Color> colors = list.AsList<Color>();
    // Levels count from 0, so a highest level of 9 needs ten colours.
    list.Require(Count(colors) > PenLevels::Highest, "needs a colour for every pen level");
    return colors;
}

std::vector<Color> BackgroundColors(Maps map) {
    return BackgroundColumn<Color>(map, "color");
}

std::vector<int> BackgroundCosts(Maps map) {
    return BackgroundColumn<int>(map, "cost");
}

} // namespace Orvanel::Palette
