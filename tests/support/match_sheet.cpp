/*
 * Writes the week's match sheet, and the career state around it, for tests, and reads the sheet
 * back as text. Each setter writes straight through the career's pointers (sheet, match, week,
 * profile, life, record) and does no checks of its own. Line-up, venue and competition words pass
 * through KeptValue with the game's word tables, and strengths pass through StrengthOf. SheetWords
 * goes the other way, turning kept values back into words with KeptWordOf and numbers into text
 * with numText. SetWeekMatch fills the sheet fields and then calls SetWeekMatchBesideTheSheet for
 * the rest, so a screen's test can call only the latter.
 */
#include "support/match_sheet.h"

#include <cstdint>

#include "career/season_words.h"
#include "game/career.h"
#include "game/match_words.h"
#include "life/news.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "support/national_words.h"

namespace testing_support {

quindaro::LineUpStatus LineUpNamed(std::string_view w) { return KeptValue(quindaro::kLineUpWords, w); }

// SheetWords holds the career by reference, so each reader looks at the sheet as it is when called
// and sees changes made after the SheetWords was built.
std::string SheetWords::sheetCompetition() const { return quindaro::KeptWordOf(career.sheet->competition); }
std::string SheetWords::sheetRound() const { return platform::numText(career.sheet->round); }
std::string SheetWords::sheetLineUp() const { return quindaro::KeptWordOf(career.sheet->lineUp); }
std::string SheetWords::sheetOwnGoals() const { return platform::numText(career.sheet->ownGoals); }
std::string SheetWords::sheetOpponentGoals() const { return platform::numText(career.sheet->opponentGoals); }
// The opponent is kept as plain text, so it is returned unchanged, with no word table between.
std::string SheetWords::sheetOpponent() const { return career.sheet->opponent; }

void SetLineUp(quindaro::Career& career, std::string_view w)
{
    career.sheet->lineUp = LineUpNamed(w);
}

void SetVenue(quindaro::Career& career, std::string_view w)
{
    career.sheet->venue = KeptValue(quindaro::kSheetVenueWords, w);
}

void SetScore(quindaro::Career& career, int own, int opponent)
{
    career.sheet->ownGoals = own;
    career.sheet->opponentGoals = opponent;
}

void SetCompetition(quindaro::Career& career, std::string_view w)
{
    career.sheet->competition = KeptValue(quindaro::kNextMatchKindWords, w);
}

void SetRound(quindaro::Career& career, int round)
{
    career.sheet->round = round;
}

void SetOwnSide(quindaro::Career& career, const std::string& side)
{
    career.sheet->ownSide = side;
}

void SetOpponent(quindaro::Career& career, const std::string& side)
{
    career.sheet->opponent = side;
}

// A strength as the next-match record writes it: a number, "-" or "".
void SetOwnStrength(quindaro::Career& career, const std::string& strength)
{
    career.sheet->ownStrength = quindaro::StrengthOf(strength);
}

void SetOpponentStrength(quindaro::Career& career, const std::string& strength)
{
    career.sheet->opponentStrength = quindaro::StrengthOf(strength);
}

void SetPlayersClub(quindaro::Career& career, const std::string& club) { career.profile->club = club; }

void SetWeekMatch(quindaro::Career& career, const WeekMatch& m, const char* ownSide, const char* otherSide)
{
    SetOwnSide(career, ownSide);
    SetOpponent(career, otherSide);
    // std::stoi parses the record's text scores: own "2" and other "1" give a 2-1 sheet. Text that
    // does not start with a number throws std::invalid_argument.
    SetScore(career, std::stoi(m.own), std::stoi(m.other));
    SetLineUp(career, m.status);
    // Everything outside the sheet goes through the shared helper, so both paths set those fields
    // the same way.
    SetWeekMatchBesideTheSheet(career, m);
}

void SetWeekMatchBesideTheSheet(quindaro::Career& career, const WeekMatch& m)
{
    career.sheet->cameOnAt = m.cameOnAt;
    career.match->chances = static_cast<std::int16_t>(m.chances);
    career.week->playerGoals = static_cast<std::int16_t>(m.goals);
    career.profile->name = "Nico";
    // The weeks are text as well, parsed the same way; the default "3" gives 3 weeks out.
    career.life->weeksOut = static_cast<std::int16_t>(std::stoi(m.weeks));
    // The name, this record entry and the news lines below are fixed values, not taken from the
    // WeekMatch.
    career.record->scorerGoals.at(12) = 7;
    // Both lead lines are emptied and the headline is set to "old", leaving the news page as the
    // header says the week's evaluation does.
    quindaro::News(career).lead = "";
    quindaro::News(career).lead2 = "";
    quindaro::News(career).headline = "old";
}

}  // namespace testing_support
