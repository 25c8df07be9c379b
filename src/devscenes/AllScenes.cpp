#include "devscenes/AllScenes.h"

#include "scenes/GameScenes.h"

namespace volleyn {

SceneList AllScenes() {
    return GameScenes();
}

}  // namespace volleyn
