#pragma once

namespace volleyn {

/// The keys of the table "Cobbleton_Language".
enum class Word {
    // The start screen.
    Tagline = 1,
    Play,
    SpaceMode,
    SpaceModeLocked,
    GetReady,

    // The notices.
    Welcome = 10,
    HowToPlay,
    Agreement,
    TermsOfUse,
    PrivacyPolicy,
    LetsGo,
    Exit,
    Unlocked,
    AboutSpace,
    LiftOff,

    // Over the table.
    PullBack = 20,
    Nice,
    Great,
    Super,
    Amazing,
    Unstoppable,
    Best,

    // The settings.
    Settings = 30,
    Sound,
    Vibration,
    Contact,

    // A new level.
    LevelUp = 40,
    KeepMerging,
    YourReward,
    PowerUp,
    Collect,
    CollectTriple,
    TapToContinue,

    // The end of a game.
    GameOver = 50,
    Score,
    Revive,
    AboutRevive,
    NewGame,
    YouWin,
    AboutWin,

    // The prize wheel.
    FreeLaunches = 60,
    Spin,

    // The rules of the wallet.
    Rules = 70,
    NotRealMoney,
    NothingPaidOut,
    KeptOnDevice,

    // The rating.
    RateUs = 80,
    AboutRating,
    Rate,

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
    YouGotGift,
    Balance,
    /// With "{}" where the amount goes.
    CashOutAt,

    // The language chooser. Each language has two keys: its name, and a second line that may be empty.
    ChooseLanguage = 206,
    FirstLanguageName,
};

}  // namespace volleyn
