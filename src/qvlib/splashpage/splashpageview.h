// The generic splash page's view: "Splashpage - Application <name> (Identifier <id>)" 64 points
// above the centre; a tap anywhere emits "startGame".
#pragma once

#include <memory>

#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/displaygroupcontainer.h"
#include "qvlib/eventdispatcher.h"

namespace qvlib::splashpage {

class SplashPageView : public EventDispatcher, public EventListener, public DisplayGroupContainer {
public:
    static constexpr double titleSize = 36;
    static constexpr double titleRise = 64;

    SplashPageView();
    // The view's display objects go with it.
    ~SplashPageView() override;

    void show();
    void hide() {}
    virtual void cleanup();
    virtual void initAssets();
    void updateAssets(const Value& data);
    void emitLoadData() { emit("loadData", Value::object()); }
    void emitStartGame() { emit("startGame", Value::object()); }

    const std::shared_ptr<platform::display::Text>& text() const { return text_; }

protected:
    // Runs `initAssets` once.
    bool assetsMade_ = false;
    platform::runtime::Lifetime lifetime_;

private:
    std::shared_ptr<platform::display::Text> text_;
};

}  // namespace qvlib::splashpage
