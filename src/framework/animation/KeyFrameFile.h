#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/animation/UIAnimationFrame.h"

namespace volleyn {

/// A point as fractions of a rectangle, from its lower left corner. Either coordinate may be left open.
struct KeyFrameCenter {
    std::optional<float> x;
    std::optional<float> y;
};

/// What a key-frame file says about one target. Times are in frames.
struct KeyFrameNode {
    std::string animationName;
    /// The path from the parent's target to this one; empty for the same object.
    std::string name;
    /// 0 or less: the parent's.
    float fps = 0;
    float startDelay = 0;
    /// Only the root's counts. 0 or less: never.
    int endTime = 0;
    bool restore_on_end = false;
    /// The animation begins up to this far into its channels, so that copies of it do not move in step.
    float randomTime = 0;
    std::string nextAnim;
    KeyFrameCenter rotateCenter;
    KeyFrameCenter scaleCenter;

    std::optional<UIAnimationFrame> translateFrame;
    std::optional<UIAnimationFrame> rotateFrame;
    std::optional<UIAnimationFrame> scaleFrame;
    std::optional<UIAnimationFrame> scaleXYFrame;
    std::optional<UIAnimationFrame> alphaFrame;

    std::vector<KeyFrameNode> children;
};

/// The reader of the JSON files under "Animation/". It touches neither scene nor resources, and throws
/// std::invalid_argument for whatever it cannot read.
namespace KeyFrameFile {

/// The root of the file.
KeyFrameNode Parse(std::string_view text);
KeyFrameNode Read(const nlohmann::json& root);

/// A number, a percentage ("50%"), or seconds and frames ("1-12") at 24 frames a second.
float ParseTimeValue(std::string_view text);

}  // namespace KeyFrameFile
}  // namespace volleyn
