/*
 * Records calls on a virtual clock and compares the profiler's report tree, printed text and
 * upload with exact values. QV_PROFILE probes or direct record() calls feed it between
 * startProfile() and stopProfile(), which builds the document: a trace node, below it one node per
 * task, below that the nested calls with time, count and place. Time passes only in wait(), so
 * durations are exact. Expected texts contain the source position of the probes, so moving a
 * QV_PROFILE statement within this file changes them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/native/url.h"
#include "qvlib/profiler.h"
#include "qvlib/utils/coroutine.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/recorded_network.h"

namespace {

using qvlib::Profiler;
using qvlib::utils::Coroutine;

void wait(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

// Makes n + 1 nested calls of 1 ms each. Times include the callees, so countdown(2) shows 3, 2 and
// 1 ms from the outside in.
void countdown(int n) {
    QV_PROFILE("countdown");
    wait(1);
    if (n > 0) countdown(n - 1);
}

// Each closure made here stands at one place in the source.
std::function<void()> makeStep(double ms) {
    return [ms] {
        QV_PROFILE("step");
        wait(ms);
    };
}

// Needs two resumes to finish: the first runs 10 ms up to the yield, the second makes a nested
// call of 1 ms and ends. The probe stays open across the yield.
Coroutine worker() {
    QV_PROFILE("worker");
    wait(10);
    co_yield {};
    countdown(0);
}

class ProfilerTest : public support::GameTest {
protected:
    // Recording is already on when a test body starts, and without a trace server, so the reports
    // stay local.
    void SetUp() override {
        GameTest::SetUp();
        profiler().init(std::nullopt);
        profiler().startProfile();
    }
    static Profiler& profiler() { return Profiler::getInstance(); }
    // The task node's children, as {text, nodes} without colours.
    static Value tree(const Value& node) {
        Value plain = Value::array();
        for (const Value& child : node.value("nodes", Value::array())) {
            Value entry = {{"text", child["text"]}};
            if (child.contains("nodes")) entry["nodes"] = tree(child);
            plain.push_back(entry);
        }
        return plain;
    }
    static Value taskTree(const Value& document, std::size_t task = 0) { return tree(document[0]["nodes"][task]); }
    // Must match the place text of a probe: the path as reported, a colon and the position of the
    // QV_PROFILE statement.
    static std::string at(int line) { return std::string("tests/qvlib/profiler_test.cpp:") + std::to_string(line); }
};

TEST_F(ProfilerTest, NothingRecordedGivesTheBareTraceNode) {
    // Even with no calls the trace node is there, without a "nodes" entry.
    EXPECT_EQ(profiler().stopProfile(), (Value::array({{{"text", "trace"}, {"backColor", "#ffffff"}}})));
}

TEST_F(ProfilerTest, ARecursiveProbeNestsItsCalls) {
    countdown(2);
    const Value document = profiler().stopProfile();
    const std::string where = at(23);
    EXPECT_EQ(taskTree(document),
              (Value{{{"text", "countdown() 3ms (1) " + where},
                      {"nodes", {{{"text", "countdown() 2ms (1) " + where},
                                  {"nodes", {{{"text", "countdown() 1ms (1) " + where}}}}}}}}}));
}

TEST_F(ProfilerTest, ProbesAtOnePlaceShareANodeAndChildrenGoLargestFirst) {
    {
        QV_PROFILE("outer");
        makeStep(2)();
        makeStep(3.333)();
        countdown(0);
    }
    const Value document = profiler().stopProfile();
    const Value outer = document[0]["nodes"][0]["nodes"][0];
    // 2 + 3.333 + 1 ms gives 6.333, shown with two decimals. The two steps share a node of 5.33 ms
    // and a count of 2, which puts it ahead of the 1 ms countdown.
    EXPECT_EQ(outer["text"], "outer() 6.33ms (1) " + at(81));
    EXPECT_EQ(outer["nodes"][0]["text"], "step() 5.33ms (2) " + at(31));
    EXPECT_EQ(outer["nodes"][1]["text"], "countdown() 1ms (1) " + at(23));
    // The two colours alternate by depth: task, call and nested call differ from their parents,
    // starting from white at the trace node.
    EXPECT_EQ(document[0]["nodes"][0]["backColor"], "#b0b0ff");
    EXPECT_EQ(outer["backColor"], "#ffffff");
    EXPECT_EQ(outer["nodes"][0]["backColor"], "#b0b0ff");
}

TEST_F(ProfilerTest, AYieldInsideACallTakesTheGapOutOnlyBeforeAReturn) {
    Coroutine job = worker();
    ASSERT_TRUE(job.resume());  // worker opens, runs 10 ms and yields
    wait(100);                  // other work while the job waits
    ASSERT_TRUE(job.resume());  // the next event is a call: nothing is taken out
    ASSERT_TRUE(job.isDead());
    const Value document = profiler().stopProfile();
    ASSERT_EQ(document[0]["nodes"].size(), 1u);
    EXPECT_EQ(document[0]["nodes"][0]["text"], "coroutine 1");
    // 111 ms is 10 before the yield, 100 of waiting and 1 in countdown. The wait stays in because
    // the event after the yield is a call.
    EXPECT_EQ(taskTree(document), (Value{{{"text", "worker() 111ms (1) " + at(37)},
                                          {"nodes", {{{"text", "countdown() 1ms (1) " + at(23)}}}}}}));

    // A return right after the yield: the wait is taken out of the call and its open callers.
    Profiler::resetForTests();
    profiler().init(std::nullopt);
    profiler().startProfile();
    const Profiler::Function outer{"outer", "a.cpp", 1}, inner{"inner", "a.cpp", 2};
    profiler().record(Profiler::Kind::call, outer);
    profiler().record(Profiler::Kind::call, inner);
    wait(5);
    profiler().record(Profiler::Kind::yield, inner);
    // These 50 ms fall between the yield and the return, so they vanish from both open calls:
    // inner keeps 5 ms, and outer has those 5 plus its own 1.
    wait(50);
    profiler().record(Profiler::Kind::ret, inner);
    wait(1);
    profiler().record(Profiler::Kind::ret, outer);
    EXPECT_EQ(taskTree(profiler().stopProfile()),
              (Value{{{"text", "outer() 6ms (1) a.cpp:1"}, {"nodes", {{{"text", "inner() 5ms (1) a.cpp:2"}}}}}}));
}

TEST_F(ProfilerTest, ACoroutineStartedAfterAnotherEndedGetsANumberOfItsOwn) {
    Coroutine first = worker(), second = worker();
    ASSERT_TRUE(first.resume());
    ASSERT_TRUE(second.resume());  // stays open in "worker" across the others
    ASSERT_TRUE(first.resume());
    ASSERT_TRUE(first.isDead());
    // Starts while second is still suspended and first has ended. It must become task 3 with one
    // call of its own, not continue the finished task.
    Coroutine third = worker();
    ASSERT_TRUE(third.resume());
    ASSERT_TRUE(third.resume());
    ASSERT_TRUE(third.isDead());
    ASSERT_TRUE(second.resume());
    ASSERT_TRUE(second.isDead());
    const Value document = profiler().stopProfile();
    ASSERT_EQ(document[0]["nodes"].size(), 3u) << document.dump();
    for (std::size_t task = 0; task < 3; ++task) {
        SCOPED_TRACE(task);
        EXPECT_EQ(document[0]["nodes"][task]["text"], "coroutine " + std::to_string(task + 1));
        const Value calls = taskTree(document, task);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0]["text"].get<std::string>().starts_with("worker() ")) << calls.dump();
        EXPECT_TRUE(calls[0]["text"].get<std::string>().find("(1)") != std::string::npos) << calls.dump();
    }
}

TEST_F(ProfilerTest, TheEndOfAProtectedCallClosesWhatAnErrorLeftOpen) {
    const Profiler::Function outer{"outer", "a.cpp", 1}, inner{nullptr, "a.cpp", 2};
    profiler().record(Profiler::Kind::call, outer);
    {
        // When the guard goes out of scope it closes the calls opened since it was made, here
        // inner after 4 ms. The older outer stays open, so its return below still matches.
        qvlib::ProtectedCall guard;
        profiler().record(Profiler::Kind::call, inner);
        wait(4);
    }  // no return of inner
    wait(1);
    profiler().record(Profiler::Kind::ret, outer);
    // Counts as a second call of 0 ms. Having no return, it marks the shared outer node as
    // incomplete. The nameless inner function appears as "?".
    profiler().record(Profiler::Kind::call, outer);  // still open at the end
    EXPECT_EQ(taskTree(profiler().stopProfile()),
              (Value{{{"text", "outer() 5ms (2) a.cpp:1 (incomplete)"}, {"nodes", {{{"text", "? 4ms (1) a.cpp:2"}}}}}}));
}

TEST_F(ProfilerTest, TheReportIsPrintedWithPrefixesAndCoversEarlierRuns) {
    countdown(1);
    profiler().stopProfile();
    profiler().startProfile();
    countdown(0);
    // Created after the first stopProfile(), so it catches the second report alone. That one adds
    // both runs: 2 + 1 ms for the outer node with 2 calls, and 1 ms for the nested call made in
    // the first run.
    support::LogRecorder log;
    const Value document = profiler().stopProfile();
    EXPECT_EQ(document[0]["nodes"][0]["nodes"][0]["text"], "countdown() 3ms (2) " + at(23));
    const std::string expected = std::string(Profiler::separator) + "\n" + "| Thread: main\n" + Profiler::separator +
                                 "\n->countdown() 3ms (2) " + at(23) + "\n-->countdown() 1ms (1) " + at(23) + "\n";
    std::string printed;
    // Cuts everything up to and including the tag, which is 11 characters long with its space. The
    // number of dashes before ">" gives the depth of the call.
    for (const auto& line : log.lines()) printed += line.substr(line.find("[PROFILER] ") + 11) + "\n";
    EXPECT_EQ(printed, expected);
}

TEST_F(ProfilerTest, AReturnThatDoesNotMatchAbandonsTheReport) {
    profiler().record(Profiler::Kind::call, {"opened", "a.cpp", 1});
    profiler().record(Profiler::Kind::ret, {"other", "a.cpp", 9});
    support::LogRecorder log;
    // A mismatch yields a null value instead of a tree, and the log names the reason.
    EXPECT_EQ(profiler().stopProfile(), Value());
    EXPECT_TRUE(log.has("return does not match."));
    EXPECT_TRUE(log.has("expected :"));
}

TEST_F(ProfilerTest, TheTraceServerGetsAnEncodedBody) {
    auto& transport = support::installRecordedTransport();
    profiler().init("http://127.0.0.1:9/");
    makeStep(1)();
    const Value document = profiler().stopProfile();
    ASSERT_EQ(transport.requests().size(), 1u);
    const auto& request = transport.requests()[0].request;
    EXPECT_EQ(request.url, "http://127.0.0.1:9/trace/send");
    EXPECT_EQ(request.method, "POST");
    // A raw brace would mean that the JSON went out unencoded. Decoding the fields must give back
    // the very document that stopProfile() returned.
    EXPECT_EQ(request.body.find('{'), std::string::npos);
    const auto fields = qvlib::native::url::parseQuery(request.body);
    ASSERT_TRUE(fields);
    EXPECT_EQ(Value::parse(fields->at("trace")), document);
    EXPECT_EQ(fields->at("game"), "unknown");
    EXPECT_EQ(fields->at("version"), "unkown");

    // The ampersand and the equals sign would split the form fields if they were not encoded, so
    // both names must come back whole.
    profiler().startProfile("cards & more", "1.0=b");
    profiler().stopProfile();
    const auto named = qvlib::native::url::parseQuery(transport.requests().back().request.body);
    EXPECT_EQ(named->at("game"), "cards & more");
    EXPECT_EQ(named->at("version"), "1.0=b");
}

}  // namespace
