#pragma once

#include <string_view>

// What the desktop shows of a window.
namespace Orvanel {

class Window;

void SetWindowIcon(const Window& window, std::string_view svgAsset);
/// Also takes the window out of its maximised state.
void ResizeWindow(const Window& window, int width, int height);

} // namespace Orvanel
