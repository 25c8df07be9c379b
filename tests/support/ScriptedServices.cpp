/*
 * Stands in for the remote configuration, attribution and mediation services, with the test
 * deciding when results arrive. Attribution and mediation calls mostly become lines in a journal.
 * Fetched values and loaded adverts are held as state, which EndFetch and Fire change from the
 * test's side.
 */
#include "support/ScriptedServices.h"

#include <utility>

#include <fmt/core.h>

namespace volleyn {

std::vector<std::string> CallJournal::TakeCalls() {
    const std::scoped_lock lock(callsMutex);
    return std::exchange(calls, {});
}

void CallJournal::Note(std::string call) {
    const std::scoped_lock lock(callsMutex);
    calls.push_back(std::move(call));
}

RemoteConfigService::Value ScriptedRemoteConfig::Get(const std::string& key) const {
    // Activated values hide the local ones key by key, and a key that was not fetched falls back
    // to the local value.
    return activated.contains(key) ? activated.at(key) : LocalRemoteConfig::Get(key);
}

void ScriptedRemoteConfig::EndFetch(TaskEnd end, FetchStatus status, Values values) {
    lastFetch = {.status = status, .fetchTime = Time().UtcNow()};
    // These stay invisible to Get until ActivateFetched copies them.
    fetched = std::move(values);
    // The callback is cleared before it runs, so it may start another fetch without losing it. A
    // fetch must be in flight, as calling an empty std::function throws.
    std::exchange(onFetchEnd, {})(end);
}

void ScriptedAttribution::SetDeveloperKey(const std::string& key) {
    Note("SetDeveloperKey " + key);
}

void ScriptedAttribution::SetDebug(bool isOn) {
    Note(fmt::format("SetDebug {}", isOn));
}

void ScriptedAttribution::SetAppId(const std::string& id) {
    Note("SetAppId " + id);
}

void ScriptedAttribution::Start(const std::string& developerKey, const std::string& receiver) {
    Note(fmt::format("Start {} {}", developerKey, receiver));
}

void ScriptedAttribution::RequestConversionData(const std::string& receiver) {
    Note("RequestConversionData " + receiver);
}

void ScriptedMediation::SetSdkKey(const std::string& key) {
    Note("SetSdkKey " + key);
}

void ScriptedMediation::Initialize() {
    Note("Initialize");
}

void ScriptedMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Note(fmt::format("CreateBanner {} {}", adUnitId, position == BannerPosition::BottomCenter ? "bottom" : "top"));
}

void ScriptedMediation::SetBannerVisible(const std::string& adUnitId, bool isVisible) {
    Note(fmt::format("SetBannerVisible {} {}", adUnitId, isVisible));
}

void ScriptedMediation::Load(AdFormat format, const std::string& adUnitId) {
    Note(fmt::format("Load {} {}", NameOf(format), adUnitId));
}

bool ScriptedMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const std::scoped_lock lock(readyMutex);
    return ready.contains({format, adUnitId});
}

void ScriptedMediation::Show(AdFormat format, const std::string& adUnitId) {
    Note(fmt::format("Show {} {}", NameOf(format), adUnitId));
    const std::scoped_lock lock(readyMutex);
    // One Show uses up the advert, however often Loaded was fired for it. Erasing one that was not
    // ready changes nothing.
    ready.erase({format, adUnitId});
}

void ScriptedMediation::Fire(const AdEvent& event) {
    if (event.kind == AdEvent::Kind::Loaded) {
        // Readiness is set before the event is raised, so a listener already finds the advert
        // ready. The lock ends with this block, since a listener that calls IsReady or Show on
        // this thread would otherwise deadlock.
        const std::scoped_lock lock(readyMutex);
        ready.emplace(event.format, event.adUnitId);
    }
    Raise(event);
}

}  // namespace volleyn
