// The font test: a fixed set of multilingual samples (a head and a body sample for each of 13
// languages, then eight character sheets of the Latin blocks) shown in each of a list of fonts,
// in a scrolling list on a white background that also takes the touches for scrolling. A font that
// lacks glyphs draws boxes for them, and the component logs that once per font.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/listview.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::components {

class CompFonttest {
public:
    static constexpr double topSpace = 80;
    static constexpr double sampleSpace = 6;
    static constexpr double fontSpace = 16;
    static constexpr double bottomSpace = 180;

    struct Sample {
        std::string key;
        std::string value;
    };
    // The 34 samples in their order.
    static const std::array<Sample, 34>& samples();

    // Hidden until `show`; owned by `group`, which the caller puts where it shows. The handle
    // shares the ownership of the group.
    static std::shared_ptr<CompFonttest> create();

    // Rebuilds the list for the fonts (none: only the spacers), keeping the scroll position.
    void update(const std::optional<std::vector<std::string>>& fonts);
    void show();
    void hide();
    void toFront();
    // Ends the list: its touch and frame listeners and its content.
    void exit();

    widgets::WidgetPtr group() const { return group_.lock(); }
    const widgets::listview::ListViewPtr& list() const { return list_; }

private:
    void push(const widgets::WidgetPtr& entry);
    void addFont(const std::string& font);
    void addSample(const Sample& sample, const std::string& font);

    std::weak_ptr<widgets::Widget> group_;
    widgets::listview::ListViewPtr list_;
    std::set<std::string> reported_;
};

}  // namespace pellux::components
