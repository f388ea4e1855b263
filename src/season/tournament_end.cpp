// "Continuar": the national tournament is over. The title for the player when his
// nation won with him in the squad, the winner onto the title screen, the
// new season's news, the club back in the next match, the screen ready for
// the next tournament, and the title screen in front.

#include "career/season_words.h"
#include "game/game.h"
#include "game/national_words.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/news_page.h"
#include "match/match_screen.h"
#include "season/national_tournament_screen.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "season/title_screen.h"
#include "training/career_score_screen.h"

namespace quindaro {

void NationalTournamentScreen::CloseNationalTournament()
{
    Game& g = g_;
    auto& match = *g.Form2;
    for (int r = 0; r <= finalRow(); ++r) {
        tb[r].setCaption("");
        ta[r].setCaption("");
    }
    g.career.record.goals[kNationalColumn] = 0;
    g.career.record.games[kNationalColumn] = 0;
    Command1.setCaption("Siguiente partido");

    auto& title = *g.titel;
    TournamentState& tournament = kept();
    title.welt.setCaption(tournament.winner);
    title.weltu.setCaption(tournament.name);
    title.welt.show();
    title.weltu.show();

    auto& news = *g.erg;
    news.ueber.setCaption(kSeasonStartHeadline);
    news.Label2[0].setCaption("Gol - Revista Deportiva");
    news.spa.setCaption(g.career.profile.name + kAwaitsTheSeason);
    news.spaz.setCaption("");

    ForgetNationalOpponent(g.career.nationalTeam);
    g.career.nextMatch.ownStrength = StrengthOf(g.saison->starke);
    g.career.nextMatch.ownSide = g.career.profile.club;

    if (g.career.nationalTeam.squadLevel >= 2 && tournament.winner == tournament.side) {
        auto& score = *g.Form6;
        if (tournament.name == words::kEuroCup) {
            BookTrophy(score.euro, 40);
        } else {
            BookTrophy(score.wm, 60);
        }
    }

    match.Command1.show();
    g.career.nationalTeam.goesOn = 1;

    we[7].hide();
    welt.hide();
    for (int r = kFirstKnockOutRow; r <= finalRow(); ++r) {
        ru[r].hide();
        bo[r].hide();
        st[r].hide();
        geg[r].hide();
        tb[r].hide();
        ta[r].hide();
        put[r].hide();
    }

    match.Label2[0].setCaption(words::kLeagueMatch);
    g.career.nationalTeam.qualification = Qualification::Pending;
    match.Label2[1].setCaption("0");
    g.career.sheet.venue = SheetVenue::NotYet;
    match.ShowSheet();
    CloseStanding();
    title.show();
}

}  // namespace quindaro
