/*
 * Supplies messages from a shared pool or from JSON text. Pooled ones are marked as on loan, and
 * Recycle returns only those.
 */
#include "core/events/Message.h"

#include <nlohmann/json.hpp>

#include "core/util/JsonUtil.h"
#include "platform/base/Static.h"

namespace volleyn {
namespace {

constexpr int kPoolLimit = 50;

class MessagePoolManager : public IPoolableManager<Message> {
    std::shared_ptr<Message> NewInstance() override { return std::make_shared<Message>(); }
    void OnAcquired(Message&) override {}
    // Lets go of the payload while the message lies idle. The numbers may stay, as Obtain
    // overwrites them, but it does not set extra.
    void OnReleased(Message& message) override {
        message.obj.reset();
        message.extra.clear();
    }
};

Static<ObjectPool<Message>> sPool{
    [] { return ObjectPool<Message>("MessagePool", std::make_unique<MessagePoolManager>(), kPoolLimit); }};

}  // namespace

std::shared_ptr<Message> Message::Obtain(int what, int arg1, int arg2, std::any obj) {
    auto message = sPool->Acquire();
    message->what = what;
    message->arg1 = arg1;
    message->arg2 = arg2;
    message->obj = std::move(obj);
    message->onLoan = true;
    return message;
}

std::shared_ptr<Message> Message::Obtain(std::string_view msgString) {
    using namespace JsonUtil;
    const nlohmann::json fields = Parse(msgString);
    if (!fields.is_object()) throw std::invalid_argument(fmt::format("the message {} is no JSON object", msgString));
    // Made outside the pool, so onLoan stays false and Recycle does nothing.
    auto message = std::make_shared<Message>();
    message->what = AsInt(Member(fields, "what"));
    message->arg1 = AsInt(Member(fields, "arg1"));
    message->arg2 = AsInt(Member(fields, "arg2"));
    message->extra = AsText(Member(fields, "extra"));
    return message;
}

void Message::Recycle() {
    // The flag drops first: a second Recycle would otherwise link the message into the free list
    // twice.
    if (std::exchange(onLoan, false)) sPool->Release(shared_from_this());
}

}  // namespace volleyn
