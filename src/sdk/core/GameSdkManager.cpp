/*
 * Starts the SDK on first use and tells listeners when start-up ends; later calls to Init return
 * at once.
 */
#include "sdk/core/GameSdkManager.h"

#include <nlohmann/json.hpp>

#include "platform/scene/Singleton.h"

namespace volleyn::GameSdk {

GameSdkManager& GameSdkManager::Instance() {
    auto& manager = Singleton<GameSdkManager>("GameSdkManager");
    manager.Init();
    return manager;
}

GameSdkManager::GameSdkManager() = default;

GameSdkManager::~GameSdkManager() = default;

void GameSdkManager::AddInitFinishedListener(Action listener) {
    mOnInitFinishedListener.push_back(std::move(listener));
    if (initFinished()) OnSdkInitFinished();
}

void GameSdkManager::OnSdkInitFinished() {
    CheckSpecialProtocols();
    // The list is emptied before it runs, so a listener can add another without disturbing this
    // loop.
    for (const Action& listener : std::exchange(mOnInitFinishedListener, {})) RunIfSet(listener);
}

}  // namespace volleyn::GameSdk
