/*
 * Turns a pointer drag into the aim of the current box. The start of a drag records its origin,
 * each further event gives the box its offset from there, and the end lets go of the box and has
 * the level drop a new one. The world's z serves as y throughout.
 */
#include "gameplay/box/BoxClickArea.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Log.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"

namespace volleyn {

// Taken with or without a box, since an eager player starts to drag before the next one has come.
void BoxClickArea::OnBeginDrag(const PointerEvent& event) {
    Console::Info("OnBeginDrag");
    startX = event.worldPosition.x;
    startY = event.worldPosition.z;
    TheLevel().CloseFinger();
    TheLevel().CloseLightEffect();
}

void BoxClickArea::OnDrag(const PointerEvent& event) {
    if (!curClickObj) return;
    // An origin below the box's z is raised to it, even when the drag began before this box was
    // set.
    startY = std::max(startY, curClickObj->Object().Position().z);
    const Vec3 point = event.worldPosition;
    const Vec2 drag{point.x - startX, GetSafeY(point.x, point.z) - startY};
    Log::printc(startX, startY, drag, length(drag));
    TheHud().HideItemBtns();
    curClickObj->ChangeShootDirect2(drag.x, drag.y);
}

void BoxClickArea::OnEndDrag(const PointerEvent&) {
    curClickObj = nullptr;
    TheLevel().DropNewBox();
}

float BoxClickArea::GetSafeY(float clickX, float clickY) const {
    // At 20 degrees, a point 1 unit aside is held at least 0.36 below startY.
    return std::min(startY - std::tan(glm::radians(shootSita)) * std::abs(clickX - startX), clickY);
}

}  // namespace volleyn
