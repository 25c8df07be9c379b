#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace volleyn {

/// Owns every object, calls the hooks of the running components and swaps one scene for the next.
/// This is the engine's side of things; a game goes through GameObject, Component and Scenes.h.
class World {
public:
    explicit World(SceneList scenes) : scenes(std::move(scenes)) {}
    ~World() { Clear(); }

    const std::vector<GameObject*>& Roots() const { return roots; }

    void AddScene(SceneEntry scene) { scenes.push_back(std::move(scene)); }
    const SceneEntry& SceneNamed(std::string_view name) const;
    void RequestScene(std::string_view name) { requestedScene = SceneNamed(name); }
    const std::string& SceneName() const { return sceneName; }

    // The steps of a frame, in order.
    void Update();
    void LateUpdate();
    void EndFrame();

    void NotifyFocus(bool hasFocus);
    /// Destroys everything, also what is kept across loads.
    void Clear();

    /// A new, empty object whose components wake at once, even inside a builder: for a service made at first use.
    GameObject& CreateAwake(std::string name);

    void DestroyLater(Ref<GameObject> object, int frames);
    void DestroyLater(Ref<Component> component) { doomedComponents.push_back(component); }
    void DestroyNow(GameObject& object);

    Scheduler scheduler;

private:
    friend class Component;
    friend class GameObject;
    friend GameObject& Instantiate(const GameObject& source, GameObject* parent);

    struct Doom {
        Ref<GameObject> object;
        std::int64_t frame;
    };

    /// Runs `build` with everything that it makes asleep. The outermost call wakes it all, in the order it was made.
    void Construct(const std::function<void()>& build);
    void Construct(GameObject& object, const std::function<void()>& build);

    void Enlist(Component& component);
    void Discharge(Component& component);
    void RunStarts();
    void DestroyNow(Component& component);
    void DestroyDoomed();
    void DestroyScene(bool alsoKept);
    void LoadRequestedScene();
    void FreeTheDead();

    SceneList scenes;
    std::string sceneName;
    std::optional<SceneEntry> requestedScene;

    std::vector<GameObject*> roots;
    std::vector<GameObject*> templates;
    Roster<Component> running;
    std::vector<Ref<Component>> unstarted;

    int constructionDepth = 0;
    std::vector<Ref<GameObject>> sleepers;

    std::vector<Doom> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Destroyed, but their code may still be on the stack until the frame ends.
    std::vector<GameObject*> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

/// The running Application's world.
World& TheWorld();

}  // namespace volleyn
