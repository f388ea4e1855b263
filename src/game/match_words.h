#pragma once
// The match sheet's kept words: the words saved games hold for the
// player's line-up status, the match's venue and its competition, and back.

#include "game/kept_words.h"
#include "game/stored_words.h"
#include "state/fixture.h"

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
    {SheetVenue::CopaAmericaStadium, words::kCopaAmericaStadium},
    {SheetVenue::ClubCupStadium, words::kClubCupStadium},
};

// The competition of the next match and of the match screen's header: a
// league match is kept as its matchday, «Jornada» beside its number.
inline constexpr KeptWord<NextMatchKind> kNextMatchKindWords[] = {
    {NextMatchKind::League, words::kLeagueMatch},
    {NextMatchKind::Cup, words::kCupMatch},
    {NextMatchKind::ChampionsLeague, words::kChampionsLeague},
    {NextMatchKind::UefaCup, words::kUefaCup},
    {NextMatchKind::Qualifier, words::kQualifierMatch},
    {NextMatchKind::International, words::kInternationalMatch},
    {NextMatchKind::EuroCup, words::kEuroCupMatch},
    {NextMatchKind::WorldCup, words::kWorldCupMatch},
    {NextMatchKind::CopaAmerica, words::kCopaAmericaMatch},
    {NextMatchKind::InterCup, words::kInterCup},
};

inline const char* KeptWordOf(LineUpStatus s) { return WordOf(kLineUpWords, s); }
inline const char* KeptWordOf(SheetVenue v) { return WordOf(kSheetVenueWords, v); }
inline const char* KeptWordOf(NextMatchKind k) { return WordOf(kNextMatchKindWords, k); }

}  // namespace quindaro
