#pragma once

namespace Orvanel {

/// Window sizes for screenshots (SS), pictures (P) and videos (V).
enum class ResolutionPreset {
    None,
    SS_621x1104,
    SS_621x1344,
    SS_1024x1366,
    P_1200x1600,
    P_1200x1500,
    P_1080x1920,
    P_886x1920,
    V_768x1024,
    V_1280x1600
};

} // namespace Orvanel
