/*
 * Carries out single fight instructions on the shared board: each one is dispatched by its type,
 * its target reference is resolved to a slot, a health bar or a portrait, and the effect is
 * applied there. Animations and labels are created, recorded in the board's lists, then settled,
 * which means placed, given a removal timer and set moving. Placement has to come before the
 * moves, because these start from the object's current position. Card moves and attribute changes
 * act on what the slot already holds. Missing targets and failing players are mostly logged and
 * skipped, so one bad instruction does not stop the rest.
 */
#include "ui/components/fight_interpreter.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/tutorial/tutorialmanagerv3.h"
#include "game/tutorial/tutorialstate.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/components/card_decoration.h"
#include "ui/components/fightlogger.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components {

namespace {

using game::fight::Instruction;
using game::fight::TransitionEntry;
using platform::display::Group;
using platform::display::ObjectPtr;
using platform::display::Point;
using platform::transition::Property;


// The empty container an animation gets as its one template: it sits in the target and answers
// for the target's content area.
class TemplateBox : public Group, public util::gfxutil::ContentAreaSource {
public:
    // Holds the target weakly: the box is inserted into that same target, so a strong pointer back
    // would keep both alive in a cycle. Once the target is gone the content area is a default one.
    explicit TemplateBox(const ObjectPtr& target) : target_(target) {}
    util::gfxutil::ContentArea getContentArea() const override {
        const auto target = target_.lock();
        if (!target) return {};
        return util::gfxutil::getContentArea(target).value_or(util::gfxutil::ContentArea{});
    }

private:
    std::weak_ptr<platform::display::DisplayObject> target_;
};

// Runs one step of an animation player; a failure is logged and ends only that step.
template <typename Step>
bool guarded(const char* step, const std::string& id, Step&& run) {
    // Nothing thrown by the step leaves this function. The result tells whether the step finished,
    // but the callers here go on either way, so a failed "load" is still followed by "start".
    try {
        run();
        return true;
    } catch (const std::exception& error) {
        fightLogger().warn(std::string("Unable to ") + step + " animation " + id + ": " + error.what());
    } catch (...) {
        fightLogger().warn(std::string("Unable to ") + step + " animation " + id + ": unknown error");
    }
    return false;
}

// Names outside these six give no value, and startTransitions then leaves that entry out of the
// tween.
std::optional<Property> propertyNamed(const std::string& name) {
    if (name == "x") return Property::x;
    if (name == "y") return Property::y;
    if (name == "xScale") return Property::xScale;
    if (name == "yScale") return Property::yScale;
    if (name == "alpha") return Property::alpha;
    if (name == "rotation") return Property::rotation;
    return std::nullopt;
}

// A whole number as an integer, so that the card shows "20" rather than "20.0".
Value shownNumber(double value) {
    // 20.0 becomes the integer 20, while 7.5 stays a double. The size limit keeps the cast within
    // the range of long long; infinity fails it and NaN fails the comparison with its floor, so
    // both stay doubles.
    if (value == std::floor(value) && std::abs(value) < 1e15) return Value(static_cast<long long>(value));
    return Value(value);
}

constexpr const char* instructionRenderer = "pellux-ui-lib.renderer.shadowedlabelrenderer";

}  // namespace

// Player 2's row is stored mirrored: id 1 gives slots[1][4] and id 5 gives slots[1][0], whereas
// player 1's id 1 gives slots[0][0]. The range check comes first because the index is cast to an
// unsigned type. The pointer refers into the board, so it is valid only as long as the board is.
FightSlot* FightBoard::slotOf(int pid, int id) {
    if (id < 1 || id > 5) return nullptr;
    if (pid == 1) return &slots[0][static_cast<std::size_t>(id - 1)];
    if (pid == 2) return &slots[1][static_cast<std::size_t>(5 - id)];
    return nullptr;
}

void setMaxHp(CompProgressBar& bar, double max) { bar.update({{"min", bar.getRange().first}, {"max", max}}); }

// With an id the result is the slot's container plus the slot; without one it is the player's
// portrait or health bar, and `slot` stays null. Callers use that null to tell a player from a
// card. A returned target has a non-null object.
std::optional<FightInterpreter::Target> FightInterpreter::resolveTarget(
    const std::optional<game::fight::TargetRef>& reference, bool portrait) {
    if (!reference) return std::nullopt;
    if (reference->id) {
        FightSlot* slot = board_.slotOf(reference->pid, *reference->id);
        if (!slot || !slot->getViewObject()) return std::nullopt;
        return Target{slot->getViewObject(), slot};
    }
    // Checked before the subtraction below, since the pid comes from the instruction and is used
    // as an array index.
    if (reference->pid != 1 && reference->pid != 2) return std::nullopt;
    const auto index = static_cast<std::size_t>(reference->pid - 1);
    ObjectPtr object;
    if (portrait) {
        if (board_.stripes[index]) object = board_.stripes[index]->getPlayerImageObject();
    } else if (board_.healthBars[index]) {
        object = board_.healthBars[index]->getViewObject();
    }
    if (!object) return std::nullopt;
    return Target{object, nullptr};
}

