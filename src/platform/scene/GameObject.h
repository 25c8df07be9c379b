#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace volleyn {

/// Furnishes an empty object with its components and children. Instantiate runs it again for every copy, so it must
/// capture by value, and nothing that it makes wakes before it has returned.
using Builder = std::function<void(GameObject&)>;

/// A node of a scene. Its parent owns it, or the World if it has none; everyone else holds a Ref.
class GameObject : public Referable, public Transform {
public:
    /// A new object at the top of the current scene.
    static GameObject& Create(std::string name, Builder builder = {});
    /// An object in the hidden scene, where nothing wakes: it is there to be inspected and instantiated.
    /// It goes with the current scene unless it is kept across loads.
    static GameObject& CreateTemplate(std::string name, Builder builder);

    /// The active object of this name anywhere in the scene, or at this path from the top, as in "/Main/Canvas".
    static GameObject* Find(std::string_view nameOrPath);
    /// The active objects with this tag.
    static std::vector<GameObject*> FindWithTag(std::string_view tag);

    GameObject& AddChild(std::string name, Builder builder = {});
    /// The object at this path of names below this one, as in "frame/title", active or not.
    GameObject* FindChild(std::string_view path) const;
    /// The first object of this name at any depth below this one, active or not.
    GameObject* FindDescendant(std::string_view name) const;

    enum class Keep { Local, World };
    /// Becomes the last child of newParent, or goes to the top of the scene. For an interface element, Keep::Local
    /// keeps the anchored position.
    void SetParent(GameObject* newParent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
    bool IsInside(const GameObject& ancestor) const;
    /// "/" and the name, for each object from the top down to this one.
    std::string Path() const;

    /// Visits this object and all below it, depth first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on together with everything above it, and not a template.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsTemplate() const { return parent ? parent->IsTemplate() : isTemplate; }
    /// Lets a top-level object, with all below it, outlive its scene.
    void KeepAcrossLoads() { kept = true; }

    /// On an active object outside a builder the component wakes at once, before any of its fields can be set.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of this class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The component that must be there.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// Looks at this object, then upwards.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetInParents<T>();
    }

    /// Looks at this object, then depth first below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* component = Get<T>();
        for (auto child = children.begin(); !component && child != children.end(); ++child) {
            component = (*child)->GetInChildren<T>();
        }
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The object's rectangle. The first call makes it an interface element.
    RectTransform& Rect();
    bool HasRect() const { return rect != nullptr; }

    /// Hands the message to every component that answers its name, and tells whether there was one.
    bool SendMessage(std::string_view message, const Payload& payload = {});
    /// The same for this object and each one above it.
    bool SendMessageUpwards(std::string_view message, const Payload& payload = {});

    std::string name;
    std::string tag = "Untagged";
    /// From 0 to 31. Cameras, ray casts and collisions select objects by masks of layers. A new child takes its
    /// parent's.
    int layer = 0;

private:
    friend class Component;
    friend class World;
    friend GameObject& Instantiate(const GameObject& source, GameObject* parent);

    GameObject(std::string name, GameObject* parent, bool isTemplate);
    ~GameObject();

    static GameObject& Make(std::string name, GameObject* parent, bool isTemplate, Builder builder);
    void CopyPlacement(const GameObject& source);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<GameObject*>& Siblings() const;

    /// Active and no longer under construction: its components may run.
    bool IsLive() const { return active && !dormant; }
    void RefreshActive();
    void Reconcile();
    void Wake();
    void Retire();

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<RectTransform> rect;
    std::shared_ptr<const Builder> builder;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;
    bool isTemplate = false;
    bool kept = false;
    bool retiring = false;
};

/// Runs the builder of `source` again for a new object named after it with "(Clone)" added. The copy takes the
/// source's present placement, tag and switch; everything else is as the builder makes it.
GameObject& Instantiate(const GameObject& source, GameObject* parent = nullptr);

template <std::derived_from<Component> T>
T& Instantiate(const T& source, GameObject* parent = nullptr) {
    return Instantiate(source.Object(), parent).template Require<T>();
}

/// Destroys the object and all below it at the end of the frame, or that many seconds later. An empty Ref is ignored.
void Destroy(Ref<GameObject> object, float delay = 0);
/// Takes the object out of the scene and empties every Ref to it before returning.
void DestroyImmediate(Ref<GameObject> object);

}  // namespace volleyn
