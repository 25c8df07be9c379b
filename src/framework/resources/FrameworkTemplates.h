#pragma once

#include <string>
#include <string_view>

namespace volleyn {

/// A GeneralDialog with both buttons. SceneUtil::SetTitle changes the words on its ribbon.
inline constexpr std::string_view kGeneralDialog = "UIRes/GeneralDialog/GeneralDialog";
inline constexpr std::string_view SCENE_SWITCHER = "SceneSwitcher";

std::string SceneSwitcherPath();

/// Puts the framework's own templates at their paths, once a run. ResourceManager::LoadPrefab sees to it.
void AddFrameworkTemplates();

}  // namespace volleyn
