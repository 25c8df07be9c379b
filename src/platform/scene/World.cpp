/*
 * Takes all objects through a frame: Update runs waiting Starts, the Updates, then timers and
 * routines; LateUpdate follows; EndFrame destroys what is due, swaps the scene if asked and frees
 * memory. Destroying and freeing are separate steps: DestroyNow retires a thing and parks it on a
 * dead list, and FreeTheDead deletes it when none of its code is running. Construct keeps new
 * objects dormant until their builder is done.
 */
#include "platform/scene/World.h"

#include <algorithm>

namespace volleyn {

void World::Construct(const std::function<void()>& build) {
    // Held back instead of let through, so that the depth is restored and the sleepers are dealt
    // with on failure too.
    std::exception_ptr error;
    ++constructionDepth;
    try {
        build();
    } catch (...) {
        error = std::current_exception();
    }
    // A nested call gets an empty list and leaves its objects to the outermost one. Emptying the
    // member also gives a Construct called from an Awake a list of its own.
    const auto made = --constructionDepth == 0 ? std::exchange(sleepers, {}) : decltype(sleepers){};
    if (error) {
        // Half a thing is of no use to anyone.
        for (const auto& object : made) DestroyImmediate(object);
        std::rethrow_exception(error);
    }
    // Two passes, so that no Awake meets an object of the same batch that is still dormant. The
    // references are tested again in the second, since a Wake may destroy others.
    for (const auto& object : made) {
        if (object) object->dormant = false;
    }
    for (const auto& object : made) {
        if (object) object->Wake();
    }
}

void World::Construct(GameObject& object, const std::function<void()>& build) {
    object.dormant = true;
    // Listed before the build runs, so it wakes ahead of what the build makes.
    sleepers.emplace_back(object);
    Construct(build);
}

GameObject& World::CreateAwake(std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.dormant = false;
    // Off the list, an enclosing Construct neither wakes it a second time nor destroys it when its
    // builder fails.
    std::erase(sleepers, Ref(object));
    return object;
}

void World::Enlist(Component& component) {
    running.Add(component);
    // A component switched on again after its Start only rejoins the running ones.
    if (!component.started) unstarted.emplace_back(component);
}

void World::Discharge(Component& component) {
    running.Remove(component);
    scheduler.StopRoutinesOf(component);
}

// By index: what a Start switches on is started in the same pass, after those that were already waiting.
void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One that was switched off while it waited stays unstarted, and Enlist queues it again
        // later. The flag is set before the call, so a component listed twice starts once.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        component->Guard([&] { component->Start(); });
    }
    unstarted.clear();
}

void World::Update() {
    RunStarts();
    running.ForEach([](Component& component) { component.Guard([&] { component.Update(); }); });
    scheduler.RunFrame();
}

void World::LateUpdate() {
    RunStarts();  // So that nothing switched on during this frame is drawn before its Start.
    running.ForEach([](Component& component) { component.Guard([&] { component.LateUpdate(); }); });
}

void World::EndFrame() {
    DestroyDoomed();
    if (requestedScene) LoadRequestedScene();
    // Last, so that what the scene change destroyed is freed in the same frame.
    FreeTheDead();
}

void World::NotifyFocus(bool hasFocus) {
    running.ForEach([&](Component& component) {
        component.Guard([&] { component.OnApplicationFocus(hasFocus); });
        component.Guard([&] { component.OnApplicationPause(!hasFocus); });
    });
}

const SceneEntry& World::SceneNamed(std::string_view name) const {
    const auto scene = std::ranges::find(scenes, name, &SceneEntry::name);
    if (scene == scenes.end()) throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", name));
    return *scene;
}

void World::LoadRequestedScene() {
    // Taken out before anything runs, so that a hook of either scene can request another, which
    // then loads at the next EndFrame.
    const SceneEntry scene = *std::exchange(requestedScene, {});
    DestroyScene(false);
    sceneName = scene.name;
    Guarded(sceneName, [&] { Construct(scene.build); });
    RunStarts();
    DestroyDoomed();
}

void World::DestroyScene(bool alsoKept) {
    // Objects already retiring must be passed over: DestroyNow returns at once for them, and the
    // search would find the same one forever.
    const auto goes = [&](const GameObject* object) { return !object->retiring && (alsoKept || !object->kept); };
    for (auto* objects : {&roots, &templates}) {
        // Searched anew each time, since an OnDestroy may create or destroy others.
        for (auto next = std::ranges::find_if(*objects, goes); next != objects->end();
             next = std::ranges::find_if(*objects, goes)) {
            DestroyNow(**next);
        }
    }
}

void World::Clear() {
    // Kept objects go second, so that an OnDestroy in the scene can still reach them.
    DestroyScene(false);
    DestroyScene(true);
    FreeTheDead();
}

void World::DestroyLater(Ref<GameObject> object, int frames) {
    // With 0 frames it goes at the end of this frame; with 3, asked for in frame 50, at the end of
    // frame 53.
    doomedObjects.push_back({object, Time().Frame() + frames});
}

void World::DestroyDoomed() {
    // By index, since an OnDestroy may add to the list.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        if (doomedObjects[i].frame <= Time().Frame()) DestroyImmediate(doomedObjects[i].object);
    }
    std::erase_if(doomedObjects, [](const Doom& doom) { return !doom.object; });

    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        if (doomedComponents[i]) DestroyNow(*doomedComponents[i]);
    }
    doomedComponents.clear();
}

void World::DestroyNow(GameObject& object) {
    if (object.retiring) return;
    object.Retire();
    std::erase(object.Siblings(), &object);
    object.ForEachInTree([](GameObject& dead) {
        for (const auto& component : dead.components) {
            component->Retire();  // Catches those that an OnDestroy has added below.
            component->Expire();
        }
        if (dead.rect) dead.rect->Expire();
        dead.active = false;
        dead.retiring = true;
        dead.Expire();
    });
    // Only the top of the destroyed tree is listed; those below it are marked retiring, so they
    // cannot be destroyed again.
    deadObjects.push_back(&object);
}

void World::DestroyNow(Component& component) {
    component.Retire();
    component.Expire();
    auto& components = component.object->components;
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved rather than freed, since the component may be the one whose code asked for this.
    deadComponents.push_back(std::move(*slot));
    components.erase(slot);
}

void World::FreeTheDead() {
    // Routines go first, so that the destructors of their variables run while components and
    // objects still exist.
    scheduler.Sweep();
    deadComponents.clear();
    for (GameObject* object : deadObjects) delete object;
    deadObjects.clear();
}

void LoadScene(std::string_view name) {
    TheWorld().RequestScene(name);
}

void RequireScene(std::string_view name) {
    // Only the throw matters here; the entry is dropped.
    TheWorld().SceneNamed(name);
}

const std::string& ActiveSceneName() {
    return TheWorld().SceneName();
}

}  // namespace volleyn
