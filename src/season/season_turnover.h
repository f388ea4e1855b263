#pragma once
// The steps of the season turnover (the break screen's button) and of the
// season start (the title screen's button), in the order they run. Each is
// a free procedure on the game; the two buttons only call them.

#include <array>
#include <string>
#include <string_view>

namespace quindaro {

class Game;

// The promotion and relegation lines that name no club (they carry no mark).
inline constexpr const char* kNonePromoted = "ningún equipo ascendido";
inline constexpr const char* kNoneRelegated = "ningún equipo descendido";
// What the title screen shows for them: a league that names no club going
// up or down has no promotion.
inline constexpr const char* kNoPromotionShown = "Liga sin ascensos";
inline constexpr const char* kNoRelegationShown = "Liga sin descensos";

// The title screen shows the career's titles (g.career.titles) again; the
// second also brings it in front.
void ShowSeasonTitles(Game& g);
void OpenTitleScreen(Game& g);

// The other leagues' season end, drawn into the career's titles: each
// country's champion and cup winner rows, and three relegated and three
// promoted rows (SeasonTitlesState::kNoClub where its league has none).
void DrawOtherLeaguesSeason(Game& g);
// The title page comes to the front for the player: its titles shown and
// the other leagues' season drawn anew. Each way the page comes up in play
// ends with it: the season end without a tournament, a career's end, the
// tournament board's button once the tournament is over.
void BringUpTitlePage(Game& g);
// The quit question over the title page; when the game goes on, the page
// is back in front and the other leagues' season is drawn anew.
void AskToQuitOverTitlePage(Game& g);

// --- the break screen's button ---------------------------------------------

// What the private coach of a break costs, whatever the bank holds.
inline constexpr long long kBreakCoachCost = 7000;

// The training chosen on the break screen.
enum class BreakTraining { PrivateCoach, Rest };
// At both breaks: the offer's club goes, the strength is kept, the player
// heals and the chosen break training runs.
void ApplyBreakTraining(Game& g, BreakTraining training);
// True at the winter break: the news page is back and the turnover ends.
bool ResumeAfterWinterBreak(Game& g);
// The season end's steps below, in their order, up to the title screen;
// true when the career ended on the way.
bool CloseSeason(Game& g);

void ResetSeasonCounters(Game& g);
void DecideSeasonTitles(Game& g);
// The three career ends: true when the career has ended and the turnover
// stops. A relegation or a board end has run FinishAfterCareerEnd itself.
bool CheckRelegationEnd(Game& g);
bool ApplyBoardVerdict(Game& g);
void ExchangeRelegatedClubs(Game& g);
void DriftClubStrengths(Game& g);
void ResetCompetitions(Game& g);
bool AgePlayer(Game& g);
void AssignEuropeanPlaces(Game& g);
// Advances the season number and shows the title screen.
void AdvanceSeasonNumber(Game& g);
// The nation's tournament after a qualified season: its name, sides and
// opponents drawn into Career::nationalTournament. False when the season
// brings the nation none.
bool DrawNationalTournament(Game& g);

// The one way a career ends, and what still runs after a relegation or a
// board end.
void MarkCareerEnd(Game& g, std::string_view message);
void FinishAfterCareerEnd(Game& g);

// --- the title screen's button ----------------------------------------------

// What the season start leaves to show: whether the career had ended, and
// the season's awards when they go to the player.
struct SeasonStart {
    bool careerEnded = false;
    bool awardToPlayer = false;
    std::string playerOfTheYear, champion, cupWinner;
};
// The steps below, in their order.
SeasonStart StartNewSeason(Game& g);

void ApplySeasonCompetition(Game& g);
void ResetSeasonStart(Game& g);
void CountSeasonTitles(Game& g);
// The clubs promoted this season, in the order of the relegated clubs whose
// places they take.
using PromotedClubs = std::array<std::string, 3>;
// The world tables turn over; returns the season's promoted clubs, which the
// titles no longer hold, for a move that falls through.
PromotedClubs TurnOverOtherLeagues(Game& g);
void ApplyAcceptedMove(Game& g);
void ShowPlayerLeagueOutcome(Game& g);
void SettlePendingMove(Game& g, const PromotedClubs& promoted);
void FinishSeasonStart(Game& g);

}  // namespace quindaro
