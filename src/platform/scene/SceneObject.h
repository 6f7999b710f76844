#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

/// A node of the scene: a name, a place, components and children. Its parent owns it; everyone else keeps a Handle.
///
/// Objects made inside a scene's builder or a Template enter the scene together when the builder returns, so their
/// components are created with the scene's values already set. Anywhere else a component is created inside Add.
class SceneObject final : public Transform {
public:
    ~SceneObject();

    /// A new, active object at the top of the scene, or under a parent whose render layer it takes.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }
    /// A copy of this object and its descendants with the components that can be copied, placed where this one is.
    SceneObject& Copy(SceneObject* parent) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    /// For an object at the top of the scene: loading another scene leaves it alone.
    void KeepAcrossScenes() { m_IsKept = true; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int RenderLayer() const { return m_RenderLayer; }
    void SetRenderLayer(int layer) { m_RenderLayer = layer; }

    /// The object's own switch.
    bool IsActive() const { return m_IsActive; }
    /// The object and all its ancestors are active.
    bool IsShown() const { return m_IsShown; }
    /// Enables or disables the components below before it returns.
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// None at the top of the scene.
    SceneObject* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    /// Makes the object the parent's last child; it keeps its placement in the world.
    void SetParent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    SceneObject& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    /// The first descendant of that name, depth first, shown or not.
    SceneObject* Find(std::string_view name) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <typename T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The first T on this object or below it, depth first, shown or not.
    template <typename T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }

    /// The first T on this object or above it.
    template <typename T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !m_Parent ? match : m_Parent->GetInParents<T>();
    }

    /// Every T on this object and below it, depth first, shown or not.
    template <typename T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow()) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

private:
    friend class World;

    explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    SceneObject& CopyUnder(SceneObject* parent) const;
    std::vector<Component*> ComponentsBelow() const;
    void RefreshShown();
    void PropagateShown(std::vector<Component*>& affected);

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_RenderLayer = 0;
    bool m_IsActive = true;
    bool m_IsShown = true;
    bool m_IsKept = false;
};

} // namespace Orvanel
