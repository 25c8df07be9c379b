/*
 * Drives the game's SDK from the test protocol: starts it, reports an operation or requests the
 * A/B data. The request is asynchronous, so RequestAbTest() runs the harness until the callback
 * has filled the shared result.
 */
#include "driver/Driver.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn {
namespace {

using GameSdk::GameSdkManager;

constexpr float kAbTestPatience = 60;

Answer RequestAbTest(Harness& harness) {
    // Shared with the callback, which outlives this call if the server outlasts its patience.
    const auto data = std::make_shared<std::optional<Answer>>();
    GameSdkManager::Instance().AbTest(false, [data](const GameSdk::Json& received) { data->emplace(received); });
    if (!harness.WaitUntil([&] { return data->has_value(); }, kAbTestPatience)) {
        throw std::runtime_error("the A/B request has not called back");
    }
    // The first star goes through the shared pointer, the second through the optional, which the
    // wait has shown to be filled.
    return **data;
}

void Sdk(Harness& harness, Arguments& arguments, Answer& answer) {
    const std::string action = arguments.Word();
    if (action == "start") {
        // Asking for the instance is all that a start takes, so the reference is dropped.
        GameSdkManager::Instance();
    } else if (action == "operation") {
        const std::string code = arguments.Word();
        GameSdkManager::Instance().Protocol103(GameSdk::Protocol103Params().SetOpCode(code));
    } else if (action == "abtest") {
        answer["data"] = RequestAbTest(harness);
    } else {
        throw std::invalid_argument("sdk is followed by start, operation or abtest");
    }
}

}  // namespace

void AddSdkCommands(Driver& driver) {
    driver.Add("sdk", [&harness = driver.harness](Arguments& in, Answer& answer) { Sdk(harness, in, answer); });
}

}  // namespace volleyn
