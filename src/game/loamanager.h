// The server-layout manager: it listens to the backend client's "loaReceived" from the moment
// it is made, so no server-driven layout is missed. A layout message is {`loaEntry` {`id`,
// `layout`, `actions`}, `backButtonActionId`}; the manager keeps each entry by its id and queues
// the overlay "ui.screens.overlays.loa_popup_overlay" with the message as its params. A message
// whose entry lacks an id or a layout is logged and dropped.
#pragma once

#include <map>
#include <string>

#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

class LoaManager : public qvlib::EventListener {
public:
    static constexpr const char* overlayPath = "ui.screens.overlays.loa_popup_overlay";

    static LoaManager& getInstance();
    static void resetForTests();
    ~LoaManager() override;

    // The entry received under the id, or null.
    Value getLayout(const std::string& id) const;

private:
    LoaManager();
    void onLayoutReceived(const Value& message);

    std::map<std::string, Value> layouts_;
};

}  // namespace game
