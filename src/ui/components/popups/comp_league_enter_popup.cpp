/*
 * Builds the league invitation once in create and fills it later through update, so the labels and
 * the button start out blank. The labels are kept in one map by field name, which lets update walk
 * textFields and treat only the button apart. A tap goes from the button through a weak pointer to
 * press, which runs the callback stored last. The flag entered_ pairs enter with exit around the
 * click catcher.
 */
#include "ui/components/popups/comp_league_enter_popup.h"

#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/popups/league_popup_parts.h"
#include "ui/components/shown_text.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using namespace league_popup;

std::string place(const char* key) { return std::string(CompLeagueEnterPopup::group) + "." + key; }

}  // namespace

std::shared_ptr<CompLeagueEnterPopup> CompLeagueEnterPopup::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    // Without a container there is nothing to own the popup, so the caller gets nullptr and must
    // check for it.
    if (!view) return nullptr;
    const auto popup = view->own(std::make_shared<CompLeagueEnterPopup>());
    popup->self_ = popup;
    popup->view_ = view;
    // No colour: it blocks without dimming.
    popup->catcher_ = CompClickCatcher::create({.layout = "default.center", .parent = view});
    const auto header = card_parts::container(view, place("topLeagueImage"),
                                              std::string("assets/gfx/hud/popupframe/promo/popup_header_grey.jpg"));
    auto& labels = popup->labels_;
    labels["title"] = card_parts::label(view, place("titleLbl"), "defaultCenterBold",
                                        shadowed({{"fontSize", 25}, {"txtColor", card_parts::paletteColor("bronze")}}));
    dressFrame(view, group);
    // The header and its title stand on the frame.
    for (const auto& shown : {header, labels["title"].lock()})
        if (shown) shown->toFront();
    labels["headline"] = textBlock(view, place("headlineTextLbl"), {{"fontSize", 23}});
    labels["description1"] = textBlock(view, place("description1TextLbl"), {{"fontSize", 15}, {"lineSpacing", -5}});
    labels["description2"] = textBlock(view, place("description2TextLbl"), {{"fontSize", 15}, {"lineSpacing", -5}});
    labels["nextleague"] = textBlock(view, place("nextleagueTextLbl"), {{"fontSize", 15}});
    labels["leaguetitle"] = textBlock(view, place("leaguetitleLbl"), {{"fontSize", 23}});
    // The handler holds the popup weakly: the button sits in the view that owns the popup, and a
    // shared pointer here would close a cycle.
    popup->button_ = enterButton(view, group, "", [weak = popup->self_] {
        if (const auto self = weak.lock()) self->press();
    });
    util::destroyOnRemoval(*view, popup);
    return popup;
}

void CompLeagueEnterPopup::update(const Value& texts, std::function<void()> enterLeagueBtnCallback) {
    for (const char* field : textFields) {
        const Value& given = qvlib::member(texts, field);
        // A missing or null field keeps its earlier text, so {"headline": "Gold"} changes the
        // headline alone.
        if (given.is_null()) continue;
        const std::string shown = qvlib::utils::valueText(given);
        texts_[field] = shown;
        // The button's text has no entry in labels_, so it needs a branch of its own.
        if (std::string(field) == "okbutton") {
            setShownText(button(), shown);
        } else if (const auto label = labels_.find(field); label != labels_.end()) {
            setShownText(label->second.lock(), shown);
        }
    }
    holdBehind(catcher());
    // Passing no callback keeps the former one, so the texts can be refreshed alone.
    if (enterLeagueBtnCallback) callback_ = std::move(enterLeagueBtnCallback);
}

std::string CompLeagueEnterPopup::text(const std::string& field) const { return texts_.value(field, ""); }

void CompLeagueEnterPopup::press() {
    // Runs a local copy, so the function object stays alive even if the call replaces callback_ or
    // removes the popup.
    if (const auto callback = callback_) callback();
}

void CompLeagueEnterPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = catcher()) shown->enter();
    holdBehind(catcher());
}

void CompLeagueEnterPopup::exit() {
    // destroy also comes through here, so the flag makes a second release do nothing.
    if (!entered_) return;
    entered_ = false;
    release(catcher());
}

}  // namespace ui::components::popups
