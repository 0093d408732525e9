#include "qvlib/tracking/eventqueue.h"

#include <utility>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/move_aside.h"
#include "qvlib/logging/logger.h"
#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

namespace {
using platform::runtime::AppEvent;
using platform::runtime::Runtime;

}  // namespace

EventQueue::EventQueue() {
    open();
    const auto listener = Runtime::getInstance().addSystemListener([this](AppEvent event) {
        if (event == AppEvent::exit) lifetime_.performWithDelay(10, *this, &EventQueue::closeDatabase);
    });
    lifetime_.hold([listener] { Runtime::getInstance().removeSystemListener(listener); });
}

EventQueue::~EventQueue() = default;

// A damaged file is moved aside with its journals (kept as "tracking.db.corrupt") and a fresh
// queue is started.
void EventQueue::open() {
    auto opened = platform::sqlite::openOrMoveAside(
        platform::files::BaseDir::documents, fileName, ".corrupt", [](platform::sqlite::Database& db) {
            if (db.exec("CREATE TABLE IF NOT EXISTS tracking (id INTEGER PRIMARY KEY, time, content)")) {
                return platform::sqlite::Error{};
            }
            return db.error();
        });
    if (opened.movedAside) {
        trackingLogger().error("The tracking queue is damaged; it is kept as tracking.db.corrupt and a new one begins");
    }
    if (opened.error) trackingLogger().error("The tracking queue cannot be opened:", opened.error.message);
    db_ = std::move(opened.db);
}

void EventQueue::push(const std::string& content) {
    auto statement = db_.prepare("INSERT INTO tracking (time, content) VALUES (?1, ?2)");
    statement.bind(1, std::to_string(Runtime::getInstance().wallClockSeconds())).bind(2, content);
    trackingLog({"EventQueue:push"});
    if (!statement.run()) trackingLogger().error("A tracking event could not be stored:", statement.error().message);
}

std::vector<std::string> EventQueue::head(int n) {
    std::vector<std::string> contents;
    auto statement = db_.prepare("SELECT content FROM tracking ORDER BY id ASC LIMIT ?1");
    statement.bind(1, n);
    while (statement.step() == platform::sqlite::Step::row) contents.push_back(statement.columnText(0));
    return contents;
}

void EventQueue::removehead(int n) {
    auto statement = db_.prepare(
        "DELETE FROM tracking WHERE id <= (SELECT MAX(id) FROM (SELECT id FROM tracking ORDER BY id ASC LIMIT ?1))");
    statement.bind(1, n);
    trackingLog({"EventQueue:removehead", n});
    if (!statement.run()) trackingLogger().error("Delivered tracking events could not be removed:", statement.error().message);
}

}  // namespace qvlib::tracking
