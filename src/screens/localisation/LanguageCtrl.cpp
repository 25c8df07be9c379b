/*
 * Chooses the player's language and holds its words in a map that is rebuilt when the language
 * changes. The instance is made on first use. ChangeLanguage reloads the words before it refreshes
 * the texts and images, because those read the language and its words back through the instance.
 */
#include "screens/localisation/LanguageCtrl.h"

#include <algorithm>
#include <array>

#include "gameplay/rules/DataMgr.h"
#include "platform/base/Console.h"
#include "platform/host/Host.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/localisation/LanguageImage.h"
#include "screens/localisation/LanguageText.h"

namespace volleyn {
namespace {

constexpr std::string_view kLanguageKey = "player_language";
constexpr int kNotChosen = -1;

/// In the order of GameLanguage.
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"en", "de", "fr", "es", "pt", "th"};

GameLanguage LanguageOrEnglish(std::ptrdiff_t value) {
    return value >= 0 && value < kLanguageCount ? static_cast<GameLanguage>(value) : GameLanguage::English;
}

}  // namespace

void LanguageCtrl::Init() {
    sInstance = std::make_unique<LanguageCtrl>();
    sInstance->InitLanguage();
    sInstance->UpdateLanguageData();
}

void LanguageCtrl::ChangeLanguage(GameLanguage language) {
    SetLanguage(static_cast<int>(language));
    UpdateLanguageData();
    LanguageText::ResetAllText();
    LanguageImage::ResetAll();
}

LanguageCtrl& LanguageCtrl::Instance() {
    if (!sInstance) Init();
    return *sInstance.Value();
}

GameLanguage LanguageCtrl::GetDefultLanguage() {
    // A device code that is not in the array gives a distance of 6, which is out of range and so
    // becomes English.
    return LanguageOrEnglish(std::ranges::find(kLanguageCodes, TheHost().device.language) - kLanguageCodes.begin());
}

void LanguageCtrl::InitLanguage() {
    const int stored = Store().GetInt(kLanguageKey, kNotChosen);
    // The first start also stores the device's language, so a later change on the device has no
    // effect here.
    SetLanguage(stored == kNotChosen ? static_cast<int>(GetDefultLanguage()) : stored);
}

void LanguageCtrl::SetLanguage(int value) {
    curLanguage = LanguageOrEnglish(value);
    Store().SetInt(kLanguageKey, value);
}

void LanguageCtrl::UpdateLanguageData() {
    wordDict.clear();
    // The columns count from one: French is 2, so its words come from "language3".
    const std::string column = fmt::format("language{}", static_cast<int>(curLanguage) + 1);
    for (const TableRow& row : DataMgr::LoadTableJsonData("Cobbleton_Language")) {
        const TableValue index = row["index"];
        // An insertion does not replace an entry, so a repeated index is reported as not new and
        // stops the load.
        const bool isNew = wordDict.emplace(Word{DataMgr::GetInt(index)}, DataMgr::GetString(row[column])).second;
        if (!isNew) throw FatalError(fmt::format("{}: {} occurs twice", index.place, index.text));
    }
}

std::string LanguageCtrl::GetWord(Word key) const {
    if (const auto word = wordDict.find(key); word != wordDict.end()) return word->second;
    Console::Error("{}language error", static_cast<int>(key));
    return {};
}

}  // namespace volleyn
