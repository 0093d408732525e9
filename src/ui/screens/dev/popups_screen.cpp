/*
 * Offers a grid of buttons, each opening one popup with sample data, and reports how it was
 * answered. The table in entries drives everything: build makes a button per entry, popupNames
 * lists them, and open finds one by name and runs its opener. open first clears away the previous
 * popup and its listeners, then show places the new one and remembers it weakly. Whatever way a
 * popup reports its result, by callback or by event, it ends in answered, which logs the answer
 * and removes the popup.
 */
#include "ui/screens/dev/popups_screen.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/logger.h"
#include "server/metadatamanager.h"
#include "ui/components/comp_assemble_for_gems_popup.h"
#include "ui/components/comp_buy_random_cardpiece_popup.h"
#include "ui/components/comp_cardpiece_stolen_popup.h"
#include "ui/components/comp_destroy_cardpiece_popup.h"
#include "ui/components/comp_dismiss_booster_popup.h"
#include "ui/components/comp_exit_popup.h"
#include "ui/components/comp_name_input.h"
#include "ui/components/comp_not_enough_coins_popup.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/comp_piece_assemble_money_popup.h"
#include "ui/components/comp_sacrifice_warning_popup.h"
#include "ui/components/comp_sell_card.h"
#include "ui/screens/dev/dev_support.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::screens::dev {

namespace {

using namespace ui::components;
using platform::display::ObjectPtr;
using platform::display::Stage;


constexpr double buttonWidth = 150;
constexpr double buttonHeight = 30;

}  // namespace

std::shared_ptr<PopupsScreen> PopupsScreen::create(const Value& params) {
    auto screen = std::make_shared<PopupsScreen>();
    // The tests run left to right, so the key is read only once params is known to be an object
    // that holds it. A missing or non-text value leaves startWith_ empty, and enter then opens
    // nothing.
    if (params.is_object() && params.contains("popup") && params["popup"].is_string())
        screen->startWith_ = params["popup"].get<std::string>();
    // Called from here and not from a constructor, because build uses shared_from_this, which
    // needs a shared pointer to own the screen already.
    screen->build();
    return screen;
}

