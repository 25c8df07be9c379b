/*
 * Hands the object's local position to the level as the centre of a push, with comboBoom as its
 * combo.
 */
#include "gameplay/items/Bom.h"

#include "core/logging/Log.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"

namespace volleyn {

void Bom::TestBoom() const {
    Log::printc("this.transform.localPosition", Object().LocalPosition());
    TheLevel().AddBoomForce(Object().LocalPosition(), comboBoom);
}

}  // namespace volleyn
