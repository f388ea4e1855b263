#pragma once
// The week's match as it runs.

#include <cstdint>
#include <optional>
#include <string>

namespace quindaro {

// The week's match as it runs: its minutes and the player's part in it.
struct MatchState {
    std::int16_t periodEnd = 0;    // last minute of the running period: 45, 70, 90 or 30
    std::int16_t nextMinute = 0;   // minute at which the next pass of the minute loop starts
    std::int16_t chances = 0;      // the player's chances of this match on the chance screen, >= 0
    std::int16_t kickoffDone = 0;  // below 1 until the week's kick-off whistle
    std::int16_t yellowCards = 0;  // the player's yellow cards in this match
    // The club's strength while the nation plays; empty until the first
    // national match.
    std::optional<int> clubStrength;
    // Second legs still to play at once: 1 after a qualifier or a European
    // tie is set; a load may leave it empty.
    std::optional<int> secondLegsDue = 0;

    // The match clock between the minute loop's runs: a chance marked,
    // its wait before it is decided, the chance screen closed, the one
    // second before play goes on.
    enum class Clock : std::uint8_t { Idle, ChanceMarked, WaitingForChance, ChanceClosed, WaitingToResume };
    Clock clock = Clock::Idle;
    bool opponentChance = false;  // the pending chance is the opponent's
    bool autoResume = false;      // play goes on by itself after a chance decided at once
    double clockMark = 0;         // when the clock's current wait began, monotonic seconds
    // The minute count in twips, 123 a minute, which the minute bar draws:
    // 15 marks a fresh match and 20 a period resumed after a break; the
    // engine compares these numbers exactly.
    int minuteTwips = 15;

    // What the match screen offers and tells: "Jugar" (the kick-off, or play
    // resumed after a break), the next-week button, whose chance it is and
    // the line under the chance. A new week's match starts with none of the
    // chance's lines.
    bool kickOffOffered = false;
    bool nextWeekOffered = true;
    enum class ChanceSide : std::uint8_t { None, Own, Opponent };
    ChanceSide chanceSide = ChanceSide::None;
    // A side has had a chance since the minute count was last fresh (the
    // match's start, extra time from its own start, a second leg).
    bool chanceCame = false;
    std::string chanceOutcome;  // "¡Gol!", "Sin gol", the player's goal count, or nothing
    // The break's message about the benched player, and the shoot-out's
    // verdict under the score: nothing once play goes on.
    std::string breakMessage;
    std::string shootOutVerdict;
    bool operator==(const MatchState&) const = default;
};

}  // namespace quindaro
