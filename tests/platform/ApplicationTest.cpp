/*
 * Tests the running application as a whole: what its store keeps over a restart, a kill and damage
 * to its file, and how it treats data folders, web addresses, resources, sounds and the locale.
 * Most tests use the application that the fixture has launched, and some end and launch it
 * themselves to see what the data folder has kept.
 */
#include <csignal>

#include "platform/audio/AudioSource.h"
#include "platform/host/Device.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Running : public AppTest {};

TEST_F(Running, ARestartKeepsTheStoreAndNothingElse) {
    static Static<int> counter{[] { return 80; }};
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string binary("a\0'b", 4);
    counter = 5;
    const Ref<GameObject> kept = GameObject::Create("kept");
    kept->KeepAcrossLoads();
    Store().SetInt("gone", 1);
    // The frame stores the key, so its deletion has to reach the store as well.
    RunFrames();
    Store().DeleteKey("gone");
    Store().SetInt("int", -7);
    Store().SetFloat("float", 2);
    Store().SetString("text", binary);
    Store().SetString("digits", "12");

    Restart();
    EXPECT_EQ(counter.Value(), 80);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Store().HasKey("gone"));
    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_EQ(Store().GetFloat("float"), 2);
    EXPECT_EQ(Store().GetString("text"), binary);
    // Digits stored as a string are no integer, so the default of 3 comes back and not 12.
    EXPECT_EQ(Store().GetInt("digits", 3), 3);
}

TEST_F(Running, AKillLosesOnlyTheUnfinishedFrame) {
    // Only one running copy may hold the data folder, so this one lets go of it before the child
    // process launches its own.
    ShutDown();
    const auto playUntilKilled = [this] {
        Launch();
        Store().SetInt("gold", 100);
        RunFrames();
        Store().SetInt("gold", 0);
        // Even an explicit Save does not outlast a kill within the frame: 100 is read afterwards,
        // not 0.
        Store().Save();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    Launch();
    EXPECT_EQ(Store().GetInt("gold"), 100);
}

TEST_F(Running, ADamagedStoreIsMovedAsideAndTheGameStartsAfresh) {
    const auto file = options.dataFolder / "store.sqlite";
    // Makes the file longer than the 4096 bytes that the second kind of damage leaves whole.
    Store().SetString("board", std::string(20000, 'x'));
    ShutDown();
    const std::string whole = ReadFile(file).value();

    // The first file is spoilt from its first byte, the second only after an intact beginning. The
    // second gets another suffix because the first is still there under the plain one.
    for (const auto& [damaged, suffix] :
         {std::pair{std::string(5000, '?'), ".damaged"},
          {whole.substr(0, 4096) + std::string(whole.size() - 4096, '?'), ".damaged-2"}}) {
        WriteFileAtomically(file, damaged);
        Launch();
        EXPECT_FALSE(Store().HasKey("board"));
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("damaged")));
        EXPECT_EQ(ReadFile(file.string() + suffix), damaged);
        ShutDown();
    }
}

TEST_F(Running, ADataFolderThatIsHeldOrUnwritableIsRefused) {
    EXPECT_THAT([&] { DataFolder{options.dataFolder}; }, ThrowsMessage<FatalError>(HasSubstr("another running copy")));
    EXPECT_THAT([&] { DataFolder{options.dataFolder / "lock/x"}; },
                ThrowsMessage<FatalError>(HasSubstr("cannot write")));
}

TEST_F(Running, OnlyWebAddressesAreOpened) {
    for (const char* url :
         {"file:///etc/passwd", "--help", "https://a.invalid/ x", "javascript:http://", "http://a.invalid"}) {
        host->OpenUrl(url);
    }
    EXPECT_THAT(host->openedUrls, ElementsAre("http://a.invalid"));
}

TEST_F(Running, AnOverlayReplacesAResource) {
    Overlay("notes/today.txt", "fine");
    EXPECT_EQ(Resources::Load<TextAsset>("notes/today")->text, "fine");
    EXPECT_EQ(Resources::Find<TextAsset>("notes/tomorrow"), nullptr);
}

TEST_F(Running, ASourcePlaysForItsClipsLengthWithoutADevice) {
    auto& source = GameObject::Create("speaker").Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{.name = "tune", .seconds = 1});
    source.PlayDelayed(0.5f);
    // The clip ends 1.5 seconds after the call, the delay of 0.5 and its length of 1. It still
    // plays at 1.4 and is over at 1.6.
    RunSeconds(1.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeSounds(), ElementsAre("tune"));
}

TEST(Desktop, SpeaksTheLanguageOfItsLocale) {
    const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(variable);
    }
    const std::tuple<const char*, const char*, const char*> locales[] = {
        {"LANG", "de_DE.UTF-8", "de"}, {"LC_MESSAGES", "pt_BR", "pt"}, {"LC_ALL", "th_TH.UTF-8@thai", "th"},
        {"LC_ALL", "fr", "fr"},        {"LC_ALL", "C", "en"},
    };
    // Variables stay set from one row to the next, so each row also shows that its variable
    // outranks those set before: LC_MESSAGES beats LANG, and LC_ALL beats both.
    for (const auto& [variable, locale, language] : locales) {
        setenv(variable, locale, 1);
        EXPECT_EQ(Device::Detect().language, language) << locale;
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        saved[i] ? setenv(variables[i], saved[i]->c_str(), 1) : unsetenv(variables[i]);
    }
}

}  // namespace
}  // namespace volleyn
