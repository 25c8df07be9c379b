/*
 * Builds the money bar: a cash counter with a smaller coin counter under it, each inside its own
 * touch area. MoneyPanel receives the buttons, the texts, the icons as positions, a starting point
 * and two sparkling pictures, one for each currency.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/ui/ParticleGraphic.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "screens/economy/MoneyPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr Place kCashPlace{{}, {300, 72}};
// The right edges of the two counters line up, as 55 + 190 / 2 = 150 is half of the cash counter's
// 300.
constexpr Place kCoinPlace{{55, -76}, {190, 52}};
/// About the middle of the screen, seen from the bar's corner.
constexpr Vec2 kFlightStart{-372, -740};

/// A picture that trails sparkles.
Builder FlyingEffect(std::string art) {
    // The builder keeps its own copy of the name, since it runs after this function has returned.
    return [art](GameObject& effect) {
        // The trail is added before the picture, so the sparkles lie behind it.
        GameObject& trail = Node(Put(effect, {}), "trail");
        auto& sparkles = trail.Add<ParticleSystem>();
        sparkles.loop = true;
        // Sparkles stay where they were born while the effect moves on, which is what makes a
        // trail of them.
        sparkles.worldSpace = true;
        sparkles.rate = 40;
        sparkles.radius = {0, 30};
        sparkles.speed = {20, 70};
        sparkles.size = {22, 46};
        sparkles.lifetime = {0.3f, 0.5f};
        sparkles.startColor = Palette::kSunshine;
        trail.Add<ParticleGraphic>().sprite = Art("Icon/Sparkle");
        Icon(effect, "picture", art, Square({}, 88));
    };
}

}  // namespace

void BuildMoneyBar(GameObject& object) {
    auto& panel = object.Add<MoneyPanel>();
    panel.cashBtn = TouchArea(object, "cashBtn", kCashPlace);
    const Counter cash = AddCounter(panel.cashBtn->Object(), "cash", "Icon/Cash", {{}, kCashPlace.size});
    panel.cashBtnPos = cash.icon;
    panel.cashText = cash.text;

    panel.coinBtn = TouchArea(object, "coinBtn", kCoinPlace);
    const Counter coins = AddCounter(panel.coinBtn->Object(), "coin", "Icon/Token", {{}, kCoinPlace.size});
    panel.coinBtnPos = coins.icon;
    panel.coinText = coins.text;

    // MenuBar.cpp puts the bar at (372, -204), so the start lies at (0, -944) from the middle of
    // the top edge.
    panel.startTrans = Node(object, "startTrans", {kFlightStart});
    panel.flyCloneEffect = object.AddChild("flyCloneEffect", FlyingEffect("Icon/Token"));
    panel.flyCloneEffect2 = object.AddChild("flyCloneEffect2", FlyingEffect("Icon/Cash"));
}

}  // namespace volleyn