void FightInterpreter::runInstruction(const Instruction& instruction) {
    const std::string& type = instruction.type;
    if (type == "sound") return;
    if (type == "animation") {
        runAnimation(instruction);
        // Runs after runAnimation, which may have just set the "last_fight_animation" tutorial
        // state, so the tutorial is processed with the new value.
        game::tutorial::TutorialManagerV3::getInstance().process();
    } else if (type == "card") {
        runCard(instruction);
    } else if (type == "text") {
        runText(instruction);
    } else if (type == "attribChange") {
        applyAttributeChange(instruction);
    } else {
        fightLogger().warn("Unknown instruction type:", instruction.source);
    }
}

// The sound effect is played before the target is looked up, so it is requested even when the
// animation itself cannot be shown.
void FightInterpreter::runAnimation(const Instruction& instruction) {
    const std::string& id = instruction.animationId;
    qvlib::audio::AudioEngine::getInstance().playEffect("anim_" + id);
    const auto target = resolveTarget(instruction.cardId, instruction.relativeToPlayerPortrait);
    if (!target) {
        fightLogger().warn("Animation target not found:", instruction.source);
        return;
    }
    ObjectPtr animated = target->object;
    if (target->slot) {
        const auto& card = target->slot->card;
        if (!card) return;
        // From here on the animation belongs to the card widget, not to the slot's container that
        // resolveTarget returned.
        animated = card->getViewObject();
        const auto& data = card->getCardData();
        // The state joins animation id and card id: animation "hit" on a card with cid "c7" gives
        // "hit_c7", and without card data it is "hit_".
        game::tutorial::TutorialState::getInstance().setState(
            "last_fight_animation", id + "_" + (data ? qvlib::stringField(*data, "cid") : std::string()));
        if (instruction.relativeToTemplate) {
            // An animation relative to its template that already runs on this card under the same
            // id is not built again. The existing player just gets this instruction's timer and
            // moves, and no new placement.
            const auto reused = std::ranges::find_if(board_.running, [&](const FightBoard::Running& running) {
                return running.target.lock() == animated && running.animationId == id;
            });
            if (reused != board_.running.end()) {
                settle(reused->player->getViewObject(), instruction, nullptr);
                return;
            }
        }
    }
    if (!animated) return;
    const auto player = buildAnimation(instruction, animated);
    if (!player) return;
    // A player's animation stands on its health bar, also when its template is the portrait.
    ObjectPtr placeOn;
    if (!instruction.relativeToTemplate) {
        if (const auto origin = resolveTarget(instruction.cardId, false)) placeOn = origin->object;
    }
    settle(player->getViewObject(), instruction, placeOn);
}

// Returns null when the board's view, the named animation or the player's view object is missing.
// The player is entered in `shown` and `running` before it is loaded and started, so hideShown and
// removeShown can find it even if one of those steps fails.
std::shared_ptr<CompAnimPlayer> FightInterpreter::buildAnimation(const Instruction& instruction,
                                                                 const ObjectPtr& animated) {
    const std::string& id = instruction.animationId;
    const auto view = board_.view.lock();
    const auto document = server::MetadataManager::getInstance().getNamedAnimation(id);
    if (!view || !document) {
        fightLogger().warn("Unable to create animation " + id + ": no such animation");
        return nullptr;
    }
    Value options = {{"layout", "default.center"}, {"anim_src", *document},
                     {"relativeToTemplate", instruction.relativeToTemplate}};
    if (instruction.speed) options["speed"] = *instruction.speed;
    std::shared_ptr<CompAnimPlayer> player;
    guarded("create", id, [&] { player = CompAnimPlayer::create(options, view.get()); });
    const auto playerView = player ? player->getViewObject() : nullptr;
    if (!playerView) {
        fightLogger().warn("Unable to create animation " + id + ": no player");
        return nullptr;
    }
    if (instruction.rotation) playerView->rotation = *instruction.rotation;
    if (instruction.horizontalMirrored) playerView->xScale = -playerView->xScale;
    board_.shown.push_back(playerView);
    board_.running.push_back({player, animated, id});

    // The box stands in the animated card while its player lives, and leaves the card with it.
    const auto box = std::make_shared<TemplateBox>(animated);
    // The card's group owns the box once it is inserted. The removal hook therefore captures it
    // weakly and does nothing if the box went away earlier with the card.
    if (const auto group = std::dynamic_pointer_cast<Group>(animated)) group->insert(box);
    playerView->addRemovalHook([weak = std::weak_ptr<TemplateBox>(box)] {
        if (const auto shownBox = weak.lock()) shownBox->removeSelf();
    });
    guarded("load", id, [&] { player->load(); });
    // The last argument is true exactly when the instruction has no duration, the case in which
    // settle schedules no removal.
    guarded("start", id, [&] { player->start(nullptr, {{"cardsize", box}}, !instruction.duration); });
    return player;
}

