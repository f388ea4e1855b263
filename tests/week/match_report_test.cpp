// The newspaper's report of the week's match: the headline by the score,
// the player's line by his line-up status, his goals line by goals and
// chances, in the league's wording and in the national paper's.

#include <gtest/gtest.h>

#include "life/news.h"
#include "support/match_parts.h"
#include "platform/text.h"

#include "life/news_page_screen.h"
#include "platform/names.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "week/match_sentences.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"
#include "support/match_sheet.h"

using quindaro::Health;

using week_testing::Career;

namespace {

struct Match {
    const char* own;
    const char* other;
    const char* status = "titular";
    int goals = 0;
    int chances = 0;
    const char* weeks = "3";
    int cameOnAt = 0;  // the minute he came on from the bench, 0 for none
};

// The match screen and the career as the week's match left them; the news
// page's lead lines emptied as the week's evaluation leaves them.
void SetMatch(Career& t, const Match& m, const char* ownSide = "Rojos", const char* otherSide = "Azules")
{
    auto& g = t.g;
    testing_support::SetOwnSide(t.g, ownSide);
    testing_support::SetOpponent(t.g, otherSide);
    testing_support::SetScore(g, std::stoi(m.own), std::stoi(m.other));
    testing_support::SetLineUp(g, m.status);
    g.career.sheet->cameOnAt = m.cameOnAt;
    g.career.match->chances = static_cast<std::int16_t>(m.chances);
    g.career.week->playerGoals = static_cast<std::int16_t>(m.goals);
    g.career.profile->name = "Nico";
    g.career.life->weeksOut = static_cast<std::int16_t>(std::stoi(m.weeks));
    g.career.record->scorerGoals.at(12) = 7;
    quindaro::News(g.career).lead = "";
    quindaro::News(g.career).lead2 = "";
    quindaro::News(g.career).headline = "old";
}

// The clubs with their article, masculine and feminine, the score with its
// dash, the home side's goals first, no stop at the end; a draw names the
// home side first.
TEST(MatchReports, LeagueHeadlineByScore)
{
    struct Case {
        const char* own;
        const char* other;
        const char* ownSide;
        const char* otherSide;
        const char* headline;
        const char* venue = "Partido en casa";
    } cases[] = {
        {"4", "1", "Real Almadrén", "UD Marisal", "Gran victoria del Real Almadrén ante la UD Marisal por 1-4",
         "Partido fuera de casa"},
        {"0", "0", "Real Almadrén", "UD Marisal", "La UD Marisal y el Real Almadrén empatan 0-0", "Partido fuera de casa"},
        {"2", "4", "Real Almadrén", "UD Marisal", "El Real Almadrén pierde ante la UD Marisal por 4-2",
         "Partido fuera de casa"},
        {"4", "1", "Real Almadrén", "UD Marisal", "Gran victoria del Real Almadrén ante la UD Marisal por 4-1"},
        {"3", "0", "UD Marisal", "Real Almadrén", "Gran victoria de la UD Marisal ante el Real Almadrén por 3-0"},
        {"2", "0", "Real Almadrén", "UD Marisal", "Clara victoria del Real Almadrén ante la UD Marisal por 2-0"},
        {"10", "9", "UD Marisal", "Kingsmoor City",
         "Victoria ajustada de la UD Marisal ante el Kingsmoor City por 10-9"},
        {"0", "0", "Real Almadrén", "UD Marisal", "El Real Almadrén y la UD Marisal empatan 0-0"},
        {"0", "0", "UD Marisal", "Inter Ilerda", "La UD Marisal y el Inter Ilerda empatan 0-0"},
        {"1", "4", "UD Marisal", "Real Almadrén", "Derrota humillante de la UD Marisal ante el Real Almadrén por 1-4"},
        {"2", "4", "Real Almadrén", "UD Marisal", "El Real Almadrén pierde ante la UD Marisal por 2-4"},
        {"0", "1", "UD Marisal", "Real Almadrén", "La UD Marisal pierde ante el Real Almadrén por 0-1"},
    };
    Career t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other}, c.ownSide, c.otherSide);
        testing_support::SetVenue(t.g, c.venue);
        quindaro::ReportLeagueMatch(t.g.career);
        EXPECT_EQ(t.g.career.news->paper, "Diario Gol");
        EXPECT_EQ(t.g.career.news->headline, c.headline) << c.own << " : " << c.other << ", " << c.venue;
    }
}

