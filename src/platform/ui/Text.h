#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextStyle.h"

#include <string>
#include <vector>

namespace Orvanel {

/// A label, Latin and Chinese alike, centred vertically in its rectangle. It never leaves the rectangle: what does not
/// fit is set smaller. "\n" breaks a line; `<sprite=N>` and `<sprite index=N>` show one of `Sprites` in the line, in
/// the text's colour with `tint=1`.
class Text : public Graphic {
public:
    // Set by the scene.
    TextStyle Style;
    std::vector<Sprite> Sprites;
    /// Shown before the text and aligned together with it, without being part of its value: the coin of a price.
    Sprite LeadingIcon;
    /// In ems, as far as the rectangle is high enough.
    float LeadingIconSize = 1.2f;

    explicit Text(std::string text = {}, const TextStyle& style = {});

    /// UTF-8, with its tags.
    const std::string& Value() const { return m_Value; }
    void SetText(std::string text) { m_Value = std::move(text); }

    float FontSize() const { return Style.Size; }
    void SetFontSize(float size) { Style.Size = size; }

    void Draw(UiPainter& painter, const UiPlace& place) const override;

protected:
    void CopyTextTo(Text& copy) const;

private:
    void CopyTo(SceneObject& copy) const override;

    std::string m_Value;
};

} // namespace Orvanel
