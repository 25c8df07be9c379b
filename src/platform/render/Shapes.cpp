/*
 * Builds meshes from grids of vertices, pushed row by row and then joined by JoinGrid, whose two
 * counts must match the loops before it. Lathe turns a profile about the y axis and Sweep carries
 * one along a path. Both take their normals from RightOf, so the order of a profile's points
 * decides which side is the outside. Spheres and cylinders are profiles given to Lathe, while
 * boxes are a front face turned six ways.
 */
#include "platform/render/Shapes.h"

#include <glm/trigonometric.hpp>

namespace volleyn::Shapes {
namespace {

constexpr Vec3 kFaceTurns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}};

float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The unit vector to the right of a line at one of its points.
Vec2 RightOf(const std::vector<Vec2>& line, std::size_t i) {
    const std::size_t last = line.size() - 1;
    const bool closed = glm::distance(line.front(), line.back()) < 1e-4f;
    // A closed line repeats its first point at the end, so both ends look past the repeat and get
    // the same normal, without a visible seam. An open line uses itself as the missing neighbour,
    // which leaves the one piece beside its end.
    const Vec2 before = line[i > 0 ? i - 1 : closed ? last - 1 : 0], after = line[i < last ? i + 1 : closed ? 1 : last];
    // Each piece counts by its length, so the start of a bend does not tilt the long straight beside it.
    const Vec2 along = after - before;
    return Normalized({along.y, -along.x, 0});
}

/// Where a face of a rounded box is divided, from one edge to the other.
std::vector<float> BendStops(float half, float radius, int steps) {
    std::vector<float> stops(2 * (steps + 1));
    for (int i = 0; i <= steps; ++i) {
        // The tangent spaces the normals at equal angles, up to 45 degrees at the edge, where the
        // next face takes over. Half 2, radius 1 and 2 steps give 1, 1.41 and 2, mirrored to -2,
        // -1.41 and -1. There must be at least one step.
        stops[steps + 1 + i] = half - radius + radius * std::tan(glm::radians(45 * Share(i, steps)));
        stops[steps - i] = -stops[steps + 1 + i];
    }
    return stops;
}

Geometry RoundedFace(Vec3 halfSize, float radius, int steps) {
    Geometry face;
    for (const float y : BendStops(halfSize.y, radius, steps)) {
        for (const float x : BendStops(halfSize.x, radius, steps)) {
            // The core is the nearest point of the box shrunk by the radius, and the vertex lies
            // one radius from it. For half sizes of 2 and radius 1, (2, 0, -2) has the core (1, 0,
            // -1) and moves to (1.71, 0, -1.71). The radius must be above 0 and no larger than the
            // smallest half size.
            const Vec3 flat{x, y, -halfSize.z}, core = glm::clamp(flat, radius - halfSize, halfSize - radius);
            const Vec3 normal = glm::normalize(flat - core);
            face.vertices.push_back({core + normal * radius, normal, Vec2(flat / halfSize) / 2.0f + 0.5f});
        }
    }
    face.JoinGrid(2 * (steps + 1), 2 * (steps + 1));
    return face;
}

}  // namespace

Geometry Quad(Vec2 halfSize) {
    Geometry quad;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        quad.vertices.push_back({Vec3((uv * 2.0f - 1.0f) * halfSize, 0), -kForward, uv});
    }
    quad.JoinGrid(2, 2);
    return quad;
}

Geometry Tile(Vec2 halfSize) {
    return Quad(halfSize).Turned({90, 0, 0});
}

Geometry SixFaces(const Geometry& front) {
    Geometry cube;
    for (const Vec3 turn : kFaceTurns) cube += front.Turned(turn);
    return cube;
}

Geometry Box(Vec3 halfSize) {
    // Stretching comes last, so the six turns work on a regular cube and unequal sizes need no
    // swapping.
    return SixFaces(Quad({1, 1}).Moved(-kForward)).Scaled(halfSize);
}

