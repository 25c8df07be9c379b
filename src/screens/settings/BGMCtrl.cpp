/*
 * Polls the AudioSource and starts a tune whenever it has fallen silent. The position in the list
 * is stored, but the count of repeats starts afresh with each component.
 */
#include "screens/settings/BGMCtrl.h"

#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"

namespace volleyn {
namespace {

constexpr std::string_view kIndexKey = "bgm_play_index";
constexpr float kCheckPeriod = 0.2f;

}  // namespace

void BGMCtrl::PlayNext() {
    if (bgmList.empty()) return;
    const int count = static_cast<int>(bgmList.size());
    // Brings any stored number into the list: with 3 tunes, 7 becomes 1 and -1 becomes 2.
    int index = (Store().GetInt(kIndexKey) % count + count) % count;
    // With repeatCount 3, the fourth call moves on and counts as the next tune's first play.
    if (++playCount > repeatCount) {
        playCount = 1;
        index = (index + 1) % count;
        Store().SetInt(kIndexKey, index);
    }
    auto& source = Object().Require<AudioSource>();
    source.clip = bgmList[index];
    source.Play();
}

Routine BGMCtrl::CheckBGM() {
    for (const auto& source = Object().Require<AudioSource>();;) {
        if (!source.IsPlaying()) PlayNext();
        co_await Seconds{kCheckPeriod};
    }
}

}  // namespace volleyn
