#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/GpuObject.h"
#include "platform/resources/Resources.h"

namespace volleyn {

/// Triangles, clockwise as seen from their front. The operations chain: `Shapes::Sphere(1).Painted(red).Moved(kUp)`.
struct Geometry {
    struct Vertex {
        Vec3 position{};
        Vec3 normal{};
        Vec2 uv{};
        Color color = kWhite;
    };

    Geometry Transformed(const Mat4& transform) const;
    Geometry Moved(Vec3 by) const;
    Geometry Turned(Vec3 eulerDegrees) const;
    Geometry Scaled(Vec3 by) const;
    Geometry Painted(Color color) const;
    Geometry& operator+=(const Geometry& other);
    friend Geometry operator+(Geometry a, const Geometry& b) { return std::move(a += b); }

    /// Joins the last vertices, taken as rows from the bottom up that each run from left to right, into a surface.
    void JoinGrid(int columns, int rows);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Geometry that can be drawn. It goes to the GPU when it first is.
class Mesh {
public:
    explicit Mesh(Geometry geometry) : geometry(std::move(geometry)) {}
    static Asset<Mesh> Create(Geometry geometry) { return std::make_shared<Mesh>(std::move(geometry)); }
    /// The mesh of that name, made at the first call and shared from then on.
    template <class Make>
    static Asset<Mesh> Shared(std::string_view name, Make&& make) {
        return Resources::Generated<Mesh>(name, [&] { return Create(make()); });
    }

    const Geometry& Shape() const { return geometry; }

    /// Changes show when it is next drawn.
    Geometry& Edit();
    /// For the renderer: binds the vertex array.
    void Bind() const;

private:
    Geometry geometry;
    mutable bool stale = true;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace volleyn
