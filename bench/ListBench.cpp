#include <benchmark/benchmark.h>

#include "framework/NumberList.h"
#include "framework/recycler/LinearLayoutManager.h"
#include "framework/recycler/ListBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "support/Harness.h"

namespace volleyn {
namespace {

/// A frame in which a finger drags the middle of a list up or down, with the interface's triangles made.
void ScrolledFrame(benchmark::State& state) {
    constexpr int kFramesEachWay = 300;
    constexpr float kPixelsAFrame = 20;
    const auto count = static_cast<int>(state.range(0));

    Harness harness;
    harness.Launch();
    GameObject& canvas = GameObject::Create("Canvas", [](GameObject& object) {
        object.Add<Canvas>();
        RecyclerView::BuildListWith<RecyclerView::LinearLayoutManager>(
            object.AddChild("list").Rect().Stretch().Object());
    });
    auto& list = *canvas.GetInChildren<RecyclerView::RecyclerView>();
    const auto adapter = std::make_shared<NumberAdapter>(count);
    for (int& number : adapter->datas) number %= 1000;  // Longer labels would cost more in a list of any length.
    list.SetAdapter(adapter);
    list.ScrollToItem(count / 2, false);
    harness.RunFrames(3);

    DrawList triangles;
    Vec2 finger = Vec2(Screen::Size()) / 2.0f;
    harness.Press(finger);
    for (int frame = 0; auto _ : state) {
        finger.y += frame++ / kFramesEachWay % 2 == 0 ? kPixelsAFrame : -kPixelsAFrame;
        harness.Move(finger);
        Interface::Draw(triangles);
    }
    state.counters["views"] = list.m_ScrollRect->content->Object().ChildCount();
}

BENCHMARK(ScrolledFrame)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace volleyn
