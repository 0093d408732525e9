/*
 * Checks the contract between dispatcher and listener: who hears an event, in which order, and
 * what changes during an emission do. A listener registers a function under the event's name plus
 * Handler and then subscribes; emit calls the handlers in order of subscription, working from a
 * snapshot of the list. The recorders write their names into a shared list, and comparing that
 * list after each round shows who was called.
 */
#include "qvlib/eventdispatcher.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using qvlib::EventDispatcher;
using qvlib::EventListener;

// A listener that records every "ping" it hears under its own name.
struct Recorder : EventListener {
    Recorder(std::string name, std::vector<std::string>& heard) {
        // The handler holds this and a reference to the list, so a recorder must stay where it was
        // made and the list has to outlive it.
        setHandler("pingHandler", [this, name, &heard](EventDispatcher&, const Value&) {
            heard.push_back(name);
            // Runs after the name is stored, so a hook that throws or emits still leaves its
            // recorder in the list first.
            if (onPing) onPing();
        });
    }
    // Empty unless a test sets it; used to change subscriptions, emit again or throw in the middle
    // of an emission.
    std::function<void()> onPing;
};

class EventDispatcherTest : public support::GameTest {
protected:
    EventDispatcher dispatcher;
    std::vector<std::string> heard;
    // Clears the list first, so the result holds the names of this one round.
    std::vector<std::string> emitRound() {
        heard.clear();
        dispatcher.emit("ping");
        return heard;
    }
};

using Names = std::vector<std::string>;

TEST_F(EventDispatcherTest, EmitWithoutListenersDoesNothing) {
    dispatcher.emit("nobody");
    EXPECT_FALSE(dispatcher.hasEventListeners("nobody"));
    Recorder a("a", heard);
    a.subscribeTo(dispatcher, "ping");
    a.unsubscribeFrom(dispatcher, "ping");
    // Once its last listener has left, an event counts as having none, just like one that nobody
    // ever subscribed to.
    EXPECT_FALSE(dispatcher.hasEventListeners("ping"));
    EXPECT_EQ(emitRound(), Names{});
}

TEST_F(EventDispatcherTest, HandlerGetsSenderAndData) {
    EventListener listener;
    EventDispatcher* sender = nullptr;
    Value received;
    listener.setHandler("cardsUpdatedHandler", [&](EventDispatcher& from, const Value& data) {
        sender = &from;
        received = data;
    });
    listener.subscribeTo(dispatcher, "cardsUpdated");
    dispatcher.emit("cardsUpdated", {{"n", 2}});
    EXPECT_EQ(sender, &dispatcher);
    EXPECT_EQ(received, Value({{"n", 2}}));
    // Without data the handler is still called and gets null, which replaces the value received
    // before.
    dispatcher.emit("cardsUpdated");
    EXPECT_TRUE(received.is_null());
}

TEST_F(EventDispatcherTest, MissingHandlerIsRefusedWithTheLine) {
    EventListener listener;
    support::LogRecorder recorder;
    // No userDataUpdatedHandler was set on the listener, so the subscription is refused with a log
    // line, not an exception, and nothing is added.
    dispatcher.addEventListener("userDataUpdated", listener);
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{
                                    "EventDispatcher could not add event listener for userDataUpdatedHandler. No such function"});
    EXPECT_FALSE(dispatcher.hasEventListeners("userDataUpdated"));
}

