#pragma once

#include "platform/physics/Collider.h"

namespace volleyn {

/// An invisible lid that keeps the boxes on the table. Its object stands at its underside.
class TopWall : public Component {
public:
    /// Takes the lid away.
    void CloseWall();
    /// Puts it back once no box has been above it for some seconds.
    void AutoShow();
    void ShowWall();
    void ForceShowWall();

    Ref<Collider> colliderObj;

private:
    Routine IAudioCloseCheck();
    bool IsAnyBoxAbove() const;

    RoutineHandle IAudioTimer;
};

}  // namespace volleyn
