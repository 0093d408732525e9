// The player level-up overlay. It asks the backend whether a level-up is pending, shows the point
// panel once the shine's opening has ended and the answer (with the pictures of its card rewards)
// is in, sends the player's distribution with the points left over spent evenly, plays the coin
// and special-reward animations, credits what the sequence rule allows and closes itself 250 ms
// after the backend's answer, the panel's count, the reward animations and the card viewer have
// all ended. Opened only through the overlay queue (`overlayhelper::pushLevelupOverlay`); it takes
// no params. An answer without a pending level-up, or a check the backend answered without one,
// closes it.
#pragma once

namespace ui::screens::overlays::levelup {

constexpr const char* overlayPath = "ui.screens.overlays.levelup";

constexpr double checkDelayMs = 1;
constexpr double loadingDelayMs = 2000;
constexpr double coinsAfterMs = 1000;
constexpr double specialAfterMs = 1000;
constexpr double animationsMs = 650;
constexpr double closeAfterMs = 250;
constexpr double specialShrinkMs = 100;
constexpr double takenScale = 0.6;
// How often the overlay looks whether a command it waits for was answered without its message.
constexpr double answerWatchMs = 500;

// Numbers of points per attribute.
struct Points {
    double mana = 0;
    double stamina = 0;
    double hp = 0;
    bool operator==(const Points&) const = default;
};

// Spends the points left one at a time on the attribute holding the fewest (ties: Mana, then
// Stamina, then Health); with the mana feature locked only Stamina and Health share them.
Points spendPointsLeft(double pointsLeft, Points given, bool manaUnlocked);

void registerOverlay();

}  // namespace ui::screens::overlays::levelup
