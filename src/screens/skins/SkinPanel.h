#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// The skin shop.
class SkinPanel : public Component {
public:
    /// Skin 0 is the plain one, and is always owned.
    static constexpr int kSkinCount = 6;

    static bool IsUnlockSkinID(int skinID);
    static void UnlockSkinID(int skinID);
    static int GetUnlockSkinCount();
    static int GetUsedSkinID();
    static void SetUsedSkinID(int skinID);

    /// Called when the shop opens.
    void UpdateUI();
};

}  // namespace volleyn
