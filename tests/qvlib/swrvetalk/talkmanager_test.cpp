/*
 * Drives the talk manager through the native callback that a custom action arrives by, and records
 * what it emits. The fixture's listener stores each heard event with its data in one list, so the
 * number and order of entries show both that a message came and that nothing else did.
 */
#include "qvlib/swrvetalk/talkmanager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qvlib/eventlistener.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/swrve.h"
#include "support/fixture.h"

namespace qvlib::swrvetalk {
namespace {

class TalkManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The lambda keeps the bare pointer, which stays valid because both names are string
        // literals.
        for (const char* event : {"talkmanagerinit", "talkmanagermessage"})
            listener_.setHandler(std::string(event) + "Handler", [this, event](EventDispatcher&, const Value& data) {
                heard.push_back({{"event", event}, {"data", data}});
            });
    }
    static void accept(const Value& id) {
        native::GlobalCallbacks::getInstance().call("swrveAcceptSwrveTalkCustomAction", Value::array({id}));
    }
    EventListener listener_;
    std::vector<Value> heard;
};

TEST_F(TalkManagerTest, AnAcceptedCustomActionEmitsItsMessageOnlyForAKnownId) {
    // The analytics bridge loaded first; the manager takes its callback over.
    native::swrve();
    auto& manager = TalkManager::getInstance();
    listener_.subscribeTo(manager, "talkmanagerinit");
    listener_.subscribeTo(manager, "talkmanagermessage");
    // The id is a known one, so only the absent init() can explain the silence.
    accept("TW.M1");
    EXPECT_TRUE(heard.empty()) << "no message before init";

    manager.init();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (Value{{"event", "talkmanagerinit"}, {"data", nullptr}}));

    // An unknown id, an empty text, a number and null must all pass without an event or an
    // exception.
    for (const Value& id : {Value("TW.M2"), Value(""), Value(1), Value()}) accept(id);
    EXPECT_EQ(heard.size(), 1u);

    accept("TW.M1");
    ASSERT_EQ(heard.size(), 2u);
    const Value& message = heard[1]["data"];
    EXPECT_EQ(heard[1]["event"], "talkmanagermessage");
    EXPECT_EQ(message["headline"], "you are an awesome customer");
    EXPECT_EQ(message["description"], "you bought so much stuff, we offer you better items!");
    EXPECT_EQ(message["icon"], "");
    // The whole value is compared, so an extra key, such as a gotoid on the second button, would
    // fail.
    EXPECT_EQ(message["buttons"],
              (Value{{{"order", 1}, {"label", "accept"}, {"action", {{"type", "goto"}, {"gotoid", "shop"}}}},
                     {{"order", 2}, {"label", "decline"}, {"action", {{"type", "none"}}}}}));
}

}  // namespace
}  // namespace qvlib::swrvetalk
