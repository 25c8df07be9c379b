/*
 * Gives typed access to values stored as text under keys, including whole JSON objects. GetJson
 * parses a key's text once and keeps the result in mJson; changes made through the returned
 * references stay in that cache until SaveJson writes them out. The array functions use the same
 * cache, and their setters save at once.
 */
#include "core/util/GameData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/util/JsonUtil.h"
#include "core/util/StringUtils.h"
#include "platform/base/Static.h"

namespace volleyn {
namespace {

using nlohmann::json;

Static<GameData> sInstance;

/// A node of any other kind starts afresh as an empty one of this kind.
json& Coerce(json& node, json::value_t kind) {
    // This drops the old content. It also turns the null that operator[] creates for a missing
    // member into a usable container.
    if (node.type() != kind) node = json(kind);
    return node;
}

}  // namespace

GameData& GameData::Instance() {
    return sInstance;
}

std::int64_t GameData::GetLong(Key key, std::int64_t fallback) const {
    return StringUtils::Parse<std::int64_t>(GetString(key)).value_or(fallback);
}

int GameData::MaxInt(Key key, int value) {
    if (GetInt(key) < value) SetInt(key, value);
    return GetInt(key);
}

int GameData::AddInt(Key key, int add) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, since an int overflow is undefined: 2147483647 plus 1 stays at
    // 2147483647.
    const std::int64_t sum = std::int64_t{GetInt(key)} + add;
    SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
    return GetInt(key);
}

json& GameData::GetJson(Key key) {
    // The object sits behind a pointer, so references to it hold even if the map moves its
    // entries.
    std::shared_ptr<json>& cached = mJson[std::string(key)];
    if (!cached) cached = std::make_shared<json>(JsonUtil::Parse(GetString(key)));
    return Coerce(*cached, json::value_t::object);
}

void GameData::SaveJson(Key key) {
    const auto cached = mJson.find(key);
    // A key that was never loaded has nothing to save. Invalid UTF-8 is replaced, as dump would
    // otherwise throw.
    if (cached != mJson.end()) SetString(key, cached->second->dump(-1, ' ', false, json::error_handler_t::replace));
}

json& GameData::GetArray(Key key) {
    // The array is wrapped, as in {"value":[1,2]}, because GetJson would replace a bare array with
    // an empty object.
    return Coerce(GetJson(key)["value"], json::value_t::array);
}

int GameData::GetIntInArray(Key key, std::size_t index) {
    return JsonUtil::AsInt(Element(key, index));
}

float GameData::GetFloatInArray(Key key, std::size_t index) {
    return JsonUtil::AsFloat(Element(key, index));
}

std::string GameData::GetStringInArray(Key key, std::size_t index) {
    return JsonUtil::AsText(Element(key, index));
}

void GameData::SetIntInArray(Key key, std::size_t index, int value) {
    // SetElement writes the key's whole object again, so an equal value is left alone.
    if (GetIntInArray(key, index) != value) SetElement(key, index, value);
}

void GameData::SetFloatInArray(Key key, std::size_t index, float value) {
    if (GetFloatInArray(key, index) != value) SetElement(key, index, value);
}

void GameData::SetStringInArray(Key key, std::size_t index, std::string_view value) {
    if (GetStringInArray(key, index) != value) SetElement(key, index, value);
}

json& GameData::GetSubJsonInArray(json* parent, Key key, std::size_t index) {
    json& array = parent ? Coerce((*parent)[key], json::value_t::array) : GetArray(key);
    // An index past the end grows the array with nulls: index 2 in an empty one makes three
    // elements. Nothing is saved here; that is left to the caller.
    return Coerce(array[index], json::value_t::object);
}

const json& GameData::Element(Key key, std::size_t index) {
    static const json kNull;
    const json& array = GetArray(key);
    // Reading past the end must neither grow the array nor index it, which is undefined for a
    // const one. The null is static, so the reference outlives the call.
    return index < array.size() ? array[index] : kNull;
}

void GameData::SetElement(Key key, std::size_t index, const json& value) {
    GetArray(key)[index] = value;
    SaveJson(key);
}

}  // namespace volleyn
