#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace volleyn {

struct SceneEntry {
    std::string name;
    /// Creates the scene's objects. None of them wakes before it has returned.
    std::function<void()> build;
    /// Opened only by name, to try a part of the game on its own.
    bool forDevelopers = false;
};

using SceneList = std::vector<SceneEntry>;

/// Replaces the current scene at the end of the frame. Throws when there is no scene of that name.
void LoadScene(std::string_view name);
/// Throws as LoadScene would, for a load that is to come later.
void RequireScene(std::string_view name);

const std::string& ActiveSceneName();

}  // namespace volleyn
