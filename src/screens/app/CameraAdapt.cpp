#include "screens/app/CameraAdapt.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Host.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

constexpr std::string_view modelName[] = {"samsung SM-A5070", "samsung SM-A105M"};

/// The tallest screen that keeps its view, in thousandths of its width.
constexpr float kTallest = 1920;

}  // namespace

bool CameraAdapt::IsLiuHai() {
    return std::ranges::count(modelName, TheHost().device.model) > 0;
}

void CameraAdapt::Awake() {
    const Vec2 screen = Screen::Size();
    const float height = 1000 * screen.y / screen.x;
    if (height > kTallest) Object().Require<Camera>().fieldOfView *= std::round(height) / kTallest;
}

}  // namespace volleyn