void FightInterpreter::settle(const ObjectPtr& object, const Instruction& instruction, const ObjectPtr& placeOn) {
    if (!object) return;
    // Without `placeOn`, or without a parent to convert into, the object keeps the position it was
    // created with.
    if (placeOn && object->parent()) {
        if (const auto origin = originIn(placeOn, *object->parent())) {
            object->x = origin->x;
            object->y = origin->y;
        }
    }
    // The timer holds the object weakly, so it does not prolong its life; removeShown returns
    // early if the object is already gone.
    if (instruction.duration) {
        lifetime_.performWithDelay(*instruction.duration, *this, &FightInterpreter::removeShown,
                                   std::weak_ptr<platform::display::DisplayObject>(object));
    }
    startTransitions(object, instruction.transitions);
}

void FightInterpreter::removeShown(std::weak_ptr<platform::display::DisplayObject> weak) {
    const auto object = weak.lock();
    if (!object) return;
    const auto running = std::ranges::find_if(board_.running, [&](const FightBoard::Running& entry) {
        return entry.player->getViewObject() == object;
    });
    if (running != board_.running.end()) {
        // Player and id are copied before the erase, which destroys the entry and its share of the
        // player; `stop` still needs both. Labels have no entry in `running` and go straight to
        // the removal.
        const auto player = running->player;
        const std::string id = running->animationId;
        board_.running.erase(running);
        guarded("stop", id, [&] { player->stop(); });
    }
    util::safeRemoveObject(object);
}

// Moves the slot's container, so whatever sits in that container moves along. A reference to a
// player resolves without a slot and is rejected here.
void FightInterpreter::runCard(const Instruction& instruction) {
    const auto target = resolveTarget(instruction.cardId, false);
    if (!target || !target->slot) {
        fightLogger().warn("Card move without a card slot:", instruction.source);
        return;
    }
    startTransitions(target->object, instruction.transitions);
}

void FightInterpreter::runText(const Instruction& instruction) {
    const auto view = board_.view.lock();
    if (!view) return;
    const auto label = card_parts::label(view, "default.center", instruction.style,
                                         {{"renderer", instructionRenderer}, {"txt", instruction.text}});
    if (!label) return;
    label->toFront();
    board_.shown.push_back(label);
    ObjectPtr placeOn;
    // If the target cannot be resolved, the label is still shown, at the place its layout gave it.
    if (!instruction.relativeToTemplate) {
        if (const auto target = resolveTarget(instruction.cardId, false)) placeOn = target->object;
    }
    settle(label, instruction, placeOn);
}

// Each check guards a later step: the target must exist, the setter must be one of `cardSetters`,
// and the new value must be present because both apply methods dereference it unchecked.
void FightInterpreter::applyAttributeChange(const Instruction& change) {
    const auto target = resolveTarget(change.cardId, false);
    if (!target) {
        fightLogger().error("Slot not found:", change.source);
        return;
    }
    if (std::ranges::find(cardSetters, change.attribSetter) == cardSetters.end()) {
        fightLogger().warn("Attribute setter not allowed:", change.attribSetter);
        return;
    }
    if (!change.newAttrib) {
        fightLogger().warn("Attribute change without a value:", change.source);
        return;
    }
    if (target->slot) {
        applyToCard(*target->slot, change);
        return;
    }
    // `cardId` is known to be set, as resolveTarget returns nothing for an empty reference. Its
    // pid is 1 or 2, because a target without a slot passed that check.
    const int pid = change.cardId->pid;
    if (const auto& bar = board_.healthBars[static_cast<std::size_t>(pid - 1)]) applyToPlayer(*bar, change);
}