Geometry RoundedBox(Vec3 halfSize, float radius, int steps) {
    Geometry box;
    for (const Vec3 turn : kFaceTurns) {
        // The size is first expressed in the face's own axes: turned 90 degrees about y, (1, 2, 3)
        // becomes (3, 2, 1). Stretching a finished cube, as Box does, would distort the rounding.
        box += RoundedFace(glm::abs(glm::inverse(FromEuler(turn)) * halfSize), radius, steps).Turned(turn);
    }
    return box;
}

Geometry Sphere(float radius, int segments) {
    // The arc runs from the bottom pole to the top one, which puts its right side, and so the
    // normals, outwards.
    return Lathe(Arc({0, 0}, radius, -90, 90, segments / 2), segments);
}

Geometry Lathe(const std::vector<Vec2>& profile, int segments) {
    Geometry body;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vec2 point = profile[row], normal = RightOf(profile, row);
        // The last column repeats the first in place but has a u of 1 rather than 0, so a texture
        // closes around the body.
        for (int column = 0; column <= segments; ++column) {
            const Vec2 out = Direction(360 * Share(column, segments));
            body.vertices.push_back({{out.x * point.x, point.y, out.y * point.x},
                                     {out.x * normal.x, normal.y, out.y * normal.x},
                                     {Share(column, segments), Share(row, profile.size() - 1)}});
        }
    }
    body.JoinGrid(segments + 1, static_cast<int>(profile.size()));
    return body;
}

Geometry Cylinder(float radius, float halfHeight, float bevel, int segments) {
    constexpr int kBevelSteps = 3;
    std::vector<Vec2> profile{{0, -halfHeight}};
    for (const Vec2 point : Arc({radius - bevel, bevel - halfHeight}, bevel, -90, 0, kBevelSteps)) {
        profile.push_back(point);
    }
    // The lower half is mirrored in reverse, so the profile keeps climbing from the bottom centre
    // to the top centre. The count is read once, before the vector grows.
    for (std::size_t i = profile.size(); i-- > 0;) profile.push_back(profile[i] * Vec2(1, -1));
    return Lathe(profile, segments);
}

Geometry Sweep(const std::vector<Vec2>& profile, const std::vector<Vec2>& path) {
    Geometry body;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vec2 point = profile[row], normal = RightOf(profile, row);
        float travelled = 0;
        for (std::size_t column = 0; column < path.size(); ++column) {
            const Vec2 right = RightOf(path, column), at = path[column] + right * point.x;
            // Measured along the path itself and not scaled to 1, so u is a length and a texture
            // keeps its density on paths of any length.
            if (column > 0) travelled += glm::distance(path[column - 1], path[column]);
            body.vertices.push_back({{at.x, point.y, at.y},
                                     {right.x * normal.x, normal.y, right.y * normal.x},
                                     {travelled, Share(row, profile.size() - 1)}});
        }
    }
    body.JoinGrid(static_cast<int>(path.size()), static_cast<int>(profile.size()));
    return body;
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    // Both ends are included: 2 steps from 0 to 90 degrees give points at 0, 45 and 90.
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center + radius * Direction(mix(fromDegrees, toDegrees, Share(i, steps))));
    }
    return points;
}

std::vector<Vec2> RoundedOutline(Vec2 halfSize, float radius, int steps) {
    std::vector<Vec2> outline;
    for (const float start : {-90.0f, 0.0f, 90.0f, 180.0f}) {
        // The middle of each quarter picks its corner: a start of -90 looks towards -45 degrees,
        // the corner at positive x and negative y. The outline runs anticlockwise, so its right
        // side is the outside.
        const Vec2 center = glm::sign(Direction(start + 45)) * (halfSize - radius);
        for (const Vec2 point : Arc(center, radius, start, start + 90, steps)) outline.push_back(point);
    }
    // RightOf recognises a closed line by this repeated point. With 2 steps there are 4 * 3 + 1 =
    // 13 points.
    outline.push_back(outline.front());
    return outline;
}

}  // namespace volleyn::Shapes
