#pragma once

#include "platform/base/Color.h"

#include <string>
#include <vector>

// Colours that level templates and progress bars may be given.
namespace Orvanel {

struct GameplayStyles {
    Color PlayerColor;
    std::vector<Color> LevelColors;
    std::string LevelSetForEditor;
    int LevelCountForEditor = 10;
};

struct UIStyles {
    Color UIProgressFillColor;
    Color UIProgressUnFillColor;
};

} // namespace Orvanel
