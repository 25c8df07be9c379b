/*
 * Remembers the light enabled last and answers its values while it runs, or else the default
 * daylight values.
 */
#include "platform/render/Light.h"

#include "platform/base/Static.h"

namespace volleyn {
namespace {

Static<Ref<Light>> latest;

}  // namespace

const Lighting& Light::Current() {
    static constexpr Lighting kDaylight;
    return latest && latest->IsRunning() ? *latest.Value() : kDaylight;
}

void Light::OnEnable() {
    latest = this;
}

}  // namespace volleyn
