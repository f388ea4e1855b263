#pragma once
// What this run of the program holds beside the career: the display as it
// was at the start and whether the game switched it, whether the start-up
// decision ran, whether the other leagues' season is being drawn right now,
// what the player is told only once, what a visit to the paid help has
// bought, and how far a visit to the television studio has come.

#include <array>
#include <cstdint>
#include <optional>

#include "game/shot_power.h"
#include "platform/services.h"

namespace quindaro {

struct Session {
    std::int16_t startScreenWidth = 0;
    std::int16_t startScreenHeight = 0;
    // The desktop's mode as measured at the start, and whether the game
    // switched to 1024 x 768 then: the way out switches back only then.
    platform::DisplayMode desktopMode;
    bool displaySwitched = false;
    std::optional<int> startupDone;  // empty until the start-up decision ran
    bool drawingOtherLeagues = false;  // while DrawOtherLeaguesSeason runs
    // The player has been told that the best-of file cannot be read: he is
    // told once in the program's run, whichever career he plays.
    bool bestOfUnreadableTold = false;
    // The paid help's page, from its opening to «Volver»: each popularity
    // action and each adviser is bought once a visit (life/paid_actions.h).
    struct PaidActionsVisit {
        std::array<bool, 5> popularityBought{};
        std::array<bool, 5> adviceBought{};
    };
    PaidActionsVisit paidActionsVisit;
    // The television studio, from the invitation to «Salir del estudio»:
    // the interview's answers, then the wall's shots (life/interview.h).
    struct StudioVisit {
        int answered = 0;  // answers given, 0..3; the third sets up the wall
        ShotCount wall;    // the shots at the wall, 0..6 attempts
    };
    StudioVisit studioVisit;
};

}  // namespace quindaro
