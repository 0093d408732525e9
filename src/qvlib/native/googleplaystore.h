// Bridge of the "googleplaystore" billing extension.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace qvlib::native {

// Purchases, restores and product loads return nothing; what they report comes through listeners.
class GooglePlayStore {
public:
    using Listener = std::function<void(const Value& event)>;
    virtual ~GooglePlayStore() = default;
    // Check this before waiting for a callback: the substitute answers false and never calls
    // `ready` or a listener.
    virtual bool isFrameworkAvailable() = 0;
    // `ready` runs once billing can be used.
    virtual void init(const std::string& billingPublicKey, Listener transactionListener, std::function<void()> ready) = 0;
    virtual void purchase(const std::vector<std::string>& productIds) = 0;
    virtual void restore() = 0;
    virtual void loadProducts(const std::vector<std::string>& productIds, Listener listener) = 0;
    // Not a sign that billing exists, since the substitute answers true.
    virtual bool canMakePurchases() = 0;
    virtual void finishTransaction(const Value& transaction) = 0;
};

GooglePlayStore& googleplaystore();

}  // namespace qvlib::native
