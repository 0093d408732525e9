/*
 * Drives the HTTP client by hand: a recorded transport keeps the requests instead of sending them,
 * and time passes when a test advances the runtime's clock. A test queues commands or downloads,
 * looks at which are on the wire, answers or fails them through the transport and reads from a
 * shared list what the callbacks were told. Back-off delays are random within bounds, so a test
 * steps past the longest delay to see a retry and stops short of the shortest to see none.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/lifecyclemanager.h"
#include "platform/files/files.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "server/http.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/recorded_network.h"
#include "ui/components/comp_no_connection.h"
#include "lifecycle_probe.h"

namespace {

using platform::network::RecordedTransport;
using platform::runtime::Runtime;
using server::Http;

// The queue under test is a singleton, while the transport and the list of answers belong to one
// test. Callbacks capture the fixture, so they may run only while it lives.
class HttpTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed after the base set-up and before the test's first request, so that nothing
        // goes to a real network.
        transport_ = &support::installRecordedTransport();
    }

    // Posts a command whose callback appends `name` to `answered`.
    void command(const std::string& name, double priority = 1) {
        // The name is the path of the address as well, which lets open() and the list of answers
        // use the same short names. A null result is written down as "(no result)".
        Http::getInstance().post("http://127.0.0.1:1/" + name, priority, Value{{"cmd", name}},
                                 [this, name](const platform::network::Event* result) {
                                     answered.push_back(result ? name : name + " (no result)");
                                 });
    }

    // Unlike a command, a download names a file to be stored in the documents directory and writes
    // down its status, as in "x.png:404". Status 0 marks a failure without an answer, while "(no
    // result)" marks a null event.
    void download(const std::string& name) {
        Http::getInstance().get("http://127.0.0.1:1/img/" + name, 5, Value::object(),
                                [this, name](const platform::network::Event* result) {
                                    answered.push_back(result ? name + ":" + std::to_string(result->status)
                                                              : name + " (no result)");
                                },
                                name);
    }

    // The addresses of the requests now on the wire, oldest first.
    std::vector<std::string> open() const {
        std::vector<std::string> urls;
        for (const auto& recorded : transport_->requests()) {
            // Cuts off the common prefix, so a command reads as "a" and a download as "img/x.png".
            if (recorded.open) urls.push_back(recorded.request.url.substr(std::string("http://127.0.0.1:1/").size()));
        }
        return urls;
    }

    // Throws when nothing is on the wire, so a test that expected a request ends there instead of
    // answering a wrong one.
    platform::network::RequestId firstOpen() const { return transport_->openRequests().at(0); }

    // Fails the open command `times` times in a row, waiting out each back-off.
    void failRepeatedly(int times) {
        for (int i = 0; i < times; ++i) {
            // The longest possible delay is waited out after each failure, so the retry is on the
            // wire again for the next turn. A failed assertion leaves this helper but not the test
            // that called it.
            ASSERT_TRUE(transport_->fail(firstOpen()));
            Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
        }
    }

    bool bannerVisible() const { return ui::components::CompNoConnection::getInstance().isVisible(); }

    // Borrowed from the installed transport; the fixture does not own it.
    RecordedTransport* transport_ = nullptr;
    std::vector<std::string> answered;
};

TEST_F(HttpTest, DispatchWithNothingPendingSchedulesNothing) {
    // Setting a limit makes the client look at its queue; with an empty queue that must leave no
    // timer behind.
    Http::getInstance().setMaxDownloads(5, 5);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
    EXPECT_TRUE(transport_->requests().empty());
}

TEST_F(HttpTest, CommandsGoOutOneAtATimeInOrder) {
    command("a");
    command("b");
    command("c");
    Runtime::getInstance().advance(100);
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
    const auto& sent = transport_->requests().front().request;
    EXPECT_EQ(sent.method, "POST");
    // The whole header list is compared, so an added header fails the test too.
    EXPECT_EQ(sent.headers, (decltype(sent.headers){{"Content-Type", "application/json"}}));
    // Compared as parsed values, so spacing and key order in the body do not matter.
    EXPECT_EQ(Value::parse(sent.body), (Value{{"cmd", "a"}}));

    transport_->answer(firstOpen(), 200, "[]");
    Runtime::getInstance().advance(100);
    EXPECT_EQ(open(), std::vector<std::string>{"b"});
    transport_->answer(firstOpen(), 200, "[]");
    Runtime::getInstance().advance(100);
    // The callback runs inside answer, which is why the list is complete without another advance.
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(answered, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HttpTest, AFailedCommandGoesAgainBeforeCommandsQueuedAfterIt) {
    command("a");
    command("b");
    command("c");  // queued while "a" runs
    // The entry 500 is a marker for a transport error and is never sent as a status; 0 and 404 are
    // really answered.
    for (int status : {0, 500, 404}) {
        // A transport error, a completion without status and any status but 200 all fail.
        if (status == 500) transport_->fail(firstOpen());
        else transport_->answer(firstOpen(), status);
        Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
        EXPECT_EQ(open(), std::vector<std::string>{"a"});
    }
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 3);
    transport_->answer(firstOpen(), 200, "[]");
    // Three failures went by without a word to the callback; it hears of the success alone.
    EXPECT_EQ(answered, std::vector<std::string>{"a"});
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 0);
}

TEST_F(HttpTest, RetriesBackOffAndNothingStartsMeanwhile) {
    command("a");
    transport_->fail(firstOpen());
    command("b");
    // The first delay lies between half of firstDelayMs and all of it. One millisecond short of
    // the half nothing may have started, not even "b", which was queued during the wait; after a
    // further full delay the retry must be out, and "a" goes before "b".
    Runtime::getInstance().advance(server::RetryPacing{}.firstDelayMs / 2 - 1);
    EXPECT_TRUE(open().empty());
    Runtime::getInstance().advance(server::RetryPacing{}.firstDelayMs);
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
}

TEST_F(HttpTest, BackOffDoublesUpToItsCapWithJitterInTheUpperHalf) {
    const server::RetryPacing pacing;
    for (int failures : {1, 2, 3, 7, 8, 50, 1000}) {
        // The wait doubles with each failure: the first has firstDelayMs, the third four times as
        // much, until maxDelayMs caps it. The exponent stops growing at 30 failures, so 50 and
        // 1000 give the same value.
        const double full = std::min(pacing.maxDelayMs, pacing.firstDelayMs * std::pow(2.0, std::min(failures, 30) - 1));
        // The delay is drawn at random, so the bounds are checked on twenty draws for each count.
        for (int draw = 0; draw < 20; ++draw) {
            const double delay = pacing.delayAfter(failures);
            EXPECT_GE(delay, full / 2) << failures;
            EXPECT_LE(delay, full) << failures;
        }
    }
}

TEST_F(HttpTest, ADownloadBehindAWaitingCommandWaitsForTheCommandToStart) {
    command("a");
    command("b");
    // The queue keeps its order across kinds: a command that cannot start yet also holds back what
    // was queued behind it.
    download("x.png");
    Runtime::getInstance().advance(100);
    // "b" waits for "a"; the download behind it waits too although its own limit allows it.
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
    transport_->answer(firstOpen(), 200, "[]");
    Runtime::getInstance().advance(100);
    // With no command waiting, the download runs beside the running command.
    EXPECT_EQ(open(), (std::vector<std::string>{"b", "img/x.png"}));
}

TEST_F(HttpTest, DownloadsRunUpToTheLimitOfTheirPriority) {
    for (int i = 0; i < 7; ++i) download(std::string("f").append(std::to_string(i)));
    Runtime::getInstance().advance(500);
    // Seven are queued and five may run at priority 5, so two wait.
    EXPECT_EQ(open().size(), 5u);

    for (auto id : transport_->openRequests()) transport_->answer(id, 200, "data");
    Runtime::getInstance().advance(500);
    // A lower limit does not stop downloads that already run. The two left from the first burst
    // stay open beside a limit of 1, and the three new ones wait; once both are answered, a single
    // new one starts.
    Http::getInstance().setMaxDownloads(5, 1);
    for (int i = 7; i < 10; ++i) download(std::string("f").append(std::to_string(i)));
    Runtime::getInstance().advance(500);
    EXPECT_EQ(open().size(), 2u);  // the two left over from the first burst, then one at a time
    for (auto id : transport_->openRequests()) transport_->answer(id, 200, "data");
    Runtime::getInstance().advance(500);
    EXPECT_EQ(open().size(), 1u);
    // The body of the answer ends up in the documents directory under the name given with the
    // download.
    EXPECT_EQ(platform::files::Files::getInstance().read(platform::files::BaseDir::documents, "f0"), "data");
}

TEST_F(HttpTest, ADownloadWhoseFileExistsCompletesAtOnceWithoutResult) {
    auto& files = platform::files::Files::getInstance();
    ASSERT_TRUE(files.write(platform::files::BaseDir::documents, "have.png", "old"));
    command("a");
    // Puts the queue into a back-off with one failure counted, which the download below must
    // neither shorten nor clear.
    transport_->fail(firstOpen());
    download("have.png");
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    // The download goes beside the retried command and completes without touching the file.
    EXPECT_EQ(answered, std::vector<std::string>{"have.png (no result)"});
    // Finding the file in place is no success of the network, so the count keeps the command's
    // failure.
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 1);
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
    EXPECT_EQ(files.read(platform::files::BaseDir::documents, "have.png"), "old");
}

TEST_F(HttpTest, ADownloadAnswered4xxIsFinalAndDoesNotCount) {
    download("gone.png");
    // For a command a 404 means another try, but for a download any 4xx ends the matter: the
    // callback gets the status, and the body "not here" must not be stored as the picture.
    transport_->answer(firstOpen(), 404, "not here");
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    EXPECT_EQ(answered, std::vector<std::string>{"gone.png:404"});
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 0);
    EXPECT_FALSE(platform::files::Files::getInstance().exists(platform::files::BaseDir::documents, "gone.png"));
}

TEST_F(HttpTest, AFailedDownloadLeavesNoFileAndIsRetried) {
    download("later.png");
    transport_->answer(firstOpen(), 503, "busy");
    // Checked before the retry, because a file left by the failed try would make the retry
    // complete at once as already present.
    EXPECT_FALSE(platform::files::Files::getInstance().exists(platform::files::BaseDir::documents, "later.png"));
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    transport_->answer(firstOpen(), 200, "png");
    // The 503 is not reported; the callback runs once, with the final status.
    EXPECT_EQ(answered, std::vector<std::string>{"later.png:200"});
    EXPECT_EQ(platform::files::Files::getInstance().read(platform::files::BaseDir::documents, "later.png"), "png");
}

// A picture that keeps failing is given up after its attempts, and the one waiting for it hears so.
TEST_F(HttpTest, ADownloadThatKeepsFailingGivesUpAfterItsAttempts) {
    download("broken.png");
    // Runs one attempt short of the limit, in turn with a status 500 and a transport error, since
    // both use up attempts. The last attempt is failed after the loop.
    for (int attempt = 1; attempt < Http::downloadAttempts; ++attempt) {
        if (attempt % 2) transport_->answer(firstOpen(), 500, "oops");
        else transport_->fail(firstOpen());
        Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
        EXPECT_TRUE(answered.empty()) << attempt;
    }
    transport_->fail(firstOpen());
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    // Giving up hands the callback an event with status 0, not a null one, so it can be told from
    // a file that was already there.
    EXPECT_EQ(answered, std::vector<std::string>{"broken.png:0"});
    EXPECT_TRUE(open().empty());
    // Each retry is recorded as a request of its own, so the total shows that no attempt followed
    // the last.
    EXPECT_EQ(transport_->requests().size(), static_cast<std::size_t>(Http::downloadAttempts));
    // The queue goes on: a command after it goes out.
    command("a");
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
}

// A full disk: every picture is given up at once, nothing waits, and the log says so once.
TEST_F(HttpTest, DownloadsThatCannotBeWrittenAreFinalAndSaidOnce) {
    support::LogRecorder recorder;
    download("a.png");
    download("b.png");
    Runtime::getInstance().advance(100);
    // The transport reports that the file could not be stored, which another try would not mend.
    for (auto id : transport_->openRequests()) ASSERT_TRUE(transport_->failWriting(id));
    Runtime::getInstance().advance(100);
    EXPECT_EQ(answered, (std::vector<std::string>{"a.png:0", "b.png:0"}));
    // Two downloads, two requests: neither was tried again.
    EXPECT_EQ(transport_->requests().size(), 2u);
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 0);
    std::size_t said = 0;
    // Adds 1 for each line that holds the text, so two failed writes must still give a sum of 1.
    for (const auto& line : recorder.lines()) said += line.find("cannot be written") != std::string::npos;
    EXPECT_EQ(said, 1u);
}

// Error answers pace the queue like failures: the row grows the wait, a download's success
// leaves the row alone, and an answer taken without error ends it.
TEST_F(HttpTest, ErrorAnswersBackOffUntilAnAnswerIsTaken) {
    auto& http = Http::getInstance();
    // Queues a command that succeeds in transport with status 200 but whose callback reports the
    // content as an error. Such answers have a count of their own, apart from consecutiveFailures.
    const auto refusing = [&](const std::string& name) {
        http.post("http://127.0.0.1:1/" + name, 1, Value::object(), [&http](const platform::network::Event*) {
            http.backOffAfterErrorAnswer();
        });
    };
    for (int row = 1; row <= 5; ++row) {
        refusing("login");
        // Outlasts the wait caused by the rows before, so the command is on the wire whatever
        // delay was drawn.
        Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
        ASSERT_EQ(open(), std::vector<std::string>{"login"}) << row;
        transport_->answer(firstOpen(), 200, "[]");
        EXPECT_EQ(http.consecutiveErrorAnswers(), row);
        // One download in the middle of the row shows that its success does not touch the count:
        // it is 3 before and after.
        if (row == 3) {
            download("x.png");
            Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
            transport_->answer(firstOpen(), 200, "png");
            EXPECT_EQ(http.consecutiveErrorAnswers(), row);
        }
    }
    // After five in a row the next command waits at least half the capped delay.
    command("a");
    // Five errors double the first delay four times, hence the factor 16, unless the cap is lower.
    const double wait = std::min(server::RetryPacing{}.maxDelayMs, server::RetryPacing{}.firstDelayMs * 16);
    Runtime::getInstance().advance(wait / 2 - 1);
    EXPECT_TRUE(open().empty());
    // Together with the step before this adds up to exactly the full wait, the longest delay that
    // can be drawn.
    Runtime::getInstance().advance(wait / 2 + 1);
    EXPECT_EQ(open(), std::vector<std::string>{"a"});
    // An answer taken without error inside the span (a login that works in a failing cycle)
    // leaves the row growing; only a quiet while ends it.
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(http.consecutiveErrorAnswers(), 5);
    refusing("login");
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(http.consecutiveErrorAnswers(), 6);
    // Once the quiet span has passed, the next error starts a new row at 1 instead of going on to
    // 7.
    Runtime::getInstance().advance(Http::troubleQuietMs + 1);
    refusing("login");
    // The clock is not advanced in between: after the quiet span the command went out at once,
    // without a wait.
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(http.consecutiveErrorAnswers(), 1);
    command("b");
    // A row of one waits firstDelayMs at most, so "b" must be out by then.
    Runtime::getInstance().advance(server::RetryPacing{}.firstDelayMs);
    EXPECT_EQ(open(), std::vector<std::string>{"b"});
}

// The banner shows once the failures in a row have lasted ten seconds, or at the first failure
// that waited out its time-out; the next success hides it and resets the lifecycle.
TEST_F(HttpTest, TheBannerShowsAfterTenSecondsOfFailuresOrATimeOut) {
    server_tests::enterInertState("UPDATE_USER");
    command("a");
    const double start = Runtime::getInstance().getTimer();
    // Each turn takes maxDelayMs, so this loop stops one such step early and its last failure
    // still falls inside the ten seconds, where the banner must stay hidden.
    while (Runtime::getInstance().getTimer() - start < Http::bannerAfterFailingMs - server::RetryPacing{}.maxDelayMs) {
        failRepeatedly(1);
        ASSERT_FALSE(bannerVisible());
    }
    while (Runtime::getInstance().getTimer() - start < Http::bannerAfterFailingMs) failRepeatedly(1);
    // The loop above has carried the clock past the limit, so this failure is sure to come late
    // enough.
    failRepeatedly(1);
    EXPECT_TRUE(bannerVisible());
    EXPECT_TRUE(Http::getInstance().isOffline());

    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_FALSE(bannerVisible());
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 0);
    EXPECT_EQ(answered, std::vector<std::string>{"a"});
    // The lifecycle was in UPDATE_USER when the outage ended, and the recovery sends it to RESET.
    EXPECT_EQ(server_tests::currentState(), "RESET");
    EXPECT_FALSE(Http::getInstance().isOffline());

    command("b");
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    // One time-out is enough, with no row of failures before it.
    ASSERT_TRUE(transport_->timeOut(firstOpen()));
    EXPECT_TRUE(Http::getInstance().isOffline());
}

TEST_F(HttpTest, AStartUpOutageEndingInTheSyncedGameLeavesTheLifecycleAlone) {
    server_tests::enterInertState("SERVER_SYNCED");
    // Marks the outage directly; no request fails in this test. The success that follows ends the
    // outage, but in SERVER_SYNCED it causes no RESET.
    Http::getInstance().setErrorAtAppStart();
    command("a");
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(server_tests::currentState(), "SERVER_SYNCED");
    EXPECT_FALSE(Http::getInstance().isOffline());
}

TEST_F(HttpTest, ResetMarksRunningRequestsInvalidAndDropsPendingOnes) {
    command("a");
    command("b");
    // At this point "a" is on the wire and "b" is waiting. The transport still has "a" open
    // afterwards, so its late failure has to be ignored: no retry and no count.
    Http::getInstance().reset();
    EXPECT_EQ(Http::getInstance().pendingCount(), 0u);
    transport_->fail(firstOpen());
    Runtime::getInstance().advance(server::RetryPacing{}.maxDelayMs);
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(Http::getInstance().consecutiveFailures(), 0);
    command("c");
    // Goes out without an advance, so the forgotten "a" has left neither a busy command slot nor a
    // back-off.
    EXPECT_EQ(open(), std::vector<std::string>{"c"});
    transport_->answer(firstOpen(), 200, "[]");
    EXPECT_EQ(answered, std::vector<std::string>{"c"});
}

}  // namespace

namespace {

TEST_F(HttpTest, ResetTellsEveryDroppedDownloadButNoCommand) {
    // With one download at a time the first runs and the second waits, so the reset meets a
    // download in either situation.
    Http::getInstance().setMaxDownloads(5, 1);
    command("a");
    download("running.png");
    download("waiting.png");
    ASSERT_EQ(open(), (std::vector<std::string>{"a", "img/running.png"}));
    Http::getInstance().reset();
    // Both downloads fail at once with status 0; the command is dropped without a word.
    EXPECT_EQ(answered, (std::vector<std::string>{"waiting.png:0", "running.png:0"}));
    // The transport still holds "a" at 0 and the running picture at 1. Its late answer must not
    // reach a callback that has already been told.
    transport_->answer(transport_->openRequests().at(1), 200, "late");
    EXPECT_EQ(answered.size(), 2u);
}

}  // namespace
