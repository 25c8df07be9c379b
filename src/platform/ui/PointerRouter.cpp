/*
 * Turns raw presses, moves, releases and wheel turns into handler calls. Each input is first
 * resolved to a hit, on a graphic or else on a collider, and hovering is updated before the
 * input's own kind is dealt with. A press picks the objects that will hear its down, click and
 * drag events, and the gesture holds them until the release, whatever the pointer passes over
 * meanwhile; a drag may strike out the first two. Moves act on that gesture alone.
 */
#include "platform/ui/PointerRouter.h"

#include <glm/geometric.hpp>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"

namespace volleyn {
namespace {

/// In design units.
constexpr float kDragThreshold = 12;

template <class Handler>
Handler* Running(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from this one upwards, that has such a handler.
template <class Handler>
Ref<GameObject> Receiver(Ref<GameObject> from) {
    // Climbs through the parents and stops at the first object with a running handler, so those
    // further up do not hear the event.
    for (GameObject* object = from.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Running<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

// By index and through the Ref, since a handler may add components or destroy the object.
template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (Handler* handler = Running<Handler>(component)) component.Guard([&] { (handler->*hook)(event); });
    }
}

/// Where the line of sight through a screen point meets a plane; nothing beyond the plane's horizon.
std::optional<Vec3> SeenOnPlane(Vec2 point, Vec3 onPlane, Vec3 normal) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenRay(point);
    const float approach = glm::dot(ray.direction, normal);
    // The ray runs along the plane or comes from behind it. MoveTo then keeps the last world
    // position.
    if (approach >= 0) return std::nullopt;
    // The distance along the ray: from 10 above a level plane, looking straight down, it is -10 /
    // -1 = 10.
    return ray.At(glm::dot(onPlane - ray.origin, normal) / approach);
}

}  // namespace

void PointerRouter::Gesture::MoveTo(Vec2 point) {
    // The exchange stores the new position and yields the old one, so delta is the way since the
    // last move.
    event.delta = point - std::exchange(event.position, point);
    event.worldPosition =
        start.normal ? SeenOnPlane(point, start.event.worldPosition, *start.normal).value_or(event.worldPosition)
                     : Vec3(Canvas::ScreenToWorld(point), 0);
}

PointerRouter::Hit PointerRouter::HitAt(Vec2 point) {
    // These are the values for a graphic or for nothing at all; a collider overwrites the world
    // position below.
    Hit hit{{.position = point, .pressPosition = point, .worldPosition = {Canvas::ScreenToWorld(point), 0}}};
    if (const Graphic* graphic = Interface::GraphicAt(point)) {
        hit.event.target = graphic->Object();
    } else if (const Camera* camera = Camera::Main(); camera && camera->pointerMask != 0) {
        if (const auto found = Physics::Raycast(camera->ScreenRay(point), camera->farClip, camera->pointerMask)) {
            hit.event.target = found->collider->Object();
            hit.event.worldPosition = found->point;
            hit.normal = found->normal;
        }
    }
    return hit;
}

void PointerRouter::Route(const PointerInput& input) {
    Hit hit = HitAt(input.position);
    Hover(hit.event);
    switch (input.kind) {
        case PointerInput::Kind::Press:
            Release(nullptr);  // Of a press whose release got lost.
            Press(hit);
            break;
        case PointerInput::Kind::Move: Move(input.position); break;
        case PointerInput::Kind::Release:
            // The last stretch of the way counts before the release, and may itself still begin a
            // drag.
            Move(input.position);
            Release(hit.event.target);
            break;
        case PointerInput::Kind::Wheel:
            hit.event.wheel = input.wheel;
            Send(Receiver<WheelHandler>(hit.event.target), &WheelHandler::OnWheel, hit.event);
            break;
    }
}

void PointerRouter::Hover(const PointerEvent& event) {
    const Ref<GameObject> receiver = Receiver<EnterHandler>(event.target);
    // Stored also when it is null, so that leaving and coming back sends the event again. Sending
    // to null does nothing.
    if (std::exchange(entered, receiver) != receiver) Send(receiver, &EnterHandler::OnPointerEnter, event);
}

void PointerRouter::Press(const Hit& hit) {
    const Ref<GameObject> target = hit.event.target;
    // The three receivers are looked up separately and may be different objects, such as a button
    // inside a scrolling list.
    gesture = Gesture{hit, hit.event, Receiver<PressHandler>(target), Receiver<ClickHandler>(target),
                      Receiver<DragHandler>(target)};
    Send(gesture->pressed, &PressHandler::OnPointerDown, hit.event);
}

void PointerRouter::Move(Vec2 point) {
    // Without a press there is nothing to drag, and a release at the same place adds no empty drag
    // event.
    if (!gesture || point == gesture->event.position) return;
    gesture->MoveTo(point);
    // Divided by the scale factor to compare in design units: at a factor of 2 the threshold is 24
    // screen pixels.
    const float distance = glm::distance(point, gesture->event.pressPosition) / Canvas::ScaleFactor();
    if (gesture->dragged && !gesture->dragging && distance >= kDragThreshold) BeginDrag();
    if (gesture->dragging) Send(gesture->dragged, &DragHandler::OnDrag, gesture->event);
}

void PointerRouter::BeginDrag() {
    auto& [start, event, pressed, clicked, dragged, dragging] = *gesture;
    dragging = true;
    // The whole way since the press, so that the first OnDrag makes up for what passed below the
    // threshold.
    event.delta = event.position - event.pressPosition;
    // An object that hears both drags and clicks keeps its click, even after a drag.
    if (clicked != dragged) clicked = nullptr;
    // Cleared as it is told, so that Release does not send it a second OnPointerUp.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    Send(dragged, &DragHandler::OnBeginDrag, start.event);
}

void PointerRouter::Release(Ref<GameObject> over) {
    if (!gesture) return;
    // The gesture is taken out before any handler runs, so that they find the router without one.
    const Gesture ended = *std::exchange(gesture, std::nullopt);
    Send(ended.pressed, &PressHandler::OnPointerUp, ended.event);
    // When both sides are null they match too, but the event then goes nowhere.
    if (ended.clicked == Receiver<ClickHandler>(over)) Send(ended.clicked, &ClickHandler::OnPointerClick, ended.event);
    if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

}  // namespace volleyn
