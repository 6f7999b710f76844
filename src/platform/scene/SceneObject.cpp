/*
 * Keeps the scene as a tree in which parents own their children, with the objects at the top
 * hanging under the world's root. Creation, copying and reparenting go through Adopt, which sets
 * the parent and the transform's frame together. Whether an object is shown is stored in it, so a
 * change of its own switch or of its parent has to be carried down by RefreshShown, which then
 * lets the World bring the affected components in line.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace Orvanel {

SceneObject::~SceneObject() {
    Expire();
    // Cleared by hand to fix the order: left to themselves, the members would go in reverse,
    // components before children.
    m_Children.clear();
    m_Components.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& owner = parent ? *parent : World::Current().Root();
    SceneObject& object = owner.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.m_RenderLayer = owner.m_RenderLayer;
    // Under a hidden parent the object starts hidden, although its own switch is on.
    object.m_IsShown = owner.m_IsShown;
    return object;
}

SceneObject& SceneObject::Copy(SceneObject* parent) const {
    SceneObject* copy = nullptr;
    World::Current().Build([&] {
        // The copy is first made beside the original, where the same local values mean the same
        // place. SetParent then keeps that place under the new parent.
        copy = &CopyUnder(Parent());
        copy->SetParent(parent);
    });
    return *copy;
}

SceneObject& SceneObject::CopyUnder(SceneObject* parent) const {
    SceneObject& copy = Create(m_Name, parent);
    copy.CopyPlacement(*this);
    copy.SetRenderLayer(m_RenderLayer);
    // Set while the copy has no components, so none is told of the change.
    copy.SetActive(m_IsActive);
    for (const auto& component : m_Components) {
        component->CopyTo(copy);
    }
    for (const auto& child : m_Children) {
        child->CopyUnder(&copy);
    }
    return copy;
}

void SceneObject::Destroy() {
    World::Current().DestroyLater(*this);
}

void SceneObject::SetActive(bool active) {
    if (active != m_IsActive) {
        m_IsActive = active;
        RefreshShown();
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    SceneObject& owner = parent ? *parent : World::Current().Root();
    if (owner.IsWithin(*this)) {
        throw std::logic_error("An object cannot be put under itself.");
    }
    // With the parent unchanged the object only moves to the end of the list; its placement stays
    // and OnReparent is not called.
    if (&owner == m_Parent) {
        owner.Adopt(Detach());
        return;
    }
    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    owner.Adopt(Detach());
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 becomes 0.5. A parent scale of 0 gives no finite
    // result, and the local scale then stays as it was.
    if (const Vec3 local = scale / owner.Scale(); IsFinite(local)) {
        SetLocalScale(local);
    }
    RefreshShown();
    for (Component* component : ComponentsBelow()) {
        component->OnReparent();
    }
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (SceneObject* match = child->m_Name == name ? child.get() : child->Find(name)) {
            return match;
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Object = this;
    World::Current().Enter(attached);
    return attached;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_Parent = this;
    // Only the root has no parent. Its children get no frame, so their local values are world
    // values.
    child->SetFrame(m_Parent ? this : nullptr);
    return *m_Children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> components;
    const auto gather = [&components](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.m_Components) {
            components.push_back(component.get());
        }
        for (const auto& child : object.m_Children) {
            self(self, *child);
        }
    };
    gather(gather, *this);
    return components;
}

void SceneObject::RefreshShown() {
    // Every flag is set before any component hears of it, so a callback sees the whole change.
    std::vector<Component*> affected;
    PropagateShown(affected);
    for (Component* component : affected) {
        World::Current().SyncEnabled(*component);
    }
}

void SceneObject::PropagateShown(std::vector<Component*>& affected) {
    const bool shown = m_IsActive && m_Parent->m_IsShown;
    // Nothing below can change either, so the walk stops here. A child that is switched off stays
    // hidden when its parent is shown again, and so does all beneath it.
    if (shown == m_IsShown) {
        return;
    }
    m_IsShown = shown;
    for (const auto& component : m_Components) {
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        child->PropagateShown(affected);
    }
}

} // namespace Orvanel
