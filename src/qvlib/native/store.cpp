/*
 * Chooses which store the process works with: the loaded extension, a simulated store on the
 * iPhone simulator, or one that is unavailable everywhere else. Callers start it with a product
 * list and then ask for the currency, which may still be unknown.
 */
#include "qvlib/native/store.h"

#include <memory>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "qvlib/native/bridge.h"
#include "qvlib/utils/util.h"

namespace qvlib::native {

namespace {

class Unavailable : public Store {
public:
    bool isFrameworkAvailable() override { return false; }
    void initWithProductList(const std::vector<std::string>&) override {}
    std::optional<std::string> getISOCurrencyCode() override { return std::nullopt; }
};

class Simulated : public Store {
public:
    bool isFrameworkAvailable() override { return true; }
    void initWithProductList(const std::vector<std::string>&) override {
        // The answer is delayed so that callers meet the same "not known yet" phase: a query 1000
        // ms after this call still gets nothing, and one after the timer has run gets "EUR".
        lifetime_.performWithDelay(2000, *this, &Simulated::answerCurrency);
    }
    std::optional<std::string> getISOCurrencyCode() override { return currency_; }

private:
    void answerCurrency() { currency_ = "EUR"; }

    std::optional<std::string> currency_;
    // The simulated store is the process's service: its answer is held by its own lifetime.
    platform::runtime::Lifetime lifetime_;
};

}  // namespace

Store& store() {
    return loadBridge<Store>("store", [](std::shared_ptr<Store> loaded) -> std::shared_ptr<Store> {
        if (loaded) return loaded;
        const bool simulator = platform::runtime::Runtime::getInstance().system().environment == "simulator";
        if (simulator && utils::Util::isIPhone()) return std::make_shared<Simulated>();
        return std::make_shared<Unavailable>();
    });
}

}  // namespace qvlib::native
