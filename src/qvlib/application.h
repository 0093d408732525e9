// A base for building an app around: a display-group container that listens to events, with a
// name, an identifier and `init`, `run` and `shutdown` to be overridden.
#pragma once

#include <string>

#include "qvlib/displaygroupcontainer.h"
#include "qvlib/eventlistener.h"

namespace qvlib {

class Application : public DisplayGroupContainer, public EventListener {
public:
    // Seeds the random source with the current time in whole seconds.
    Application();

    void initAndRun() {
        init();
        run();
    }
    virtual void init() {}
    virtual void run() {}
    virtual void shutdown() {}

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getIdentifier() const { return identifier_; }
    void setIdentifier(std::string id) { identifier_ = std::move(id); }

private:
    std::string name_ = "NAME_NOT_SET";
    std::string identifier_ = "ID_NOT_SET";
};

}  // namespace qvlib
