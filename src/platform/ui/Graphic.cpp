/*
 * Fades a graphic's alpha and copies its look to another graphic.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UiAnimate.h"

namespace Orvanel {

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    // The earlier fade must stop first, or both would drive the alpha.
    m_CrossFade.Kill();
    m_CrossFade = Animate::Alpha(*this, alpha, seconds).SetEase(Ease::Linear).IgnoreTimeScale();
}

void Graphic::CopyLookTo(Graphic& copy) const {
    copy.TakesHits = TakesHits;
    copy.m_Color = m_Color;
}

} // namespace Orvanel
