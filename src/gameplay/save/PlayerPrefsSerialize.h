#pragma once

#include <optional>

#include "core/crypto/Cipher.h"
#include "platform/base/Console.h"
#include "platform/storage/KeyValueStore.h"

namespace volleyn {

/// Keeps an object in the store as Base64 text. T has Serialize and Deserialize, as SavedBoard does.
template <class T>
struct PlayerPrefsSerialize {
    static void Save(std::string_view name, const T& object) {
        Store().SetString(name, Cipher::BytesToBase64String(object.Serialize()));
    }

    /// Nothing when the name is not stored. What cannot be read is deleted.
    static std::optional<T> Load(std::string_view name) {
        if (!Store().HasKey(name)) return std::nullopt;
        try {
            return T::Deserialize(Cipher::BytesFromBase64String(Store().GetString(name)));
        } catch (const std::exception&) {
            Console::Warning("Unable to deserialize data for key, deleting: {}", name);
            Store().DeleteKey(name);
            return std::nullopt;
        }
    }
};

}  // namespace volleyn
