#include "campaign_fight.h"

#include <algorithm>
#include <cmath>

#include "command_support.h"

namespace devbackend::campaign {

namespace {

// Times of one attack, in ms from its start: the attacker lunges and sends its strike, which
// lands after strikeLands; a fallen card fades after fallStarts. Attacks follow attackStep apart.
constexpr int strikeLeaves = 150;
constexpr int strikeLands = 400;
constexpr int fallStarts = 700;
constexpr int attackStep = 900;
constexpr int roundTail = 600;
constexpr int emptyRoundTime = 1000;
// How far a card lunges towards the opposite row, in points.
constexpr int lunge = 30;

struct NamedAnimation {
    const char* id;
    int duration;
    std::vector<const char*> pictures;
};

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
    Json images = Json::array({{{"type", "template"}, {"width", 100}, {"height", 140}, {"parentid", 0},
                                {"startVisibility", 0}, {"endVisibility", duration}, {"alpha", 1},
                                {"xScale", 1}, {"yScale", 1}, {"rotation", 0}, {"x", 0}, {"y", 0}}});
    Json tweens = Json::array();
    Json finish = Json::array({{{"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}}});
    const int stagger = duration / (2 * static_cast<int>(animation.pictures.size()));
    for (std::size_t p = 0; p < animation.pictures.size(); ++p) {
        const int shows = stagger * static_cast<int>(p);
        const int id = static_cast<int>(p) + 2;
        images.push_back({{"type", "image"}, {"src", animation.pictures[p]}, {"parentid", 0},
                          {"startVisibility", shows}, {"endVisibility", duration}, {"alpha", 0},
                          {"xScale", 0.6}, {"yScale", 0.6}, {"rotation", 0}, {"x", 0}, {"y", 0}});
        tweens.push_back({{"id", id}, {"timestamp", shows},
                          {"params", {{"time", duration / 3}, {"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"transition", "outQuad"}}}});
        tweens.push_back({{"id", id}, {"timestamp", duration - duration / 4}, {"params", {{"time", duration / 4}, {"alpha", 0}}}});
        finish.push_back({{"alpha", 0}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}});
    }
    return {{"id", animation.id}, {"duration", duration}, {"images", images}, {"tweens", tweens},
            {"finish", finish}, {"templates", {{"cardsize", 1}}}};
}

// --- the fight ---

struct Fighter {
    FightCard card;
    bool standing = false;
};

struct Player {
    long long startHp = 0;
    long long hp = 0;
    std::array<Fighter, fightSlots> slots;
};

Json slotRef(int pid, int id) { return {{"pid", pid}, {"id", id}}; }
Json playerRef(int pid) { return {{"pid", pid}}; }

// Writes the instructions of the fight into rounds.
class Script {
public:
    void attack(int pid, int slot, const Json& target, bool targetIsCard, long long damage, long long hpAfter) {
        const int at = clock_;
        const Json attacker = slotRef(pid, slot);
        const int towards = pid == 1 ? -lunge : lunge;  // player 1's row lies below player 2's
        add({{"type", "sound"}, {"delay", at}});
        add({{"type", "animation"}, {"delay", at}, {"animationId", "fight_attack"}, {"cardId", attacker},
             {"relativeToTemplate", true}, {"duration", 600}});
        add({{"type", "card"}, {"delay", at}, {"cardId", attacker},
             {"transitions", Json::array({{{"delta", true}, {"y", towards}, {"time", strikeLeaves}, {"transition", "outQuad"}},
                                          {{"delta", true}, {"y", -towards}, {"time", 250}, {"delay", strikeLeaves},
                                           {"transition", "inOutQuad"}}})}});
        add({{"type", "animation"}, {"delay", at + strikeLeaves}, {"animationId", "fight_strike"}, {"cardId", attacker},
             {"duration", strikeLands - strikeLeaves},
             {"transitions", Json::array({{{"cardId", target}, {"direction", "front"},
                                           {"time", strikeLands - strikeLeaves}, {"transition", "inQuad"}}})}});
        const int lands = at + strikeLands;
        add({{"type", "animation"}, {"delay", lands}, {"animationId", "fight_hit"}, {"cardId", target},
             {"relativeToTemplate", true}, {"relativeToPlayerPortrait", !targetIsCard}, {"duration", 500}});
        add({{"type", "text"}, {"delay", lands}, {"text", "-" + std::to_string(damage)},
             {"style", targetIsCard ? "attack_card" : "attack"}, {"cardId", target}, {"duration", 800},
             {"transitions", Json::array({{{"delta", true}, {"y", -40}, {"time", 800}, {"transition", "outQuad"}},
                                          {{"alpha", 0}, {"time", 300}, {"delay", 500}}})}});
        add({{"type", "attribChange"}, {"delay", lands}, {"cardId", target}, {"attribSetter", "setHp"},
             {"newAttrib", hpAfter}, {"duration", 300}});
        if (targetIsCard && hpAfter == 0) {
            add({{"type", "animation"}, {"delay", at + fallStarts}, {"animationId", "fight_fall"}, {"cardId", target},
                 {"relativeToTemplate", true}, {"duration", 600}});
            add({{"type", "card"}, {"delay", at + fallStarts}, {"cardId", target},
                 {"transitions", Json::array({{{"alpha", 0}, {"time", 400}, {"delay", 200}}})}});
        }
        clock_ += attackStep;
    }

    // Closes the round; a round without attacks still takes its time.
    void endRound() {
        rounds_.push_back({{"visualization", std::move(current_)}, {"time", clock_ == 0 ? emptyRoundTime : clock_ + roundTail}});
        current_ = Json::array();
        clock_ = 0;
    }

    Json rounds() const { return rounds_; }

private:
    void add(Json instruction) { current_.push_back(std::move(instruction)); }

    Json rounds_ = Json::array();
    Json current_ = Json::array();
    int clock_ = 0;
};

Player enter(const FightSide& side) {
    Player player{std::max(side.hp, 0LL), std::max(side.hp, 0LL), {}};
    for (int n = 0; n < fightSlots; ++n) {
        if (side.slots[n]) player.slots[n] = {*side.slots[n], side.slots[n]->hp > 0};
    }
    return player;
}

Json finalSide(const Player& player) {
    Json cards = Json::array();
    for (const Fighter& fighter : player.slots) {
        cards.push_back(fighter.standing ? Json{{"hp", fighter.card.hp}, {"attack", fighter.card.attack}} : Json());
    }
    return {{"hp", player.hp}, {"cards", cards}};
}

bool anyStanding(const Player& player) {
    return std::any_of(player.slots.begin(), player.slots.end(), [](const Fighter& f) { return f.standing; });
}

// One card's attack; true when it ends the fight.
bool strike(Script& script, std::array<Player, 2>& players, int side, int slot) {
    const Fighter& attacker = players[side].slots[slot - 1];
    if (!attacker.standing) return false;
    Player& defender = players[1 - side];
    Fighter& opposite = defender.slots[fightSlots - slot];
    const long long damage = std::max(attacker.card.attack, 0LL);
    const int targetPid = 2 - side;
    if (opposite.standing) {
        opposite.card.hp = std::max(opposite.card.hp - damage, 0LL);
        opposite.standing = opposite.card.hp > 0;
        script.attack(side + 1, slot, slotRef(targetPid, fightSlots + 1 - slot), true, damage, opposite.card.hp);
        return false;
    }
    defender.hp = std::max(defender.hp - damage, 0LL);
    script.attack(side + 1, slot, playerRef(targetPid), false, damage, defender.hp);
    return defender.hp == 0;
}

int verdict(const std::array<Player, 2>& players) {
    const auto& [one, two] = players;
    if (two.hp == 0 && one.hp > 0) return 1;
    if (one.hp == 0 && two.hp > 0) return 2;
    // Shares of the starting health, compared without division.
    const long long left = one.hp * std::max(two.startHp, 1LL);
    const long long right = two.hp * std::max(one.startHp, 1LL);
    return left > right ? 1 : left < right ? 2 : 3;
}

}  // namespace

FightOutcome fightOut(const FightSide& player1, const FightSide& player2) {
    std::array<Player, 2> players = {enter(player1), enter(player2)};
    Script script;
    bool over = players[0].hp == 0 || players[1].hp == 0;
    for (int round = 1; round <= maxFightRounds; ++round) {
        for (int slot = 1; slot <= fightSlots && !over; ++slot) {
            for (int side = 0; side < 2 && !over; ++side) over = strike(script, players, side, slot);
        }
        script.endRound();
        if (over || !(anyStanding(players[0]) || anyStanding(players[1]))) break;
    }
    return {verdict(players), script.rounds(), Json::array({finalSide(players[0]), finalSide(players[1])})};
}

FightCard cardStats(const Json& cardTemplate, double level, double attribBonus, const Json& levelData) {
    double points = attribBonus;
    for (const Json& entry : member(levelData, idText(member(cardTemplate, "levelCurve")).c_str())) {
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
        abilityWeight = levelsAbilities ? number(distribution, "ability") : 0;
        total = attackWeight + abilityWeight + number(distribution, "hp");
        if (total == 0) attackWeight = abilityWeight = 0, total = 1;
    } else {
        const Json& abilities = member(cardTemplate, "ability");
        const bool attacks = abilities.is_array() && std::any_of(abilities.begin(), abilities.end(), [](const Json& a) {
                                 return member(a, "type") == "attack";
                             });
        attackWeight = attacks ? 1 : 0;
        abilityWeight = levelsAbilities ? 1 : 0;
        total = 1 + attackWeight + abilityWeight;
    }
    const double attackPoints = attackWeight > 0 ? std::floor(points * attackWeight / total) : 0;
    const double abilityPoints = abilityWeight > 0 ? std::floor(points * abilityWeight / total) : 0;
    return {static_cast<long long>(number(cardTemplate, "hp") + points - attackPoints - abilityPoints),
            static_cast<long long>(number(cardTemplate, "attack") + attackPoints)};
}

const std::vector<std::string>& fightAnimationIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const NamedAnimation& animation : namedAnimations()) list.emplace_back(animation.id);
        return list;
    }();
    return ids;
}

Json fightAnimationDocuments() {
    Json list = Json::array();
    for (const NamedAnimation& animation : namedAnimations()) list.push_back(animationDocument(animation));
    return list;
}

}  // namespace devbackend::campaign
