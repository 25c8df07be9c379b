/*
 * Fixes the rules of the event buses, the message pool and the component pool. The event tests
 * register listeners, fire triggers and compare what was heard, gathered in an Ear or in the
 * string calls. The pool tests recycle objects and mostly compare addresses, since that shows
 * whether an instance was used again.
 */
#include "core/events/ComponentPool.h"
#include "core/events/EventDispatcher.h"
#include "core/events/Message.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace testing;

struct Ear : Component {
    void Hear(float value) { heard.push_back(value); }

    std::vector<float> heard;
};

using Floats = EventDispatcher<float>;

struct Events : AppTest {
    static Ear& MakeEar() { return GameObject::Create("ear").Add<Ear>(); }

    std::string calls;
};

TEST_F(Events, AListenerIsKnownByItsMethodAndTarget) {
    Ear& ear = MakeEar();
    Ear& other = MakeEar();
    // Registering ear twice makes it hear the first trigger twice. Remove then takes out one of
    // the two entries, so the second trigger reaches it once.
    for (Ear* target : {&ear, &ear, &other}) Floats::Add("beat", nullptr, {target, &Ear::Hear});
    Floats::Trigger("beat", 1);
    Floats::Remove("beat", {&ear, &Ear::Hear});
    Floats::Remove("unknown", {&ear, &Ear::Hear});
    Floats::Trigger("beat", 2);
    // The bus without parameters is separate from Floats, even under the same event name, so no
    // ear hears this.
    EventDispatcher<>::Trigger("beat");
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(other.heard, ElementsAre(1, 2));
}

TEST_F(Events, AListenerLeavesWithItsObjectEvenIfThatNeverWoke) {
    GameObject& awake = GameObject::Create("awake");
    GameObject& asleep = GameObject::Create("asleep");
    asleep.SetActive(false);
    // A listener without an owner is tied to no object, so it outlives both destructions.
    for (GameObject* owner : {&awake, &asleep, static_cast<GameObject*>(nullptr)}) {
        EventDispatcher<>::Add("ping", owner, [this, name = owner ? owner->name : "free"] { calls += name + ' '; });
    }
    EventDispatcher<>::Trigger("ping");
    Destroy(awake);
    Destroy(asleep);
    RunFrames();
    EventDispatcher<>::Trigger("ping");
    EXPECT_EQ(calls, "awake asleep free free ");
}

TEST_F(Events, ChangesDuringATriggerCountFromTheNext) {
    using Pairs = EventDispatcher<char, char>;
    // Kept in a variable so that Add and Remove are given the same listener.
    const Pairs::Func second([this](char, char b) { calls += b; });
    Pairs::Add("pair", nullptr, [&](char a, char) {
        calls += a;
        Pairs::Remove("pair", second);
    });
    Pairs::Add("pair", nullptr, second);
    // The first listener removes the second while this trigger is running, yet "b" is still added.
    // The next trigger reaches the first alone and adds "c".
    Pairs::Trigger("pair", 'a', 'b');
    Pairs::Trigger("pair", 'c', 'd');
    EXPECT_EQ(calls, "abc");
}

TEST_F(Events, ADelayedTriggerKeepsItsListenersButSparesTheDestroyed) {
    Ear& removed = MakeEar();
    Ear& destroyed = MakeEar();
    for (Ear* target : {&destroyed, &removed}) Floats::Add("late", nullptr, {target, &Ear::Hear});
    // The listeners are settled at this call, so the removal below comes too late to matter. A
    // delay of 1 lasts 60 frames here: nothing is heard after 59, and the next one delivers the 5.
    Floats::TriggerDelayed("late", 5, 1);
    Floats::Remove("late", {&removed, &Ear::Hear});
    Destroy(destroyed.Object());
    RunFrames(59);
    EXPECT_THAT(removed.heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(removed.heard, ElementsAre(5));
}

TEST_F(Events, ClearWarnsFirstAndEmptiesEveryBusEachTime) {
    // In each round the warning still reaches the "ping" listener, while the triggers after Clear
    // reach nobody. A listener left over from the first round would add a third "ping".
    for (int round = 0; round < 2; ++round) {
        EventDispatcher<>::Add("ping", nullptr, [this] { calls += "ping "; });
        EventDispatcher<>::AddOnClear(nullptr, [] { EventDispatcher<>::Trigger("ping"); });
        Floats::Add("beat", nullptr, [this](float) { calls += "beat "; });
        EventDispatcher<>::Clear();
        EventDispatcher<>::Trigger("ping");
        Floats::Trigger("beat", 0);
    }
    EXPECT_EQ(calls, "ping ping ");
}

using Pools = AppTest;

TEST_F(Pools, ARecycledMessageComesBackOnceAndEmpty) {
    const auto message = Message::Obtain(1, 2, 3, std::string("payload"));
    message->extra = "extra";
    message->Recycle();
    // Must not put the message into the pool a second time, or Obtain(5) would return the one
    // already handed out by Obtain(4).
    message->Recycle();
    EXPECT_FALSE(message->obj.has_value());
    EXPECT_EQ(Message::Obtain(4), message);
    EXPECT_THAT(std::tie(message->what, message->arg1, message->extra), FieldsAre(4, 0, ""));
    EXPECT_NE(Message::Obtain(5), message);
}

TEST_F(Pools, FiftyMessagesAreKept) {
    std::vector<std::shared_ptr<Message>> messages;
    while (messages.size() < 51) messages.push_back(Message::Obtain(0));
    for (const auto& message : messages) message->Recycle();
    // The 51st message finds the pool full and is dropped, so the vector holds the only pointer to
    // it. The next Obtain returns the message accepted last, at index 49.
    EXPECT_EQ(messages.back().use_count(), 1);
    EXPECT_EQ(Message::Obtain(0), messages[49]);
}

TEST_F(Pools, AMessageFromTextIsNeverPooled) {
    const auto message = Message::Obtain(R"({"what": 7, "arg2": -2, "extra": "hi"})");
    message->Recycle();
    // Recycle has left the fields alone; arg1 is 0 because the text does not give it.
    EXPECT_THAT(std::tie(message->what, message->arg1, message->arg2, message->extra), FieldsAre(7, 0, -2, "hi"));
    EXPECT_NE(Message::Obtain(0), message);
    EXPECT_THROW(Message::Obtain("{"), std::invalid_argument);
}

TEST_F(Pools, CopiesAreNumberedAndReused) {
    GameObject& shelf = GameObject::Create("shelf");
    ComponentPool<Ear> pool(GameObject::CreateTemplate("ear", [](GameObject& self) { self.Add<Ear>(); }));
    Ear& first = pool.Acquire(&shelf);
    EXPECT_EQ(pool.Acquire(&shelf).Object().Path(), "/shelf/01");
    EXPECT_TRUE(pool.Recycle(first));
    // The copy is already in the pool, so both calls must answer false.
    EXPECT_FALSE(pool.Recycle(first, false) || pool.Recycle(first, true));
    EXPECT_EQ(&pool.Acquire(&shelf), &first);
    EXPECT_TRUE(first.Object().IsActive());

    pool.Recycle(first);
    // Removes the pooled copy but not the one still in use, which is the child that remains.
    pool.ClearPool();
    EXPECT_EQ(shelf.ChildCount(), 1);
}

}  // namespace
}  // namespace volleyn
