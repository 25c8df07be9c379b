/*
 * Works the settings panel, the background music player and the rating panel through their
 * buttons, and checks what reaches the host, the sound record and the store. Most tests open a
 * panel, click, and then read what was heard, stored or opened. TakeSounds and TakeLog hand over
 * what has gathered since the last call, so a bare call marks the point from which a test listens.
 * Restart keeps the store, which is how a test tells a remembered setting from one that only lived
 * in memory.
 */
#include "game/GameTest.h"
#include "platform/ui/Text.h"
#include "screens/menu/MainMenu.h"
#include "screens/panels/RatingPanel.h"
#include "screens/panels/StarChanging.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BGMCtrl.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Settings : public TableTest {
protected:
    void OpenSettings() {
        Click("settingBtn");
        RunSeconds(0.5f);
    }
};

TEST_F(Settings, SoundSwitchSilencesEverythingAndIsRemembered) {
    OpenSettings();
    Click("soundToggle/clickBtn");
    EXPECT_TRUE(AudioMgr::instance->bgmSources->IsMuted());
    // Drops what was heard while the panel opened. From here to the next TakeSounds, across a
    // sound effect, a merge and a restart, nothing may be heard.
    TakeSounds();
    AudioMgr::PlayOtherSoundStatic("warning");
    Click("settingPanel/closeBtn");
    Collide(1, 1);

    Restart();
    EnterScene(*this, kNormalScene);
    OpenSettings();
    EXPECT_THAT(TakeSounds(), IsEmpty());
    EXPECT_TRUE(IsShown("soundToggle/unSelObj"));

    // Clicks the toggle itself this time, not its inner button; both have to work.
    Click("settingPanel/soundToggle");
    EXPECT_TRUE(AudioMgr::instance->bgmSources->IsPlaying());
    EXPECT_FALSE(AudioMgr::instance->bgmSources->IsMuted());
    Click("settingPanel/closeBtn");
    // The sound of the closing panel shows that effects are back as well as the music.
    EXPECT_THAT(TakeSounds(), Contains("shutdown"));
}

TEST_F(Settings, VibrationSwitchStillsAMerge) {
    Collide(1, 1);
    ASSERT_THAT(host->RequestsFor("vibrator"), testing::SizeIs(1));
    // Without this the box from the first merge would stay on the table and show up in Levels()
    // below.
    ClearTable();

    OpenSettings();
    EXPECT_FALSE(Store().HasKey("Vibrate_State")) << "only a tap stores";
    Click("viToggle/clickBtn");
    Collide(1, 1);
    // Two boxes of level 1 still become one of level 2; only the vibration is missing, so the
    // host's count stays at one.
    EXPECT_THAT(Levels(), ElementsAre(2));
    EXPECT_THAT(host->RequestsFor("vibrator"), testing::SizeIs(1));
}

TEST_F(Settings, LinksOpenTheirPages) {
    OpenSettings();
    Click("privacyBtn");
    Click("termsBtn");
    // Compares only the ends of the addresses, in the order of the clicks, so the pages may move
    // to another host.
    EXPECT_THAT(host->openedUrls, ElementsAre(EndsWith("/privacy.html"), EndsWith("/service.html")));
}

TEST_F(Settings, ContactShowsNoAddressAndOpensNothing) {
    OpenSettings();
    // Leaves the click as the only sound that the exact match below can find.
    TakeSounds();
    for (const Text* text : ShownTexts()) EXPECT_THAT(text->GetText(), Not(HasSubstr("@")));
    Click("contactBtn");
    EXPECT_THAT(host->openedUrls, IsEmpty());
    EXPECT_THAT(TakeSounds(), ElementsAre("click"));
    EXPECT_TRUE(IsShown("settingPanel"));
}

TEST_F(Settings, MissingSoundIsLoggedAndNotPlayed) {
    AudioMgr::PlaySoundStatic("nothing");
    EXPECT_THAT(TakeSounds(), IsEmpty());
    // The log has to name the path that was looked up, not just the bare name.
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("SFX/nothing")));
}

