#pragma once

namespace volleyn {

/// The keys of the table "Cobbleton_Language".
enum class Word {
    // The start screen, the menu bar and its pop-ups.

    // The skin shop.
    Skins = 100,
    RandomSkin,
    FreeGold,
    AllSkinsOwned,
    NewSkin,
    WearIt,

    // The wallet.
    Receive = 120,
    CashOut,
    NewBalance,
    PlayMoney,
    RollAgain,
    SkipRoll,
    NoConnection,
    CheckConnection,
    Notice,
    GotIt,
    YourWallet,

    // The language chooser. Each language has two keys: its name, and a second line that may be empty.
    ChooseLanguage = 206,
    FirstLanguageName,
};

}  // namespace volleyn
