// The backend chooser: one button per staging backend of the active game. It keeps one account
// per backend, so that coming back to a backend logs in to the same account again: the user id
// and name in the settings store, the password in protected storage, each under
// "server.debug-store.<name>.". Choosing a backend saves the current backend's account, switches
// the address and resets the game; a backend with no saved account starts without credentials,
// so the login registers a new account there and no password goes to a backend it was not made
// on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/screens/standin/standin_screen.h"
#include "qvlib/value.h"

namespace ui::screens::test {

constexpr const char* serverSelectionPath = "ui.screens.test.serverselection_screen";

struct DebugAccount {
    std::optional<std::string> userId;
    std::optional<std::string> password;
    std::optional<std::string> userName;

    bool complete() const;
};

// The settings and protected-storage key of one value of a backend's account.
std::string debugStoreKey(const std::string& backendName, const std::string& field);
// Writes the account under the backend's name; an absent value removes what was stored.
void saveDebugAccount(const std::string& backendName, const DebugAccount& account);
// The account under the backend's name; the password from protected storage, else from the
// settings store where older builds kept it.
DebugAccount loadDebugAccount(const std::string& backendName);
// Saves the current backend's account and points the backend client at the entry's address
// with the entry's saved account, or without credentials when it has none; false (and nothing
// switched) for an entry without a name and an address the client accepts.
bool switchAccount(const Value& entry);
// switchAccount, then the reset of promotions, navigation and the lifecycle.
void chooseBackend(const Value& entry);

class ServerSelectionScreen : public common::screenhelper::Screen {
public:
    static std::shared_ptr<ServerSelectionScreen> create();
    void enter() override;
    void exit() override;

private:
    void build();
};

}  // namespace ui::screens::test
