#pragma once

#include "platform/base/Numbers.h"

namespace Orvanel {

class Machine;

/// What the current drawing is worth, and its sale. The value is never saved.
class DrawingSale final {
public:
    /// How many times its machine's sell limit a drawing must be worth.
    static int SellLimitMultiplier();

    float Value() const { return m_SellButtonValue; }
    void SetValue(float value) { m_SellButtonValue = value; }
    /// What a sale pays.
    int Coins() const { return Truncate(m_SellButtonValue); }
    /// Never while the value is 0.
    bool HasReachedLimit(const Machine& machine, int limitMultiplier) const;

    /// For the art house. It must come before the machine hears of the sale and clears the drawing.
    void Photograph() const;
    /// Reports and pays the coins, starts again from 0 and moves the tutorial on.
    void PayOut();

private:
    float m_SellButtonValue = 0;
};

} // namespace Orvanel
