// One thumbnail of the card album: a black box the size of the album's grid cell, and over it the
// card's coloured thumbnail when the player knows the card, else its black-and-white one. The
// picture is built by `setCardData`, a coroutine for the album's thread manager that, with
// `yieldAllowed`, pauses after dropping the old picture and again after building the new one
// (still transparent), then shows it with a 500 ms fade. A touch that ends within 150 ms without
// having moved 8 points dispatches "albumCardClicked" {cardData} and plays "ui_button_card"; the
// touch is never consumed, so the list under it still scrolls. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/events.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/utils/coroutine.h"
#include "qvlib/value.h"

namespace ui::components {

class CompCardAlbum : public qvlib::EventDispatcher {
public:
    static constexpr const char* imageLayout = "cardAlbum.cardImage";
    static constexpr double fadeMs = 500;
    static constexpr double tapMs = 150;
    static constexpr double tapDistance = 8;

    struct Options {
        Value layout = "default.center";
        platform::display::GroupPtr parent;
        bool yieldAllowed = false;
    };

    static std::shared_ptr<CompCardAlbum> create(const Options& options);
    // The thumbnail of the record: coloured when the player knows its template, else black and white.
    static std::string pictureNameOf(const Value& record);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The picture's size, or the widget's when it shows none.
    double getWidth() const;
    double getHeight() const;

    // Gives the picture the thumbnail the stored record has now (the player may have come to know
    // the card); nothing before a card is shown.
    void update();
    // Sets the card; run it in the thread manager when `yieldAllowed`, else to its end at once.
    qvlib::utils::Coroutine setCardData(const Value& record, bool animate);
    const Value& getCardData() const { return record_; }

    bool hasPicture() const { return !picture_.expired(); }
    const std::string& pictureName() const { return pictureName_; }
    // The picture group's alpha (1 without a picture group).
    double pictureAlpha() const;
    bool isPictureShown() const;

    void enter();
    void exit();
    void destroy() { exit(); }

private:
    CompCardAlbum() = default;
    static qvlib::utils::Coroutine load(std::weak_ptr<CompCardAlbum> weak, Value record, bool animate);
    void stopFades();
    void dropPicture();
    void buildPicture(const Value& record);
    void showPictureOf(const std::string& name);
    void showPicture(bool animate);
    bool touch(const platform::display::TouchEvent& event);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompCardAlbum> self_;
    std::weak_ptr<pellux::widgets::Widget> pictureGroup_;
    std::weak_ptr<pellux::widgets::Widget> picture_;
    Value record_;
    std::string pictureName_;
    bool yieldAllowed_ = false;
    std::vector<platform::runtime::Lifetime::Id> fades_;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    std::optional<double> touchStart_;
    double startX_ = 0;
    double startY_ = 0;
    bool moved_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
