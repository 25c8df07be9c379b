#include "scenes/ui/SceneAudio.h"

#include "platform/scene/GameObject.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BGMCtrl.h"

namespace volleyn {
namespace {

constexpr float kMusicVolume = 0.5f;

Asset<AudioClip> Tune(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("Music/{}", name));
}

}  // namespace

void BuildSceneAudio(bool spaceMode) {
    GameObject& object = GameObject::Create("AudioMgr");
    auto& service = object.Add<AudioMgr>();
    service.soundAudioSources = object.Add<AudioSource>();
    service.audioSources = {service.soundAudioSources};

    GameObject& music = object.AddChild("bgmSources");
    service.bgmSources = music.Add<AudioSource>();
    service.bgmSources->SetVolume(kMusicVolume);
    // The place in the list is shared by all scenes, so space fills every place with its own tune.
    auto& bgmList = music.Add<BGMCtrl>().bgmList;
    for (const char* name : {"morning", "meadow", "orbit"}) bgmList.push_back(Tune(spaceMode ? "orbit" : name));
}

}  // namespace volleyn
