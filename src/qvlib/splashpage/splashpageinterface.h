// The generic splash page's data source: it hands the application's name and identifier to
// whoever listens to its "receivedData".
#pragma once

#include <memory>

#include "qvlib/application.h"
#include "qvlib/eventdispatcher.h"

namespace qvlib::splashpage {

class SplashPageInterface : public EventDispatcher {
public:
    explicit SplashPageInterface(std::shared_ptr<Application> application) : application_(std::move(application)) {}

    virtual void loadPage();
    void emitReceivedData(const Value& data) { emit("receivedData", data); }
    virtual void cleanup() { application_.reset(); }

protected:
    std::shared_ptr<Application> application_;
};

}  // namespace qvlib::splashpage
