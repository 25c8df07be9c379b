/*
 * Checks how the language is chosen at the first start, kept in the store and carried to the
 * texts, images and panels that are alive when it changes. The stored number counts from 0 for
 * English, while the columns of the word table count from 1, so French is 2 in the store and
 * "language3" in the table. Most tests change the language, let a frame pass and read what the
 * screen shows. The last two go through the word table itself and guard its contents, so a new row
 * can make them fail.
 */
#include "game/GameTest.h"
#include "gameplay/rules/DataMgr.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/NetErrorPanel.h"
#include "screens/localisation/LanguageImage.h"
#include "screens/localisation/LanguageText.h"
#include "screens/menu/MainMenu.h"
#include "screens/skins/SkinPanel.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Language : public GameTest {
protected:
    static void ChangeTo(GameLanguage language) { LanguageCtrl::sInstance->ChangeLanguage(language); }
    static std::string Title() { return LanguageCtrl::GetWordByKey(Word::ChooseLanguage); }

    /// Only the German sprite is too wide for the screen.
    GameObject& AddBanner() {
        GameObject& banner = GameObject::Create("banner", [](GameObject& object) {
            const auto sprite = [](IVec2 size) {
                return std::make_shared<Sprite>(std::make_shared<Texture>(size, PixelFormat::Alpha8));
            };
            object.Add<Image>();
            auto& sprites = object.Add<LanguageImage>().sprArray;
            // Fills all the places first, then replaces English at 0 and German at 1, so the tests
            // can tell these two from the others by size.
            sprites.fill(sprite({500, 100}));
            sprites[0] = sprite({400, 100});
            sprites[1] = sprite({1200, 300});
        });
        RunFrames();
        return banner;
    }

    /// The texts of the chooser's items, from the top of the screen down.
    static std::vector<std::string> ChooserLines() {
        auto texts = ShownTexts();
        // ShownTexts covers the whole screen, so whatever is not inside the chooser's grid is
        // dropped.
        std::erase_if(texts, [](Text* text) { return !text->Object().IsInside(Find("gridTrans")); });
        // Sorted by height on the screen, because the order in which the texts are found need not
        // be the order in which they are laid out.
        std::ranges::sort(texts, std::greater{}, [](Text* text) { return text->Object().Position().y; });
        std::vector<std::string> lines;
        for (const Text* text : texts) lines.push_back(text->GetText());
        return lines;
    }
};

TEST_F(Language, DeviceChoosesOnlyAtTheFirstStart) {
    // Each row gives the device's code, the number that must be stored and the title that must
    // show. Japanese is not among the languages and ends as 0, English.
    const std::tuple<const char*, int, const char*> devices[] = {
        {"de", 1, "Sprache"}, {"fr", 2, "Langue"}, {"es", 3, "Idioma"},
        {"pt", 4, "Idioma"},  {"th", 5, "ภาษา"},   {"ja", 0, "Language"},
    };
    for (const auto& [code, stored, title] : devices) {
        Store().DeleteAll();
        host->device.language = code;
        Restart();
        // The second start sees a French device, yet the choice of the first start must hold.
        host->device.language = "fr";
        Restart();
        // The default of -1 keeps a missing key apart from a stored 0 for English.
        EXPECT_EQ(Store().GetInt("player_language", -1), stored);
        EXPECT_EQ(Title(), title);
    }
}

TEST_F(Language, StoredValueOutOfRangeIsEnglish) {
    // A German device makes the cause clear: English can then only come from the bad number, not
    // from asking the device again.
    host->device.language = "de";
    // 6 is just past Thai, the last language, at 5; the others are far above and below the range.
    for (const int stored : {6, 99, -2}) {
        Store().SetInt("player_language", stored);
        Restart();
        EXPECT_EQ(Title(), "Language");
        EXPECT_EQ(AddBanner().Rect().Size(), Vec2(400, 100));
    }
}

TEST_F(Language, ChangeReachesTheLivingTextsAndImages) {
    // This banner stays behind with the old scene, so the later change has to cope with an image
    // that no longer lives.
    AddBanner();
    EnterScene(*this, kNormalScene);
    GameObject& banner = AddBanner();
    // A text in the world, not on the canvas; LanguageText has to serve both kinds.
    auto& sign = GameObject::Create("sign").Add<TextMesh>();
    sign.Object().Add<LanguageText>(Word::ChooseLanguage);
    EXPECT_EQ(sign.GetText(), "Language");

    ChangeTo(GameLanguage::German);
    EXPECT_EQ(sign.GetText(), "Sprache");
    // The sprite is 1200 by 300; at a width of 1000 the same proportions give a height of 250.
    EXPECT_EQ(banner.Rect().Size(), Vec2(1000, 250));
}

