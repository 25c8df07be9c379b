/*
 * Tests how the audio manager shares out its sources, limits repeated sounds and treats background
 * music. The tests look at the returned source, null when a sound is refused, and at TakeSounds(),
 * which gives the sounds started since it was last called.
 */
#include <set>

#include "framework/resources/AudioManager.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameworkAudio : public AppTest {
protected:
    static AudioManager& Audio() { return AudioManager::Instance(); }
};

TEST_F(FrameworkAudio, TheEleventhSoundCutsOffTheOldest) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) sources.push_back(Audio().PlaySound("btnClick"));
    EXPECT_EQ(std::set(sources.begin(), sources.end()).size(), 10u);
    // Ten sources serve twelve sounds, so the eleventh takes the first one's source and the
    // twelfth the second's.
    EXPECT_TRUE(sources[10] == sources[0] && sources[11] == sources[1]);
    Audio().SetSoundMute(true);
    EXPECT_FALSE(sources[5]->IsPlaying() || Audio().PlaySound("btnClick"));
}

TEST_F(FrameworkAudio, EachSoundKeepsToItsOwnIntervalAndCount) {
    EXPECT_TRUE(Audio().PlaySound("btnClick", 0.1f));
    EXPECT_FALSE(Audio().PlaySound("btnClick", 0.1f));
    EXPECT_TRUE(Audio().PlaySoundDelayed("btnClick", 1, 0, 2));
    // The delayed sound counts already, though it is silent so far: with the first one that makes
    // two, the limit given here. Another name has a count of its own.
    EXPECT_FALSE(Audio().PlaySound("btnClick", 0, 2));
    EXPECT_TRUE(Audio().PlaySound("dialog_show", 0.1f, 2));
    EXPECT_THAT(TakeSounds(), ElementsAre("btnClick", "dialog_show"));
    RunSeconds(3);
    EXPECT_THAT(TakeSounds(), ElementsAre("btnClick"));
    // Three seconds later both have ended, so even a limit of one lets it play.
    EXPECT_TRUE(Audio().PlaySound("btnClick", 0.1f, 1));
}

TEST_F(FrameworkAudio, MusicStartsForANewClipOrWhenUnmuted) {
    Audio().PlayBackgroundMusic("btnClick", true);
    EXPECT_THAT(TakeSounds(), ElementsAre("btnClick"));
    Audio().StopBackgroundMusic();
    Audio().PlayBackgroundMusic("btnClick", true);
    // Stopping doesn't forget the clip, so the same name starts nothing.
    EXPECT_THAT(TakeSounds(), IsEmpty());

    for (const char* name : {"btnClick", "dialog_show"}) {
        Audio().SetBackgroundMusicMute(true);
        Audio().PlayBackgroundMusic(name, true);
        EXPECT_THAT(TakeSounds(), IsEmpty());
        Audio().SetBackgroundMusicMute(false);
        EXPECT_THAT(TakeSounds(), ElementsAre(name));
    }
}

}  // namespace
}  // namespace volleyn
