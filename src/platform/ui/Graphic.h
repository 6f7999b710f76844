#pragma once

#include "platform/animation/Animation.h"
#include "platform/base/Color.h"
#include "platform/ui/UiElement.h"

namespace Orvanel {

/// Something coloured on the UI. By itself it draws nothing, so with TakesHits it is an invisible hit area.
class Graphic : public UiElement {
public:
    Orvanel::Color Color() const { return m_Color; }
    void SetColor(Orvanel::Color color) { m_Color = color; }
    float Alpha() const { return m_Color.A; }
    void SetAlpha(float alpha) { m_Color.A = alpha; }

    /// Fades the alpha evenly over seconds of real time, in place of any earlier cross-fade.
    void CrossFadeAlpha(float alpha, float seconds);

protected:
    void CopyLookTo(Graphic& copy) const;

private:
    Orvanel::Color m_Color;
    Animation m_CrossFade;
};

} // namespace Orvanel
