/*
 * Picks one of the words at random and adds the exclamation mark, which the words themselves must
 * leave out.
 */
#include "core/levels/LevelTextGenerator.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Random.h"

#include <array>

namespace Orvanel::LevelTextGenerator {
namespace {

constexpr std::array LevelTexts = {"Great",       "Terrific",    "Insane",      "Crazy",      "Awesome",  "Superb",
                                   "Smashing",    "Easy",        "Perfect",     "Fantastic",  "Amazing",  "Tremendous",
                                   "Stunning",    "Splendid",    "Outstanding", "Impressive", "Skillful", "Excellent",
                                   "Exceptional", "Magnificent", "Glorious",    "Incredible"};

} // namespace

std::string GetLevelText() {
    // The upper bound is exclusive, so the count reaches the last word and no further. Taken from
    // the array, it follows when words are added or removed.
    return std::string(LevelTexts[Random::Range(0, Count(LevelTexts))]) + "!";
}

} // namespace Orvanel::LevelTextGenerator
