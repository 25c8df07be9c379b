#pragma once

#include <vector>

#include "platform/render/Mesh.h"

/// Geometry to build models from, centred on the origin.
namespace volleyn::Shapes {

/// In the xy plane, facing a camera that looks along z.
Geometry Quad(Vec2 halfSize = Vec2(0.5f));
/// A quad that lies in the xz plane and faces up, the top of its texture towards z.
Geometry Tile(Vec2 halfSize = Vec2(0.5f));
/// Six copies of the face that looks towards -z, turned to make a cube. Those at the sides stay upright.
Geometry SixFaces(const Geometry& front);
Geometry Box(Vec3 halfSize);
/// Each face shows the whole texture, and bends in `steps` steps to meet its neighbour.
Geometry RoundedBox(Vec3 halfSize, float radius, int steps = 2);
Geometry Sphere(float radius, int segments = 24);
/// Turns a profile of (radius, height) points, from the bottom up, about the y axis. A point given twice is a crease.
Geometry Lathe(const std::vector<Vec2>& profile, int segments = 24);
/// Along y, with rounded rims.
Geometry Cylinder(float radius, float halfHeight, float bevel, int segments = 24);
/// Sweeps a profile of (offset to the right, height) points along a path of (x, z) points. The profile runs
/// anticlockwise; a path that ends where it began is closed.
Geometry Sweep(const std::vector<Vec2>& profile, const std::vector<Vec2>& path);
/// Points from one angle to another, anticlockwise from the x axis.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// A closed outline, anticlockwise.
std::vector<Vec2> RoundedOutline(Vec2 halfSize, float radius, int steps);

}  // namespace volleyn::Shapes
