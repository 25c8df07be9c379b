/*
 * Checks what the player sees by reading pixels back: the numbers on box faces, the colours of
 * boxes in both scenes, and the backdrop during the roll to the next level. It also limits the
 * draw calls of a full table.
 */
#include <set>

#include "game/GameTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "scenes/look/BoxFaces.h"

namespace volleyn {
namespace {

using Look = GameTest;

TEST_F(Look, EveryLevelHasALabelOfItsOwnThatFitsItsFace) {
    std::set<std::string> labels;
    for (int level = 1; level <= kLabelledLevels; ++level) {
        // insert reports false for a label that is already in the set.
        EXPECT_TRUE(labels.insert(BoxLabel(level)).second) << level;
        const Bitmap number = NumberTexture(level, kBlack)->ReadBack();
        for (int y = 0; y < number.Size().y; ++y) {
            // The outermost columns must be nearly transparent, or the number would run off its
            // face.
            ASSERT_LT(number.Pixel({0, y}).a + number.Pixel({number.Size().x - 1, y}).a, 0.25f) << level;
        }
    }
    // Labels are powers of two: level 13 is 8192, 14 is 16384 and 22 is 4194304.
    EXPECT_EQ(BoxLabel(13) + " " + BoxLabel(14) + " " + BoxLabel(22), "8192 16K 4M");
}

TEST_F(Look, AFullTableTakesFewDrawCallsAndShowsEachBoxInItsColour) {
    for (const std::string_view scene : {kNormalScene, kSpaceScene}) {
        EnterEmptyTable(scene);
        FillTable(28);
        RunFrames(30);
        EXPECT_LE(Draw(), 60);

        ClearTable();
        const GameObject& box = PlaceBox(4, {0, 0.5f, 2}).Object();
        RunFrames(30);
        // Scaled with the box, so the point stays on the face but clear of the digits.
        const Vec3 besideTheNumber = box.Position() + Vec3(0.8f, 0.9f, 0) * box.LocalScale().x;
        // Colours are listed from level 1, so level 4 is at index 3.
        const Color seen = Screenshot().Pixel(IVec2(Camera::Main()->WorldToScreen(besideTheNumber)));
        EXPECT_LT(glm::distance(seen, kBoxColors[3]), 0.3f) << scene;
    }
}

// The backdrop leaves out what the table hides, so a wrong hole would show the camera's background.
TEST_F(Look, NoGapOpensInTheBackdropWhileTheTableRolls) {
    Screen::SetSize({120, 160});
    EnterEmptyTable();
    Camera::Main()->backgroundColor = Rgb(0xFF00FF);
    TheLevel().StartNextLevelAni();
    for (int step = 0; step < 20; ++step, RunFrames(4)) {
        const Bitmap picture = Screenshot();
        // Turns i into column and row: 125 is pixel (5, 1).
        for (int i = 0; i < 120 * 160; ++i) ASSERT_NE(picture.Pixel({i % 120, i / 120}), Rgb(0xFF00FF)) << step;
    }
}

}  // namespace
}  // namespace volleyn
