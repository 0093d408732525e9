// The real client refuses what would harm the player: options past what it can hold and backend
// addresses that would carry the password elsewhere stop it at once with a clear message, and a
// backend answer that redirects the credentials to an address the rule refuses sends nothing there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client_process.h"
#include "support/http_test_server.h"

namespace {

class RefusalsE2eTest : public support::ClientProcessTest {
protected:
    RefusalsE2eTest() : ClientProcessTest("refusals_e2e_test") {}

    // Runs the client with these options alone (no backend options of the fixture).
    support::ClientRun runWith(const std::string& options) {
        return support::runClientProcess("--headless --quit-after 20000 --documents '" + (dir / "documents").string() +
                                             "' " + options,
                                         dir / "output.txt");
    }
};

TEST_F(RefusalsE2eTest, OversizedOptionsAndAddressesWithUserInformationStopTheClientWithAMessage) {
    const std::string host = "backend.example.net";
    struct Case {
        std::string options;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--locale " + std::string(26250, 'a'), "--locale needs a locale id such as en_US or de-DE"},
        {"--scale 8 --content-size 4096x4096", "makes a screen of 32768x32768 pixels"},
        {"--server http://127.0.0.1:1@" + host + "/", "--server must be an https address"},
        {"--server 'http://[::1]@" + host + "/'", "--server must be an https address"},
        {"--tracking-server HTTP://LOCALHOST:1@" + host + "/", "--tracking-server must be an https address"},
    };
    for (const Case& c : cases) {
        const auto run = runWith(c.options);
        EXPECT_EQ(run.exitCode, 2) << c.options.substr(0, 60) << "\n" << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output.substr(0, 2000);
    }
}

// The backend address answers every command with a 307 to the same backend under a name the
// credentials rule refuses (0.0.0.0 reaches it over loopback): no command arrives there.
TEST_F(RefusalsE2eTest, ARedirectOfTheCredentialsToARefusedAddressSendsNothingThere) {
    support::HttpTestServer redirecting;
    redirecting.server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        res.status = 307;
        res.set_header("Location", "http://0.0.0.0:" + std::to_string(backend.port()) + req.path);
    });
    redirecting.start();
    const std::string refused = "credentials go only to https addresses or to http on a loopback host";
    const auto run = support::runClientProcessUntil(
        "--headless --quit-after 120000 --documents '" + (dir / "documents").string() + "' --server " +
            redirecting.url("/") + " --tracking-server " + backend.baseUrl(),
        dir / "output.txt", refused, 60000);
    EXPECT_NE(run.output.find(refused + "; the redirect to http://0.0.0.0:"), std::string::npos) << run.output;
    const auto state = backend.control("state");
    EXPECT_TRUE(state["received"].empty()) << state["received"].dump().substr(0, 500);
    EXPECT_TRUE(state["accounts"].empty());
}

}  // namespace