TEST_F(Language, MistakesAreLogged) {
    TakeLog();
    // An unknown key gives an empty word and a line in the log, not an exception.
    EXPECT_EQ(LanguageCtrl::GetWordByKey(Word{999}), "");
    // This object has no text component to write to, which is logged under the object's name.
    GameObject::Create("bare").Add<LanguageText>(Word::Skins);
    EXPECT_THAT(TakeLog(), ElementsAre("999language error", "barehas ERROR"));

    // Two rows share index 1; a duplicate stops the start, since a word could no longer be told by
    // its index.
    Overlay("JsonFile/Cobbleton_Language.json", R"([{"index": 1, "language1": "a"}, {"index": 1, "language1": "b"}])");
    EXPECT_THROW(Restart(), FatalError);
}

TEST_F(Language, ChooserListsTheChosenLanguageFirst) {
    EnterScene(*this, kNormalScene);
    Find("languagePanel").SetActive(true);
    RunSeconds(0.4f);
    // The chosen language stands first with its own name alone. Each of the next entries has two
    // lines, its own name and its name in the chosen language.
    EXPECT_THAT(std::span<const std::string>(ChooserLines()).first(3), ElementsAre("English", "Deutsch", "German"));

    Click("gridTrans/language2");
    // The click changes the language, but the list is read only after a frame has put the items in
    // their new order.
    RunFrames();
    EXPECT_THAT(std::span<const std::string>(ChooserLines()).first(3), ElementsAre("Français", "English", "Anglais"));
    EXPECT_EQ(TextOf("languagePanel/titleText"), "Langue");
    EXPECT_TRUE(IsShown("language2/mark"));
    EXPECT_FALSE(IsShown("language0/mark"));
    Click("languagePanel/closeBtn");
    EXPECT_FALSE(IsShown("languagePanel"));

    Restart();
    EXPECT_EQ(Title(), "Langue");
}

TEST_F(Language, TheBestScoreAndBothCashViewsFollowAChange) {
    struct Shown {
        GameLanguage language;
        const char *best, *gift, *line, *balance;
    };
    const Shown languages[] = {
        {GameLanguage::German, "Rekord 91", "DEIN GESCHENK", "Zum Auszahlen brauchst du $100!", "GUTHABEN"},
        {GameLanguage::French, "Record 91", "TON CADEAU", "Il te faut $100 pour retirer\u00a0!", "SOLDE"},
        {GameLanguage::Thai, "สูงสุด 91", "คุณได้รับของขวัญ", "ต้องมี $100 จึงจะถอนเงินได้!", "ยอดเงิน"},
        {GameLanguage::English, "Best 91", "YOU GOT GIFT", "You need to have $100 to cash out!", "BALANCE"},
    };
    EnterScene(*this, kNormalScene);
    // Gives the menu a best score to show, since each language puts its own word before the
    // number.
    Rules().SaveCurScore(91);
    MainMenu::sInstance->UpdateScore();
    for (const auto& [language, best, gift, line, balance] : languages) {
        // Opened before the change, so the gift view has to rewrite its texts while it is showing.
        MainMenu::sInstance->ShowGetCash();
        ChangeTo(language);
        RunFrames();
        EXPECT_EQ(TextOf("bestScoreText"), best);
        EXPECT_EQ(TextOf("getCashPanel/titleText"), gift);
        EXPECT_EQ(TextOf("descText"), line);

        MainMenu::sInstance->OnOpenCashOut();
        // The language is already set at this point, so going by way of Spanish makes the second
        // call a real change while the balance is open.
        ChangeTo(GameLanguage::Spanish);
        ChangeTo(language);
        RunFrames();
        EXPECT_EQ(TextOf("getCashPanel/titleText"), balance);
        EXPECT_EQ(TextOf("descText"), line) << "the balance keeps the line it had";
        MainMenu::sInstance->getCashPanel->OnClosePanel();
    }
}

TEST_F(Language, FrenchSetsNoBreakSpacesBeforeTallPunctuation) {
    for (const TableRow& row : DataMgr::LoadTableJsonData("Cobbleton_Language")) {
        // French is number 2 in the store and sits in column 3, as the columns count from 1.
        const std::string french = DataMgr::GetString(row["language3"]);
        // Looks for an ordinary space before the mark. There a line could break and leave the mark
        // alone on the next line, which a no-break space prevents.
        for (const std::string_view mark : {" !", " ?", " :", " ;"}) {
            EXPECT_EQ(french.find(mark), std::string::npos) << row["index"].text << ": " << french;
        }
    }
}

TEST_F(Language, EveryWordIsTranslated) {
    for (const TableRow& row : DataMgr::LoadTableJsonData("Cobbleton_Language")) {
        int missing = 0;
        for (int column = 1; column <= kLanguageCount; ++column) {
            // A true comparison adds 1, so the sum is the number of languages without a text.
            missing += row[fmt::format("language{}", column)].text.empty();
        }
        // The chooser does not explain a language's name in that same language.
        const int afterNames = DataMgr::GetInt(row["index"]) - static_cast<int>(Word::FirstLanguageName);
        // From the first language name on, names and explanations take turns: offset 0 is a name
        // and needs every language, offset 1 is its explanation and lacks exactly one, offset 2 is
        // the next name.
        EXPECT_EQ(missing, afterNames > 0 && afterNames % 2 == 1 ? 1 : 0) << row["index"].text;
    }
}

}  // namespace
}  // namespace volleyn
