// What the host runs on: a drawing surface and a source of input and window events. The
// window back end (sdl) and the offscreen one (headless) implement it.
#pragma once

#include "platform/draw/backend.h"

namespace platform::app {

class Device {
public:
    virtual ~Device() = default;
    virtual draw::Backend& drawing() = 0;
    // Hands pending input and window events to the input layer, the stage and the runtime.
    virtual void pollEvents() = 0;
    // Sleeps until an input or window event is pending or `maxMs` have passed; a device without
    // input only sleeps.
    virtual void waitForEvent(int maxMs);
};

}  // namespace platform::app
