/*
 * Makes materials, one factory per way of shading. Each call allocates a new shared object and
 * sets just the fields given here, the others keeping their defaults, so changing one result never
 * touches the result of another call.
 */
#include "platform/graphics/Material.h"

namespace Orvanel {
namespace {

/// Shade is a deep blue, not black, which would make the bright colours muddy.
constexpr Color ShadeColor = Color::Hex(0x0e0a28);

MaterialPtr Share(const Material& material) {
    return std::make_shared<Material>(material);
}

} // namespace

MaterialPtr Material::Lit(Orvanel::Color color, float gloss) {
    return Share({.Shading = Shading::Lit, .Color = color, .Gloss = gloss});
}

MaterialPtr Material::Unlit(Orvanel::Color color) {
    return Share({.Shading = Shading::Unlit, .Color = color});
}

MaterialPtr Material::Shadow(float opacity) {
    // Opacity travels in the colour's alpha, which only this shading heeds.
    return Share({.Shading = Shading::Shadow, .Color = ShadeColor.WithAlpha(opacity)});
}

MaterialPtr Material::Ground(Orvanel::Color color) {
    return Share({.Shading = Shading::Ground, .Color = color});
}

MaterialPtr Material::Backdrop(Orvanel::Color top, Orvanel::Color bottom) {
    return Share({.Shading = Shading::Backdrop, .Color = top, .BottomColor = bottom});
}

} // namespace Orvanel
