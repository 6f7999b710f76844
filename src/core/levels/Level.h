/*
 * Lets a level answer questions about its stages. They are collected from the child objects once,
 * on creation, while the current index and stage are public and are not changed here.
 */
#pragma once

#include "platform/base/Numbers.h"
#include "platform/scene/Template.h"

namespace Orvanel {

/// Marks a part of a level.
class Stage final : public Component {};

/// The component of a level template.
class Level final : public Component {
public:
    const Template* SourcePrefab = nullptr;
    // -1 stands for no stage yet, so IsNextStageAvailable then asks about stage 0.
    int CurrentStageIndex = -1;
    Handle<Stage> CurrentStage;

    int NumberOfStages() const { return Count(m_Stages); }
    bool IsInFirstStage() const { return CurrentStageIndex == 0; }
    bool IsStageAvailable(int stageIndex) const { return HasIndex(m_Stages, stageIndex); }
    bool IsNextStageAvailable() const { return IsStageAvailable(CurrentStageIndex + 1); }

private:
    void OnCreate() override {
        // Stages added to the object later are not counted.
        const std::vector<Stage*> stages = Object().GetAllInChildren<Stage>();
        m_Stages.assign(stages.begin(), stages.end());
    }

    std::vector<Handle<Stage>> m_Stages;
};

} // namespace Orvanel
