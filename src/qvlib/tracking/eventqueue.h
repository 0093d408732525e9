// A persistent first-in-first-out queue of tracking event texts in the SQLite database
// "tracking.db" of the documents directory (table `tracking`: `id`, `time`, `content`). Rows
// are only inserted and deleted; a failing statement writes nothing and raises nothing. The
// database is closed 10 ms after the application exits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "platform/sqlite/sqlite.h"

namespace qvlib::tracking {

class EventQueue {
public:
    static constexpr const char* fileName = "tracking.db";

    EventQueue();
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void push(const std::string& content);
    // The contents of the n oldest rows, oldest first.
    std::vector<std::string> head(int n);
    // Deletes every row up to the highest id among the n oldest rows.
    void removehead(int n);

private:
    void open();
    void closeDatabase() { db_.close(); }

    platform::sqlite::Database db_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::tracking
