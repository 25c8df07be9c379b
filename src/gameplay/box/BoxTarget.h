#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

class MeshRenderer;

/// Shows the box that wins the level.
class BoxTarget : public Component {
public:
    void UpdateTarget(int boxLevel);

    Ref<GameObject> normalObj;
    Ref<MeshRenderer> normalMesh;
    std::vector<Ref<MeshRenderer>> normalNumMeshList;
    Ref<GameObject> skinObj;

    Ref<GameObject> colorObj;
    std::vector<Ref<MeshRenderer>> numMeshList;
};

}  // namespace volleyn
