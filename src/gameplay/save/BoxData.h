#pragma once

#include <string>
#include <tuple>

#include "platform/math/Math.h"

namespace volleyn {

/// The stored record of one box, with its members in their stored order.
struct BoxData {
    float posX = 0, posY = 0, posZ = 0;
    float rotX = 0, rotY = 0, rotZ = 0, rotW = 0;
    /// Empty until the box enters the save.
    std::string id;
    int level = 0;
    int size = 0;

    Vec3 Position() const { return {posX, posY, posZ}; }
    Quat Rotation() const { return {rotW, rotX, rotY, rotZ}; }

    void SetPose(Vec3 position, Quat rotation) {
        std::tie(posX, posY, posZ) = std::tuple{position.x, position.y, position.z};
        std::tie(rotX, rotY, rotZ, rotW) = std::tuple{rotation.x, rotation.y, rotation.z, rotation.w};
    }

    friend bool operator==(const BoxData&, const BoxData&) = default;
};

}  // namespace volleyn
