#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Builds the colliders of a unit cube with rounded edges: a capsule in each edge, and three boxes for the faces.
class CubeTestObj : public Component {
public:
    /// Adds a whole set, and leaves alone any that is there.
    void ResetCube();
    /// A child with a box collider.
    GameObject& CreateCube(std::string name);

    /// Of the edges.
    float radius = 0;

private:
    void AddEdges(int axis);
};

}  // namespace volleyn
