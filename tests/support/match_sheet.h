#pragma once
// The week's match sheet arranged in the career, as a rule's test and a
// screen's test set it (support/game_sheet.h shows it in a game): the line-up
// status, the venue and the competition by the words saved games hold for
// them (a word the game never keeps there fails the test at once), the
// score, and the header's round, sides and strengths.

#include <cstdint>
#include <string>
#include <string_view>

namespace quindaro {
struct Career;
enum class LineUpStatus : std::uint8_t;  // state/fixture.h
}

namespace testing_support {

quindaro::LineUpStatus LineUpNamed(std::string_view w);

// The week's sheet as saved games keep it, read from the career: what a
// rule's test checks where a screen's test reads MatchParts.
struct SheetWords {
    explicit SheetWords(const quindaro::Career& c) : career(c) {}
    std::string sheetCompetition() const;
    std::string sheetRound() const;
    std::string sheetLineUp() const;
    std::string sheetOwnGoals() const;
    std::string sheetOpponentGoals() const;
    std::string sheetOpponent() const;
    const quindaro::Career& career;
};

void SetLineUp(quindaro::Career& career, std::string_view w);
void SetVenue(quindaro::Career& career, std::string_view w);
void SetScore(quindaro::Career& career, int own, int opponent);
void SetCompetition(quindaro::Career& career, std::string_view w);
void SetRound(quindaro::Career& career, int round);
void SetOwnSide(quindaro::Career& career, const std::string& side);
void SetOpponent(quindaro::Career& career, const std::string& side);
// A strength as the next-match record writes it: a number, "-" or "".
void SetOwnStrength(quindaro::Career& career, const std::string& strength);
void SetOpponentStrength(quindaro::Career& career, const std::string& strength);
// The player's club, as the header names it.
void SetPlayersClub(quindaro::Career& career, const std::string& club);

// The week's match as a report's test sets it in the career: the score,
// the player's line-up status, goals and chances, his weeks out and the
// minute he came on.
struct WeekMatch {
    const char* own;
    const char* other;
    const char* status = "titular";
    int goals = 0;
    int chances = 0;
    const char* weeks = "3";
    int cameOnAt = 0;  // the minute he came on from the bench, 0 for none
};

// The career as the week's match left it; the news page's lead lines
// emptied as the week's evaluation leaves them.
void SetWeekMatch(quindaro::Career& career, const WeekMatch& m, const char* ownSide = "Rojos",
                  const char* otherSide = "Azules");
// The same but for the sheet's sides, score and line-up status, which a
// screen's test sets through the game.
void SetWeekMatchBesideTheSheet(quindaro::Career& career, const WeekMatch& m);

}  // namespace testing_support
