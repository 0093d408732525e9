/*
 * Keeps two lists: a lasting record of each request, and the `Done` callbacks still owed. The
 * answering methods first check that the request is open, build an `Event` and hand it to
 * `complete`, which closes the record and calls the callback. Cancelling closes the record and
 * drops the callback, so later answers for that id return false.
 */
#include "platform/network/recorded_transport.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"

namespace platform::network {

void RecordedTransport::start(RequestId id, const Request& request, Done done) {
    // Recorded before the responder is asked, so a responder that inspects `requests` already sees
    // this one.
    requests_.push_back({id, request, true, false});
    waiting_.emplace_back(id, std::move(done));
    if (!responder_) return;
    if (auto reply = responder_(request)) {
        // If the test answers or cancels the request before this runs, `answer` finds no open
        // record and does nothing.
        lifetime_.performWithDelay(0, [this, id, reply = std::move(*reply)] { answer(id, reply.status, reply.body); });
    }
}

// The record stays in the list, marked as cancelled, so a test can still check for it; an id that
// is not open changes nothing.
void RecordedTransport::cancel(RequestId id) {
    if (Recorded* recorded = findOpen(id)) {
        recorded->open = false;
        recorded->cancelled = true;
    }
    std::erase_if(waiting_, [id](const auto& entry) { return entry.first == id; });
}

std::vector<RequestId> RecordedTransport::openRequests() const {
    std::vector<RequestId> ids;
    for (const auto& recorded : requests_) {
        if (recorded.open) ids.push_back(recorded.id);
    }
    return ids;
}

RecordedTransport::Recorded* RecordedTransport::findOpen(RequestId id) {
    const auto it = std::find_if(requests_.begin(), requests_.end(),
                                 [id](const Recorded& recorded) { return recorded.id == id && recorded.open; });
    return it == requests_.end() ? nullptr : &*it;
}

bool RecordedTransport::answer(RequestId id, int status, std::string body) {
    const Recorded* recorded = findOpen(id);
    if (!recorded) return false;
    Event event;
    event.status = status;
    const auto& file = recorded->request.file;
    // A plain request gets its body whatever the status. A download with, say, status 404 writes
    // no file and leaves both `file` and `response` empty, but is still an answer and not an
    // error.
    if (file.empty()) {
        event.response = std::move(body);
    } else if (status >= 200 && status < 300) {
        if (files::writeAtomically(file, body)) {
            event.file = file;
        } else {
            event.isError = true;
            event.errorText = "could not write " + file.string();
        }
    }
    return complete(id, std::move(event));
}

bool RecordedTransport::fail(RequestId id, std::string errorText) {
    if (!findOpen(id)) return false;
    Event event;
    event.isError = true;
    event.errorText = std::move(errorText);
    return complete(id, std::move(event));
}

bool RecordedTransport::timeOut(RequestId id) {
    if (!findOpen(id)) return false;
    Event event;
    event.isError = event.timedOut = true;
    event.errorText = "timed out";
    return complete(id, std::move(event));
}

bool RecordedTransport::failWriting(RequestId id) {
    const Recorded* recorded = findOpen(id);
    if (!recorded) return false;
    Event event;
    event.isError = event.writeFailed = true;
    event.errorText = "could not write " + recorded->request.file.string();
    return complete(id, std::move(event));
}

// The id must be open, since neither lookup is checked here; callers test `findOpen` first.
bool RecordedTransport::complete(RequestId id, Event event) {
    findOpen(id)->open = false;
    const auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& entry) { return entry.first == id; });
    // The callback is taken out of the list before it is called, because it may start another
    // request, and that appends to both vectors and can invalidate iterators and pointers into
    // them.
    Done done = std::move(it->second);
    waiting_.erase(it);
    done(std::move(event));
    return true;
}

}  // namespace platform::network
