#pragma once

#include "gameplay/box/BoxObj.h"
#include "platform/base/Console.h"
#include "platform/physics/Collider.h"

namespace volleyn {

/// A probe that writes a line for every frame in which it touches a box.
class TestBox : public Component {
    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }

    void OnContactStay(const Contact& contact) override {
        if (contact.other.tag == BoxObj::BOX_TAG) Console::Error("dddd");
    }
};

}  // namespace volleyn
