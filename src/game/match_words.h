#pragma once
// The match sheet's kept words: the words saved games hold for the
// player's line-up status and the match's venue, and back.

#include "game/kept_words.h"
#include "game/stored_words.h"
#include "state/career.h"

namespace quindaro {

// The first is the word of a career before its first match week.
inline constexpr KeptWord<LineUpStatus> kLineUpWords[] = {
    {LineUpStatus::NotYet, words::kNoValue},
    {LineUpStatus::LinedUp, words::kLinedUp},
    {LineUpStatus::OnTheBench, words::kOnTheBench},
    {LineUpStatus::InTheStand, words::kInTheStand},
    {LineUpStatus::Spectator, words::kSpectators},
    {LineUpStatus::Substituted, words::kSubstituted},
    {LineUpStatus::NewlyInjured, words::kNewlyInjured},
    {LineUpStatus::NewlySuspended, words::kNewlySuspended},
    {LineUpStatus::Injured, words::kInjured},
    {LineUpStatus::Suspended, words::kSuspended},
};

inline constexpr KeptWord<SheetVenue> kSheetVenueWords[] = {
    {SheetVenue::NotYet, words::kNoValue},
    {SheetVenue::Home, words::kHomeMatch},
    {SheetVenue::Away, words::kAwayMatch},
    {SheetVenue::EuroCupStadium, words::kEuroCupStadium},
    {SheetVenue::WorldCupStadium, words::kWorldCupStadium},
    {SheetVenue::ClubCupStadium, words::kClubCupStadium},
};

inline const char* KeptWordOf(LineUpStatus s) { return WordOf(kLineUpWords, s); }
inline const char* KeptWordOf(SheetVenue v) { return WordOf(kSheetVenueWords, v); }

}  // namespace quindaro
