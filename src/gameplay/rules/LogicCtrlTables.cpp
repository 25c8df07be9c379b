/*
 * Fills the rule tables of LogicCtrl from JSON data. Each loader empties its lists before it
 * reads, so a second call replaces the rows instead of adding to them. InitJsonData runs them all,
 * and InitFreeWeight can also be called alone. A missing table, key or number throws FatalError
 * out of the loader.
 */
#include "gameplay/rules/DataMgr.h"
#include "gameplay/rules/LogicCtrl.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

int Int(const TableRow& row, std::string_view key) {
    return DataMgr::GetInt(row[key]);
}

float Float(const TableRow& row, std::string_view key) {
    return DataMgr::GetFloat(row[key]);
}

}  // namespace

void LogicCtrl::InitJsonData() {
    InitCashHelp();
    InitFreeWeight();
    InitDoubleHelp();
    InitDegreeData();
    InitLevelData();
    InitSkinData();
}

void LogicCtrl::InitCashHelp() {
    cashHelpList.clear();
    // No minimum is asked for: with an empty table GetRewardCash finds no row and gives 0.
    for (const TableRow& row : DataMgr::LoadTableJsonData("Tessavo_GetCash")) {
        // The braces fill CCashHelp by position, so their order must follow the struct; "money"
        // becomes curCash.
        cashHelpList.push_back({Int(row, "id"), Float(row, "money"), Float(row, "minValue"), Float(row, "maxValue")});
    }
}

void LogicCtrl::InitFreeWeight() {
    freeWeightList.clear();
    // The flag is read at this moment, so a later change shows only after another call.
    const char* table = GameFirebaseRemoteConfig::insertAdOpen ? "Tessavo_FreeStep_B" : "Tessavo_FreeStep";
    for (const TableRow& row : DataMgr::LoadTableJsonData(table, 1)) {
        freeWeightList.push_back({Int(row, "id"), Int(row, "value"), Int(row, "stepAmount")});
    }
}

void LogicCtrl::InitDoubleHelp() {
    doubleHelpList.clear();
    for (const TableRow& row : DataMgr::LoadTableJsonData("Tessavo_DoubleCash")) {
        doubleHelpList.push_back(
            {Int(row, "id"), Int(row, "amount"), Int(row, "weight"), Int(row, "money"), Int(row, "double")});
    }
}

void LogicCtrl::InitDegreeData() {
    degreeDataList.clear();
    // GetColorType takes a remainder by the number of rows, so there must be one.
    for (const TableRow& row : DataMgr::LoadTableJsonData("Tessavo_DegreeColor", 1)) {
        degreeDataList.push_back({Int(row, "id"), Int(row, "colorType"), Int(row, "score")});
    }
}

void LogicCtrl::InitLevelData() {
    levelDataList.clear();
    for (const TableRow& row : DataMgr::LoadTableJsonData("Tessavo_level", 1)) {
        levelDataList.push_back({Int(row, "id"), Int(row, "exp"), Int(row, "cashStep")});
    }
}

void LogicCtrl::InitSkinData() {
    adGoldRewardList.clear();
    upgradeGoldRewardList.clear();
    skinPriceList.clear();
    // One table feeds three lists, so the same index means the same row in each.
    for (const TableRow& row : DataMgr::LoadTableJsonData("Tessavo_Skin", 1)) {
        adGoldRewardList.push_back(Int(row, "adReward"));
        upgradeGoldRewardList.push_back(Int(row, "updateReward"));
        skinPriceList.push_back(Int(row, "price"));
    }
}

}  // namespace volleyn
