/*
 * Builds a hidden row of tab buttons, fills it from entries and keeps one tab active.
 * createTabLine makes every button, icon and label up front, and update later changes only their
 * contents and callbacks. A press runs the callback that update installed, which goes through
 * select before the entry's own function. The three widget vectors share one index, which is the
 * tab number less one.
 */
#include "pellux-ui-lib/components/comp_tabline.h"

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/valuefields.h"

namespace pellux::components {

namespace {

// Null data means "leave as it is", so an entry without an icon or label keeps the one shown
// before.
void updateWith(const widgets::WidgetPtr& widget, const Value& data) {
    if (!widget || !data.is_object()) return;
    widgets::WidgetOptions call;
    call.data = data;
    widget->update(call);
}

}  // namespace

std::shared_ptr<TabLine> createTabLine(TabLineOptions options) {
    auto line = std::make_shared<TabLine>();
    const Value& data = options.data;
    line->max = static_cast<int>(qvlib::numberOr(qvlib::member(data, "max"), 4));
    Value conData = {{"width", 320}, {"height", 176}};
    if (const Value& layout = qvlib::member(data, "layout"); !layout.is_null()) conData["layout"] = layout;
    auto view = widgets::createContainer(parts::options(std::move(conData), options.parent));
    if (!view) return nullptr;
    view->hide();
    line->view_ = view;
    line->lifetime_.bindTo(*view);
    // Any value other than null and false counts as main.
    const bool isMain = !qvlib::member(data, "isMain").is_null() && data["isMain"] != false;
    const std::string size = isMain ? "big" : "small";
    for (int i = 1; i <= line->max; ++i) {
        auto button = widgets::buildButton(parts::options(
            {{"layout", "tabManager.type" + std::to_string(line->max) + "btn" + std::to_string(i)},
             {"renderer", "pellux-ui-lib.renderer.tabrenderer"},
             {"activeImg", "assets/ui/btn_tab_" + size + "_active.png"},
             {"inActiveImg", "assets/ui/btn_tab_" + size + "_inactive.png"},
             {"ret", true},
             {"beganSound", "fxbutton_select_down"},
             {"endedSound", "fxbutton_select_up"}},
            view));
        if (!button) return nullptr;
        // Gives the button a callback that does nothing until update installs a real one.
        button->setCallback([](widgets::WidgetOptions&) {});
        line->btn.push_back(button);
        // Pushed even when null, so that the index stays in step with btn; updateWith skips null
        // widgets.
        line->icon.push_back(widgets::createContainer(parts::options({{"layout", qvlib::member(data, "iconLayout")}}, button)));
        line->label.push_back(widgets::createLabel(parts::options(
            {{"layout", qvlib::member(data, "labelLayout")},
             {"renderer", "pellux-ui-lib.renderer.shadowedlabelrenderer"},
             {"txtAlign", "center"},
             {"fontSize", 12.95},
             {"txt", ".."},
             {"txtColor", {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}}},
             {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 255}}}},
            button)));
    }
    return view->own(std::move(line));
}

void TabLine::update(const std::vector<TabEntry>& entries) {
    for (std::size_t index = 0; index < entries.size() && index < btn.size(); ++index) {
        const TabEntry& entry = entries[index];
        const int i = static_cast<int>(index) + 1;
        updateWith(btn[index], entry.btn);
        // Comes after the entry's own data and so overrides an xScale given there.
        if (i == max) updateWith(btn[index], {{"xScale", -1}});
        // An entry without cb leaves the button's present callback in place.
        if (entry.cb)
            btn[index]->setCallback(lifetime_.guard([this, i, cb = entry.cb](widgets::WidgetOptions&) {
                select(i);
                cb();
            }));
        updateWith(icon[index], entry.icon);
        updateWith(label[index], entry.label);
    }
}

// An i outside 1 to the number of buttons is still stored and leaves every tab inactive.
void TabLine::select(int i, bool runCallback) {
    selected = i;
    for (std::size_t index = 0; index < btn.size(); ++index) {
        const bool chosen = static_cast<int>(index) + 1 == i;
        // The inactive tabs get an update with no "active" key at all, not one set to false.
        updateWith(btn[index], chosen ? Value{{"active", true}} : Value::object());
        if (chosen && runCallback) {
            widgets::WidgetOptions call;
            // The callback installed by update calls select again, but without runCallback, so the
            // nesting ends there.
            if (const auto& callback = btn[index]->getCallback()) callback(call);
        }
    }
}

void TabLine::show() {
    if (const auto view = view_.lock()) view->show();
}

void TabLine::hide() {
    if (const auto view = view_.lock()) view->hide();
}

void TabLine::toFront() {
    if (const auto view = view_.lock()) view->toFront();
}

}  // namespace pellux::components
