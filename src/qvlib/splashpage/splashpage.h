// The generic splash page's controller: it shows its view, loads the page data from its data
// source and hands it to the view, and starts the application (its `init`, then `run`) on the
// view's "startGame", once, cleaning the page up. It listens to the view's "startGame",
// "loadData" (for which it has no handler, so the dispatcher refuses that subscription) and
// "openLink" ({link, altlink}: the link, else the alternative when the link does not open).
#pragma once

#include <memory>

#include "qvlib/application.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/splashpage/splashpageinterface.h"
#include "qvlib/splashpage/splashpageview.h"

namespace qvlib::splashpage {

class SplashPage : public EventDispatcher, public EventListener {
public:
    explicit SplashPage(std::shared_ptr<Application> application);
    ~SplashPage() override;
    // The page of the process, made for `application` on the first call.
    static SplashPage& getInstance(std::shared_ptr<Application> application = nullptr);
    static void resetForTests();

    void setView(std::shared_ptr<SplashPageView> view);
    void setInterface(std::shared_ptr<SplashPageInterface> source);
    const std::shared_ptr<Application>& getApplication() const { return application_; }
    const std::shared_ptr<SplashPageView>& getView() const { return view_; }
    const std::shared_ptr<SplashPageInterface>& getInterface() const { return source_; }

    virtual void init() {}
    virtual void show();
    void cleanup();
    void startApplication();
    void touchHandler() { startApplication(); }

protected:
    // The view's "openLink" for the news page's controller to replace.
    virtual void openLinkHandler(const Value& data);

private:
    std::shared_ptr<Application> application_;
    std::shared_ptr<SplashPageView> view_;
    std::shared_ptr<SplashPageInterface> source_;
};

}  // namespace qvlib::splashpage
