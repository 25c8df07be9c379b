/*
 * Turns a short easing text into an interpolator and keeps it in a map under the whole text, so
 * equal texts share one object. Sharing works because the curves made here keep no state between
 * calls.
 */
#include "framework/animation/InterpolatorFactory.h"

#include <map>
#include <string>

#include "core/util/StringUtils.h"
#include "platform/base/Static.h"

namespace volleyn::InterpolatorFactory {
namespace {

constexpr std::string_view SPLIT_CHARS = " ";

Static<std::map<std::string, std::shared_ptr<Interpolator>, std::less<>>> sInterpolators;

std::shared_ptr<Interpolator> Make(std::string_view text) {
    const auto words = StringUtils::Split(text, SPLIT_CHARS);
    const std::string_view name = words.front();
    const float number = words.size() > 1 ? StringUtils::Parse<float>(words[1]).value_or(0) : 0;
    if (name == LINEAR) return std::make_shared<LinearInterpolator>();
    if (name == SIN) return std::make_shared<SinInterpolator>(number);
    if (name == EASE_IN) return std::make_shared<EaseInInterpolator>(number);
    if (name == EASE_OUT) return std::make_shared<EaseOutInterpolator>(number);
    if (name == EASE_IN_OUT) return std::make_shared<EaseInOutInterpolator>(number);
    // This recursion stops at once, since the default text names a known curve. The unknown text
    // is then stored with the same shared object.
    return Get(DEFAULT);
}

}  // namespace

std::shared_ptr<Interpolator> Get(std::string_view text) {
    if (const auto known = sInterpolators->find(text); known != sInterpolators->end()) return known->second;
    // Make may itself add the default to the map, which does not disturb a std::map.
    return sInterpolators->emplace(text, Make(text)).first->second;
}

}  // namespace volleyn::InterpolatorFactory
