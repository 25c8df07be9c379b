/*
 * Joins the game's scenes and the developers' scenes into one list, pairing each developers' name
 * with the function that builds it.
 */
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
    // The entry is a copy, since the list is const. It is marked there and then moved into the
    // result.
    for (SceneEntry scene : developers) {
        scene.forDevelopers = true;
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

}  // namespace volleyn
