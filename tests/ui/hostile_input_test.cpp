// Input that a hostile peer, a hand-edited file or a careless string table can bring: each case
// must end at once with the client still usable, whatever the input holds.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/helper.h"
#include "platform/files/files.h"
#include "platform/network/tcp.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/savegame/savegamedb.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/socket/socket.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/screens/debug/editor_export.h"

namespace {

using platform::network::TcpConnection;
using platform::network::TcpListener;
using qvlib::socket::Socket;

// A peer on a loopback port that the socket is connected to; what it sends is taken in between
// polls, so the sender never waits on a full connection.
struct Peer {
    // Port 0 lets the system pick a free port, which is read back from the listener for the
    // connect. The listener must exist before the socket connects. The message callback holds a
    // pointer to this Peer, so the Peer must stay where it was built while the socket can still
    // deliver.
    Peer() {
        std::string error;
        listener = TcpListener::listen("127.0.0.1", 0, error);
        EXPECT_TRUE(listener) << error;
        EXPECT_TRUE(Socket::getInstance().connect("127.0.0.1", listener->port(), [] {},
                                                  [this](const Value& message) { messages.push_back(message); }));
        connection = listener->accept(20000);
        EXPECT_TRUE(connection) << "the peer never saw the connection";
    }
    // One call may take just part of the text, so `done` counts the accepted bytes and the next
    // call starts there. Advancing the runtime by one poll interval lets the client read and makes
    // room for the rest.
    void send(const std::string& text) {
        std::size_t done = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (done < text.size() && std::chrono::steady_clock::now() < deadline) {
            const auto sent = connection->send(std::string_view(text).substr(done));
            done += sent.bytes;
            // A timeout means a full connection and gets another round after the client has
            // polled. Other errors end the loop, and the byte count below reports the shortfall.
            if (!sent.error.empty() && sent.error != "timeout") break;
            platform::runtime::Runtime::getInstance().advance(Socket::pollMs);
        }
        EXPECT_EQ(done, text.size()) << "the peer could not send";
    }
    // Polls until `count` messages came, within a generous budget of real time.
    bool pollFor(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (messages.size() < count && std::chrono::steady_clock::now() < deadline) {
            platform::runtime::Runtime::getInstance().advance(Socket::pollMs);
        }
        return messages.size() >= count;
    }

