#pragma once

#include <string>

#include "platform/math/Math.h"

namespace volleyn {

class Transform;

/// An affine transform as a value. A step that is added to it acts on a point before the matrix does.
class MyMatrix {
public:
    MyMatrix() = default;
    explicit MyMatrix(const Mat4& matrix) : matrix(matrix) {}
    /// From the transform's space to the world's.
    explicit MyMatrix(const Transform& transform);

    static MyMatrix GetTranslate(Vec3 pos) { return MyMatrix().Translate(pos); }
    static MyMatrix GetRotate(Quat q) { return MyMatrix().Rotate(q); }
    static MyMatrix GetRotate(Quat q1, Quat q2) { return MyMatrix().Rotate(q1, q2); }
    static MyMatrix GetRotateEuler(Vec3 euler) { return MyMatrix().RotateEuler(euler); }
    static MyMatrix GetScale(float scale) { return MyMatrix().Scale(scale); }
    static MyMatrix GetScale(Vec3 scale) { return MyMatrix().Scale(scale); }
    /// From the transform's space to its parent's.
    static MyMatrix GetLocal(const Transform& transform);

    MyMatrix Translate(Vec3 pos) const;
    MyMatrix Rotate(Quat q) const;
    MyMatrix Rotate(Quat q1, Quat q2) const { return Rotate(q1 * q2); }
    MyMatrix RotateEuler(Vec3 euler) const { return Rotate(FromEuler(euler)); }
    MyMatrix Scale(float scale) const { return Scale(Vec3(scale)); }
    MyMatrix Scale(Vec3 scale) const;
    MyMatrix MultiplyMatrix(const MyMatrix& other) const { return MyMatrix(matrix * other.matrix); }
    MyMatrix Inverse() const;

    /// What this matrix does in the transform's space, done in the world's.
    MyMatrix TransformToWorld(const Transform& transform) const;
    MyMatrix TransformToLocal(const Transform& transform) const;

    Vec3 MultiplyPoint(Vec3 point) const;
    Vec3 MultiplyVector(Vec3 vector) const { return Vec3(matrix * Vec4(vector, 0)); }
    Vec3 GetTranslation() const { return Vec3(matrix[3]); }

    /// A line for each row.
    std::string ToString() const;
    void Print() const;

    Mat4 matrix{1};
};

}  // namespace volleyn
