#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/KeyValueStore.h"

namespace volleyn {

namespace KeyDef {
inline constexpr std::string_view GD_COINS = "coins";
inline constexpr std::string_view GD_SETTINGS_BGM_MUTE = "bgm_mute";
inline constexpr std::string_view GD_SETTINGS_SOUND_MUTE = "sound_mute";
}  // namespace KeyDef

/// The store with more kinds of values: truth values, 64-bit integers, and JSON objects and arrays.
class GameData {
public:
    using Key = std::string_view;

    static GameData& Instance();
    static GameData& GetInstance() { return Instance(); }

    bool HasKey(Key key) const { return Store().HasKey(key); }
    void DeleteKey(Key key) { Store().DeleteKey(key); }
    void Save() { Store().Save(); }

    std::string GetString(Key key, std::string_view fallback = {}) const { return Store().GetString(key, fallback); }
    int GetInt(Key key, int fallback = 0) const { return Store().GetInt(key, fallback); }
    float GetFloat(Key key, float fallback = 0) const { return Store().GetFloat(key, fallback); }
    bool GetBool(Key key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
    std::int64_t GetLong(Key key, std::int64_t fallback = 0) const;

    void SetString(Key key, std::string value) { Store().SetString(key, std::move(value)); }
    void SetInt(Key key, int value) { Store().SetInt(key, value); }
    void SetFloat(Key key, float value) { Store().SetFloat(key, value); }
    void SetBool(Key key, bool value) { SetInt(key, value); }
    void SetLong(Key key, std::int64_t value) { SetString(key, std::to_string(value)); }

    // Both answer what is stored afterwards.
    int MaxInt(Key key, int value);
    int AddInt(Key key, int add);

    /// The object is read from the store once. Changes to it stay in memory until SaveJson.
    nlohmann::json& GetJson(Key key);
    void SaveJson(Key key);
    /// The member "value" of that object.
    nlohmann::json& GetArray(Key key);

    // An element past the end reads as 0 or as the empty text.
    int GetIntInArray(Key key, std::size_t index);
    float GetFloatInArray(Key key, std::size_t index);
    std::string GetStringInArray(Key key, std::size_t index);
    bool GetBoolInArray(Key key, std::size_t index) { return GetIntInArray(key, index) != 0; }

    // These save the array when it has changed. It grows to hold the index.
    void SetIntInArray(Key key, std::size_t index, int value);
    void SetFloatInArray(Key key, std::size_t index, float value);
    void SetStringInArray(Key key, std::size_t index, std::string_view value);
    void SetBoolInArray(Key key, std::size_t index, bool value) { SetIntInArray(key, index, value); }

    /// The object at the index of an array: the member `key` of the parent, or else the stored array.
    nlohmann::json& GetSubJsonInArray(nlohmann::json* parent, Key key, std::size_t index);

private:
    const nlohmann::json& Element(Key key, std::size_t index);
    void SetElement(Key key, std::size_t index, const nlohmann::json& value);

    std::map<std::string, std::shared_ptr<nlohmann::json>, std::less<>> mJson;
};

}  // namespace volleyn
