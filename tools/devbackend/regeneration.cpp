/*
 * Works out mana and stamina from stored timestamps whenever it is called, without a timer. Whole
 * intervals since the stored second become points, and that second moves on only by the intervals
 * used. Regeneration comes before the level check, so a new level fills the values last.
 */
#include "regeneration.h"

#include <algorithm>

#include "command_support.h"
#include "levelup_routes.h"

namespace devbackend {

namespace {

struct Regenerating {
    const char* value;
    const char* maximum;
    const char* since;
};

constexpr Regenerating mana{"mana", "maxMana", "manaSince"};
constexpr Regenerating stamina{"stamina", "maxStamina", "staminaSince"};

void regenerate(Json& account, const Regenerating& kind, long long now) {
    const auto interval = static_cast<long long>(number(member(model(), "restore"), kind.value));
    const long long since = account.value(kind.since, now);
    const auto current = static_cast<long long>(number(account, kind.value));
    const auto maximum = static_cast<long long>(number(account, kind.maximum));
    // An interval of 0 would divide by zero below. A full value or a start in the future also
    // restarts the clock at `now`.
    if (interval <= 0 || current >= maximum || since > now) {
        account[kind.since] = now;
        return;
    }
    const long long points = std::min((now - since) / interval, maximum - current);
    account[kind.value] = current + points;
    // With interval 60, start 1000, now 1150 and 3 of 10 points, two points are added and the
    // start becomes 1120, so the remaining 30 seconds still count.
    account[kind.since] = current + points >= maximum ? now : since + points * interval;
}

void fill(Json& account, const Regenerating& kind, long long now) {
    // A value already above its maximum is kept, not cut down.
    account[kind.value] = std::max(number(account, kind.value), number(account, kind.maximum));
    account[kind.since] = now;
}

}  // namespace

void regenerate(Json& account, long long now) {
    regenerate(account, mana, now);
    regenerate(account, stamina, now);
}

void settleAccount(Json& account, long long now) {
    regenerate(account, now);
    if (!raiseLevel(account)) return;
    fill(account, mana, now);
    fill(account, stamina, now);
}

void letTimePass(Json& account, long long seconds) {
    for (const Regenerating* kind : {&mana, &stamina}) {
        if (account.contains(kind->since)) account[kind->since] = account[kind->since].get<long long>() - seconds;
    }
}

}  // namespace devbackend
