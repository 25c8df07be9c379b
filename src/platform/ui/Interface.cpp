/*
 * Routes pointer input, runs due layouts, draws the interface and finds the graphic under a point.
 * Drawing and finding share BackToFront, which walks the trees of the running root canvases, works
 * out what each graphic inherits and orders them by rank. Draw follows that list forwards and
 * GraphicAt backwards, so what is drawn last is hit first. The list lives in one shared vector, so
 * a span of it holds only until the next call.
 */
#include "platform/ui/Interface.h"

#include <algorithm>
#include <ranges>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PointerRouter.h"

namespace volleyn::Interface {
namespace {

struct Entry {
    Graphic* graphic;
    Inherited inherited;
    std::size_t turn;

    // The turn keeps equal sorting orders in the order of the walk. It also makes each rank
    // unique, so the sort need not be stable.
    auto Rank() const { return std::pair(inherited.sortingOrder, turn); }
};

Static<PointerRouter> router;
/// Kept for its memory.
Static<std::vector<Entry>> scratch;

// `inherited` is taken by value, so what one child changes does not reach its siblings.
void Collect(const GameObject& object, Inherited inherited, std::vector<Entry>& entries) {
    const std::size_t first = entries.size();
    for (const auto& component : object.Components()) {
        auto* element = component->IsRunning() ? dynamic_cast<Element*>(component.get()) : nullptr;
        if (!element) continue;
        element->Influence(inherited);
        if (auto* graphic = dynamic_cast<Graphic*>(element)) entries.push_back({graphic, {}, entries.size()});
    }
    // Filled in only after all the object's elements have had their influence, so a group that
    // comes after a graphic on the same object still fades it.
    for (Entry& own : std::span(entries).subspan(first)) own.inherited = inherited;

    for (const GameObject* child : object.Children()) {
        if (child->IsActive()) Collect(*child, inherited, entries);
    }
}

std::span<const Entry> BackToFront() {
    std::vector<Entry>& entries = scratch;
    entries.clear();
    Canvas::Running().ForEach([&](const Canvas& canvas) {
        if (canvas.IsRoot()) Collect(canvas.Object(), {}, entries);
    });
    // The walk already yields the right order unless sorting orders differ, so the sort is often
    // skipped.
    if (!std::ranges::is_sorted(entries, {}, &Entry::Rank)) std::ranges::sort(entries, {}, &Entry::Rank);
    return entries;
}

bool Stops(const Entry& entry, Vec2 point) {
    if (!entry.graphic->raycastTarget || !entry.inherited.blocksRaycasts) return false;
    if (entry.inherited.clip && !entry.inherited.clip->Contains(point)) return false;
    // The first test also rules out an object that is scaled to nothing, whose own space holds every point.
    GameObject& object = entry.graphic->Object();
    // The second test is the exact one: it rules out the corners of the upright box that a turned
    // rectangle does not cover.
    return Canvas::ScreenRect(object).Contains(point) &&
           object.Rect().Bounds().Contains(Canvas::ScreenToLocal(object, point));
}

/// False when the deadline came first.
bool PrepareFrom(const GameObject& object, std::chrono::steady_clock::time_point deadline) {
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // The clock is read only after a graphic was prepared for the first time. Those done
        // earlier are passed over quickly, and a call that gets here prepares at least one if any
        // is left.
        if (graphic && graphic->PrepareOnce() && std::chrono::steady_clock::now() >= deadline) return false;
    }
    // Inactive children are included, unlike in Collect, so that hidden screens are ready before
    // they are shown.
    return std::ranges::all_of(object.Children(),
                               [&](const GameObject* child) { return PrepareFrom(*child, deadline); });
}

}  // namespace

void HandleInput() {
    for (const PointerInput& input : TheInput().PointerEvents()) router->Route(input);
}

void LayOut() {
    LayoutGroup::Running().ForEach([](LayoutGroup& group) { group.Guard([&] { group.LayOutIfDue(); }); });
}

void Draw(DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    for (const Entry& entry : BackToFront()) {
        // Skips drawing only: a transparent graphic can still stop the pointer.
        if (entry.graphic->color.a <= 0 || entry.inherited.alpha <= 0) continue;
        Painter painter(list, *entry.graphic, entry.inherited);
        entry.graphic->Guard([&] { entry.graphic->Paint(painter); });
    }
}

bool Prepare(std::chrono::steady_clock::time_point deadline) {
    bool done = true;
    Canvas::Running().ForEach([&](const Canvas& canvas) {
        // Once a canvas has run out of time, `done` keeps the later ones from starting.
        if (done && canvas.IsRoot() && std::chrono::steady_clock::now() < deadline) {
            done = PrepareFrom(canvas.Object(), deadline);
        }
    });
    // Also false when the last graphic was finished after the deadline; the next call then finds
    // nothing left to prepare and can answer true.
    return done && std::chrono::steady_clock::now() < deadline;
}

Graphic* GraphicAt(Vec2 point) {
    for (const Entry& entry : std::views::reverse(BackToFront())) {
        if (Stops(entry, point)) return entry.graphic;
    }
    return nullptr;
}

}  // namespace volleyn::Interface
