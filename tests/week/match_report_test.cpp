// The newspaper's report of the week's match: the headline by the score,
// the player's line by his line-up status, his goals line by goals and
// chances, in the league's wording and in the national paper's.

#include <gtest/gtest.h>

#include "life/news.h"
#include "platform/text.h"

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
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using quindaro::Health;

using week_testing::RuleCareer;

namespace {

using Match = testing_support::WeekMatch;

void SetMatch(RuleCareer& t, const Match& m, const char* ownSide = "Rojos", const char* otherSide = "Azules")
{
    testing_support::SetWeekMatch(t.rig.career, m, ownSide, otherSide);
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
    RuleCareer t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other}, c.ownSide, c.otherSide);
        testing_support::SetVenue(t.rig.career, c.venue);
        quindaro::ReportLeagueMatch(t.rig.career);
        EXPECT_EQ(t.rig.career.news->paper, "Diario Gol");
        EXPECT_EQ(t.rig.career.news->headline, c.headline) << c.own << " : " << c.other << ", " << c.venue;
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
    RuleCareer t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other}, "España", c.otherSide);
        quindaro::ReportNationalMatch(t.rig.career);
        EXPECT_EQ(t.rig.career.news->paper, "Diario Gol — Selección");
        EXPECT_EQ(t.rig.career.news->headline, c.headline) << c.own << " : " << c.other;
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
        RuleCareer t(6, 2);
        SetMatch(t, c.m);
        quindaro::ReportLeagueMatch(t.rig.career);
        EXPECT_EQ(t.rig.career.news->lead, c.leagueSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.rig.career.news->lead2, c.leagueSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.rig.career.match->chances, 0) << "the league report reads the chances once";

        SetMatch(t, c.m);
        quindaro::News(t.rig.career).lead = "stale";  // the national paper empties it without a goals line
        quindaro::ReportNationalMatch(t.rig.career);
        EXPECT_EQ(t.rig.career.news->lead, c.nationalSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.rig.career.news->lead2, c.nationalSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.rig.career.match->chances, c.m.chances) << "the national report leaves the chances";
    }
}

// The page tells more of the goals line than saved games keep: a match
// without a single chance is none, not a few, and a player who came on from
// the bench is told so before what he did in the time he played. The saved
// line stays as it was written.
// What the page tells beside the goals line stands only while that line is
// the week's: the next report, though its saved line reads the same, and
// any other line written over it show as they stand.
TEST(MatchReports, ASubstituteIsToldOnlyBesideItsLine)
{
    RuleCareer t(6, 2);
    auto& news = *t.rig.career.news;
    SetMatch(t, {"1", "0", "titular", 0, 0, "3", 45});
    quindaro::ReportLeagueMatch(t.rig.career);
    const std::string saved = news.lead;
    ASSERT_EQ(quindaro::ShownLine(news.lead, news.toldLead), "Nico entró en la segunda parte y no dispuso de ninguna ocasión. ");

    // a starter's few chances the next week: the same saved line, told as it stands
    SetMatch(t, {"1", "0", "titular", 0, 1});
    quindaro::ReportLeagueMatch(t.rig.career);
    ASSERT_EQ(news.lead, saved);
    EXPECT_EQ(quindaro::ShownLine(news.lead, news.toldLead), saved);

    // the national paper's, then a season's start written over it
    SetMatch(t, {"1", "0", "titular", 0, 0, "3", 70});
    quindaro::ReportNationalMatch(t.rig.career);
    ASSERT_EQ(quindaro::ShownLine(news.lead, news.toldLead), "Nico entró en el minuto 70 y no dispuso de ninguna ocasión.");
    quindaro::WriteSeasonStartNews(t.rig.career);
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
        RuleCareer t(6, 2);
        SetMatch(t, {"1", "0", "titular", c.weekGoals, 2});
        t.rig.career.record->scorerGoals.at(12) = c.seasonGoals;
        quindaro::ReportLeagueMatch(t.rig.career);
        EXPECT_EQ(t.rig.career.news->lead2, c.said);
    }
}

}  // namespace
