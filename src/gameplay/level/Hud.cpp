/*
 * Hands out the hud that last announced itself, or a blank one while there is none.
 */
#include "gameplay/level/Hud.h"

#include "platform/base/Static.h"

namespace volleyn {
namespace {

Static<Ref<Hud>> current;
Static<Hud> blank;

}  // namespace

void Hud::BecomeTheHud() {
    current = this;
}

Hud& TheHud() {
    return current ? *current.Value() : blank.Value();
}

}  // namespace volleyn
