#include "devscenes/AllScenes.h"

#include "devscenes/DevScenes.h"
#include "scenes/GameScenes.h"

namespace volleyn {

SceneList AllScenes() {
    const SceneList developers{
        {"CheatScene", BuildCheatScene},
        {"PopupScene", BuildPopupScene},
        {std::string(kLaunchScene), BuildLaunchScene},
        {"DropScene", BuildDropScene},
        {"FlipScene", BuildFlipScene},
        {"ColliderScene", BuildColliderScene},
        {"LayerScene", BuildLayerScene},
        {"ListScene", BuildListScene},
        {"ClockScene", BuildClockScene},
        {"PaletteScene", BuildPaletteScene},
        {"RichTextScene", BuildRichTextScene},
    };
    SceneList scenes = GameScenes();
    scenes.insert(scenes.end(), developers.begin(), developers.end());
    return scenes;
}

}  // namespace volleyn
