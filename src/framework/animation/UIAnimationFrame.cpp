/*
 * Samples one channel of key frames at a given time. The constructor finds the latest time and the
 * time of the last record; LocalTime uses the two to hold or loop the time, and Interpolate eases
 * between the records around it.
 */
#include "framework/animation/UIAnimationFrame.h"

#include <fmt/format.h>

#include "framework/animation/KeyRecords.h"
#include "platform/base/Console.h"

namespace volleyn {

UIAnimationFrame::UIAnimationFrame(std::string type, int component, std::vector<float> frames,
                                   std::shared_ptr<Interpolator> interpolator)
    : type(std::move(type)), component(component), frames(std::move(frames)), interpolator(std::move(interpolator)) {
    const KeyRecords records(this->frames, component);
    for (int index = 0; index < records.Count(); ++index) {
        wrapFrame = records.Time(index);
        lastFrame = std::max(lastFrame, wrapFrame);
    }
}

float UIAnimationFrame::LocalTime(float time) const {
    if (time < lastFrame) return std::max(time, 0.0f);
    const bool loops = wrapFrame >= 0 && wrapFrame < lastFrame;
    // Times 0, 10, 20, 5 loop between 5 and 20, so time 27 becomes 5 + fmod(22, 15) = 12.
    return loops ? wrapFrame + std::fmod(time - wrapFrame, lastFrame - wrapFrame) : lastFrame;
}

Vec2 UIAnimationFrame::Interpolate(float time) const {
    const KeyRecords records(frames, component);
    const float localTime = LocalTime(time);
    // With a single record this is 0, and the index clamping in KeyRecords makes both ends that
    // record.
    const int end = records.SegmentEnd(localTime);
    const float t = interpolator->Interpolate(Clamp01(records.Progress(end, localTime)));
    return {records.Blend(end, 0, t), records.Blend(end, records.ValueCount() - 1, t)};
}

void UIAnimationFrame::Print() const {
    Console::Info("{} frames: [{}]", type, fmt::join(frames, ", "));
}

}  // namespace volleyn