    std::unique_ptr<TcpListener> listener;
    std::unique_ptr<TcpConnection> connection;
    std::vector<Value> messages;
};

std::string frame(const std::string& json) { return Socket::startMarker + json + Socket::endMarker; }

// Changes the stored value behind SaveGameDB's back. The key must have been saved before, since an
// UPDATE that matches no row changes nothing.
void editRow(const std::string& key, const std::string& bytes) {
    auto db = platform::sqlite::Database::open(platform::files::BaseDir::documents,
                                               qvlib::savegame::SaveGameDB::defaultFileName);
    ASSERT_TRUE(db.prepare("UPDATE savegame SET value = ? WHERE savegamekey = ?").bind(1, bytes).bind(2, key).run());
}

// The loader answers any table name with the same one-entry table. Digits are grouped in threes
// from the right, apart from the sign: -1234567 splits into 1, 234 and 567, so the separator "0"
// gives -102340567.
std::string separated(const std::string& separator, const Value& number) {
    auto& loca = qvlib::loca::LocaManager::getInstance();
    loca.setTableLoader([separator](const std::string&) -> std::optional<Value> {
        return Value{{"THOUSANDS_SEPARATOR", separator}};
    });
    EXPECT_TRUE(loca.addLocaFromFile("loca.en"));
    return pellux::common::helper::thousandsSeparate(number);
}

using Registry = std::vector<ui::screens::debug::EditorScreen::Entry>;

// Top-level "a" holds "a" itself and "b"; "b" names "a" again.
Registry cyclicRegistry() {
    auto source = std::make_shared<Value>(Value{
        {"a", {{"type", "default_label"}, {"txt", "A"}, {"children", {{"a", Value::object()}, {"b", Value::object()}}}}},
        {"b", {{"type", "default_label"}, {"txt", "B"}, {"children", {{"a", Value::object()}}}}},
    });
    // Both entries share one document and reach their own part through a JSON pointer. Marking "b"
    // as a child is meant to leave "a" alone at the top level of the export.
    Registry registry(2);
    registry[0].name = "a";
    registry[0].source = source;
    registry[0].at = Value::json_pointer("/a");
    registry[1].name = "b";
    registry[1].source = source;
    registry[1].at = Value::json_pointer("/b");
    registry[1].isChild = true;
    return registry;
}

TEST(HostileInput, EveryCaseEndsAtOnceAndLeavesTheClientUsable) {
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"a flood of empty lines around a frame",
         [] {
             Peer peer;
             // The 524288 newlines ahead of the frame must not become a message of their own, and
             // the flood must not cost the client its connection.
             peer.send(std::string(512 * 1024, '\n') + frame(R"({"a":1})") + std::string(64 * 1024, '\n'));
             ASSERT_TRUE(peer.pollFor(1));
             EXPECT_EQ(peer.messages[0], (Value{{"a", 1}}));
             EXPECT_TRUE(Socket::getInstance().isConnected());
         }},
        {"a flood of short lines inside a frame",
         [] {
             Peer peer;
             std::string body = "[";
             // 200000 ones and the closing 2 make 200001 elements. The newlines stand between JSON
             // tokens, where they are plain whitespace.
             for (int i = 0; i < 200000; ++i) body += "1,\n";
             peer.send(frame(body + "2]"));
             ASSERT_TRUE(peer.pollFor(1));
             EXPECT_EQ(peer.messages[0].size(), 200001u);
         }},
        {"half frames",
         [] {
             Peer peer;
             // The second start marker arrives while the first frame is still open, so that half
             // frame is given up and 2 is the one message. The last start marker has no end yet,
             // so its text waits in the buffer.
             peer.send(std::string(Socket::startMarker) + "{\"a\":" + frame("2") + Socket::startMarker + "{\"b\"");
             ASSERT_TRUE(peer.pollFor(1));
             EXPECT_EQ(peer.messages, std::vector<Value>{2});
             platform::runtime::Runtime::getInstance().advance(3 * Socket::pollMs);
             EXPECT_EQ(Socket::getInstance().receiveBuffer(), std::string(Socket::startMarker) + "{\"b\"");
             EXPECT_TRUE(Socket::getInstance().isConnected());
         }},
        {"a save file with bytes that are not UTF-8",
         [] {
             using qvlib::savegame::SaveGameDB;
             { SaveGameDB("savegame.db", "key").setValue("name", "Ann"); }
             editRow("name", "\xff\xfe\xc3(");
             SaveGameDB reloaded("savegame.db", "key");
             // A failed validation sets the manipulation setting but does not hide the value:
             // getValue still returns the edited bytes. Saving "Bob" makes the file valid again,
             // as a fresh instance confirms.
             EXPECT_FALSE(reloaded.validate());
             EXPECT_EQ(reloaded.getValue("name"), "\xff\xfe\xc3(");
             EXPECT_EQ(qvlib::settings::SettingsManager::getInstance().getValue(SaveGameDB::manipulationSetting), 1);
             reloaded.setValue("name", "Bob");
             EXPECT_TRUE(SaveGameDB("savegame.db", "key").validate());
         }},
        {"editor children named after themselves or a parent",
         [] {
             support::LogRecorder log;
             // Two of the three child references, "a" in "a" and "a" in "b", lead back to an
             // element already on the path and must be dropped with a log line. What stays is "b"
             // under "a", without children.
             const Registry registry = cyclicRegistry();
             const std::string text = ui::screens::debug::editor_export::moduleText(registry);
             EXPECT_NE(text.find("b = {"), std::string::npos) << text;
             const Value layout = ui::screens::debug::editor_export::loaData(registry)["layout"];
             ASSERT_EQ(layout.size(), 1u);
             ASSERT_EQ(layout[0]["children"].size(), 1u);
             EXPECT_EQ(layout[0]["children"][0]["id"], "b");
             EXPECT_TRUE(layout[0]["children"][0]["children"].empty());
             EXPECT_TRUE(log.has("is that element or one of its parents"));
         }},
        {"an empty thousands separator",
         [] {
             // groupThousands takes an empty separator literally and leaves the digits joined,
             // while thousandsSeparate falls back to a dot.
             EXPECT_EQ(pellux::common::helper::groupThousands("1234567", ""), "1234567");
             EXPECT_EQ(separated("", 1234567), "1.234.567") << "an empty table entry counts as none";
         }},
        {"a separator of digits", [] { EXPECT_EQ(separated("0", -1234567), "-102340567"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases go through process-wide singletons such as the socket and the settings, so
        // what one case leaves behind must not reach the next.
        support::resetProcessState();
        c.run();
    }
    support::resetProcessState();
}

}  // namespace
