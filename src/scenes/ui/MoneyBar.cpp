#include "platform/render/ParticleSystem.h"
#include "platform/ui/ParticleGraphic.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "screens/economy/MoneyPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

struct Counter {
    Button& button;
    GameObject& icon;
    Text& text;
};

Counter AddCounter(GameObject& bar, const std::string& name, std::string_view art, Place place) {
    const auto [width, height] = std::pair{place.size.x, place.size.y};
    Button& button = TouchArea(bar, name + "Btn", place);
    GameObject& plate = CounterPlate(button.Object(), "plate", {{}, place.size}).Object();
    Image& icon = Icon(plate, name + "BtnPos", art, Square({(height - width) / 2, 0}, height * 1.15f));
    const Place room{{height * 0.42f, 0}, {width - height * 1.5f, height}};
    return {button, icon.Object(), Label(plate, name + "Text", "", room, static_cast<int>(height * 0.6f), kWhite)};
}

/// A picture that trails sparkles.
Builder FlyingEffect(std::string art) {
    return [art](GameObject& effect) {
        GameObject& trail = Node(Put(effect, {}), "trail");
        auto& sparkles = trail.Add<ParticleSystem>();
        sparkles.loop = true;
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
    const Counter cash = AddCounter(object, "cash", "Icon/Cash", {{}, {300, 72}});
    panel.cashBtn = cash.button;
    panel.cashBtnPos = cash.icon;
    panel.cashText = cash.text;

    const Counter coins = AddCounter(object, "coin", "Icon/Token", {{-62, -74}, {176, 50}});
    panel.coinBtn = coins.button;
    panel.coinBtnPos = coins.icon;
    panel.coinText = coins.text;

    panel.startTrans = Node(object, "startTrans", {{-372, -740}});
    panel.flyCloneEffect = object.AddChild("flyCloneEffect", FlyingEffect("Icon/Token"));
    panel.flyCloneEffect2 = object.AddChild("flyCloneEffect2", FlyingEffect("Icon/Cash"));
}

}  // namespace volleyn
