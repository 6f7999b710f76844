#pragma once

#include <string>
#include <vector>

namespace Orvanel::Bot {

struct Figures;

/// How far a play-through goes.
enum class Goal {
    /// The first three minutes.
    Opening,
    SecondMap,
    ThirdMap,
    /// All maps open and fully upgraded.
    Everything,
};

bool IsReached(Goal goal, const Figures& figures, double now);

/// One figure beside what the game is tuned for.
struct Verdict {
    std::string Figure;
    std::string Measured;
    std::string Target;
    bool IsMet = false;
};

Verdict CountWithin(std::string figure, int count, int least, int most);

/// The verdicts that a play-through to the goal can give. The targets are those of a player who holds half the time
/// and watches no video.
std::vector<Verdict> Judge(Goal goal, const Figures& figures);

} // namespace Orvanel::Bot
