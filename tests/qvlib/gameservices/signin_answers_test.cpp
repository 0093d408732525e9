/*
 * Runs a table of asks against both service singletons and checks that the answer arrives when the
 * runtime's clock moves, not inside the call. Each ask is made twice, once with the service left
 * alone and once with it reset before the tick. Both runs must end with no timer pending, so a
 * dropped answer may not leave its timer behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;
using qvlib::gameservices::CloudV3;
using qvlib::gameservices::GameNetworkV3;

class SignInAnswersTest : public support::GameTest {};

// The services answer a sign-in or sign-out on the next tick, and a service that is gone by then
// answers nothing.
TEST_F(SignInAnswersTest, AnswerOnTheNextTickUnlessTheServiceIsGone) {
    using Ask = void (*)(std::function<void(bool)>);
    const struct {
        const char* name;
        Ask ask;
        void (*reset)();
        bool answer;
    } cases[] = {
        {"cloud sign-in", [](std::function<void(bool)> done) { CloudV3::getInstance().signIn(std::move(done)); },
         &CloudV3::resetForTests, true},
        {"cloud sign-out", [](std::function<void(bool)> done) { CloudV3::getInstance().signOut(std::move(done)); },
         &CloudV3::resetForTests, false},
        {"game network sign-in",
         [](std::function<void(bool)> done) { GameNetworkV3::getInstance().signIn(std::move(done)); },
         &GameNetworkV3::resetForTests, true},
    };
    for (const auto& c : cases) {
        for (const bool gone : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (gone ? ", service gone" : ""));
            // Set afresh in each pass, because the pass before may have reset the service.
            CloudV3::getInstance().setSignInResult(true);
            GameNetworkV3::getInstance().setSignInResult(true);
            std::optional<bool> heard;
            c.ask([&](bool signedIn) { heard = signedIn; });
            // Still empty here, so an answer given inside the call would fail.
            EXPECT_FALSE(heard);
            if (gone) c.reset();
            Runtime::getInstance().advance(1);
            EXPECT_EQ(heard, gone ? std::nullopt : std::optional<bool>(c.answer));
            EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
        }
    }
}

}  // namespace