// The number on the card and the health bar are separate widgets and are updated independently:
// either may be missing. Setters other than the two hp ones change the card alone.
void FightInterpreter::applyToCard(FightSlot& slot, const Instruction& change) {
    const double value = *change.newAttrib;
    if (slot.card) {
        if (const auto setter = slot.card->findSetter(change.attribSetter)) (*setter)(shownNumber(value), true);
    }
    if (!slot.hpbar) return;
    if (change.attribSetter == "setHp")
        slot.hpbar->update({{"current", value}, {"transitionTime", change.duration.value_or(CompProgressBar::defaultTime)}});
    else if (change.attribSetter == "setMaxHp")
        setMaxHp(*slot.hpbar, value);
}

void FightInterpreter::applyToPlayer(CompProgressBar& bar, const Instruction& change) {
    const double value = *change.newAttrib;
    if (change.attribSetter == "setHp")
        bar.update({{"current", value}, {"transitionTime", change.duration.value_or(CompProgressBar::defaultTime)}});
    else if (change.attribSetter == "setMaxHp")
        setMaxHp(bar, value);
    else
        fightLogger().warn("Non-hp attribute set for player!", change.attribSetter);
}

// Goes through content coordinates because target and object may sit in different groups, where
// the same x and y mean different places.
std::optional<Point> FightInterpreter::originIn(const ObjectPtr& target, const platform::display::DisplayObject& into) {
    if (!target) return std::nullopt;
    return into.contentToLocal(target->localToContent({0, 0}));
}

// The sine gives the angle from the vertical, and the sign of dy picks the half. From (0, 0), a
// target at (10, -10) gives 180 + 45 = 225 and one at (10, 10) gives 360 - 45 = 315. Coinciding
// points are handled first, as the division by the distance would otherwise yield NaN.
double FightInterpreter::facingAngle(Point from, Point to, double current) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::hypot(dx, dy);
    if (distance == 0) return current;
    const double angle = std::asin(dx / distance) * 180 / M_PI;
    return dy <= 0 ? 180 + angle : 360 - angle;
}

// Left and right swap with the facing. At x 100, y 300 with a target at y 100, "frontLeft" gives
// 60 and "frontRight" 140; with the target at y 500 they give 140 and 60. Other directions leave x
// unchanged.
double FightInterpreter::directedX(double ownX, double ownY, double targetY, const std::string& direction) {
    const double side = ownY < targetY ? -1 : 1;
    if (direction == "frontLeft") return ownX - sideStep * side;
    if (direction == "frontRight") return ownX + sideStep * side;
    return ownX;
}

void FightInterpreter::startTransitions(const ObjectPtr& object, const std::vector<TransitionEntry>& transitions) {
    if (!object) return;
    // Relative entries add up from the position at the time of the call, since the tweens have not
    // run yet: from x 100, deltas of 10 and 20 become the absolute goals 110 and 130.
    double runningX = object->x;
    double runningY = object->y;
    // Each entry is copied because its x and y are rewritten below; the instruction's own list
    // stays as it was and can be used again.
    for (TransitionEntry entry : transitions) {
        if (const auto target = resolveTarget(entry.cardId, false); target && object->parent()) {
            if (const auto point = originIn(target->object, *object->parent())) {
                entry.set("x", entry.direction.empty() ? point->x
                                                       : directedX(object->x, object->y, point->y, entry.direction));
                entry.set("y", point->y);
                const double turn = facingAngle({object->x, object->y}, {*entry.value("x"), point->y}, object->rotation);
                // With a delay, the turn is a zero-length tween with the same delay, so the object
                // does not turn until its move begins.
                if (entry.delay) {
                    platform::transition::Params face;
                    face.time = 0;
                    face.delay = *entry.delay;
                    face.to = {{Property::rotation, turn}};
                    lifetime_.to(object, std::move(face));
                } else {
                    object->rotation = turn;
                }
            }
        }
        if (entry.delta) {
            if (const auto x = entry.value("x")) entry.set("x", runningX += *x);
            if (const auto y = entry.value("y")) entry.set("y", runningY += *y);
        }
        platform::transition::Params params;
        if (entry.time) params.time = *entry.time;
        params.delay = entry.delay.value_or(0);
        if (const auto curve = platform::transition::easing::byName(entry.transition)) params.easing = curve;
        for (const auto& [name, value] : entry.to) {
            if (const auto property = propertyNamed(name)) params.to.emplace_back(*property, value);
        }
        lifetime_.to(object, std::move(params));
    }
}

// Expired entries are skipped: objects removed earlier stay in the list as empty weak pointers.
void FightInterpreter::hideShown() {
    for (const auto& weak : board_.shown) {
        if (const auto object = weak.lock()) object->isVisible = false;
    }
}

}  // namespace ui::components
