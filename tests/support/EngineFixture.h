#pragma once

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvanel {

/// A running engine with an empty scene, for tests of the platform and of components that need no game around them.
class EngineFixture : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Step(1.0f / 60);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    Engine m_Engine{1};
};

} // namespace Orvanel
