/*
 * Supplies the service behind chartboost(): a loaded extension is wrapped in a check of the device
 * model, and without one a substitute plays the ad flow itself. The substitute asks the registered
 * handler for permission, then runs delayed steps that end in a native alert, whose buttons call
 * the handler back. Each step carries its own shared handler and location, so registering another
 * handler does not disturb a flow already started.
 */
#include "qvlib/native/chartboost.h"

#include "platform/native/alerts.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {

using platform::runtime::Runtime;

class ChartboostSubstitute : public Chartboost {
public:
    bool isFrameworkAvailable() override { return true; }
    void init(const std::string&, const std::string&) override { logSubstitute({"DUMMY: Chartboost init"}); }
    void registerEventHandler(std::shared_ptr<ChartboostHandler> handler) override { handler_ = std::move(handler); }

    void cacheInterstitial(const std::string& location) override {
        // A copy is taken because the delayed call moves it away; handler_ itself must stay
        // registered for the next call.
        auto handler = handler_;
        // Without a shouldRequestInterstitial nothing is simulated and didCacheInterstitial stays
        // silent, whereas showInterstitial takes the same absence as consent.
        if (!handler || !handler->shouldRequestInterstitial) return;
        // On consent didCacheInterstitial follows after both delays, 500 here and 1000 in
        // cacheStep, so 1500 in all.
        lifetime_.performWithDelay(500, *this, &ChartboostSubstitute::cacheStep, std::move(handler), location);
    }

    // True for every location, since showInterstitial does not depend on an earlier
    // cacheInterstitial.
    bool hasCachedInterstitial(const std::string&) override { return true; }

    void showInterstitial(const std::string& location) override {
        // An empty handler replaces a missing one, so the later steps test only its functions,
        // never the pointer. With it the alert appears at once and its buttons do nothing.
        auto handler = handler_ ? handler_ : std::make_shared<ChartboostHandler>();
        if (!handler->shouldRequestInterstitial) return displayStep(handler, location);
        lifetime_.performWithDelay(200, *this, &ChartboostSubstitute::requestStep, std::move(handler), location);
    }

private:
    void cacheStep(const std::shared_ptr<ChartboostHandler>& handler, const std::string& location) {
        if (!handler->shouldRequestInterstitial(location) || !handler->didCacheInterstitial) return;
        lifetime_.performWithDelay(1000, [handler, location] { handler->didCacheInterstitial(location); });
    }

    void requestStep(const std::shared_ptr<ChartboostHandler>& handler, const std::string& location) {
        if (handler->shouldRequestInterstitial(location)) displayStep(handler, location);
    }

    void displayStep(const std::shared_ptr<ChartboostHandler>& handler, const std::string& location) {
        if (!handler->shouldDisplayInterstitial) return show(handler);
        // The handler is asked only after the delay; if it answers false, the flow ends with no
        // further callback.
        lifetime_.performWithDelay(200, [handler, location] {
            if (handler->shouldDisplayInterstitial(location)) show(handler);
        });
    }

    static void show(const std::shared_ptr<ChartboostHandler>& handler) {
        platform::native::Alerts::getInstance().show("Chartboost", "Your add here!", {"Click", "Dismiss"},
                                                     [handler](int index) {
                                                         // Index 1 counts as the click; any other value
                                                         // counts as a close.
                                                         const auto& reaction = index == 1 ? handler->didClickInterstitial
                                                                                           : handler->didCloseInterstitial;
                                                         if (reaction) reaction();
                                                     });
    }

    std::shared_ptr<ChartboostHandler> handler_;
    // The substitute is the process's service: its steps are held by its own lifetime.
    platform::runtime::Lifetime lifetime_;
};

// The extension as it is, except that it is never available on the "HTC Desire".
class ModelCheck : public Chartboost {
public:
    explicit ModelCheck(std::shared_ptr<Chartboost> extension) : extension_(std::move(extension)) {}
    bool isFrameworkAvailable() override {
        // The model is tested first, so the extension is not even asked on that model. Only this
        // answer changes: the other calls are forwarded there too, and callers have to check
        // availability themselves.
        return Runtime::getInstance().system().model != "HTC Desire" && extension_->isFrameworkAvailable();
    }
    void init(const std::string& appId, const std::string& signature) override { extension_->init(appId, signature); }
    void registerEventHandler(std::shared_ptr<ChartboostHandler> handler) override {
        extension_->registerEventHandler(std::move(handler));
    }
    void cacheInterstitial(const std::string& location) override { extension_->cacheInterstitial(location); }
    bool hasCachedInterstitial(const std::string& location) override { return extension_->hasCachedInterstitial(location); }
    void showInterstitial(const std::string& location) override { extension_->showInterstitial(location); }

private:
    // Must not be null, as the methods use it unchecked; chartboost() wraps only an extension that
    // did load.
    std::shared_ptr<Chartboost> extension_;
};

}  // namespace

Chartboost& chartboost() {
    return loadBridge<Chartboost>("chartboost", [](std::shared_ptr<Chartboost> loaded) -> std::shared_ptr<Chartboost> {
        if (loaded) return std::make_shared<ModelCheck>(std::move(loaded));
        return std::make_shared<ChartboostSubstitute>();
    });
}

}  // namespace qvlib::native
