// The news page's view: a paper background with an (empty) title, the date and the location, a
// row of teaser icons, a play button that emits "startGame", and a layer of news columns laid
// out from the page document. Document units are two per point; column c of the news stands
// 554 units (277 points) right of column 0.
//
// The document chooses no file name: images are cached under a name made from a hash of their
// address, teaser icons come only from "assets/splashpage/" (a name with a folder part or ".."
// is refused), and the links it carries are opened only when they are web or store addresses.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "qvlib/splashpage/splashpageview.h"
#include "qvlib/widgets/iconlistview.h"

namespace qvlib::splashpage {

class SplashPaperView : public SplashPageView {
public:
    static constexpr double columnStep = 554;
    static constexpr double textColumnX = 36;
    static constexpr double newsTop = 77;
    static constexpr double linkColumnX = 333;
    static constexpr double linkY = 96.5;

    SplashPaperView();
    ~SplashPaperView() override;

    void initAssets() override;
    void cleanup() override;
    void cleanupAssets();
    void fillStaticElements(const Value& page);
    void createAndFillDynamicElements(const Value& page);
    void createAndFillNews(const Value& item, int column);
    // A text or image element of the document, not yet moved to its column; nothing for others.
    platform::display::ObjectPtr createElementFromTable(const Value& element, int column);
    platform::display::ObjectPtr createLinkElement(const std::string& link);
    // Whether a web popup showing a news address may go on loading.
    bool popupListener(const Value& event);
    void linkTappedHandler();

    // The name an image address is cached under.
    static std::string cacheNameFor(const std::string& address);
    // Today's date as MM/DD/YY.
    static std::string dateText();

    const platform::display::GroupPtr& newsLayer() const { return newsLayer_; }
    const std::shared_ptr<widgets::IconListView>& teasers() const { return teasers_; }
    const std::shared_ptr<platform::display::Text>& dateLabel() const { return date_; }
    const std::shared_ptr<platform::display::Text>& locationLabel() const { return location_; }

private:
    void receivedPage(const Value& page);
    void addTapToLink(const platform::display::ObjectPtr& object);

    platform::display::ObjectPtr background_;
    std::shared_ptr<platform::display::Text> title_;
    std::shared_ptr<platform::display::Text> date_;
    std::shared_ptr<platform::display::Text> location_;
    std::shared_ptr<widgets::IconListView> teasers_;
    EventListener teaserListener_;
    platform::display::ObjectPtr playButton_;
    platform::display::GroupPtr newsLayer_;
};

}  // namespace qvlib::splashpage
