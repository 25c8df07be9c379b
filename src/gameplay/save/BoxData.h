#pragma once

#include <string>

namespace volleyn {

/// The stored record of one box, with its members in their stored order.
struct BoxData {
    float posX = 0, posY = 0, posZ = 0;
    float rotX = 0, rotY = 0, rotZ = 0, rotW = 0;
    /// Empty until the box enters the save.
    std::string id;
    int level = 0;
    int size = 0;

    friend bool operator==(const BoxData&, const BoxData&) = default;
};

}  // namespace volleyn
