#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Console.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace volleyn {

class Collider;
class GameObject;
struct Contact;

/// What a named message carries. The host's messages carry text.
using Payload = std::variant<std::monostate, int, std::string, Ref<GameObject>>;

/// A piece of behaviour on a GameObject. Builders set the public fields; the engine then calls the hooks.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// The object that carries this component. Not yet known in a constructor.
    GameObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Runs the routine up to its first wait. It ends early when this component is switched off or destroyed, and
    /// does not begin on one that is.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends the routine if it still runs, and empties the handle.
    static void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    /// Timers go on while the component is switched off, and several of one name may be set at a time.
    void SetTimer(std::string_view name, float delay, std::function<void()> action);
    void SetRepeatingTimer(std::string_view name, float delay, float period, std::function<void()> action);
    void CancelTimer(std::string_view name);
    bool HasTimer(std::string_view name) const;

    /// Answers the messages of this name that are sent to the object.
    void OnMessage(std::string name, std::function<void(const Payload&)> handler);

    /// Runs code on this component's behalf: an exception is reported as its fault and ends that call alone.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

protected:
    /// Once, when the object first becomes active, after the builder has set the fields.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After every Update, timer and routine of the frame: the turn of animators and particles.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its Awake.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

    // Heard once a frame, after the physics, by the object that carries the Rigidbody, or else the Collider.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class PhysicsWorld;
    friend class World;

    struct MessageHandler {
        std::string name;
        std::function<void(const Payload&)> handle;
    };

    /// Calls whichever of Awake, OnEnable and OnDisable is due.
    void Reconcile();
    void Retire();
    bool Receive(std::string_view name, const Payload& payload);
    void ReportFault(const std::exception& error) const;

    GameObject* object = nullptr;
    std::vector<MessageHandler> handlers;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;
    bool retiring = false;
};

/// Takes the component off its object at the end of the frame. An empty Ref is ignored.
void Destroy(Ref<Component> component);

}  // namespace volleyn
