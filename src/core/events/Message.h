#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/ObjectPool.h"

namespace volleyn {

/// What is sent to a layer. Whoever delivers it recycles it afterwards.
class Message : public IPoolable<Message>, public std::enable_shared_from_this<Message> {
public:
    static std::shared_ptr<Message> Obtain(int what, int arg1, int arg2, std::any obj = {});
    static std::shared_ptr<Message> Obtain(int what, std::any obj = {}) { return Obtain(what, 0, 0, std::move(obj)); }
    /// From a JSON object with the members "what", "arg1", "arg2" and "extra". Such a message is never pooled.
    static std::shared_ptr<Message> Obtain(std::string_view msgString);

    /// Gives a message back to the pool that it came from, once.
    void Recycle();

    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::any obj;
    std::string extra;

private:
    bool onLoan = false;
};

}  // namespace volleyn
