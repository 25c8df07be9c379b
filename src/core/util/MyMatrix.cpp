/*
 * Composes transforms by multiplying each new step onto the right of a matrix. Every operation
 * returns a new value, so calls can be chained and the starting matrix stays as it was.
 */
#include "core/util/MyMatrix.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Console.h"
#include "platform/scene/Transform.h"

namespace volleyn {

MyMatrix::MyMatrix(const Transform& transform) : matrix(transform.LocalToWorld()) {}

MyMatrix MyMatrix::GetLocal(const Transform& transform) {
    // A point is scaled first, then rotated, then moved, the reverse of the order written here.
    return GetTranslate(transform.LocalPosition()).Rotate(transform.LocalRotation()).Scale(transform.LocalScale());
}

MyMatrix MyMatrix::Translate(Vec3 pos) const {
    return MyMatrix(glm::translate(matrix, pos));
}

MyMatrix MyMatrix::Rotate(Quat q) const {
    return MyMatrix(matrix * glm::mat4_cast(q));
}

MyMatrix MyMatrix::Scale(Vec3 scale) const {
    return MyMatrix(glm::scale(matrix, scale));
}

MyMatrix MyMatrix::Inverse() const {
    return MyMatrix(glm::inverse(matrix));
}

MyMatrix MyMatrix::TransformToWorld(const Transform& transform) const {
    // A world point is taken into the transform's space, through this matrix and out again. The
    // inverse needs a transform without a zero scale.
    return MyMatrix(transform.LocalToWorld() * matrix * glm::inverse(transform.LocalToWorld()));
}

MyMatrix MyMatrix::TransformToLocal(const Transform& transform) const {
    return MyMatrix(glm::inverse(transform.LocalToWorld()) * matrix * transform.LocalToWorld());
}

Vec3 MyMatrix::MultiplyPoint(Vec3 point) const {
    const Vec4 image = matrix * Vec4(point, 1);
    // For an affine matrix w is 1, and the division changes nothing.
    return Vec3(image) / image.w;
}

std::string MyMatrix::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // glm indexes by column first, so a row is collected across the four columns.
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", matrix[0][row], matrix[1][row], matrix[2][row],
                            matrix[3][row]);
    }
    return text;
}

void MyMatrix::Print() const {
    Console::Info("{}", ToString());
}

}  // namespace volleyn
