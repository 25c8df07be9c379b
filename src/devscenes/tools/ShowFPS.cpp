/*
 * Counts updates against the real-time clock and writes the latest averaged rate to a text, or to
 * a debug label when no text is set.
 */
#include "devscenes/tools/ShowFPS.h"

#include <fmt/core.h>

#include "platform/base/Clock.h"
#include "platform/ui/DebugLabel.h"
#include "platform/ui/Text.h"

namespace volleyn {
namespace {

constexpr Rect kLabelArea{{100, 100}, {300, 300}};

}  // namespace

void ShowFPS::Start() {
    _lastInterval = Time().RealSinceStart();
}

void ShowFPS::Update() {
    CountFrame();
    m_Text ? m_Text->SetText(fmt::format("FPS:{:.2f}", _fps))
           : DebugLabel(kLabelArea, fmt::format("FPS: {:.2f}", _fps));
}

void ShowFPS::CountFrame() {
    ++_frames;
    const double now = Time().RealSinceStart();
    if (now <= _lastInterval + UpdateInterval) return;
    // Both exchanges start the next interval: 31 frames over 0.62 s give 50.
    _fps = std::exchange(_frames, 0) / (now - std::exchange(_lastInterval, now));
}

}  // namespace volleyn