// Each opener builds its popup on the screen's view, fills it as the game's openers do and
// reports the answer under the popup's module name.
const std::vector<PopupsScreen::Entry>& PopupsScreen::entries() {
    const auto parentOf = [](PopupsScreen& screen) {
        return DefaultFramePopup::Options{.layout = "default.center", .parent = screen.getView()};
    };
    // Callbacks get a weak pointer, so a popup or listener that the screen holds does not keep the
    // screen alive in turn, and an answer that comes after the screen is gone does nothing.
    const auto weakOf = [](PopupsScreen& screen) {
        return std::weak_ptr<PopupsScreen>(std::static_pointer_cast<PopupsScreen>(screen.shared_from_this()));
    };
    // The callback(bool) shape, reported as "true" or "false".
    const auto boolAnswer = [weakOf](PopupsScreen& screen, const std::string& name) {
        // The name is copied into the callback, since the popup calls it long after the opener has
        // returned.
        return [weak = weakOf(screen), name](bool yes) {
            if (const auto self = weak.lock()) self->answered(name, yes ? "true" : "false");
        };
    };
    // The event shape: "<name>_ok" and "<name>_cancel" on the popup.
    const auto eventAnswer = [weakOf](PopupsScreen& screen, qvlib::EventDispatcher& popup, const std::string& name) {
        auto listener = std::make_shared<qvlib::EventListener>();
        for (const char* ending : {"_ok", "_cancel"}) {
            const std::string event = name + ending;
            // The handler's key is the event name plus "Handler": for the name "demo" the events
            // are "demo_ok" and "demo_cancel", and their keys "demo_okHandler" and
            // "demo_cancelHandler". The key and the subscribed event must stay in step.
            listener->setHandler(event + "Handler", [weak = weakOf(screen), name, event](qvlib::EventDispatcher&,
                                                                                         const Value&) {
                if (const auto self = weak.lock()) self->answered(name, event);
            });
            listener->subscribeTo(popup, event);
        }
        // The screen holds the listener while its popup may still answer; the next call of open
        // drops it.
        screen.listeners_.push_back(listener);
    };
    // Built on the first call and then shared by all screens of this type. The openers therefore
    // take the screen as an argument and capture the helpers above by value, since those locals
    // are gone once the first call returns. The order here is the order of the buttons.
    static const std::vector<Entry> all = {
        {"comp_sell_card",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompSellCard::create(parentOf(screen));
             // Each opener returns null when its popup could not be created; show then leaves the
             // screen without one.
             if (!popup) return nullptr;
             popup->show("Ember Drake", 120, boolAnswer(screen, "comp_sell_card"));
             return popup->getViewObject();
         }},
        {"comp_not_enough_coins_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompNotEnoughCoinsPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             // This popup takes two callbacks without arguments, so one bool answer is wrapped
             // twice: OK reports "true" and cancel "false".
             const auto answer = boolAnswer(screen, "comp_not_enough_coins_popup");
             popup->enter();
             popup->show({.gemsNeeded = 12,
                          .coinsNeeded = 450,
                          .okCb = [answer] { answer(true); },
                          .cancelCb = [answer] { answer(false); }});
             return popup->getViewObject();
         }},
        {"comp_not_enough_gems_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompNotEnoughGemsPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             // Subscribed before enter, so that no event of the popup can come ahead of its
             // listener. The name logged with the answer is the popup's eventName, not the entry's
             // name.
             eventAnswer(screen, *popup, CompNotEnoughGemsPopup::eventName);
             popup->enter();
             return popup->getViewObject();
         }},
        {"comp_buy_random_cardpiece_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompBuyRandomCardpiecePopup::create(parentOf(screen));
             if (!popup) return nullptr;
             popup->enter();
             popup->show("25", boolAnswer(screen, "comp_buy_random_cardpiece_popup"));
             return popup->getViewObject();
         }},
        {"comp_piece_assemble_money_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompPieceAssembleMoneyPopup::create(parentOf(screen), true);
             if (!popup) return nullptr;
             popup->enter();
             // This popup works on a card object and not on a bare name, so a piece card is made
             // for it from a sample template.
             popup->update(game::CardManager::getInstance().createPieceCard(cardTemplateId(0)),
                           "You cannot use incomplete cards. Would you like to assemble it now?",
                           boolAnswer(screen, "comp_piece_assemble_money_popup"));
             return popup->getViewObject();
         }},
        {"comp_cardpiece_stolen_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompCardpieceStolenPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             const auto answer = boolAnswer(screen, "comp_cardpiece_stolen_popup");
             popup->enter();
             // There is just one callback, so the only answer this popup can report is "true".
             popup->setData({.txt = "Somebody stole one of your card pieces!",
                             .card_template_id = cardTemplateId(0),
                             .cb = [answer] { answer(true); }});
             return popup->getViewObject();
         }},
        {"comp_dismiss_booster_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompDismissBoosterPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             popup->show(boolAnswer(screen, "comp_dismiss_booster_popup"));
             return popup->getViewObject();
         }},
        {"comp_exit_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             // The answer callback goes in at creation here, so it is in place before enter and
             // show run.
             const auto popup = CompExitPopup::create(parentOf(screen), boolAnswer(screen, "comp_exit_popup"));
             if (!popup) return nullptr;
             popup->enter();
             popup->show();
             return popup->getViewObject();
         }},
        {"comp_assemble_for_gems_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompAssembleForGemsPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             popup->show("Ember Drake", 30, boolAnswer(screen, "comp_assemble_for_gems_popup"));
             return popup->getViewObject();
         }},
        {"comp_destroy_cardpiece_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompDestroyCardpiecePopup::create(parentOf(screen));
             if (!popup) return nullptr;
             eventAnswer(screen, *popup, CompDestroyCardpiecePopup::eventName);
             // The sample name travels in the params of enter; there is no separate show call as
             // in the callback popups.
             popup->enter({{"longName", "Ember Drake"}});
             return popup->getViewObject();
         }},
        {"comp_sacrifice_warning_popup",
         [=](PopupsScreen& screen) -> ObjectPtr {
             const auto popup = CompSacrificeWarningPopup::create(parentOf(screen));
             if (!popup) return nullptr;
             popup->enter();
             // Both flags are set, so the popup is given the rare case and the deck case together.
             popup->show({.rare = true, .deck = true}, boolAnswer(screen, "comp_sacrifice_warning_popup"));
             return popup->getViewObject();
         }},
        {"comp_name_input",
         [=](PopupsScreen& screen) -> ObjectPtr {
             // The name input does not use the default frame's options: it has its own layout and
             // takes its width from the real screen, so a screen 400 wide gives 320.
             const auto input = CompNameInput::create({.layout = "changeName.popup",
                                                       .parent = screen.getView(),
                                                       .width = util::gfxutil::getRealScreenWidth() * 0.8,
                                                       .height = 160,
                                                       .oldName = "Mira"});
             if (!input) return nullptr;
             auto listener = std::make_shared<qvlib::EventListener>();
             for (const char* event : {"playerNameChanged", "playerNameChangeCancelled"}) {
                 // The event pointer may be captured as it is, because it points to a string
                 // literal, which lives as long as the program.
                 listener->setHandler(std::string(event) + "Handler",
                                      [weak = weakOf(screen), event](qvlib::EventDispatcher&, const Value& data) {
                                          const auto self = weak.lock();
                                          if (!self) return;
                                          // The payload must be an object; a missing "data" key
                                          // reads as an empty text. With "Mira" the answer is
                                          // "playerNameChanged Mira", while a value that is not
                                          // text leaves the event name alone.
                                          const Value name = data.value("data", Value(""));
                                          self->answered("comp_name_input",
                                                         name.is_string() ? std::string(event).append(" ").append(name.get<std::string>()) : std::string(event));
                                      });
                 listener->subscribeTo(*input, event);
             }
             screen.listeners_.push_back(listener);
             input->enter();
             return input->getViewObject();
         }},
    };
    return all;
}

