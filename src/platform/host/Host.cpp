/*
 * Queues messages from any thread until DeliverMessages hands them to objects by name, checks
 * addresses before the browser gets them, and answers for the phone on a computer.
 */
#include "platform/host/Host.h"

#include <algorithm>

#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

void Host::Post(std::string object, std::string method, std::string text) {
    const std::scoped_lock lock(inboxMutex);
    inbox.push_back({std::move(object), std::move(method), std::move(text)});
}

void Host::DeliverMessages() {
    std::vector<PostedMessage> messages;
    {
        const std::scoped_lock lock(inboxMutex);
        // Taking the whole queue lets handlers run without the lock, so they may call Post; what
        // they post waits for the next delivery.
        messages.swap(inbox);
    }
    for (const auto& [name, method, text] : messages) {
        GameObject* object = GameObject::Find(name);
        if (!object || !object->SendMessage(method, text)) Console::Warning("no {} answers {}", name, method);
    }
}

void Host::OpenUrl(std::string_view url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // The unsigned char matters: as negative chars, the bytes of non-ASCII text would also count
    // as below the space and be refused.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        return Console::Warning("refused to open \"{}\": it is not a web address", url);
    }
    OpenBrowser(std::string(url));
}

HostValue Host::AnswerAsDesktop(const HostObject& target, std::string_view member) {
    // The empty value suits Call<void>, while asking for a HostObject throws HostError.
    if (member == "vibrator") return {};
    if (member == "getScreenWidth") return Screen::Size().x;
    if (member == "getScreenHeight") return Screen::Size().y;
    throw HostError(fmt::format("{}.{} needs a phone", target.name, member));
}

}  // namespace volleyn
