/*
 * Makes the input gathered in pending current for the frame, and clears pending's pointer list and
 * back key for the next.
 */
#include "platform/input/Input.h"

#include "platform/base/Static.h"

namespace volleyn {

void Input::BeginFrame() {
    std::swap(current, pending);
    pending.pointer.clear();
    pending.backKey = false;
}

Input& TheInput() {
    static Static<Input> input;
    return input.Value();
}

}  // namespace volleyn