std::vector<std::string> PopupsScreen::popupNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries()) names.push_back(entry.name);
    return names;
}

// The view's origin is the centre of the design area.
void PopupsScreen::build() {
    auto* view = getView().get();
    auto background = platform::display::newRect(view, -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.1f, 0.12f, 0.16f);
    auto title = qvlib::display::newTextFixed(view, "Popups", 0, 0, std::nullopt, std::nullopt, "", 18, "center");
    title->y = -Stage::contentHeight / 2 + 24;
    const auto& all = entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Even entries go left and odd ones right. The centres are at -80 and 80, so the buttons
        // span -155 to -5 and 5 to 155, with a gap of 10 between them.
        const double x = (i % 2 == 0 ? -1 : 1) * (buttonWidth / 2 + 5);
        // The whole-number division gives both buttons of a pair the same row. Rows are 40 apart:
        // entry 5 is in row 2, 150 below the top edge.
        const double y = -Stage::contentHeight / 2 + 70 + static_cast<double>(i / 2) * (buttonHeight + 10);
        auto button = platform::display::newRect(view, x - buttonWidth / 2, y - buttonHeight / 2, buttonWidth,
                                                 buttonHeight);
        button->setFillColor(0.2f, 0.3f, 0.5f);
        // Cuts the prefix up to the first underscore: "comp_sell_card" becomes "sell_card". A name
        // without one stays whole, since npos + 1 wraps round to 0.
        std::string label = all[i].name.substr(all[i].name.find('_') + 1);
        auto text = qvlib::display::newTextFixed(view, label, 0, 0, std::nullopt, std::nullopt, "", 9, "center");
        text->x = x;
        text->y = y;
        // The button hangs in the screen's own view, so a strong pointer here would close a ring
        // of ownership and the screen would never be freed.
        button->addTapListener([weak = std::weak_ptr<PopupsScreen>(std::static_pointer_cast<PopupsScreen>(
                                    shared_from_this())),
                                name = all[i].name](const platform::display::TapEvent&) {
            if (const auto self = weak.lock()) self->open(name);
            return true;
        });
    }
}

void PopupsScreen::enter() {
    // This runs on each entry, so coming back to the screen opens the requested popup again. The
    // warning appears only when no entry has that name.
    if (!startWith_.empty() && !open(startWith_)) devScreenLogger().warn("popups screen: no popup named", startWith_);
}

bool PopupsScreen::open(const std::string& name) {
    for (const Entry& entry : entries()) {
        if (entry.name != name) continue;
        // popup_ is weak, so lock gives null if the old popup is already gone.
        util::safeRemoveObject(popup_.lock());
        // Must come before the opener runs, because the opener adds the new popup's listeners to
        // this same list.
        listeners_.clear();
        show(entry.open(*this));
        devScreenLogger().info("popups screen: opened", name);
        // True means the name was found, even if its opener returned null.
        return true;
    }
    return false;
}

// The popups are placed for the centre of the screen; the view's origin already is that centre.
void PopupsScreen::show(const ObjectPtr& popup) {
    if (!popup) return;
    popup->x = 0;
    popup->y = 0;
    // Only observed, not owned: the popup lives through its place in the view, and openPopup gives
    // null once it is gone.
    popup_ = popup;
}

void PopupsScreen::answered(const std::string& name, const std::string& answer) {
    devScreenLogger().info("popups screen:", name, "answered", answer);
    // listeners_ is left alone on purpose of order: this call can come from inside one of those
    // listeners, and dropping it now could destroy the handler while it runs. The next open clears
    // the list.
    util::safeRemoveObject(popup_.lock());
    popup_.reset();
}

}  // namespace ui::screens::dev