// Countries take no article; «y» turns «e» before «Italia».
TEST(MatchReports, NationalHeadlineByScore)
{
    struct Case {
        const char* own;
        const char* other;
        const char* otherSide;
        const char* headline;
    } cases[] = {
        {"3", "0", "Italia", "Gran victoria de España ante Italia por 3-0"},
        {"4", "2", "Italia", "Clara victoria de España ante Italia por 4-2"},
        {"2", "1", "Italia", "España vence a Italia por 2-1"},
        {"10", "9", "Holanda", "España vence a Holanda por 10-9"},
        {"1", "1", "Italia", "España e Italia empatan 1-1"},
        {"1", "1", "Holanda", "España y Holanda empatan 1-1"},
        {"0", "2", "Italia", "España no tiene suerte y cae ante Italia por 0-2"},
        {"0", "3", "Italia", "España hace el ridículo y cae ante Italia por 0-3"},
        // a country named by a common noun, with its article
        {"3", "0", "República Dominicana", "Gran victoria de España ante la República Dominicana por 3-0"},
        {"2", "1", "Bermudas", "España vence a las Bermudas por 2-1"},
        {"1", "1", "Bermudas", "España y las Bermudas empatan 1-1"},
    };
    Career t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other}, "España", c.otherSide);
        quindaro::ReportNationalMatch(t.g.career);
        EXPECT_EQ(t.g.career.news->paper, "Diario Gol — Selección");
        EXPECT_EQ(t.g.career.news->headline, c.headline) << c.own << " : " << c.other;
    }
}

