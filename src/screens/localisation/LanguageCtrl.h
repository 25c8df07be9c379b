#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Static.h"
#include "screens/localisation/Word.h"

namespace volleyn {

enum class GameLanguage { English, German, French, Spanish, Portuguese, Thai };
inline constexpr int kLanguageCount = 6;

/// The player's language and its words.
class LanguageCtrl {
public:
    static inline Static<std::unique_ptr<LanguageCtrl>> sInstance;

    /// Takes the stored language or, at the very first start, the device's.
    static void Init();

    static GameLanguage GetCurLanguage() { return Instance().curLanguage; }
    /// Empty for a key that the table lacks.
    static std::string GetWordByKey(Word key) { return Instance().GetWord(key); }

    /// Also refreshes every localised text and image.
    void ChangeLanguage(GameLanguage language);

private:
    /// A scene that is opened without the application root still gets its words.
    static LanguageCtrl& Instance();
    static GameLanguage GetDefultLanguage();

    void InitLanguage();
    /// A value that names no language is stored as it is, and shows English.
    void SetLanguage(int value);
    void UpdateLanguageData();
    std::string GetWord(Word key) const;

    GameLanguage curLanguage = GameLanguage::English;
    std::map<Word, std::string> wordDict;
};

}  // namespace volleyn
