// Bridge of the "store" extension: the currency of the store's prices. Without the extension,
// the iPhone simulator gets a simulated store whose currency is "EUR" from 2000 ms after
// `initWithProductList`; elsewhere the substitute is unavailable and answers nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qvlib::native {

class Store {
public:
    virtual ~Store() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void initWithProductList(const std::vector<std::string>& productIds) = 0;
    // The three-letter ISO code of the prices, or nothing until it is known.
    virtual std::optional<std::string> getISOCurrencyCode() = 0;
};

Store& store();

}  // namespace qvlib::native
