/*
 * Brings boxes into contact and checks which of them merge, what a merge yields and how it pushes
 * its neighbours. Collide sends one box into another, while PlacePair sets two down side by side;
 * from there the running game has to find the contact and do the merge. Merges that follow each
 * other closely form a combo, which shows in sound, score and a closing word. The last tests look
 * at how boxes are drawn.
 */
#include "game/GameTest.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/TextBoxObj.h"
#include "gameplay/box/UIEffectCtrl.h"
#include "platform/render/MeshRenderer.h"

namespace volleyn {
namespace {

using namespace testing;

class Merging : public TableTest {
protected:
    /// Two boxes of level 1 that touch.
    static void PlacePair(Vec3 at) {
        // The boxes are put down at a height of 0.42, half their width, so centres 0.84 apart make
        // them touch.
        PlaceBox(1, at);
        PlaceBox(1, at + kRight * 0.84f);
    }

    std::vector<std::string> TakeMergeSounds() {
        std::vector<std::string> sounds = TakeSounds();
        // Knocks come from boxes bumping into something and would blur the exact order of the
        // merge sounds.
        std::erase(sounds, "knock");
        return sounds;
    }
};

TEST_F(Merging, LikeBoxesBecomeOneOfTheNextLevel) {
    Collide(3, 3);
    ASSERT_THAT(Levels(), ElementsAre(4));
    EXPECT_EQ(Boxes()[0]->GetCurState(), BoxState::rotation);
    // The texture for level 4 is at index 3, as the list starts with level 1.
    EXPECT_EQ(Boxes()[0]->numMeshList.at(0)->material->MainTexture(), Looks().normalNumTextureList[3]);
    EXPECT_EQ(Rules().curExp, 1);
    EXPECT_EQ(TextOf("curScoreText"), std::to_string(Rules().degreeDataList[3].score));
    EXPECT_THAT(host->RequestsFor("vibrator"),
                ElementsAre(Field(&ScriptedHost::Request::arguments, HostArguments{100})));

    RunSeconds(0.6f);
    // The turn has to end within 0.6 seconds and leave the model exactly upright and at full size,
    // with no remainder to add up over later merges.
    EXPECT_EQ(Boxes()[0]->GetCurState(), BoxState::normal);
    EXPECT_EQ(Boxes()[0]->modelObj->LocalRotation(), kNoRotation);
    EXPECT_EQ(Boxes()[0]->modelObj->LocalScale(), Vec3(1));
}

TEST_F(Merging, OnlyLikeBoxesOrOneWildBoxMerge) {
    // Raises the target, so that none of the results, up to 12, wins the level and ends play.
    Rules().gameLevel = 8;
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {3, 4, {3, 4}}, {kWildLevel, 7, {8}}, {7, kWildLevel, {8}}, {kWildLevel, kWildLevel, {kWildLevel, kWildLevel}},
        {10, 10, {11}}, {11, 11, {12}}};
    // A wild box takes the level of its partner, so 7 becomes 8, but two wild boxes have no level
    // to go by and stay apart.
    for (const auto& [moving, resting, result] : cases) {
        ClearTable();
        Collide(moving, resting);
        EXPECT_EQ(Levels(), result);
    }
}

TEST_F(Merging, NothingMergesOutOfPlay) {
    TheLevel().SetLevelState(LevelState::GameOver);
    PlacePair({0, 0.42f, 3});
    RunSeconds(3);
    EXPECT_THAT(Levels(), ElementsAre(1, 1));
    TheLevel().SetLevelState(LevelState::InGame);
    // The pair has touched since before play resumed, so a lasting contact has to merge too, not
    // just a fresh one.
    RunSeconds(0.2f);
    EXPECT_THAT(Levels(), ElementsAre(2));
}

TEST_F(Merging, AMergeThatLosesOneOfItsBoxesLeavesNothingBehind) {
    for (const int lost : {0, 1}) {
        PlacePair({0, 0.42f, 3});
        // Waits for the merge to be under way, so that the box is lost halfway through it. The
        // remaining box must not stay on the table or hold up the work.
        ASSERT_TRUE(RunUntil([] { return TheLevel().IsHasBoxWork(); }, 0.1f));
        BoxObj& box = *Boxes().at(lost);
        TheLevel().RemoveBox(box);
        Destroy(box.Object());
        RunSeconds(0.2f);
        EXPECT_THAT(Boxes(), IsEmpty());
    }
}

TEST_F(Merging, TheLaunchedBoxSlidesOntoTheRestingOneAndTheNewBoxCarriesOn) {
    // The resting box copies the level of the waiting one, which is drawn at random, so the two
    // are sure to merge.
    PlaceBox(TheLevel().GetThrowObj()->GetCurLevel(), {0, 0.5f, 2});
    Shoot(*this);
    ASSERT_TRUE(RunUntil([] { return Rules().curExp == 1; }));
    // The result appears where the resting box lay, and it still moves up the lane with the speed
    // of the launch.
    EXPECT_NEAR(Boxes().at(0)->Object().Position().z, 2, 0.2f);
    EXPECT_GT(Boxes().at(0)->rigidbody->velocity.z, 4);
    EXPECT_TRUE(TheLevel().IsHasBoxWork());
}

TEST_F(Merging, AComboClimbsInSoundAndScoreAndEndsInAWord) {
    for (int merge = 0; merge < 6; ++merge) {
        // Removes the last result, so each round has exactly one pair to merge.
        ClearTable();
        PlacePair({0, 0.42f, 3});
        RunSeconds(1.05f);
    }
    // From the third merge on a chain sound joins in, and both sounds stop climbing at 5: the
    // sixth merge repeats those of the fifth.
    EXPECT_THAT(TakeMergeSounds(), ElementsAre("hit01", "fuse", "hit02", "hit03", "chain3", "hit04", "chain4", "hit05",
                                               "chain5", "hit05", "chain5"));
    // The first merge earns no bonus and the later ones 1 to 5, so the bonus still grows at the
    // sixth merge, where the sounds no longer do.
    EXPECT_EQ(Rules().curScore, 6 * Rules().degreeDataList[1].score + 1 + 2 + 3 + 4 + 5);

    // The combo outlasts the 1.05 seconds of a round but not these further 0.2, and its end brings
    // the word.
    RunSeconds(0.2f);
    EXPECT_THAT(TakeMergeSounds(), ElementsAre("urgeWord"));
    const auto& words = UIEffectCtrl::sInstance->comboTextEffectList;
    // Exactly one of the two words shows; which one is left open.
    EXPECT_NE(words[3]->IsActive(), words[4]->IsActive());
    EXPECT_EQ(TheLevel().GetComboCount(), 0);
}

TEST_F(Merging, ThePushFallsOffWithDistanceAndGrowsWithTheCombo) {
    // The velocity is read before a frame runs, so it holds nothing but the push. Boxes from
    // earlier calls stay on the table but do not affect the new one's result.
    const auto pushAt = [](float x, int combo) {
        const BoxObj& box = PlaceBox(1, {x, 0.42f, 3});
        TheLevel().AddBoomForce({0, 2, 3}, combo);
        return box.rigidbody->velocity;
    };
    // A box almost below the centre gets no push, nor does one 3 units away. In between the push
    // is level, although the centre is well above the box.
    EXPECT_EQ(pushAt(0.04f, 1), Vec3());
    EXPECT_EQ(pushAt(3, 1), Vec3());
    EXPECT_EQ(pushAt(1, 1).y, 0);
    EXPECT_LT(pushAt(-1, 1).x, pushAt(-2, 1).x);
    EXPECT_GT(pushAt(1, 99).x, pushAt(1, 1).x);
}

TEST_F(Merging, TheDemonstrationSpinsAgainAfterAPause) {
    GameObject& model = GameObject::Create("model");
    model.Add<MeshRenderer>().material = Material::Create("Lit");
    auto& demonstration = GameObject::Create("demonstration").Add<TextBoxObj>();
    demonstration.modelObj = model;
    demonstration.otherObj = TheLevel().item1Pos;
    const auto isTurnedOver = [&] { return model.Forward().z < 0; };
    EXPECT_TRUE(RunUntil(isTurnedOver, 1.2f));
    // Lets the first spin finish; otherwise the wait below would still see the model turned over.
    RunSeconds(0.3f);
    EXPECT_FALSE(RunUntil(isTurnedOver, 3.5f));
    EXPECT_TRUE(RunUntil(isTurnedOver, 1));
}

TEST_F(Merging, ASkinCoversThePlainBoxesOnly) {
    const BoxObj& plain = PlaceBox(12, {-2, 0.7f, 3});
    const BoxObj& jewel = PlaceBox(11, {2, 0.7f, 3});
    // Level 11 takes its texture from the colour list and leaves no gap in the plain one, so level
    // 12 is at index 10 there.
    EXPECT_EQ(plain.numMeshList.at(0)->material->MainTexture(), Looks().normalNumTextureList[10]);
    EXPECT_EQ(jewel.numMeshList.at(0)->material->MainTexture(), Looks().colorNumTextureList[0]);
    EXPECT_FALSE(plain.skinObj->IsActive());

    Store().SetInt("unlock_skinID_2", 1);
    Store().SetInt("box_skin_id", 2);
    // One call has to dress the boxes on the table and the one waiting to be launched.
    TheLevel().UpdateSkin();
    EXPECT_TRUE(plain.skinObj->IsActive());
    EXPECT_TRUE(TheLevel().GetThrowObj()->skinObj->IsActive());
    EXPECT_FALSE(jewel.skinObj && jewel.skinObj->IsActive());
    // Skins count from 1 and the list from 0.
    EXPECT_EQ(Looks().skinMat->MainTexture(), Looks().skinTextureList[1]);
}

}  // namespace

}  // namespace volleyn
