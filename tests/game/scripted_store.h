// A platform store for tests: each purchase ends, when the test says so, in the scripted state
// with the scripted receipt.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/storemanager.h"

namespace store_tests {

class ScriptedStore : public game::PlatformStore {
public:
    ScriptedStore(std::string state, std::string receipt) : state_(std::move(state)), receipt_(std::move(receipt)) {}
    bool isAvailable() const override { return true; }
    void buy(const Value& product, Finished finished) override {
        bought.push_back(product["id"]);
        finished_ = std::move(finished);
    }
    void finish() {
        if (const auto finished = std::exchange(finished_, {}))
            finished({{"state", state_}, {"receipt", receipt_}, {"signature", "sig"}});
    }

    std::vector<Value> bought;

private:
    std::string state_, receipt_;
    Finished finished_;
};

}  // namespace store_tests
