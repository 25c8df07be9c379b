#pragma once

#include <string_view>

namespace volleyn {

inline constexpr std::string_view kLaunchScene = "LaunchScene";

// table/PlayScenes.cpp: the game itself, with a tray of buttons. They act on the player's own progress.
void BuildCheatScene();
/// Opens the pop-ups that nothing in the game opens.
void BuildPopupScene();

// table/BenchScenes.cpp: the table with no game on it.
void BuildLaunchScene();
void BuildDropScene();
void BuildFlipScene();
void BuildColliderScene();

// tools/ToolScenes.cpp
void BuildLayerScene();
void BuildListScene();
void BuildClockScene();
void BuildPaletteScene();
void BuildRichTextScene();

}  // namespace volleyn