// Two subscriptions make two entries, and the handler runs twice per emission. Each removal takes
// one entry, whether it names the event or not, so leaving completely needs two.
TEST_F(EventDispatcherTest, DoubleSubscriptionLeavesOneEntryPerRemoval) {
    struct Case { std::function<void(Recorder&, EventDispatcher&)> leave; Names afterLeave; };
    const Case cases[] = {
        {[](Recorder& r, EventDispatcher& d) { r.unsubscribeFrom(d, "ping"); }, {"a"}},
        {[](Recorder& r, EventDispatcher& d) { r.unsubscribeFrom(d); }, {"a"}},
        {[](Recorder& r, EventDispatcher& d) { r.unsubscribeFrom(d); r.unsubscribeFrom(d); }, {}},
    };
    for (const auto& c : cases) {
        // A dispatcher and a list for each case, so entries left by one case cannot be heard in
        // the next.
        EventDispatcher fresh;
        std::vector<std::string> names;
        Recorder a("a", names);
        a.subscribeTo(fresh, "ping");
        a.subscribeTo(fresh, "ping");
        fresh.emit("ping");
        EXPECT_EQ(names, (Names{"a", "a"}));
        names.clear();
        c.leave(a, fresh);
        fresh.emit("ping");
        EXPECT_EQ(names, c.afterLeave);
    }
}

TEST_F(EventDispatcherTest, RemovalDuringEmissionTakesEffectNextTime) {
    Recorder a("a", heard), b("b", heard);
    a.subscribeTo(dispatcher, "ping");
    b.subscribeTo(dispatcher, "ping");
    a.onPing = [&] { b.unsubscribeFrom(dispatcher, "ping"); };
    // b is removed while the round is running but stands in its snapshot, so it is called once
    // more.
    EXPECT_EQ(emitRound(), (Names{"a", "b"}));
    EXPECT_EQ(emitRound(), (Names{"a"}));
}

TEST_F(EventDispatcherTest, SubscriptionDuringEmissionHearsTheNextOne) {
    Recorder a("a", heard), b("b", heard);
    a.subscribeTo(dispatcher, "ping");
    EventListener pong;
    pong.setHandler("pongHandler", [&](EventDispatcher&, const Value&) { heard.push_back("pong"); });
    pong.subscribeTo(dispatcher, "pong");
    bool first = true;
    a.onPing = [&] {
        // Without this guard the second round would subscribe b again and repeat the nested
        // emission.
        if (!first) return;
        first = false;
        b.subscribeTo(dispatcher, "ping");
        dispatcher.emit("pong");  // a nested emission takes its own snapshot
    };
    // pong comes right after a, as the nested emission finishes before the outer one goes on; b is
    // not in the outer snapshot and waits for the next round.
    EXPECT_EQ(emitRound(), (Names{"a", "pong"}));
    EXPECT_EQ(emitRound(), (Names{"a", "b"}));
}

TEST_F(EventDispatcherTest, ReplacedHandlerStaysSubscribed) {
    Recorder a("a", heard);
    a.subscribeTo(dispatcher, "ping");
    // The subscription keeps the function it was made with. The later removal goes by the handler
    // set now, finds no entry for it, and so the old function is still called and the new one is
    // not.
    a.setHandler("pingHandler", [&](EventDispatcher&, const Value&) { heard.push_back("new"); });
    a.unsubscribeFrom(dispatcher, "ping");
    EXPECT_EQ(emitRound(), (Names{"a"}));
}

TEST_F(EventDispatcherTest, ThrowingHandlerEndsTheEmission) {
    Recorder a("a", heard), b("b", heard);
    a.subscribeTo(dispatcher, "ping");
    b.subscribeTo(dispatcher, "ping");
    a.onPing = [] { throw std::runtime_error("boom"); };
    // The exception passes through emit to the caller, and b, next in the order, is not reached.
    EXPECT_THROW(dispatcher.emit("ping"), std::runtime_error);
    EXPECT_EQ(heard, (Names{"a"}));
}

TEST_F(EventDispatcherTest, DestroyedListenerIsNotCalled) {
    auto a = std::make_unique<Recorder>("a", heard);
    a->subscribeTo(dispatcher, "ping");
    // Destroying the listener takes its entries out of the dispatcher, so no explicit unsubscribe
    // is needed before it.
    a.reset();
    EXPECT_FALSE(dispatcher.hasEventListeners("ping"));
    EXPECT_EQ(emitRound(), Names{});
}

}  // namespace
