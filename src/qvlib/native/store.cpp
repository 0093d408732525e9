#include "qvlib/native/store.h"

#include <memory>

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
        std::weak_ptr<std::optional<std::string>> code = currency_;
        platform::runtime::Runtime::getInstance().performWithDelay(2000, [code] {
            if (auto known = code.lock()) *known = "EUR";
        });
    }
    std::optional<std::string> getISOCurrencyCode() override { return *currency_; }

private:
    std::shared_ptr<std::optional<std::string>> currency_ = std::make_shared<std::optional<std::string>>();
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
