#pragma once

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/host/Device.h"

namespace volleyn {

class AttributionService;
class MediationService;
class RemoteConfigService;

/// A class on the phone's side, by its full name, or an object that the phone has handed out.
struct HostObject {
    std::string name;

    friend bool operator==(const HostObject&, const HostObject&) = default;
};

using HostValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<std::int64_t>, HostObject>;
using HostArguments = std::vector<HostValue>;

/// The phone's side has no such member, or failed in it.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything around the game: the device, the browser, the outside services and the bridge to the phone's side.
class Host {
public:
    explicit Host(Device device) : device(std::move(device)) {}
    virtual ~Host() = default;

    bool IsAndroid() const { return device.platform == PlatformKind::Android; }

    /// The activity that hosts the game.
    static HostObject Activity() { return {"activity"}; }

    /// Calls a method of a class or an object. Throws HostError, also when the answer is not a Result.
    template <class Result = void>
    Result Call(const HostObject& target, std::string_view method, const HostArguments& arguments = {}) {
        return As<Result>(Invoke(target, method, arguments), method);
    }

    /// Reads a static field. Throws as Call does.
    template <class Result>
    Result Field(const HostObject& target, std::string_view field) {
        return As<Result>(ReadField(target, field), field);
    }

    /// Sends text to the handlers of `method` on the object of that name, at the start of the next frame.
    /// Any thread may call it.
    void Post(std::string object, std::string method, std::string text = {});
    void DeliverMessages();

    /// Shows the page in the user's browser. Anything but an http or https address is refused.
    void OpenUrl(std::string_view url);

    /// UTC from a clock that the player cannot set. A desktop has only its own.
    virtual DateTime TrustedNow() const { return Time().UtcNow(); }

    virtual RemoteConfigService& RemoteConfig() = 0;
    virtual AttributionService& Attribution() = 0;
    virtual MediationService& Mediation() = 0;

    Device device;

protected:
    virtual HostValue Invoke(const HostObject& target, std::string_view method, const HostArguments& arguments) = 0;
    virtual HostValue ReadField(const HostObject& target, std::string_view field) = 0;
    virtual void OpenBrowser(const std::string& url) = 0;

    /// What a computer answers in place of a phone: it has no motor to vibrate, and no host activity.
    static HostValue AnswerAsDesktop(const HostObject& target, std::string_view member);

private:
    struct PostedMessage {
        std::string object;
        std::string method;
        std::string text;
    };

    template <class Result>
    static Result As(const HostValue& answer, std::string_view member) {
        if constexpr (!std::is_void_v<Result>) {
            if (const auto* result = std::get_if<Result>(&answer)) return *result;
            throw HostError("the host's answer to " + std::string(member) + " is of the wrong type");
        }
    }

    std::mutex inboxMutex;
    std::vector<PostedMessage> inbox;
};

/// The running Application's host.
Host& TheHost();

}  // namespace volleyn
