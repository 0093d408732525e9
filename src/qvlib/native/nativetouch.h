// Bridge of the "nativetouch" extension. The extension reports touches through the global
// callback "onNativeTouchDelegate"(event), which this bridge defines when it loads (with or
// without the extension): the event is emitted as an application-wide event under its `name`.
#pragma once

namespace qvlib::native {

class NativeTouch {
public:
    virtual ~NativeTouch() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void startTouchListener() = 0;
    virtual void stopTouchListener() = 0;
};

NativeTouch& nativetouch();

}  // namespace qvlib::native
