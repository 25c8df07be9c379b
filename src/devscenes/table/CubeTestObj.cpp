/*
 * Covers a unit cube with twelve capsules and three overlapping boxes, so that `radius`, which has
 * to be set before ResetCube, rounds the edges without changing the outer size.
 */
#include "devscenes/table/CubeTestObj.h"

#include <fmt/core.h>

#include "platform/physics/Collider.h"

namespace volleyn {
namespace {

constexpr std::string_view kAxisNames = "XYZ";
constexpr int kAxes[] = {CapsuleCollider::Z, CapsuleCollider::Y, CapsuleCollider::X};
/// The sides on which the four edges along one axis lie, on the other two.
constexpr Vec2 kEdgeSides[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

Vec3 Across(int axis, Vec2 point) {
    return axis == 0 ? Vec3(0, point) : axis == 1 ? Vec3(point.x, 0, point.y) : Vec3(point, 0);
}

}  // namespace

void CubeTestObj::ResetCube() {
    for (const int axis : kAxes) AddEdges(axis);
    for (const int axis : kAxes) {
        Vec3& size = CreateCube(fmt::format("Cube{}", kAxisNames[axis])).Require<BoxCollider>().size;
        // With a radius of 0.1 each box measures 1 along its own axis and 0.8 along the other two,
        // so its flat faces end where the rounding starts.
        size = Vec3(1 - 2 * radius);
        size[axis] = 1;
    }
}

GameObject& CubeTestObj::CreateCube(std::string name) {
    return Object().AddChild(std::move(name)).Add<BoxCollider>().Object();
}

void CubeTestObj::AddEdges(int axis) {
    for (int index = 0; const Vec2 sides : kEdgeSides) {
        GameObject& edge = Object().AddChild(fmt::format("{}Obj{}", kAxisNames[axis], index++));
        // The inset by the radius keeps a capsule flush with the cube's sides: at 0.1 its axis
        // lies 0.4 out, and its surface reaches 0.5.
        edge.SetLocalPosition(Across(axis, sides * (0.5f - radius)));
        auto& capsule = edge.Add<CapsuleCollider>();
        capsule.radius = radius;
        capsule.height = 1;
        capsule.direction = static_cast<CapsuleCollider::Direction>(axis);
    }
}

}  // namespace volleyn
