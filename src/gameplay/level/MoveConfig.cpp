/*
 * Fills the tuning values from a JSON text asset. Load takes each known key out of the parsed
 * object as it reads it, so whatever remains at the end is unknown and is refused. An absent key
 * leaves its member as it was, while a missing asset, broken JSON or a value of the wrong shape
 * ends in FatalError. Values read before such an error have already been stored.
 */
#include "gameplay/level/MoveConfig.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace volleyn {
namespace {

using nlohmann::json;

// Serves the types that the JSON library can convert by itself. For Vec3 and Curve the plain
// overloads below are preferred to it.
template <class T>
void Convert(const json& source, T& value) {
    source.get_to(value);
}

void Convert(const json& source, Vec3& value) {
    // at() throws when there are fewer than three entries, and Load turns that into a FatalError
    // that names the key. Further entries are ignored.
    value = {source.at(0).get<float>(), source.at(1).get<float>(), source.at(2).get<float>()};
}

/// A curve is a list of [time, value] pairs.
void Convert(const json& source, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const json& key : source) keys.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    value = Curve(std::move(keys));
}

}  // namespace

void MoveConfig::Load(std::string_view name) {
    const auto asset = Resources::Find<TextAsset>(fmt::format("Tuning/{}", name));
    // With exceptions off, text that cannot be parsed gives a discarded value, which is not an
    // object and so fails the same check as a missing asset.
    json values = asset ? json::parse(asset->text, nullptr, false) : json();
    if (!values.is_object()) throw FatalError(fmt::format("tuning \"{}\": missing, or not a JSON object", name));

    const auto read = [&](const char* key, auto& value) {
        try {
            if (values.contains(key)) Convert(values[key], value);
            values.erase(key);
        } catch (const json::exception& error) {
            throw FatalError(fmt::format("tuning \"{}\", key \"{}\": {}", name, key, error.what()));
        }
    };
    read("shootForce", shootForce);
    read("shootK", shootK);
    read("shootCurve", shootCurve);
    read("rotationCurves", rotationCurves);
    read("scaleCurves", scaleCurves);
    read("rotationT", rotationT);
    read("isOpenBoom", isOpenBoom);
    read("boomForce", boomForce);
    read("boomRadiu", boomRadiu);
    read("bombItemForce", bombItemForce);
    read("boomItemRadiu", boomItemRadiu);
    read("bombBeginScale", bombBeginScale);
    read("bombScaleK", bombScaleK);
    read("upSpeed", upSpeed);
    read("turnOutSpeed", turnOutSpeed);
    read("pushBarDelayTime", pushBarDelayTime);
    read("pushBarTime", pushBarTime);
    read("shakeForce", shakeForce);
    read("shakeForceMax", shakeForceMax);
    read("shakeDeskTime", shakeDeskTime);
    read("targetAngle", targetAngle);
    read("shakeDeskWaitTime", shakeDeskWaitTime);
    read("shakeHeight", shakeHeight);
    read("shakeA", shakeA);
    read("shakeA2", shakeA2);
    read("speedUpK", speedUpK);
    read("speedTime", speedTime);
    read("speedMinZ", speedMinZ);
    read("centralK", centralK);
    read("moveK", moveK);
    read("blackHoleTime", blackHoleTime);
    // A misspelt key such as "boomRadius" is reported here instead of silently leaving boomRadiu
    // at its old value.
    if (!values.empty())
        throw FatalError(fmt::format("tuning \"{}\", key \"{}\": unknown", name, values.begin().key()));
}

}  // namespace volleyn
