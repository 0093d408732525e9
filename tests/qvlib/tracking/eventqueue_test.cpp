/*
 * Checks the stored queue of event texts through its push, head and removehead calls. Reading and
 * removing are separate steps, so a text stays stored until its delivery is known.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "qvlib/tracking/eventqueue.h"
#include "support/fixture.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using qvlib::tracking::EventQueue;
using Texts = std::vector<std::string>;

class EventQueueTest : public support::GameTest {};

TEST_F(EventQueueTest, KeepsOrderAndRemovesOnlyTheRowsThatWereRead) {
    EventQueue queue;
    queue.push("a");
    queue.push("b");
    EXPECT_EQ(queue.head(1), Texts{"a"});
    queue.push("c");  // arrives while "a" is on its way
    // Removal counts from the oldest row: "c" joined at the end, so the count of 1 still means
    // "a".
    queue.removehead(1);
    EXPECT_EQ(queue.head(5), (Texts{"b", "c"}));
    queue.removehead(5);
    EXPECT_TRUE(queue.head(5).empty());
    queue.removehead(1);  // nothing left: nothing happens
}

TEST_F(EventQueueTest, StoresTextsUnchangedAndSurvivesARestart) {
    // The quote and bracket would end an SQL literal if the text were pasted into a statement.
    const std::string tricky = R"({"x":"'); DROP TABLE tracking; --","y":"[]"})";
    {
        // The inner scope destroys the first queue, so the text can only come from the file.
        EventQueue queue;
        queue.push(tricky);
    }
    EventQueue reopened;
    EXPECT_EQ(reopened.head(1), Texts{tricky});
}

TEST_F(EventQueueTest, DamagedFileIsKeptAsideWithItsJournalAndANewQueueBegins) {
    // 4096 times 'x' is no readable database, yet push() must still work.
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, EventQueue::fileName, std::string(4096, 'x')));
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "tracking.db-wal", "the old log"));
    EventQueue queue;
    queue.push("a");
    EXPECT_EQ(queue.head(5), Texts{"a"});
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "tracking.db.corrupt"), std::string(4096, 'x'));
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "tracking.db.corrupt-wal"), "the old log");
}

}  // namespace
