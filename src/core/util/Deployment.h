#pragma once

#include <string>
#include <string_view>

/// What differs from one deployment of the game to the next, such as servers, links and service keys: settings.json.
namespace volleyn::Deployment {

/// The text under this key, from the overlay's file when that has the key. Throws when neither file has it.
std::string Setting(std::string_view key);

}  // namespace volleyn::Deployment
