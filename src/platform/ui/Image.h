#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

/// A sprite, tinted by the colour; without a sprite, a plain rectangle of that colour. A sprite with borders is sliced:
/// its corners keep their size (and shrink together when the rectangle is too small for them).
class Image final : public Graphic {
public:
    enum class FillMode {
        Horizontal, ///< From the left edge.
        Radial,     ///< Clockwise from the top.
    };

    // Set by the scene.
    /// A sprite without borders keeps its proportions inside the rectangle; otherwise it is stretched.
    bool KeepAspect = true;
    FillMode Fill = FillMode::Horizontal;

    explicit Image(Orvanel::Sprite sprite = {}) : m_Sprite(std::move(sprite)) {}

    const Orvanel::Sprite& Sprite() const { return m_Sprite; }
    void SetSprite(Orvanel::Sprite sprite) { m_Sprite = std::move(sprite); }

    /// The share of the image that is drawn, held between 0 and 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    void Draw(UiPainter& painter, const UiPlace& place) const override;

private:
    void CopyTo(SceneObject& copy) const override;

    Orvanel::Sprite m_Sprite;
    float m_FillAmount = 1;
};

} // namespace Orvanel
