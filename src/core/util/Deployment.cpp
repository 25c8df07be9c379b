/*
 * Merges two JSON texts into one object and answers single settings from it as text.
 */
#include "core/util/Deployment.h"

#include <nlohmann/json.hpp>

#include "platform/base/Console.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"

namespace volleyn::Deployment {
namespace {

using nlohmann::json;

Static<json> settings{[] {
    json merged = json::parse(ReadFile(Resources::Folder() / "settings.json").value_or("{}"));
    // A key in both texts takes its value from this one. Nested objects are replaced whole, not
    // merged.
    merged.update(json::parse(Resources::Load<TextAsset>("settings")->text));
    return merged;
}};

}  // namespace

std::string Setting(std::string_view key) {
    const auto found = settings->find(key);
    if (found == settings->end()) throw std::runtime_error(fmt::format("settings.json has no \"{}\"", key));
    // A string comes without its quotes; other kinds come as JSON, such as 5 or true.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace volleyn::Deployment
