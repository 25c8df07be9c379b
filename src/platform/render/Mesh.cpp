/*
 * Builds geometry on the CPU and uploads it when a changed mesh is next bound. The shaping
 * operations work on copies, except for += and JoinGrid, which extend the geometry in place.
 */
#include "platform/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/VertexLayout.h"

namespace volleyn {

Geometry Geometry::Transformed(const Mat4& transform) const {
    // The inverse transpose keeps normals upright on stretched surfaces: scaling x by 2 turns (1,
    // 1, 0) into (0.5, 1, 0) before normalizing. The upper 3 by 3 part must therefore be
    // invertible.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    Geometry result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalTransform * vertex.normal);
    }
    return result;
}

Geometry Geometry::Moved(Vec3 by) const {
    return Transformed(glm::translate(Mat4(1), by));
}

Geometry Geometry::Turned(Vec3 eulerDegrees) const {
    return Transformed(glm::mat4_cast(FromEuler(eulerDegrees)));
}

Geometry Geometry::Scaled(Vec3 by) const {
    return Transformed(glm::scale(Mat4(1), by));
}

Geometry Geometry::Painted(Color color) const {
    Geometry result = *this;
    for (Vertex& vertex : result.vertices) vertex.color = color;
    return result;
}

Geometry& Geometry::operator+=(const Geometry& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // Shifts the indices past the vertices already here: with 4 present, index 2 becomes 6.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

void Geometry::JoinGrid(int columns, int rows) {
    // At least columns * rows vertices must exist already.
    const auto first = static_cast<std::uint32_t>(vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = first + row * columns + column, high = low + columns;
            // With 3 columns from vertex 0, the first cell gives 0, 3, 4 and 0, 4, 1, both
            // clockwise. A single row or column adds nothing.
            indices.insert(indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

Geometry& Mesh::Edit() {
    // Marked before the caller writes, so a reference kept beyond the next Bind needs a new Edit
    // for its changes to show.
    stale = true;
    return geometry;
}

void Mesh::Bind() const {
    using Vertex = Geometry::Vertex;
    glBindVertexArray(vertexArray.Id());
    // The vertex array remembers its buffers and attributes, so an unchanged mesh needs only the
    // bind above.
    if (!std::exchange(stale, false)) return;
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, geometry.indices);
    UploadBuffer(GL_ARRAY_BUFFER, vertexBuffer, geometry.vertices);
    FeedAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    FeedAttribute<Vertex>(1, 3, offsetof(Vertex, normal));
    FeedAttribute<Vertex>(2, 2, offsetof(Vertex, uv));
    FeedAttribute<Vertex>(3, 4, offsetof(Vertex, color));
}

}  // namespace volleyn
