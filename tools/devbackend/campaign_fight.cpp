/*
 * Runs a fight between two sides through the game's simulator and turns it into timed display
 * instructions and a closing state. fightOut hands both rows to the simulator, has the resulting
 * events aggregated into display rounds and feeds them to Script: play() for each event in order,
 * then endRound() with that round's snapshot. Script remembers the values it has displayed and
 * keeps a clock in ms that restarts with each round, so the order of events sets the delays.
 * cardStats works out a card's hp and attack, and the animation functions supply the documents
 * that the instructions name by id.
 */
#include "campaign_fight.h"

#include <algorithm>
#include <cmath>

#include "command_support.h"
#include "game/eventaggregator.h"
#include "game/fightsimulatormanager.h"
#include "qvlib/logging/logger.h"

namespace devbackend::campaign {

namespace {

// Times of one attack, in ms from its start: the attacker lunges and sends its strike, which
// lands after strikeLands; a fallen card fades after fallStarts. Attacks follow attackStep apart.
constexpr int strikeLeaves = 150;
constexpr int strikeLands = 400;
constexpr int fallStarts = 700;
constexpr int attackStep = 900;
constexpr int roundTail = 600;
constexpr int buffStep = 500;
constexpr int emptyRoundTime = 1000;
// How far a card lunges towards the opposite row, in points.
constexpr int lunge = 30;

struct NamedAnimation {
    const char* id;
    int duration;
    std::vector<const char*> pictures;
};

// Script::strike and Script::fall write these ids into their instructions as plain strings, so a
// renamed id has to change in both places.
const std::vector<NamedAnimation>& namedAnimations() {
    static const std::vector<NamedAnimation> list = {
        {"fight_attack", 600, {"assets/gfx/hud/cardfx/anim/fx_anim01.png", "assets/gfx/hud/cardfx/anim/fx_anim02.png"}},
        {"fight_strike", 400, {"assets/gfx/hud/cardfx/energy_sphere.png"}},
        {"fight_hit", 500, {"assets/gfx/hud/quest/fx_explosion/hud_explosion01.png",
                            "assets/gfx/hud/quest/fx_explosion/hud_explosion02.png"}},
        {"fight_fall", 600, {"assets/gfx/hud/cardfx/burnedcard.png"}},
    };
    return list;
}

// A template of a card's size (image 1) and the pictures over it, each fading in after the one
// before and out again at the end.
Json animationDocument(const NamedAnimation& animation) {
    const int duration = animation.duration;
    // Image ids count from 1 in the order of this array. The template must stay first, because
    // "cardsize" below refers to image 1.
    Json images = Json::array({{{"type", "template"}, {"width", 100}, {"height", 140}, {"parentid", 0},
                                {"startVisibility", 0}, {"endVisibility", duration}, {"alpha", 1},
                                {"xScale", 1}, {"yScale", 1}, {"rotation", 0}, {"x", 0}, {"y", 0}}});
    Json tweens = Json::array();
    // One entry for each image, in the same order as `images`: the template ends visible, the
    // pictures at alpha 0.
    Json finish = Json::array({{{"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}}});
    // Spreads the starts over the first half: 600 ms and two pictures give a stagger of 150, so
    // they appear at 0 and 150. An animation needs at least one picture, or this divides by zero.
    const int stagger = duration / (2 * static_cast<int>(animation.pictures.size()));
    for (std::size_t p = 0; p < animation.pictures.size(); ++p) {
        const int shows = stagger * static_cast<int>(p);
        // The first picture is image 2, after the template.
        const int id = static_cast<int>(p) + 2;
        images.push_back({{"type", "image"}, {"src", animation.pictures[p]}, {"parentid", 0},
                          {"startVisibility", shows}, {"endVisibility", duration}, {"alpha", 0},
                          {"xScale", 0.6}, {"yScale", 0.6}, {"rotation", 0}, {"x", 0}, {"y", 0}});
        tweens.push_back({{"id", id}, {"timestamp", shows},
                          {"params", {{"time", duration / 3}, {"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"transition", "outQuad"}}}});
        // Counting back from the end makes the fade finish exactly at `duration` whatever the
        // division drops: for 600 it runs from 450 to 600.
        tweens.push_back({{"id", id}, {"timestamp", duration - duration / 4}, {"params", {{"time", duration / 4}, {"alpha", 0}}}});
        finish.push_back({{"alpha", 0}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}});
    }
    return {{"id", animation.id}, {"duration", duration}, {"images", images}, {"tweens", tweens},
            {"finish", finish}, {"templates", {{"cardsize", 1}}}};
}

// --- the fight ---

using game::DisplayEvent;
using game::fight::FightTarget;

Json slotRef(int pid, int id) { return {{"pid", pid}, {"id", id}}; }
Json playerRef(int pid) { return {{"pid", pid}}; }
// A player is named by `pid` alone, a card by `pid` and slot `id`.
Json targetRef(const FightTarget& target) { return target.isPlayer() ? playerRef(target.pid) : slotRef(target.pid, target.id); }

// Rounds halves away from zero, so 12.5 gives 13 and -12.5 gives -13.
long long whole(double value) { return std::llround(value); }

// What the script has shown of a card or a player so far.
struct Shown {
    long long hp = 0;
    long long maxHp = 0;
    long long attack = 0;      // the attack shown, with this round's raises
    long long baseAttack = 0;  // the attack kept for good (increments only)
    bool standing = false;
};

// The rules' input: a row as five records {`hp`, `attack`, `race`, `ability`}, null where empty.
Json rulesRow(const FightSide& side) {
    // Empty slots stay in the row as null, since a card's place in the array is its slot.
    Json row = Json::array();
    for (const auto& card : side.slots) {
        if (!card) {
            row.push_back(nullptr);
            continue;
        }
        Json record = {{"hp", card->hp}, {"attack", card->attack}, {"ability", card->ability}};
        if (!card->race.empty()) record["race"] = card->race;
        row.push_back(std::move(record));
    }
    return row;
}

// Writes the display rounds of the fight as timed instructions, round by round.
class Script {
public:
    // Starting hp also serves as maximum hp. An empty slot keeps the defaults of Shown, so it is
    // not standing and endRound passes over it.
    Script(const FightSide& one, const FightSide& two) {
        for (int p = 0; p < 2; ++p) {
            const FightSide& side = p == 0 ? one : two;
            players_[p] = {side.hp, side.hp, 0, 0, true};
            for (int n = 0; n < fightSlots; ++n) {
                if (const auto& card = side.slots[n]) cards_[p][n] = {card->hp, card->hp, card->attack, card->attack, true};
            }
        }
    }

    // Shows one event at the current clock and then moves the clock on, so that the next event
    // follows it. The events "died", "died_resurrect" and "resurrect" must carry `from`, which is
    // dereferenced untested. A type that matches no branch adds nothing and takes no time.
    void play(const DisplayEvent& event) {
        const std::string& type = event.type;
        if (type == "attack" || type == "reflect") {
            strike(event, type == "attack");
        } else if (type == "heal" || type == "heal_player") {
            for (std::size_t k = 0; k < event.to.size(); ++k) {
                Shown& target = shown(event.to[k]);
                const long long amount = whole(strength(event, k));
                // The word shows the full amount even where the cap below takes less: 40 of 100 hp
                // healed by 80 reads "+80" and ends at 100.
                text(event.to[k], std::string("+").append(std::to_string(amount)), "heal_card", clock_);
                setHp(event.to[k], std::min(target.hp + amount, target.maxHp), clock_);
            }
            clock_ += buffStep;
        } else if (type == "died" || type == "died_resurrect") {
            // Only "died" empties the slot; after "died_resurrect" the card plays its fall but
            // still counts as standing.
            fall(*event.from, type == "died");
        } else if (type == "resurrect") {
            Shown& card = shown(*event.from);
            // Marks the slot as occupied again, without which endRound and finalState would skip
            // the card.
            card.standing = true;
            add({{"type", "card"}, {"delay", clock_}, {"cardId", targetRef(*event.from)},
                 {"transitions", Json::array({{{"alpha", 1}, {"time", 400}}})}});
            text(*event.from, "Risen", "cardMagic", clock_);
            setHp(*event.from, card.maxHp, clock_);
            clock_ += buffStep;
        } else if (type == "raise_attackOn" || type == "increment_attack" || type == "raise_attackOff") {
            const int sign = type == "raise_attackOff" ? -1 : 1;
            for (std::size_t k = 0; k < event.to.size(); ++k) {
                // The sign is applied after rounding, so a raise and its removal cancel exactly:
                // +13, then -13 for a strength of 12.5.
                const long long amount = sign * whole(strength(event, k));
                Shown& card = shown(event.to[k]);
                card.attack = std::max(card.attack + amount, 0LL);
                // Only an increment outlasts the round. From 100, a raise of 30 and an increment
                // of 20 show 150 and leave a base of 120.
                if (type == "increment_attack") card.baseAttack = std::max(card.baseAttack + amount, 0LL);
                if (sign > 0) text(event.to[k], std::string("+").append(std::to_string(amount)), "cardMagic", clock_);
                add({{"type", "attribChange"}, {"delay", clock_}, {"cardId", targetRef(event.to[k])},
                     {"attribSetter", "setAttack"}, {"newAttrib", card.attack}});
            }
            clock_ += buffStep;
        } else if (type == "raise_hpOn" || type == "raise_hp" || type == "raise_player_hp" || type == "raise_hpOff") {
            const int sign = type == "raise_hpOff" ? -1 : 1;
            for (std::size_t k = 0; k < event.to.size(); ++k) {
                const long long amount = sign * whole(strength(event, k));
                // The "+" is left out for a negative amount, as to_string() writes its minus. The
                // end of a raise shows no word.
                if (sign > 0) text(event.to[k], std::string(amount < 0 ? "" : "+").append(std::to_string(amount)), "cardMagic", clock_);
                setHp(event.to[k], std::max(shown(event.to[k]).hp + amount, 0LL), clock_);
            }
            clock_ += buffStep;
        } else if (type == "race_bonus") {
            const FightTarget& player = event.to.front();
            Shown& shownPlayer = shown(player);
            // The strength of this event is the new maximum itself, not an addition to it, and the
            // player is then set to that maximum.
            shownPlayer.maxHp = whole(strength(event));
            text(player, "Race bonus", "cardMagic", clock_);
            add({{"type", "attribChange"}, {"delay", clock_}, {"cardId", targetRef(player)}, {"attribSetter", "setMaxHp"},
                 {"newAttrib", shownPlayer.maxHp}});
            setHp(player, shownPlayer.maxHp, clock_);
            clock_ += buffStep;
        } else if (const char* label = effectLabel(type)) {
            for (const auto& target : event.to) text(target, label, type == "invulnerableOn" ? "cardInvincible" : "cardMagic", clock_);
            clock_ += buffStep;
        }
    }

    // Closes the round on the state the rules reached: what the script has not shown yet is set.
    void endRound(const game::fight::RoundSnapshot& snapshot) {
        for (int p = 0; p < 2; ++p) {
            const auto& side = p == 0 ? snapshot.p1 : snapshot.p2;
            const FightTarget player{p + 1, 0};
            // Compared as whole numbers, so a fraction alone causes no correction: 99.6 in the
            // snapshot matches a displayed 100.
            if (players_[p].hp != whole(side.hp)) setHp(player, whole(side.hp), clock_);
            for (int n = 0; n < fightSlots; ++n) {
                Shown& card = cards_[p][n];
                const FightTarget slot{p + 1, n + 1};
                const long long hp = whole(side.cards[n]);
                // Must come before the hp check below: fall() clears `standing`, so a card that
                // has gone gets no further hp instruction.
                if (card.standing && hp <= 0) fall(slot, true);
                if (card.standing && card.hp != hp) setHp(slot, hp, clock_);
                // Raises for the round end here; the next round starts from the lasting attack.
                card.attack = card.baseAttack;
            }
        }
        // The tail leaves time for the last effects: two attacks take 2 * 900 + 600 = 2400 ms. A
        // clock still at 0 means that no event took time.
        rounds_.push_back({{"visualization", std::move(current_)}, {"time", clock_ == 0 ? emptyRoundTime : clock_ + roundTail}});
        // The move above leaves `current_` null; without a new array, a next round with no
        // instructions would carry null instead of an empty list.
        current_ = Json::array();
        clock_ = 0;
    }

    // A round in which nothing happens, for a fight that ends before its first round.
    void emptyRound() { rounds_.push_back({{"visualization", Json::array()}, {"time", emptyRoundTime}}); }

    Json rounds() const { return rounds_; }

    // Call after the last endRound. Empty and fallen slots become null so that the others keep
    // their places, and attack is the lasting value without raises.
    Json finalState() const {
        Json state = Json::array();
        for (int p = 0; p < 2; ++p) {
            Json cards = Json::array();
            for (const Shown& card : cards_[p]) {
                cards.push_back(card.standing ? Json{{"hp", card.hp}, {"attack", card.baseAttack}} : Json());
            }
            state.push_back({{"hp", std::max(players_[p].hp, 0LL)}, {"cards", cards}});
        }
        return state;
    }

private:
    static double strength(const DisplayEvent& event, std::size_t k = 0) {
        // A target without a strength of its own counts as 0.
        return k < event.strength.size() ? event.strength[k] : 0;
    }

    // The floating word of an effect that lasts; none for the effects that show no word.
    static const char* effectLabel(const std::string& type) {
        if (type == "invulnerableOn") return "Shield";
        if (type == "no_buffOn") return "Silenced";
        if (type == "no_damageOn") return "No attack";
        return nullptr;
    }

    // Turns the 1-based player and slot numbers into array indexes. Numbers out of range are
    // clamped to the nearest entry, so a wrong id changes a neighbour's values instead of reading
    // outside the arrays.
    Shown& shown(const FightTarget& target) {
        const int p = std::clamp(target.pid, 1, 2) - 1;
        return target.isPlayer() ? players_[p] : cards_[p][std::clamp(target.id, 1, fightSlots) - 1];
    }

    void add(Json instruction) { current_.push_back(std::move(instruction)); }

    // Takes its own time instead of the clock, because the damage words of a strike appear when it
    // lands.
    void text(const FightTarget& target, const std::string& words, const char* style, int at) {
        add({{"type", "text"}, {"delay", at}, {"text", words}, {"style", style}, {"cardId", targetRef(target)},
             {"duration", 800},
             {"transitions", Json::array({{{"delta", true}, {"y", -40}, {"time", 800}, {"transition", "outQuad"}},
                                          {{"alpha", 0}, {"time", 300}, {"delay", 500}}})}});
    }

    // Remembers the hp as given but displays no less than 0: 50 hp hit for 80 is kept as -30 and
    // shown as 0.
    void setHp(const FightTarget& target, long long hp, int at) {
        shown(target).hp = hp;
        add({{"type", "attribChange"}, {"delay", at}, {"cardId", targetRef(target)}, {"attribSetter", "setHp"},
             {"newAttrib", std::max(hp, 0LL)}, {"duration", 300}});
    }

    // One card's hits (or a damaged card's reflects): the card lunges, its strikes fly to every
    // target and land with the damage.
    void strike(const DisplayEvent& event, bool lunges) {
        // Every target of this event is timed from the same start, so hits on several cards land
        // together.
        const int at = clock_;
        const FightTarget from = event.from.value_or(FightTarget{});
        const Json attacker = targetRef(from);
        add({{"type", "sound"}, {"delay", at}});
        if (lunges && !from.isPlayer()) {
            const int towards = from.pid == 1 ? -lunge : lunge;  // player 1's row lies below player 2's
            add({{"type", "animation"}, {"delay", at}, {"animationId", "fight_attack"}, {"cardId", attacker},
                 {"relativeToTemplate", true}, {"duration", 600}});
            // The way back takes 250 ms after the 150 ms lunge, so the card is in its slot again
            // at 400, just as the strike lands.
            add({{"type", "card"}, {"delay", at}, {"cardId", attacker},
                 {"transitions", Json::array({{{"delta", true}, {"y", towards}, {"time", strikeLeaves}, {"transition", "outQuad"}},
                                              {{"delta", true}, {"y", -towards}, {"time", 250}, {"delay", strikeLeaves},
                                               {"transition", "inOutQuad"}}})}});
        }
        const int lands = at + strikeLands;
        for (std::size_t k = 0; k < event.to.size(); ++k) {
            const FightTarget& target = event.to[k];
            const Json aimed = targetRef(target);
            // A card that hits itself sends no strike across; only the hit and its damage are
            // shown.
            if (!(target == from)) {
                add({{"type", "animation"}, {"delay", at + strikeLeaves}, {"animationId", "fight_strike"}, {"cardId", attacker},
                     {"duration", strikeLands - strikeLeaves},
                     {"transitions", Json::array({{{"cardId", aimed}, {"direction", event.to[k].direction.empty() ? "front" : event.to[k].direction},
                                                   {"time", strikeLands - strikeLeaves}, {"transition", "inQuad"}}})}});
            }
            add({{"type", "animation"}, {"delay", lands}, {"animationId", "fight_hit"}, {"cardId", aimed},
                 {"relativeToTemplate", true}, {"relativeToPlayerPortrait", target.isPlayer()}, {"duration", 500}});
            // The list of blocked hits may be shorter than the list of targets; a target beyond
            // its end counts as not blocked.
            const bool blocked = k < event.blocked.size() && event.blocked[k];
            const long long damage = blocked ? 0 : whole(strength(event, k));
            text(target, std::string("-").append(std::to_string(damage)), blocked ? "cardInvincible" : target.isPlayer() ? "attack" : "attack_card", lands);
            // A blocked hit shows "-0" and leaves the hp alone.
            if (!blocked) setHp(target, shown(target).hp - damage, lands);
        }
        // A reflect has no lunge and takes half a step, 450 ms.
        clock_ += lunges ? attackStep : attackStep / 2;
    }

    // A card falls where it stands; `leaves` fades it out of its slot.
    void fall(const FightTarget& target, bool leaves) {
        // The clock already stands after the attack, so this steps back into it: after a first
        // attack, 900 - 900 + 700 = 700. With no attack before it in the round the result would be
        // negative, hence the floor at 0.
        const int at = std::max(clock_ - attackStep + fallStarts, 0);
        add({{"type", "animation"}, {"delay", at}, {"animationId", "fight_fall"}, {"cardId", targetRef(target)},
             {"relativeToTemplate", true}, {"duration", 600}});
        if (!leaves) return;
        shown(target).standing = false;
        add({{"type", "card"}, {"delay", at}, {"cardId", targetRef(target)},
             {"transitions", Json::array({{{"alpha", 0}, {"time", 400}, {"delay", 200}}})}});
    }

    std::array<Shown, 2> players_;
    std::array<std::array<Shown, fightSlots>, 2> cards_{};
    Json rounds_ = Json::array();
    Json current_ = Json::array();
    int clock_ = 0;
};

}  // namespace

FightOutcome fightOut(const FightSide& player1, const FightSide& player2) {
    // The rules' own log of each fight (its rows, its rounds) stays out of the backend's output;
    // their warnings about bad card data still show.
    qvlib::logging::disableAspect({"UNKNOWN"});
    // The same rows and hp go to the simulator and to the aggregator, so both start from one
    // state.
    const Json row1 = rulesRow(player1);
    const Json row2 = rulesRow(player2);
    const auto hp1 = static_cast<double>(player1.hp);
    const auto hp2 = static_cast<double>(player2.hp);
    // The model's fight configuration names the version of the rules to play by.
    const auto create = game::fightsimulatormanager::getByVersion(member(member(model(), "fightConfig"), "version"));
    game::FightResult fought = create(row1, hp1, row2, hp2)->simulate();
    const std::vector<game::DisplayRound> shown =
        game::eventaggregator::aggregate(std::move(fought.events), row1, hp1, row2, hp2);

    Script script(player1, player2);
    // Each display round is paired with the snapshot of the same index, and the loop stops at the
    // shorter list.
    for (std::size_t round = 0; round < shown.size() && round < fought.snapshots.size(); ++round) {
        for (const DisplayEvent& event : shown[round]) script.play(event);
        script.endRound(fought.snapshots[round]);
    }
    if (shown.empty()) script.emptyRound();
    // Any winner other than player 1 or 2 is reported as 3.
    const int result = fought.winner == 1 || fought.winner == 2 ? fought.winner : 3;
    return {result, script.rounds(), script.finalState()};
}

// Shares the card's attribute points among hp, attack and ability by weight. The ability's share
// is only taken off hp here; the abilities themselves are returned as the template has them.
FightCard cardStats(const Json& cardTemplate, double level, double attribBonus, const Json& levelData) {
    double points = attribBonus;
    for (const Json& entry : member(levelData, idText(member(cardTemplate, "levelCurve")).c_str())) {
        // The level has to match exactly. Without a matching entry the card has just the bonus
        // points.
        if (number(entry, "level") == level) {
            points += number(entry, "attributePoints");
            break;
        }
    }
    const bool levelsAbilities = member(cardTemplate, "abilityLevelUp") == true;
    double attackWeight = 0, abilityWeight = 0, total = 1;
    const Json& distribution = member(cardTemplate, "abilitiyDistribution");
    if (distribution.is_object()) {
        attackWeight = number(distribution, "attack");
        // An ability that does not level drops out of the total as well, so its share goes to the
        // others: weights 3, 2 and 5 for attack, ability and hp are then shared out of 8.
        abilityWeight = levelsAbilities ? number(distribution, "ability") : 0;
        total = attackWeight + abilityWeight + number(distribution, "hp");
        // With all weights at 0 the points go to hp, and a total of 1 avoids a division by zero.
        if (total == 0) attackWeight = abilityWeight = 0, total = 1;
    } else {
        const Json& abilities = member(cardTemplate, "ability");
        const bool attacks = abilities.is_array() && std::any_of(abilities.begin(), abilities.end(), [](const Json& a) {
                                 return member(a, "type") == "attack";
                             });
        // Without a distribution, hp, an attacking card's attack and a levelling ability weigh the
        // same: 100 points over all three give 33 each to attack and ability, and 34 to hp.
        attackWeight = attacks ? 1 : 0;
        abilityWeight = levelsAbilities ? 1 : 0;
        total = 1 + attackWeight + abilityWeight;
    }
    const double attackPoints = attackWeight > 0 ? std::floor(points * attackWeight / total) : 0;
    const double abilityPoints = abilityWeight > 0 ? std::floor(points * abilityWeight / total) : 0;
    const Json& abilities = member(cardTemplate, "ability");
    const Json& race = member(cardTemplate, "race");
    // Hp takes what the rounded-down shares leave, so no point is lost: 100 points with an attack
    // weight of 3 out of 8 give 37 to attack and 63 to hp.
    return {static_cast<long long>(number(cardTemplate, "hp") + points - attackPoints - abilityPoints),
            static_cast<long long>(number(cardTemplate, "attack") + attackPoints),
            abilities.is_array() ? abilities : Json::array(), race.is_string() ? race.get<std::string>() : ""};
}

const std::vector<std::string>& fightAnimationIds() {
    // Built once, on the first call, in the same order as fightAnimationDocuments lists them.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const NamedAnimation& animation : namedAnimations()) list.emplace_back(animation.id);
        return list;
    }();
    return ids;
}

// Builds the documents anew on each call.
Json fightAnimationDocuments() {
    Json list = Json::array();
    for (const NamedAnimation& animation : namedAnimations()) list.push_back(animationDocument(animation));
    return list;
}

}  // namespace devbackend::campaign
