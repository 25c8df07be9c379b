#pragma once

#include "platform/base/Static.h"
#include "sdk/Action.h"

/// What the SDK tells the layers above it. The start-up chain binds these.
namespace volleyn::SdkHooks {

/// The mediation wrapper has shown an interstitial or a rewarded advert.
inline Static<Action> onAdPlayed;
/// A fetch has brought new remote values, with GameFirebaseRemoteConfig::insertAdOpen on.
inline Static<Action> onRemoteValuesChanged;

}  // namespace volleyn::SdkHooks
