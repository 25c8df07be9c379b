#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

namespace volleyn {

/// Plays a list of tunes on the AudioSource of its object, each several times in a row. The place in the list lasts
/// from one scene, and one run, to the next.
class BGMCtrl : public Component {
public:
    void PlayNext();

    std::vector<Asset<AudioClip>> bgmList;
    int repeatCount = 3;

private:
    void Start() override { StartRoutine(CheckBGM()); }
    Routine CheckBGM();

    int playCount = 0;
};

}  // namespace volleyn
