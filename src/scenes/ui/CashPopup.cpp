/*
 * Builds the pop-up that shows a sum of cash, with a strip of rolling cards in a lower block.
 * Popup makes the shell, AddRoll furnishes the lower block and AddAmounts the upper one. Along the
 * way the panel and its DoubleCashGame receive references to the texts, buttons and blocks they
 * work with. The cash texts start empty, as the sums are known only later.
 */
#include "platform/ui/Mask.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"
#include "screens/economy/DoubleCashGame.h"
#include "screens/economy/GetCashPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr Vec2 kCardSize{1028, 810};
constexpr Vec2 kRollSize{1028, 600};
constexpr Place kMainButton{{0, 122}, {520, 140}, kBottom};
/// At its full size the card would touch the sides of the screen.
constexpr float kCardScale = 0.9f;
/// At this pitch the strip's start puts the winning card under the pointer.
constexpr float kCardPitch = 166;
constexpr int kCashCard = 3;

void AddAmounts(GameObject& card, GetCashPanel& panel) {
    GameObject& well = Plate(card, "well", {{0, -270}, {900, 310}, kTop}, Palette::kWell, 48).Object();
    // Added before the wallet and on nearly the same centre, so that the rays turn behind it.
    Rays(well, "rays", Square({-265, 0}, 310));
    Motion::Bob(Icon(well, "wallet", "Wallet", Square({-265, 8}, 290)).Object(), 2.4f, 6);

    panel.cashText2 = Label(well, "cashText2", "", {{165, 10}, {500, 180}}, 144, Palette::kGreen.edge);
    Text& total = Label(well, "cashText1", "", {{330, -106}, {180, 56}}, 44, Palette::kGreen.edge);
    Text& caption = Label(total.Object(), "caption", Word::NewBalance, {{-256, 0}, {300, 56}}, 38, Palette::kSoftInk);
    // The total starts at 330 - 90 = 240 and its caption ends at 330 - 256 + 150 = 224, so the two
    // keep a gap of 16 however long either gets.
    total.style.alignment = Alignment::MiddleLeft;
    caption.style.alignment = Alignment::MiddleRight;
    panel.cashText1 = total;
}

void AddStrip(GameObject& block, DoubleCashGame& game) {
    GameObject& well = Plate(block, "well", {{0, -180}, {864, 260}, kTop}, Palette::kNight, 40).Object();
    GameObject& window = Node(well, "window", {{}, {844, 260}});
    // Cuts off the cards that reach past the window: at a pitch of 166, about five fit into its
    // 844.
    window.Add<Mask>();
    game.strip.cardRoot = Node(window, "cardRoot");
    const auto buildCard = [](GameObject& card) { Picture(Put(card, {{}, {150, 200}}), {}); };
    game.strip.cardImage = window.AddChild("cardImage", buildCard).Require<Image>();
    game.strip.spaceWidth = kCardPitch;
    game.strip.rollCurves = {{0, 0, 0}, {0.2f, 0.3f, 2.2f}, {0.65f, 0.93f, 0.6f}, {1, 1, 0}};
    // The art goes in by number, so that an index in the list is also the number in the sprite's
    // name.
    for (int face = 0; face < CardStrip::kFaces; ++face)
        game.cardSprList.push_back(Art(fmt::format("RollCard{}", face)));
    game.testResultID = kCashCard;

    // One pointer below the strip and one above, turned by opposite quarter turns so that they
    // mirror each other.
    for (const float side : {-1.0f, 1.0f}) {
        Icon(well, "pointer", "Icon/Play", Square({0, side * 122}, 72), Palette::kOrange.face)
            .Object()
            .SetLocalEuler({0, 0, side * -90});
    }
}

GameObject& AddRoll(GameObject& card, GetCashPanel& panel) {
    GameObject& block = Node(card, "rollPart", {{0, -365}, kRollSize});
    Frame(block);
    auto& game = block.Add<DoubleCashGame>();
    game.parentPanel = panel;
    AddStrip(block, game);
    game.adBtn = AdvertButton(block, "adBtn", Word::RollAgain, {{0, 190}, {560, 140}, kBottom});
    game.thanksBtn = TextButton(block, "thanksBtn", Word::SkipRoll, {{0, 72}, {460, 84}, kBottom});
    return block;
}

}  // namespace

void BuildGetCashPanel(GameObject& object) {
    // The card gets no size, as it is only the point about which both blocks scale. The size comes
    // from mainBG.
    GameObject& card = Popup(object, "", {}, Palette::kGreen);
    auto& panel = object.Add<GetCashPanel>();

    // The two blocks scale in as one card, so the pop-up's own frame and ribbon move into the upper one.
    GameObject& blocks = Node(card, "blocks");
    blocks.SetLocalScale(kCardScale);
    panel.mainPart = Node(blocks, "mainPart");
    GameObject& main = Node(*panel.mainPart, "mainBG", {{}, kCardSize});
    for (const char* part : {"frame", "ribbon"}) card.FindChild(part)->SetParent(&main);
    panel.mainBG = main;
    // The title is a child of the ribbon, so it is found under mainBG only once the ribbon has
    // moved there.
    panel.titleText = main.FindDescendant("titleText")->Require<Text>();
    panel.rollPart = AddRoll(blocks, panel);

    AddAmounts(main, panel);
    panel.descText = Label(main, "descText", Word::YourWallet, {{0, -484}, {900, 70}, kTop}, 46);
    Label(main, "playMoneyText", Word::PlayMoney, {{0, -552}, {900, 60}, kTop}, 36, Palette::kSoftInk);
    panel.receiveBtn = PillButton(main, "receiveBtn", Word::Receive, kMainButton);
    // Takes the same rectangle as receiveBtn, so while both are active the two lie on top of each
    // other.
    panel.cashOutBtn = PillButton(main, "cashOutBtn", Word::CashOut, kMainButton, Palette::kGreen, "Icon/Lock");
    panel.helpBtn = RoundButton(main, "helpBtn", "Icon/Help", Square({16, -22}, 108, kTopLeft));
    panel.closeBtn = CloseButton(main);
}

}  // namespace volleyn
