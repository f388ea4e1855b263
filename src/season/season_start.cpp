// The season start: the title screen's button. The national team's
// competition, the resets to matchday 0, the season's trophies and the other
// leagues, a pending move, then the awards or the career score page. The
// title screen stays open beneath.

#include <string>

#include "career/list_rows.h"
#include "career/season_words.h"
#include "frame/screen_frame.h"
#include "game/game.h"
#include "game/national_words.h"
#include "game/stored_words.h"
#include "season/awards_screen.h"
#include "season/career_end.h"
#include "season/national_cycle.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"
#include "training/career_score_screen.h"

namespace quindaro {

namespace {

// The player of the year sees his award; anyone else, and a career that
// has ended, the career score page.
void ShowSeasonAwards(Game& g, bool careerEnded)
{
    auto& titles = g.career.titles;
    if (!careerEnded && titles.playerOfTheYear == g.career.profile.name) {
        auto& awards = *g.awardsScreen;
        awards.Label5.setCaption(TitleScreen::kPlayerOfTheYearHeading);
        awards.Label1.setCaption(titles.playerOfTheYear);
        awards.Label2.setCaption(titles.champion);
        awards.Label3.setCaption(titles.cupWinner);
        titles.cupWinner.clear();
        awards.show();
        return;
    }
    titles.cupWinner.clear();
    g.careerScoreScreen->show();
}

}  // namespace

std::optional<NationalCompetition> NationalCompetitionCycle(std::string_view season, bool americanNation)
{
    const auto number = SeasonNumbered(season);
    return number ? NationalCompetitionCycle(*number, americanNation) : std::nullopt;
}

std::optional<NationalCompetition> NationalCompetitionCycle(int season, bool americanNation)
{
    const auto stage = NationalStageOf(season);
    if (!stage) return std::nullopt;
    switch (*stage) {
    case NationalStage::Championship:
        return americanNation ? NationalCompetition::CopaAmerica : NationalCompetition::EuroCup;
    case NationalStage::WorldCupQualification: return NationalCompetition::WorldCupQualifying;
    case NationalStage::WorldCup: return NationalCompetition::WorldCup;
    case NationalStage::ContinentalQualification:
        return americanNation ? NationalCompetition::CopaAmericaQualifying : NationalCompetition::EuroQualifying;
    }
    return std::nullopt;
}

void ApplySeasonCompetition(Game& g)
{
    const auto competition = NationalCompetitionCycle(g.career.record.season, g.session.americanNation != 0);
    if (!competition) return;
    auto& national = g.career.nationalTeam;
    national.competition = *competition;
    if (IsQualification(*competition)) national.qualification = Qualification::Pending;
}

void ResetSeasonStart(Game& g)
{
    auto& life = g.career.life;
    auto& breakScreen = *g.seasonBreakScreen;
    SeasonBreakState& offer = g.career.seasonBreak;
    life.yellowCards = 0;
    offer.salaryStep = false;
    life.health = Health::Fit;
    life.weeksOut = 0;
    offer.ownStrength = RowAt(g.career.leagueTable.seasonOrder.strengths,
                              g.session.lastTeamIndex - g.career.league.clubRow, "fuerzas de la temporada");
    g.career.nextMatch.ownStrength = StrengthOf(offer.ownStrength);
    g.career.week.matchday = 0;
    g.career.cups.nextEuropeanMatchday = 0;
    g.career.runs.championsPoints = 0;
    offer.hasOffer = false;
    offer.offerClub.clear();
    offer.offerStrength.clear();
    breakScreen.ShowTransferOffer();
    breakScreen.we[0].setCaption("");
    if (g.career.titles.careerEnded) {
        // After a career end only the restart link leads on.
        for (int k = 0; k <= 9; ++k) g.careerScoreScreen->screenFrame().Image2000[k].setEnabled(false);
    }
    auto& runs = g.career.runs;
    for (int k = 0; k <= 6; ++k) runs.europeanRivals[static_cast<std::size_t>(k)] = words::kNoValue;
    for (int k = 0; k <= 5; ++k) runs.cupRivals[static_cast<std::size_t>(k)] = words::kNoValue;
}

void FinishSeasonStart(Game& g)
{
    auto& titles = g.career.titles;
    g.career.seasonBreak.newClub.clear();
    titles.careerEnded = false;
    titles.championsLeague.clear();
    titles.uefaCup.clear();
}

void TitleScreen::Command1_Click()
{
    Game& g = g_;
    // One season start per season end: the next season end enables it.
    auto& titles = g.career.titles;
    titles.startOpen = false;
    const bool careerEnded = titles.careerEnded;
    ApplySeasonCompetition(g);
    ResetSeasonStart(g);
    titles.tournamentShown = false;
    CountSeasonTitles(g);
    TurnOverOtherLeagues(g);
    ApplyAcceptedMove(g);
    ShowPlayerLeagueOutcome(g);
    SettlePendingMove(g);
    FinishSeasonStart(g);
    ShowSeasonAwards(g, careerEnded);
    ShowTitles();
}

}  // namespace quindaro
