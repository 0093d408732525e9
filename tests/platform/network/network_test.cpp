/*
 * Sends requests through the Network singleton and checks the single completion event that each
 * one yields. The curl tests talk to local HTTP servers and cover status codes, redirects,
 * downloads and cancellation, while the rules tests swap in a recorded transport to show what is
 * refused before it is sent. Completions normally arrive as the Runtime advances frames, so a test
 * sends, advances and then reads events. Log lines are collected as well, since addresses must
 * appear there without their query.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/network/curl_transport.h"
#include "platform/network/network.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/http_test_server.h"

namespace fs = std::filesystem;
using namespace platform::network;
using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::Runtime;

namespace {

// Leaves the method and the other fields at their defaults. With an empty path the body comes back
// in the event; with a path it goes to that file.
Request get(std::string url, fs::path file = {}) {
    Request request;
    request.url = std::move(url);
    request.file = std::move(file);
    return request;
}

Request withHeader(std::string url, std::string name, std::string value) {
    Request request = get(std::move(url));
    request.headers.emplace_back(std::move(name), std::move(value));
    return request;
}

class NetworkTestBase : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The sink comes after the base set-up, so logged holds just the lines of the test itself.
        platform::setLogSink([this](platform::LogLevel, const std::string& text) { logged.push_back(text); });
    }
    Network& network() { return Network::getInstance(); }

    // Starts a request whose completion lands in `events`.
    RequestId send(Request request) {
        // The callback appends to events, so their order there is the order of completion, which
        // need not be the order of sending.
        return network().request(std::move(request), [this](const Event& event) { events.push_back(event); });
    }
    void runUntilDone(std::size_t count = 1) {
        // The frame limit keeps a request that does not complete from hanging the test; the check
        // below then fails instead.
        for (int frame = 0; frame < 4000 && events.size() < count; ++frame) Runtime::getInstance().advance(16);
        ASSERT_EQ(events.size(), count);
    }
    // Dereferences the optional result, so the name must be one that pathFor() accepts.
    fs::path documentsPath(const std::string& name) { return *Files::getInstance().pathFor(BaseDir::documents, name); }
    bool logMentions(const std::string& text) const {
        for (const auto& line : logged) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Event> events;
    std::vector<std::string> logged;
};

// ---------------------------------------------------------------- curl against a local server

class CurlNetworkTest : public NetworkTestBase {
protected:
    void SetUp() override {
        NetworkTestBase::SetUp();
        // Network takes ownership of the transport. It is set before the routes because the tests
        // start sending only after this whole set-up.
        network().setTransport(std::make_unique<CurlTransport>(CurlTransport::Options{5}));
        auto& svr = http.server();
        svr.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        // Echoes the content type, the session header and the body, joined by bars, so one
        // response shows that all three arrived.
        svr.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Session") + "|" +
                                req.body,
                            "text/plain");
        });
        svr.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        svr.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        svr.Get("/img/card@2.png", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the data contains a zero byte, at which a plain C string
            // would end: 1 + 3 + 1 + 4 = 9 bytes.
            res.set_content(std::string("\x89PNG\0data", 9), "image/png");
        });
        // The routes are registered before the server starts to answer.
        http.start();
    }

    support::HttpTestServer http;
};

TEST_F(CurlNetworkTest, AnswersCarryStatusAndBody) {
    send(get(http.url("/hello")));
    runUntilDone();
    EXPECT_FALSE(events[0].isError);
    EXPECT_EQ(events[0].status, 200);
    EXPECT_EQ(events[0].response, "hi");
    EXPECT_EQ(events[0].phase, "ended");
    EXPECT_EQ(events[0].url, http.url("/hello"));
    // A successful answer leaves no trace in the log.
    EXPECT_TRUE(logged.empty());
}

TEST_F(CurlNetworkTest, ANotFoundAnswerIsAStatusAndIsLoggedWithoutItsQuery) {
    send(get(http.url("/missing?sessionid=s3cr3t")));
    runUntilDone();
    // An HTTP error status is still an answer, so isError stays false; that flag is for requests
    // that got no usable answer.
    EXPECT_FALSE(events[0].isError);
    EXPECT_EQ(events[0].status, 404);
    EXPECT_TRUE(logMentions("GET " + http.url("/missing") + " answered 404"));
    EXPECT_FALSE(logMentions("s3cr3t"));
}

TEST_F(CurlNetworkTest, AClosedPortIsATransportError) {
    const std::string url = support::closedPortUrl("/ping/?token=s3cr3t");
    send(get(url));
    runUntilDone();
    EXPECT_TRUE(events[0].isError);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(events[0].status, 0);
    EXPECT_FALSE(events[0].errorText.empty());
    EXPECT_TRUE(logMentions("failed"));
    EXPECT_FALSE(logMentions("s3cr3t"));
}

TEST_F(CurlNetworkTest, PostSendsBodyAndHeaders) {
    Request post = withHeader(http.url("/echo"), "Content-Type", "application/json");
    post.method = "POST";
    post.headers.emplace_back("X-Session", "abc");
    post.body = R"({"v":56,"sequence":1})";
    send(post);
    runUntilDone();
    EXPECT_EQ(events[0].status, 201);
    EXPECT_EQ(events[0].response, R"(application/json|abc|{"v":56,"sequence":1})");
}

TEST_F(CurlNetworkTest, RedirectsAreFollowedOnlyToHttp) {
    send(get(http.url("/to-hello")));
    // The server redirects this one to a local file, which must end in an error and not in that
    // file's contents.
    send(get(http.url("/to-file")));
    runUntilDone(2);
    for (const auto& event : events) {
        // The two can complete in either order, so they are told apart by address. The event
        // carries the address that was requested, not the one it was redirected to.
        if (event.url == http.url("/to-hello")) {
            EXPECT_EQ(event.response, "hi");
        } else {
            EXPECT_TRUE(event.isError);
            EXPECT_EQ(event.response, "");
        }
    }
}

// The post goes to a server whose 307 sends it on to the target server, under an address the
// credentials rule refuses (0.0.0.0 reaches the loopback interface) or under its own.
class CredentialsRedirectTest : public CurlNetworkTest {
protected:
    void SetUp() override {
        CurlNetworkTest::SetUp();
        target.server().Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
            // An entry here proves that the body really arrived, which the sender's event alone
            // could not show.
            reached.push_back(req.body);
            res.status = 201;
        });
        // The target must be running before its port is read, since the redirects below need that
        // port.
        target.start();
        const std::string port = std::to_string(target.port());
        redirecting.server().Post("/to-refused", [port](const httplib::Request&, httplib::Response& res) {
            // A 307 makes the client repeat the same method with the same body, so a followed
            // redirect would hand the password on. Other redirect codes may turn the post into a
            // get.
            res.status = 307;
            res.set_header("Location", "http://0.0.0.0:" + port + "/login");
        });
        redirecting.server().Post("/to-loopback", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 307;
            res.set_header("Location", target.url("/login"));
        });
        redirecting.server().Post("/to-other-host", [port](const httplib::Request&, httplib::Response& res) {
            res.status = 307;
            // This name reaches the same target under a host different from the one first
            // addressed.
            res.set_header("Location", "http://localhost:" + port + "/login");
        });
        redirecting.start();
    }
    // The same post with and without the credentials mark, so that a test can show the mark alone
    // makes the difference.
    Request login(const std::string& path, bool credentials) {
        Request post = get(redirecting.url(path));
        post.method = "POST";
        post.body = "password=s3cr3t";
        post.credentials = credentials;
        return post;
    }

    support::HttpTestServer target;
    support::HttpTestServer redirecting;
    std::vector<std::string> reached;  // the bodies the target received
};

TEST_F(CredentialsRedirectTest, ARedirectOfCredentialsToARefusedAddressSendsNothingThere) {
    send(login("/to-refused", true));
    runUntilDone();
    EXPECT_TRUE(events[0].isError);
    EXPECT_EQ(events[0].status, 0);
    // The message names the address that was refused, which tells this failure apart from a
    // connection that did not work.
    EXPECT_NE(events[0].errorText.find("the redirect to http://0.0.0.0:"), std::string::npos) << events[0].errorText;
    EXPECT_TRUE(reached.empty());
    EXPECT_FALSE(logMentions("s3cr3t"));

    // The same redirect without credentials reaches the target: the rule is what stopped it.
    send(login("/to-refused", false));
    runUntilDone(2);
    EXPECT_EQ(events[1].status, 201);
    EXPECT_EQ(reached, std::vector<std::string>{"password=s3cr3t"});
}

// Another host that the address rule alone would let through (a second name of the loopback,
// as any https host would be): the credentials are not followed there.
TEST_F(CredentialsRedirectTest, ARedirectOfCredentialsToAnotherHostIsRefused) {
    send(login("/to-other-host", true));
    runUntilDone();
    EXPECT_TRUE(events[0].isError);
    EXPECT_NE(events[0].errorText.find("the redirect to http://localhost:"), std::string::npos) << events[0].errorText;
    // The refusal comes before anything is sent to the other host, not after its answer.
    EXPECT_TRUE(reached.empty());
}

TEST_F(CredentialsRedirectTest, ARedirectOfCredentialsToAnAllowedAddressIsFollowed) {
    // The target is another server than the one that redirects, so credentials may move to a
    // different port when the address itself is acceptable.
    send(login("/to-loopback", true));
    runUntilDone();
    EXPECT_FALSE(events[0].isError) << events[0].errorText;
    EXPECT_EQ(events[0].status, 201);
    EXPECT_EQ(reached, std::vector<std::string>{"password=s3cr3t"});
}

TEST_F(CurlNetworkTest, ADownloadLandsInItsFile) {
    const fs::path file = documentsPath("card@2.png");
    send(get(http.url("/img/card@2.png"), file));
    runUntilDone();
    EXPECT_FALSE(events[0].isError);
    EXPECT_EQ(events[0].status, 200);
    EXPECT_EQ(events[0].file, file);
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "card@2.png"), std::string("\x89PNG\0data", 9));
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(CurlNetworkTest, AFailedDownloadLeavesNoFileAndKeepsAnOldOne) {
    const fs::path missing = documentsPath("missing.png");
    const fs::path kept = documentsPath("kept.png");
    // Puts an older file where the second download is meant to go, to show that a failure does not
    // overwrite it.
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "kept.png", "old"));
    send(get(http.url("/img/missing.png"), missing));
    send(get(http.url("/img/gone.png"), kept));
    runUntilDone(2);
    for (const auto& event : events) {
        EXPECT_EQ(event.status, 404);
        // An empty path tells the caller that no file was written, even though a path was
        // requested.
        EXPECT_TRUE(event.file.empty());
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "kept.png"), "old");
    // The old file is the sole entry, so neither an error page nor a partial file has been left
    // behind.
    EXPECT_EQ(Files::getInstance().list(BaseDir::documents)->size(), 1u);
}

TEST_F(CurlNetworkTest, ACancelledRequestNeverCompletes) {
    const fs::path file = documentsPath("card@2.png");
    const RequestId download = send(get(http.url("/img/card@2.png"), file));
    const RequestId plain = send(get(http.url("/hello")));
    // The query makes this address differ from the cancelled one, so the event can be matched to
    // the right request.
    send(get(http.url("/hello?last")));
    EXPECT_TRUE(network().cancel(download));
    EXPECT_TRUE(network().cancel(plain));
    // The first call already removed the request, so a second has nothing to cancel.
    EXPECT_FALSE(network().cancel(plain));
    runUntilDone(1);
    EXPECT_EQ(events[0].url, http.url("/hello?last"));
    // Gives the cancelled requests more time, in case a completion of theirs were merely late.
    Runtime::getInstance().advance(500);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(CurlNetworkTest, ACompletionMayStartTheNextRequest) {
    // The outer callback does not touch events, so the single event counted below belongs to the
    // inner request. Starting it from inside a completion must not disturb the network's list of
    // pending requests.
    network().request(get(http.url("/hello")), [this](const Event&) { send(get(http.url("/to-hello"))); });
    runUntilDone();
    EXPECT_EQ(events[0].response, "hi");
    EXPECT_EQ(network().pendingCount(), 0u);
}

// ---------------------------------------------------------------- rules of every transport

// The host's wait between frames: the answer completes as soon as it has arrived, with no frame.
TEST_F(CurlNetworkTest, AnAnswerCompletesBetweenFramesWhileTheHostWaitsOnIt) {
    EXPECT_FALSE(network().awaitActivity(1000));  // nothing runs: no wait at all
    send(get(http.url("/hello")));
    for (int wait = 0; wait < 400 && events.empty(); ++wait) {
        // The call reports true while a request is running, even if the wait ends without an
        // answer; handleActivity() then completes whatever has arrived.
        EXPECT_TRUE(network().awaitActivity(50));
        network().handleActivity();
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].response, "hi");
    // No frame has run, so the completion can only have come from handleActivity().
    EXPECT_EQ(Runtime::getInstance().frameCount(), 0u);
    // With the last request finished there is again nothing to wait for, so the call returns
    // false.
    EXPECT_FALSE(network().awaitActivity(1000));
}

// Covers rules that Network applies before a transport sees the request, with a transport that
// records requests and answers them on demand.
class NetworkRulesTest : public NetworkTestBase {
protected:
    void SetUp() override {
        NetworkTestBase::SetUp();
        auto transport = std::make_unique<RecordedTransport>();
        // The plain pointer is taken before the move. It stays valid as long as Network keeps this
        // transport, which owns the object from then on.
        recorded = transport.get();
        network().setTransport(std::move(transport));
    }
    RecordedTransport* recorded = nullptr;
};

TEST_F(NetworkRulesTest, OnlyHttpAndHttpsAddressesGoOut) {
    // Besides foreign schemes, the list has addresses without a scheme or host, and ones with a
    // space or line break that could end the request line early.
    const char* refused[] = {"ftp://example.net/a", "file:///etc/passwd", "javascript:alert(1)", "", "example.net/x",
                             "http://", "http://host/a b", "http://host/\r\nX: y"};
    // A refused request still gets an id and a completion, so callers need no separate path for
    // it.
    for (const char* url : refused) send(get(url));
    EXPECT_TRUE(events.empty()) << "refusals complete on a later frame";
    Runtime::getInstance().advance(16);
    ASSERT_EQ(events.size(), std::size(refused));
    for (const auto& event : events) EXPECT_TRUE(event.isError) << event.url;
    // The transport was not asked for any of them.
    EXPECT_TRUE(recorded->requests().empty());

    // The scheme is compared without regard to case. Both of these reach the transport during the
    // call, with no frame needed.
    send(get("HTTPS://Example.net/api/"));
    send(get("http://127.0.0.1:8080/ping/"));
    EXPECT_EQ(recorded->requests().size(), 2u);
}

TEST_F(NetworkRulesTest, HeadersAndMethodsThatCouldSplitARequestAreRefused) {
    // The line break would end this header and begin another one. The name with a space in the
    // next request is refused as well, since a header name must be a single token.
    send(withHeader("http://host/", "X-Token", "a\r\nInjected: 1"));
    send(withHeader("http://host/", "Bad Name", "v"));
    Request splitMethod = get("http://host/");
    // A method with spaces and a line break could write a request line of its own.
    splitMethod.method = "GET /x HTTP/1.1\r\n";
    send(splitMethod);
    Runtime::getInstance().advance(16);
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) EXPECT_TRUE(event.isError);
    EXPECT_TRUE(recorded->requests().empty());
}

TEST_F(NetworkRulesTest, ACancelledRefusalNeverCompletes) {
    // The refusal is already decided here but waits for a frame to be delivered, so it can still
    // be cancelled.
    const RequestId id = send(get("ftp://host/"));
    EXPECT_TRUE(network().cancel(id));
    Runtime::getInstance().advance(100);
    EXPECT_TRUE(events.empty());
}

TEST_F(NetworkRulesTest, LogAddressesDropUserQueryAndFragment) {
    // The user part, the query and the fragment go, while the scheme, host, port and path stay.
    EXPECT_EQ(urlForLog("https://user:pw@host.net:8080/api/login/?sessionid=x#frag"), "https://host.net:8080/api/login/");
    EXPECT_EQ(urlForLog("http://host/path"), "http://host/path");
    // Text that is no address is still cut at its question mark, so a token in it does not get
    // through.
    EXPECT_EQ(urlForLog("not a url?token=x"), "not a url");
    EXPECT_FALSE(Network::reachabilitySupported());
}

// ---------------------------------------------------------------- the recorded transport

TEST_F(NetworkRulesTest, RecordedRequestsAreAnsweredWhenTheTestSays) {
    Request login = get("http://host/api/login");
    login.method = "POST";
    login.body = "{}";
    const RequestId first = send(login);
    const RequestId second = send(get("http://host/api/ping/"));
    // Open requests are listed in the order in which they were sent.
    ASSERT_EQ(recorded->openRequests(), (std::vector<RequestId>{first, second}));
    EXPECT_EQ(recorded->requests()[0].request.method, "POST");
    EXPECT_EQ(recorded->requests()[0].request.body, "{}");

    // The second request is answered first, and its event comes first too. No frame is advanced in
    // this test: answer() and fail() deliver the event during the call.
    EXPECT_TRUE(recorded->answer(second, 200, "pong"));
    EXPECT_TRUE(recorded->fail(first));
    // The request was closed by fail(), and a closed request cannot be answered again.
    EXPECT_FALSE(recorded->answer(first, 200));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].response, "pong");
    EXPECT_EQ(events[0].url, "http://host/api/ping/");
    EXPECT_TRUE(events[1].isError);
    EXPECT_TRUE(recorded->openRequests().empty());
}

TEST_F(NetworkRulesTest, CredentialsGoOnlyToAddressesThatMayCarryThem) {
    // In the second address the loopback is merely the user name and the real host follows the @
    // sign. The third is refused for its user part despite https, and the all-zero address does
    // not count as loopback.
    const char* refused[] = {"http://backend.example.net/login", "http://127.0.0.1:1@backend.example.net/login",
                             "https://user:pw@backend.example.net/login", "http://0.0.0.0/login"};
    for (const char* url : refused) {
        Request post = get(url);
        post.credentials = true;
        send(post);
    }
    Request allowed = get("https://backend.example.net/login");
    allowed.credentials = true;
    send(allowed);
    // Without the credentials mark, plain http to a remote host is allowed.
    send(get("http://cdn.example.net/card.png"));
    Runtime::getInstance().advance(16);
    // The two accepted requests are not answered, so the events here are the refusals alone.
    ASSERT_EQ(events.size(), std::size(refused));
    for (const auto& event : events) {
        EXPECT_TRUE(event.isError) << event.url;
        EXPECT_EQ(event.errorText, credentialsRefusal) << event.url;
    }
    ASSERT_EQ(recorded->requests().size(), 2u);
    EXPECT_EQ(recorded->requests()[0].request.url, "https://backend.example.net/login");
}

TEST_F(NetworkRulesTest, ARecordedDownloadWritesItsFileOnlyOn2xx) {
    // The recorded transport writes files by the same rule as curl, so a test can rely on either:
    // a 200 creates the file and a 404 does not.
    const RequestId ok = send(get("http://host/a.png", documentsPath("a.png")));
    const RequestId missing = send(get("http://host/b.png", documentsPath("b.png")));
    recorded->answer(ok, 200, "A");
    recorded->answer(missing, 404, "not found");
    // Events follow the order of the answers, so index 0 is the successful download.
    EXPECT_EQ(events[0].file, documentsPath("a.png"));
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "a.png"), "A");
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "b.png"));
}

TEST_F(NetworkRulesTest, AResponderAnswersOnTheNextFrame) {
    recorded->setResponder([](const Request& request) -> std::optional<RecordedTransport::Answer> {
        // Without an answer the request stays open, so a test can still answer or fail it by hand.
        if (request.url.ends_with("/wait")) return std::nullopt;
        return RecordedTransport::Answer{200, "auto"};
    });
    send(get("http://host/now"));
    const RequestId waiting = send(get("http://host/wait"));
    const RequestId cancelled = send(get("http://host/cancelled"));
    // Cancelled before the responder has had its turn, so it gets no answer on the next frame.
    network().cancel(cancelled);
    // The responder does not answer inside request(), so completions keep arriving after the call
    // that started them.
    EXPECT_TRUE(events.empty());
    Runtime::getInstance().advance(16);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].response, "auto");
    EXPECT_EQ(recorded->openRequests(), (std::vector<RequestId>{waiting}));
    // A cancelled request stays in the record with its mark, so the indexes of requests() do not
    // shift.
    EXPECT_TRUE(recorded->requests()[2].cancelled);
}

}  // namespace