// The player's two lines by status, goals and chances: the league's spa and
// spaz, then the national paper's.
TEST(MatchReports, PlayerLinesByStatusGoalsAndChances)
{
    struct Case {
        Match m;
        const char* leagueSpa;
        const char* leagueSpaz;
        const char* nationalSpa;
        const char* nationalSpaz;
    } cases[] = {
        {{"1", "0", "titular", 0, 0}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles.", "Nico tuvo pocas ocasiones y no marcó.", ""},
        {{"1", "0", "titular", 0, 1}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles.", "Nico tuvo pocas ocasiones y no marcó.", ""},
        {{"1", "0", "titular", 0, 2}, "Nico tuvo algunas ocasiones, pero no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles.", "Nico tuvo algunas ocasiones, pero no marcó.",
         ""},
        {{"1", "0", "titular", 1, 1}, "Nico marcó un gol. ", "En la clasificación de goleadores, su cuenta llega a siete goles.",
         "Nico marcó un gol.", ""},
        {{"1", "0", "sustituido", 2, 3}, "Nico hizo un gran partido y marcó dos goles. ",
         "Con ellos ya suma siete goles en la clasificación de goleadores. Nico fue sustituido. ",
         "Nico hizo un gran partido y marcó dos goles.", "Nico fue sustituido."},
        {{"5", "0", "titular", 5, 6}, "Nico firmó un partido espectacular y marcó cinco goles. ",
         "En la lucha por ser el máximo goleador, ahora suma siete goles.",
         "Nico firmó un partido espectacular y marcó cinco goles.", ""},
        {{"1", "0", "recién lesionado", 0, 0, "3"}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles. "
         "Nico se lesionó y estará de baja unas tres semanas. ",
         "Nico tuvo pocas ocasiones y no marcó.",
         "Nico se lesionó y estará de baja unas tres semanas."},
        {{"1", "0", "recién sancionado", 1, 1, "2"}, "Nico marcó un gol. ",
         "En la clasificación de goleadores, su cuenta llega a siete goles. "
         "Nico vio la tarjeta roja y se perderá los próximos dos partidos por sanción. ",
         "Nico marcó un gol.", "Nico vio la tarjeta roja y se perderá los próximos dos partidos por sanción."},
        // No part in the match: no goals line, whatever the goals say.
        {{"1", "0", "en el banquillo", 2, 2}, "", "Nico se quedó en el banquillo sin jugar.", "", "Nico no llegó a saltar al campo."},
        {{"1", "0", "en la tribuna", 1, 1}, "", "Nico no entró en la convocatoria. ", "",
         "Nico no entró en la convocatoria."},
        {{"1", "0", "lesionado", 0, 0}, "", "Nico sigue de baja por lesión. ", "",
         "Nico sigue de baja por lesión."},
        {{"1", "0", "sancionado", 0, 0, "4"}, "", "Nico sigue sancionado y se perderá también los próximos cuatro partidos. ", "",
         "Nico sigue sancionado y se perderá también los próximos cuatro partidos."},
        // The weeks agree with their number; none left is told as such.
        {{"1", "0", "recién lesionado", 0, 0, "1"}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles. "
         "Nico se lesionó y estará una semana de baja. ",
         "Nico tuvo pocas ocasiones y no marcó.",
         "Nico se lesionó y estará una semana de baja."},
        {{"1", "0", "recién sancionado", 0, 0, "1"}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles. "
         "Nico vio la tarjeta roja y se perderá el próximo partido por sanción. ",
         "Nico tuvo pocas ocasiones y no marcó.", "Nico vio la tarjeta roja y se perderá el próximo partido por sanción."},
        {{"1", "0", "recién sancionado", 0, 0, "0"}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles. Nico vio la tarjeta roja. ",
         "Nico tuvo pocas ocasiones y no marcó.", "Nico vio la tarjeta roja."},
        {{"1", "0", "sancionado", 0, 0, "2"}, "", "Nico sigue sancionado y se perderá también los próximos dos partidos. ", "",
         "Nico sigue sancionado y se perderá también los próximos dos partidos."},
        // in words up to ten, in figures past it
        {{"1", "0", "recién lesionado", 0, 0, "10"}, "Nico tuvo pocas ocasiones y no marcó. ",
         "En la clasificación de goleadores, su cuenta se queda en siete goles. "
         "Nico se lesionó y estará de baja unas diez semanas. ",
         "Nico tuvo pocas ocasiones y no marcó.", "Nico se lesionó y estará de baja unas diez semanas."},
        {{"1", "0", "sancionado", 0, 0, "11"}, "", "Nico sigue sancionado y se perderá también los próximos 11 partidos. ", "",
         "Nico sigue sancionado y se perderá también los próximos 11 partidos."},
        {{"1", "0", "sancionado", 0, 0, "1"}, "", "Nico sigue sancionado y se perderá también el próximo partido. ", "",
         "Nico sigue sancionado y se perderá también el próximo partido."},
        {{"1", "0", "sancionado", 0, 0, "0"}, "", "Nico cumplió su sanción. ", "", "Nico cumplió su sanción."},
        // A status without a sentence of its own: the goals line follows.
        {{"1", "0", "Espectadores", 1, 1}, "Nico marcó un gol. ", "En la clasificación de goleadores, su cuenta llega a siete goles.",
         "Nico marcó un gol.", ""},
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        SetMatch(t, c.m);
        quindaro::ReportLeagueMatch(t.g.career);
        EXPECT_EQ(t.g.career.news->lead, c.leagueSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.career.news->lead2, c.leagueSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.career.match->chances, 0) << "the league report reads the chances once";

        SetMatch(t, c.m);
        quindaro::News(t.g.career).lead = "stale";  // the national paper empties it without a goals line
        quindaro::ReportNationalMatch(t.g.career);
        EXPECT_EQ(t.g.career.news->lead, c.nationalSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.career.news->lead2, c.nationalSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.career.match->chances, c.m.chances) << "the national report leaves the chances";
    }
}

// The page tells more of the goals line than saved games keep: a match
// without a single chance is none, not a few, and a player who came on from
// the bench is told so before what he did in the time he played. The saved
// line stays as it was written.
TEST(MatchReports, ThePageTellsASubstituteAndAMatchWithoutAChance)
{
    struct Case {
        Match m;
        const char* saved;  // the league's lead as saved; the national one without its last space
        const char* shown;
    } cases[] = {
        {{"1", "0", "titular", 0, 0}, "Nico tuvo pocas ocasiones y no marcó. ", "Nico no dispuso de ninguna ocasión. "},
        {{"1", "0", "titular", 0, 1}, "Nico tuvo pocas ocasiones y no marcó. ", "Nico tuvo pocas ocasiones y no marcó. "},
        {{"1", "0", "titular", 0, 0, "3", 45}, "Nico tuvo pocas ocasiones y no marcó. ",
         "Nico entró en la segunda parte y no dispuso de ninguna ocasión. "},
        {{"1", "0", "titular", 0, 1, "3", 70}, "Nico tuvo pocas ocasiones y no marcó. ",
         "Nico entró en el minuto 70 y tuvo pocas ocasiones, pero no marcó. "},
        {{"1", "0", "titular", 0, 3, "3", 45}, "Nico tuvo algunas ocasiones, pero no marcó. ",
         "Nico entró en la segunda parte y tuvo algunas ocasiones, pero no marcó. "},
        {{"1", "0", "titular", 1, 1, "3", 70}, "Nico marcó un gol. ", "Nico entró en el minuto 70 y marcó un gol. "},
        {{"2", "0", "titular", 2, 2, "3", 45}, "Nico hizo un gran partido y marcó dos goles. ",
         "Nico entró en la segunda parte y marcó dos goles. "},
        {{"3", "0", "titular", 3, 4, "3", 45}, "Nico firmó un partido espectacular y marcó tres goles. ",
         "Nico entró en la segunda parte y marcó tres goles. "},
        // on and then off again, injured: the goals line as a substitute's
        {{"1", "0", "recién lesionado", 0, 0, "2", 70}, "Nico tuvo pocas ocasiones y no marcó. ",
         "Nico entró en el minuto 70 y no dispuso de ninguna ocasión. "},
        // no goals line at all
        {{"1", "0", "sancionado", 0, 0, "2"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Career t(6, 2);
        const auto& news = *t.g.career.news;
        SetMatch(t, c.m);
        const std::string lead2 = [&] {
            Career plain(6, 2);
            SetMatch(plain, {c.m.own, c.m.other, c.m.status, c.m.goals, c.m.chances, c.m.weeks});
            quindaro::ReportLeagueMatch(plain.g.career);
            return plain.g.career.news->lead2;
        }();
        quindaro::ReportLeagueMatch(t.g.career);
        EXPECT_EQ(news.lead, c.saved);
        EXPECT_EQ(news.lead2, lead2) << "the second line is the same for a substitute";
        t.g.newsPage->ShowNews();
        EXPECT_EQ(t.g.newsPage->lead.caption(), c.shown);

        // the national paper's, without the league's last space
        const auto trimmed = [](std::string line) {
            if (!line.empty()) line.pop_back();
            return line;
        };
        SetMatch(t, c.m);
        quindaro::ReportNationalMatch(t.g.career);
        EXPECT_EQ(news.lead, trimmed(c.saved));
        t.g.newsPage->ShowNews();
        EXPECT_EQ(t.g.newsPage->lead.caption(), trimmed(c.shown));
    }
}

// What the page tells beside the goals line stands only while that line is
// the week's: the next report, though its saved line reads the same, and
// any other line written over it show as they stand.
TEST(MatchReports, ASubstituteIsToldOnlyBesideItsLine)
{
    Career t(6, 2);
    auto& news = *t.g.career.news;
    SetMatch(t, {"1", "0", "titular", 0, 0, "3", 45});
    quindaro::ReportLeagueMatch(t.g.career);
    const std::string saved = news.lead;
    ASSERT_EQ(quindaro::ShownLine(news.lead, news.toldLead), "Nico entró en la segunda parte y no dispuso de ninguna ocasión. ");

    // a starter's few chances the next week: the same saved line, told as it stands
    SetMatch(t, {"1", "0", "titular", 0, 1});
    quindaro::ReportLeagueMatch(t.g.career);
    ASSERT_EQ(news.lead, saved);
    EXPECT_EQ(quindaro::ShownLine(news.lead, news.toldLead), saved);

    // the national paper's, then a season's start written over it
    SetMatch(t, {"1", "0", "titular", 0, 0, "3", 70});
    quindaro::ReportNationalMatch(t.g.career);
    ASSERT_EQ(quindaro::ShownLine(news.lead, news.toldLead), "Nico entró en el minuto 70 y no dispuso de ninguna ocasión.");
    quindaro::WriteSeasonStartNews(t.g.career);
    EXPECT_EQ(quindaro::ShownLine(news.lead, news.toldLead), "Nico afronta con ilusión el nuevo curso.");
}

// A season's count is said as a paper says it: «a cero», «un gol», in
// words up to ten, in figures past ten.
TEST(MatchReports, AScorersCountIsSaidInWordsUpToTen)
{
    const struct {
        int seasonGoals;
        int weekGoals;
        const char* said;
    } cases[] = {
        {0, 0, "En la clasificación de goleadores, su cuenta sigue a cero."},
        {1, 0, "En la clasificación de goleadores, su cuenta se queda en un gol."},
        {1, 1, "Con él estrena su cuenta en la clasificación de goleadores."},
        {2, 1, "En la clasificación de goleadores, su cuenta llega a dos goles."},
        {2, 2, "Con ellos estrena su cuenta en la clasificación de goleadores."},
        {3, 2, "Con ellos ya suma tres goles en la clasificación de goleadores."},
        {10, 2, "Con ellos ya suma diez goles en la clasificación de goleadores."},
        {11, 3, "En la lucha por ser el máximo goleador, ahora suma 11 goles."},
    };
    for (const auto& c : cases) {
        Career t(6, 2);
        SetMatch(t, {"1", "0", "titular", c.weekGoals, 2});
        t.g.career.record->scorerGoals.at(12) = c.seasonGoals;
        quindaro::ReportLeagueMatch(t.g.career);
        EXPECT_EQ(t.g.career.news->lead2, c.said);
    }
}

// The second week of a career, its league match on the match screen.
void PlaySecondLeagueWeek(Career& t)
{
    t.playWeek();
    t.finishWeek();
    t.playWeek();
    ASSERT_EQ(t.g.career.week->kind, quindaro::MatchKind::League);
    ASSERT_GT(t.g.career.week->matchday, 0);
}

// A league red card's suspension as the news page tells it, week by week:
// the week of the card, then the week the player sits out.
TEST(MatchReports, ARedCardsWeekTold)
{
    Career t(6, 2);
    auto& g = t.g;
    auto m = t.match();
    PlaySecondLeagueWeek(t);
    // As the second yellow card of the match leaves the player.
    testing_support::SetLineUp(g, "recién sancionado");
    g.career.life->health = Health::Suspended;
    g.career.life->weeksOut = 1;
    g.career.cycle->weeksOut = 1;
    t.finishWeek(1, 0);
    const std::string& name = g.career.profile->name;
    // the match's goals first, then the card
    EXPECT_TRUE(g.career.news->lead2.starts_with("En la clasificación de goleadores, su cuenta ")) << g.career.news->lead2;
    EXPECT_TRUE(g.career.news->lead2.ends_with(". " + name + " vio la tarjeta roja y se perderá el próximo partido por sanción. "))
        << g.career.news->lead2;

    t.playWeek();
    EXPECT_EQ(m.lineUpStatus.caption(), "sancionado");
    EXPECT_EQ(g.career.life->health, Health::Fit);
    t.finishWeek(0, 0);
    EXPECT_EQ(g.career.news->lead2, name + " cumplió su sanción. ");
    EXPECT_EQ(g.career.news->lead, "");
}

// A played league week: the news page reports the match against the
// opponent that the match screen showed.
TEST(MatchReports, LeagueWeekReportsOnTheNewsPage)
{
    Career t(6, 2);
    auto& g = t.g;
    auto m = t.match();
    PlaySecondLeagueWeek(t);
    const std::string own = m.Label2[2].caption();
    const std::string other = m.Label2[3].caption();
    testing_support::SetLineUp(g, "en el banquillo");
    t.finishWeek(3, 0);
    EXPECT_EQ(g.career.news->paper, "Diario Gol");
    // This week the own side plays away: the home side's goals come first.
    ASSERT_EQ(m.Label2[4].caption(), "Partido fuera de casa");
    EXPECT_EQ(g.career.news->headline, "Gran victoria " + platform::clubNamed(own, platform::ClubCase::Of) + " ante " +
                                          platform::clubNamed(other) + " por 0-3");
    EXPECT_EQ(g.career.news->lead2, g.career.profile->name + " se quedó en el banquillo sin jugar.");
    EXPECT_EQ(g.career.news->lead, "");
}

}  // namespace
