/*
 * Drives the UPDATE_USER state by emitting the managers' own events by hand and checks that the
 * machine reaches SERVER_SYNCED with the last awaited answer and not before. One table pairs each
 * event with the singleton that sends it, and the fixture as well as the free helper deliver from
 * it. The order and duplicate tests run on the shared lifecycle machine, which the fixture puts
 * into UPDATE_USER; the last two tests build a machine of their own around the same state class.
 */
#include "game/states/update_user.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/boostermanager2.h"
#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/facebookmanager.h"
#include "game/leaguemanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/states/server_synced.h"
#include "game/states/startup_fixture.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "server/metadatamanager.h"
#include "platform/draw/decode_worker.h"
#include "server/server.h"
#include "support/scratch_dir.h"
#include "ui/common/screenregistry.h"

namespace {

using EmitterFn = std::function<qvlib::EventDispatcher&()>;

// The emitter is a function and not a reference, so the singleton is looked up at each delivery
// and not when the table is built.
struct Part {
    const char* event;
    EmitterFn emitter;
};

// The ten parts a player outside the social network waits for.
const std::vector<Part>& awaitedParts() {
    // Positions matter: the order tests name parts by index 0 to 9, and the tests that hold one
    // part back use the last entry, setsReceived. CardManager sends two of the events, so the ten
    // parts come from nine dispatchers.
    static const std::vector<Part> parts = {
        {"userDataUpdated", []() -> qvlib::EventDispatcher& { return game::UserManager::getInstance(); }},
        {"cardsUpdated", []() -> qvlib::EventDispatcher& { return game::CardManager::getInstance(); }},
        {"decksUpdated", []() -> qvlib::EventDispatcher& { return game::CardManager::getInstance(); }},
        {"questStatusUpdated", []() -> qvlib::EventDispatcher& { return game::QuestManager::getInstance(); }},
        {"boosters3Received", []() -> qvlib::EventDispatcher& { return game::BoosterManager2::getInstance(); }},
        {"promotionsUpdated", []() -> qvlib::EventDispatcher& { return game::PromotionManager::getInstance(); }},
        {"leagueInfoReceived", []() -> qvlib::EventDispatcher& { return game::LeagueManager::getInstance(); }},
        {"facebookPopupsReceived", []() -> qvlib::EventDispatcher& { return game::FacebookManager::getInstance(); }},
        {"clientStateStoreUpdated", []() -> qvlib::EventDispatcher& { return game::ClientStateStore::getInstance(); }},
        {"setsReceived", []() -> qvlib::EventDispatcher& { return server::ServerInterface::getInstance(); }},
    };
    return parts;
}

class UpdateUserTest : public state_tests::StateTest {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test counts parts against
    // a state that was never entered.
    void SetUp() override {
        StateTest::SetUp();
        machine().triggerTo("UPDATE_USER");
        ASSERT_EQ(lifecycle().getCurrentState(), "UPDATE_USER");
    }
    // An empty object is enough as payload: the sync is moved on by the arrival of the event, not
    // by its content.
    static void deliver(const Part& part) { part.emitter().emit(part.event, Value::object()); }
    static std::string state() { return lifecycle().getCurrentState().value_or(""); }
};

// Delivers the parts in the order of `order` (indexes into the table); the sync completes with
// the last of them, and not before.
void expectCompletesWithTheLast(const std::vector<std::size_t>& order) {
    // The check sits before each emit, so with ten parts it runs while 0 to 9 of them are in. A
    // state that moved on one part too early fails at n = 9, and the message names the part that
    // was still due.
    for (std::size_t n = 0; n < order.size(); ++n) {
        EXPECT_EQ(game::LifecycleManager::getInstance().getCurrentState(), "UPDATE_USER")
            << "before " << awaitedParts()[order[n]].event;
        awaitedParts()[order[n]].emitter().emit(awaitedParts()[order[n]].event, Value::object());
    }
    EXPECT_EQ(game::LifecycleManager::getInstance().getCurrentState(), "SERVER_SYNCED");
}

TEST_F(UpdateUserTest, CompletesOnceAllPartsArrivedInTableOrder) { expectCompletesWithTheLast({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }

TEST_F(UpdateUserTest, CompletesOnceAllPartsArrivedInReverseOrder) { expectCompletesWithTheLast({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}); }

// Here the sync closes with index 4, boosters3Received, so neither end of the table is special.
TEST_F(UpdateUserTest, CompletesOnceAllPartsArrivedInterleaved) { expectCompletesWithTheLast({5, 0, 9, 3, 7, 1, 8, 2, 6, 4}); }

TEST_F(UpdateUserTest, APartArrivingTwiceCountsOnce) {
    // The bound leaves out the last part. Nine parts sent twice make eighteen events, so a plain
    // count of arrivals would have passed ten long before the check below.
    for (std::size_t n = 0; n + 1 < awaitedParts().size(); ++n) {
        deliver(awaitedParts()[n]);
        deliver(awaitedParts()[n]);
    }
    EXPECT_EQ(state(), "UPDATE_USER");
    deliver(awaitedParts().back());
    EXPECT_EQ(state(), "SERVER_SYNCED");
}

// Adds only a name to the base state, so that entering or leaving it brings in no behaviour of its
// own.
class Named final : public game::State {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    std::string getName() const override { return name_; }

private:
    std::string name_;
};

// A machine of its own, so that the synchronisation can be left and entered again directly.
TEST_F(UpdateUserTest, AnInterruptedSyncStartsFromScratchAndLateAnswersCountForNothing) {
    auto own = game::StateMachine::create();
    const auto sync = game::states::UpdateUser::create();
    const auto elsewhere = std::make_shared<Named>("ELSEWHERE");
    const auto synced = std::make_shared<Named>("SERVER_SYNCED");
    for (const std::shared_ptr<game::State>& state : std::vector<std::shared_ptr<game::State>>{sync, elsewhere, synced}) {
        own->addState(state);
    }
    // Both directions are declared so that the same UpdateUser object can be left midway and
    // entered a second time.
    own->addTransition(*sync, *elsewhere);
    own->addTransition(*elsewhere, *sync);
    own->addTransition(*sync, *synced);

    const Value tutorial = Value::array({{{"id", "step1"}}});
    // The model must be in place before the state is left, because its tutorialv3 list is what the
    // exit is checked to hand over.
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion({{"version", 3}, {"tutorialv3", tutorial}}));
    own->triggerTo("UPDATE_USER");
    // Nine parts arrive, the state is left, and the tenth comes while ELSEWHERE is current; it
    // must not pull the machine on. The fixture's lifecycle machine hears the same dispatchers, so
    // the checks read `own` and not state().
    for (std::size_t n = 0; n + 1 < awaitedParts().size(); ++n) deliver(awaitedParts()[n]);
    own->triggerTo("ELSEWHERE");
    deliver(awaitedParts().back());
    EXPECT_EQ(own->getCurrentState(), "ELSEWHERE");
    // Leaving, even cut short, hands the model's tutorial to the tutorial manager.
    EXPECT_EQ(game::tutorial::TutorialManagerV3::getInstance().getTutorial(), tutorial);

    // On the second entry the tenth part alone is not enough, although the other nine came during
    // the first run. The full round that follows sends that part again, and only then is the set
    // complete.
    own->triggerTo("UPDATE_USER");
    deliver(awaitedParts().back());
    EXPECT_EQ(own->getCurrentState(), "UPDATE_USER");
    for (const auto& part : awaitedParts()) deliver(part);
    EXPECT_EQ(own->getCurrentState(), "SERVER_SYNCED");
}

// The move to SERVER_SYNCED builds the HUD and the home screen, or the intro for a new player, in
// one tick: their pictures decode off the main thread while the answers come in, the intro's only
// once the client state says it is due.
TEST_F(UpdateUserTest, TheFirstScreensPicturesDecodeWhileTheAccountSynchronises) {
    const support::ScratchDir dir("update_user_first_pictures");
    const auto picture = [&dir](const std::string& name) {
        const std::string file = (dir / (name + ".png")).string();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a string cannot do.
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
        SDL_FreeSurface(surface);
        return file;
    };
    auto& worker = platform::draw::DecodeWorker::getInstance();
    for (const bool introShown : {false, true}) {
        SCOPED_TRACE(introShown ? "intro shown" : "intro due");
        const std::string home = picture("home"), intro = picture("intro");
        auto& screens = ui::common::ScreenRegistry::getInstance();
        screens.setPictures(game::states::ServerSynced::landingPage, {home});
        screens.setPictures(game::states::ServerSynced::introScreen, {intro});
        game::ClientStateStore::getInstance().set("wasIntroShown", introShown ? Value(true) : Value());

        auto own = game::StateMachine::create();
        own->addState(game::states::UpdateUser::create());
        own->triggerTo("UPDATE_USER");
        // In both rounds the intro is not yet held here, although the flag is already stored: the
        // choice waits for the clientStateStoreUpdated event.
        EXPECT_TRUE(worker.holds(home));
        EXPECT_FALSE(worker.holds(intro));
        game::ClientStateStore::getInstance().emit("clientStateStoreUpdated", Value::object());
        EXPECT_EQ(worker.holds(intro), !introShown);
        // The file paths are the same in both rounds. If the intro from the first round stayed in
        // the worker, the second round would find it held before the event.
        for (const auto& file : {home, intro}) worker.take(file);
    }
}

}  // namespace
