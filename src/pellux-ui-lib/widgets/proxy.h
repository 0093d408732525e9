// A placeholder container whose one child can be swapped; the child belongs to the proxy.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::widgets {

class Proxy : public Widget {
public:
    ObjectPtr getChild() const { return child_; }
    // Moves `object` into the proxy as its child and removes the previous child (when it is
    // another object); without an object, removes the child.
    void setDelegate(const ObjectPtr& object = nullptr);

private:
    friend std::shared_ptr<Proxy> createProxy();
    Proxy() = default;
    ObjectPtr child_;
};
using ProxyPtr = std::shared_ptr<Proxy>;

// A container at the centre of the screen with no size, until its caller places it.
ProxyPtr createProxy();

}  // namespace pellux::widgets
