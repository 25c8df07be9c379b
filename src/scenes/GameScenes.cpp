#include "scenes/GameScenes.h"

namespace volleyn {

SceneList GameScenes() {
    return {
        {"LoginScene", [] {}},
        {"MyScene", [] {}},
        {"SpaceScene", [] {}},
    };
}

}  // namespace volleyn
