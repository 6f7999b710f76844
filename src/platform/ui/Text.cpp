/*
 * Holds a label's content and leaves the drawing to the text painter. The style's colour only
 * gives the starting colour; the current one lives in Graphic, so copying carries it over
 * separately.
 */
#include "platform/ui/Text.h"

#include "platform/ui/draw/TextPainting.h"

namespace Orvanel {

Text::Text(std::string text, const TextStyle& style) : Style(style), m_Value(std::move(text)) {
    SetColor(style.Color);
}

void Text::Draw(UiPainter& painter, const UiPlace& place) const {
    PaintText(painter, place, *this, Style);
}

void Text::CopyTextTo(Text& copy) const {
    CopyLookTo(copy);
    copy.Style = Style;
    copy.Sprites = Sprites;
    copy.LeadingIcon = LeadingIcon;
    copy.LeadingIconSize = LeadingIconSize;
    copy.m_Value = m_Value;
}

void Text::CopyTo(SceneObject& copy) const {
    CopyTextTo(copy.Add<Text>());
}

} // namespace Orvanel