TEST_F(Settings, SpaceMovesOnThroughTheSharedPlaylistLikeAnyScene) {
    Store().SetInt("bgm_play_index", 1);
    EnterEmptyTable(kSpaceScene);
    auto& player = Find("bgmSources").Require<BGMCtrl>();
    for (int i = 0; i < player.repeatCount; ++i) player.PlayNext();
    // The scene keeps to its one tune while the stored index still moves from 1 to 2, so the place
    // in the list and the tune being heard are separate things.
    EXPECT_THAT(TakeSounds(), testing::Each(EndsWith("orbit")));
    EXPECT_EQ(Store().GetInt("bgm_play_index"), 2);
}

class Music : public AppTest {
protected:
    /// The first tunes that a new player of the list A, B, C starts.
    std::string Listen(std::size_t count) {
        const Ref<GameObject> object = GameObject::Create("music");
        object->Add<AudioSource>();
        // No frame runs before the list is filled, so the player finds all three tunes when it
        // starts.
        auto& player = object->Add<BGMCtrl>();
        for (const char* name : {"A", "B", "C"}) {
            player.bgmList.push_back(std::make_shared<AudioClip>(AudioClip{.name = name, .seconds = 1}));
        }

        // Each name is one letter, so the length of this text is the number of tunes started so
        // far.
        std::string heard;
        EXPECT_TRUE(RunUntil([&] {
            for (const std::string& name : TakeSounds()) heard += name;
            return heard.size() >= count;
        }));
        // Removes the player at once; otherwise the next call would hear two of them together.
        DestroyImmediate(object);
        return heard;
    }
};

TEST_F(Music, EachTunePlaysThreeTimesAndTheListGoesOnAfterARestart) {
    // Three plays of each tune make nine, A comes round for three more, and the thirteenth start
    // is the first B.
    EXPECT_EQ(Listen(13), "AAABBBCCCAAAB");
    Restart();
    // Only the place in the list is stored, not the repeats: B had started once, yet it plays
    // three times again.
    EXPECT_EQ(Listen(4), "BBBC");
}

TEST_F(Music, StoredIndexOutOfRangeWraps) {
    // With three tunes, 4 wraps to index 1, which is B, and -1 wraps to index 2, which is C,
    // followed by A.
    for (const auto& [index, tunes] : {std::pair{4, "BBBC"}, {-1, "CCCA"}}) {
        Store().SetInt("bgm_play_index", index);
        EXPECT_EQ(Listen(4), tunes);
    }
}

class Rating : public TableTest {
protected:
    RatingPanel& OpenRating() {
        MainMenu::sInstance->ratingPanel->SetActive(true);
        RunSeconds(0.5f);
        return MainMenu::sInstance->ratingPanel->Require<RatingPanel>();
    }

    static auto LitStars() { return std::ranges::count_if(ObjectsAt("ratingPanel/lit"), &GameObject::IsActiveSelf); }
};

TEST_F(Rating, GradeIsStoredAndLeadsToTheStore) {
    int reported = 0;
    OpenRating().OnRatingOKBtnClick = [&](int grade) { reported = grade; };
    // No star has been chosen yet, so the button refuses the click.
    EXPECT_THROW(Click("OKBtn"), std::runtime_error);
    Tap(MiddleOf(Find("star5")));
    // The last tap decides, even downwards: five stars become four.
    Tap(MiddleOf(Find("star4")));
    EXPECT_EQ(LitStars(), 4);

    // Asked before the grade is sent, so that the opposite answer at the end can only come from
    // sending it.
    ASSERT_TRUE(RatingPanel::IsShouldShowPanel(0));
    Click("OKBtn");
    EXPECT_EQ(reported, 4);
    EXPECT_EQ(Store().GetInt("comentgrade"), 4);
    EXPECT_THAT(host->openedUrls, ElementsAre(EndsWith("/store/apps/details?id=com.brimlock.volleyn.gp")));
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_FALSE(RatingPanel::IsShouldShowPanel(0));
}

TEST_F(Rating, ClosingForgetsTheGradeHoweverOdd) {
    // A grade of 6 is past the last star: all five light up and the log gets a line.
    OpenRating().starChanging->ChangeStar(6);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_THAT(TakeLog(), Contains("Grade Error:6"));
    Click("CloseBtn");

    OpenRating();
    // Closing without OK has cleared the choice, so the reopened panel shows no stars and its
    // button is locked again.
    EXPECT_EQ(LitStars(), 0);
    EXPECT_THROW(Click("OKBtn"), std::runtime_error);
    EXPECT_FALSE(Store().HasKey("comentgrade"));
}

}  // namespace
}  // namespace volleyn
