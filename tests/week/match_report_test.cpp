// The newspaper's report of the week's match: the headline by the score,
// the player's line by his line-up status, his goals line by goals and
// chances, in the league's wording and in the national paper's.

#include <gtest/gtest.h>

#include "career/career_record.h"
#include "chance/chance_screen.h"
#include "life/private_life_screen.h"
#include "top/main_window.h"
#include "week/match_sentences.h"
#include "week/news_page.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"

using week_testing::Career;

namespace {

struct Match {
    const char* own;
    const char* other;
    const char* status = "alineado";
    int goals = 0;
    int chances = 0;
    const char* weeks = "3";
};

// The match screen and the career as the week's match left them; the news
// page's lead lines emptied as the week's evaluation leaves them.
void SetMatch(Career& t, const Match& m)
{
    auto& g = t.g;
    auto& match = t.match();
    match.Label2[2].setCaption("Rojos");
    match.Label2[3].setCaption("Azules");
    match.tb.setCaption(m.own);
    match.ta.setCaption(m.other);
    match.aufg.setCaption(m.status);
    match.chance = static_cast<std::int16_t>(m.chances);
    g.action->ntort = static_cast<std::int16_t>(m.goals);
    g.Form10->Label41.setCaption("Nico");
    g.Form5->verletzt[1].setCaption(m.weeks);
    auto& scorers = g.Form4->List1[1];
    while (scorers.listCount() < 13) scorers.addItem("");
    scorers.setList(12, "7");
    g.erg->spa.setCaption("");
    g.erg->spaz.setCaption("");
    g.erg->ueber.setCaption("old");
}

TEST(MatchReports, LeagueHeadlineByScore)
{
    struct Case {
        const char* own;
        const char* other;
        const char* headline;
    } cases[] = {
        {"4", "1", "Gran victoria de Rojos contra Azules por 4 : 1"},
        {"3", "0", "Gran victoria de Rojos contra Azules por 3 : 0"},
        {"2", "0", "Clara victoria de Rojos contra Azules por 2 : 0"},
        {"10", "9", "Victoria reñida de Rojos contra Azules por 10 : 9"},
        {"0", "0", "Rojos y Azules empatan 0 : 0."},
        {"1", "4", "Rojos es humillado por Azules por 1 : 4. "},
        {"2", "4", "Rojos pierde contra Azules por 2 : 4"},
        {"0", "1", "Rojos pierde contra Azules por 0 : 1"},
    };
    Career t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other});
        quindaro::ReportLeagueMatch(t.g);
        EXPECT_EQ(t.g.erg->Label2[0].caption(), "Gol - Revista Deportiva");
        EXPECT_EQ(t.g.erg->ueber.caption(), c.headline) << c.own << " : " << c.other;
    }
}

TEST(MatchReports, NationalHeadlineByScore)
{
    struct Case {
        const char* own;
        const char* other;
        const char* headline;
    } cases[] = {
        {"3", "0", "Gran partido. Gran victoria de Rojos contra Azules por 3 : 0"},
        {"4", "2", "Clara victoria de Rojos contra Azules por 4 : 2"},
        {"2", "1", "Rojos vence a Azules por 2 : 1"},
        {"10", "9", "Rojos vence a Azules por 10 : 9"},
        {"1", "1", "Rojos y Azules empatan 1 : 1"},
        {"0", "2", "Rojos no tuvo suerte. Derrota ajustada ante Azules por 0 : 2"},
        {"0", "3",
         "Rojos hace el ridículo en un partido internacional. Clara derrota ante Azules por 0 : 3"},
    };
    Career t(6, 2);
    for (const Case& c : cases) {
        SetMatch(t, {c.own, c.other});
        quindaro::ReportNationalMatch(t.g);
        EXPECT_EQ(t.g.erg->Label2[0].caption(), "Fútbol Mundial");
        EXPECT_EQ(t.g.erg->ueber.caption(), c.headline) << c.own << " : " << c.other;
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
        {{"1", "0", "alineado", 0, 0}, "Nico tuvo pocas oportunidades y no anotó. ",
         "En la lista de goleadores, su cuenta sigue en 7.", "Nico tuvo pocas oportunidades y no anotó.", ""},
        {{"1", "0", "alineado", 0, 1}, "Nico tuvo pocas oportunidades y no anotó. ",
         "En la lista de goleadores, su cuenta sigue en 7.", "Nico tuvo pocas oportunidades y no anotó.", ""},
        {{"1", "0", "alineado", 0, 2}, "Nico tuvo algunas oportunidades y no anotó. ",
         "En la lista de goleadores, su cuenta sigue en 7.", "Nico tuvo algunas oportunidades y no anotó.",
         ""},
        {{"1", "0", "alineado", 1, 1}, "Nico anotó. ", "En la lista de goleadores, su cuenta sube a 7.",
         "Nico anotó.", ""},
        {{"1", "0", "sustituido", 2, 3}, "Nico tuvo un gran desempeño y marcó dos goles. ",
         "Nico fue reemplazado. Con eso suma 7 goles en la lista de goleadores.",
         "Nico tuvo un gran desempeño y marcó dos goles.", "Nico fue sustituido."},
        {{"5", "0", "alineado", 5, 6}, "Nico mostró un desempeño espectacular. ",
         "En la lucha por ser el máximo goleador, ahora suma 7 goles.",
         "Nico mostró un desempeño espectacular.", ""},
        {{"1", "0", "recién lesionado", 0, 0, "3"}, "Nico tuvo pocas oportunidades y no anotó. ",
         "Nico está lesionado. Se recuperará aproximadamente en 3 semanas. "
         "En la lista de goleadores, su cuenta sigue en 7.",
         "Nico tuvo pocas oportunidades y no anotó.",
         "Nico está lesionado. Se recuperará aproximadamente en 3 semanas."},
        {{"1", "0", "recién sancionado", 1, 1, "2"}, "Nico anotó. ",
         "Nico vio la tarjeta roja. Ha sido suspendido por 2 semanas. "
         "En la lista de goleadores, su cuenta sube a 7.",
         "Nico anotó.", "Nico vio la tarjeta roja. Ha sido suspendido por 2 semanas."},
        // No part in the match: no goals line, whatever the goals say.
        {{"1", "0", "en el banquillo", 2, 2}, "", "Nico se quedó en el banquillo sin jugar.", "", "Nico no tuvo la oportunidad de jugar."},
        {{"1", "0", "en la tribuna", 1, 1}, "", "Nico no fue convocado para el equipo. ", "",
         "Nico no fue convocado para el equipo."},
        {{"1", "0", "lesionado", 0, 0}, "", "Nico desafortunadamente sigue lesionado. ", "",
         "Nico desafortunadamente sigue lesionado."},
        {{"1", "0", "sancionado", 0, 0, "4"}, "", "Nico seguirá suspendido durante las próximas 4 semanas. ", "",
         "Nico seguirá suspendido durante las próximas 4 semanas."},
        // The weeks agree with their number; none left is told as such.
        {{"1", "0", "recién lesionado", 0, 0, "1"}, "Nico tuvo pocas oportunidades y no anotó. ",
         "Nico está lesionado. Se recuperará aproximadamente en 1 semana. "
         "En la lista de goleadores, su cuenta sigue en 7.",
         "Nico tuvo pocas oportunidades y no anotó.",
         "Nico está lesionado. Se recuperará aproximadamente en 1 semana."},
        {{"1", "0", "recién sancionado", 0, 0, "1"}, "Nico tuvo pocas oportunidades y no anotó. ",
         "Nico vio la tarjeta roja. Ha sido suspendido por 1 semana. "
         "En la lista de goleadores, su cuenta sigue en 7.",
         "Nico tuvo pocas oportunidades y no anotó.", "Nico vio la tarjeta roja. Ha sido suspendido por 1 semana."},
        {{"1", "0", "recién sancionado", 0, 0, "0"}, "Nico tuvo pocas oportunidades y no anotó. ",
         "Nico vio la tarjeta roja. En la lista de goleadores, su cuenta sigue en 7.",
         "Nico tuvo pocas oportunidades y no anotó.", "Nico vio la tarjeta roja."},
        {{"1", "0", "sancionado", 0, 0, "2"}, "", "Nico seguirá suspendido durante las próximas 2 semanas. ", "",
         "Nico seguirá suspendido durante las próximas 2 semanas."},
        {{"1", "0", "sancionado", 0, 0, "1"}, "", "Nico seguirá suspendido durante la próxima semana. ", "",
         "Nico seguirá suspendido durante la próxima semana."},
        {{"1", "0", "sancionado", 0, 0, "0"}, "", "Nico cumplió su suspensión. ", "", "Nico cumplió su suspensión."},
        // Letter case counts: no status sentence, the goals line follows.
        {{"1", "0", "En la banca", 1, 1}, "Nico anotó. ", "En la lista de goleadores, su cuenta sube a 7.",
         "Nico anotó.", ""},
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        SetMatch(t, c.m);
        quindaro::ReportLeagueMatch(t.g);
        EXPECT_EQ(t.g.erg->spa.caption(), c.leagueSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.erg->spaz.caption(), c.leagueSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.match().chance, 0) << "the league report reads the chances once";

        SetMatch(t, c.m);
        t.g.erg->spa.setCaption("stale");  // the national paper empties it without a goals line
        quindaro::ReportNationalMatch(t.g);
        EXPECT_EQ(t.g.erg->spa.caption(), c.nationalSpa) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.g.erg->spaz.caption(), c.nationalSpaz) << c.m.status << " " << c.m.goals << "/" << c.m.chances;
        EXPECT_EQ(t.match().chance, c.m.chances) << "the national report leaves the chances";
    }
}

// The second week of a career, its league match on the match screen.
void PlaySecondLeagueWeek(Career& t)
{
    t.playWeek();
    t.finishWeek();
    t.playWeek();
    ASSERT_EQ(t.match().Spielart, 0);
    ASSERT_GT(t.match().Spieltag, 0);
}

// A league red card's suspension as the news page tells it, week by week:
// the week of the card, then the week the player sits out.
TEST(MatchReports, ARedCardsWeekTold)
{
    Career t(6, 2);
    auto& g = t.g;
    auto& m = t.match();
    PlaySecondLeagueWeek(t);
    // As the second yellow card of the match leaves the player.
    m.aufg.setCaption("recién sancionado");
    g.Form5->verletzt[0].setCaption("sancionado");
    g.Form5->verletzt[1].setCaption("1");
    m.ausf = 1;
    t.finishWeek(1, 0);
    const std::string& name = g.Form10->Label41.caption();
    EXPECT_EQ(g.erg->spaz.caption().rfind(name + " vio la tarjeta roja. Ha sido suspendido por 1 semana. ", 0), 0u)
        << g.erg->spaz.caption();

    t.playWeek();
    EXPECT_EQ(m.aufg.caption(), "sancionado");
    EXPECT_EQ(g.Form5->verletzt[0].caption(), "sano");
    t.finishWeek(0, 0);
    EXPECT_EQ(g.erg->spaz.caption(), name + " cumplió su suspensión. ");
    EXPECT_EQ(g.erg->spa.caption(), "");
}

// A played league week: the news page reports the match against the
// opponent that the match screen showed.
TEST(MatchReports, LeagueWeekReportsOnTheNewsPage)
{
    Career t(6, 2);
    auto& g = t.g;
    auto& m = t.match();
    PlaySecondLeagueWeek(t);
    const std::string own = m.Label2[2].caption();
    const std::string other = m.Label2[3].caption();
    m.aufg.setCaption("en el banquillo");
    t.finishWeek(3, 0);
    EXPECT_EQ(g.erg->Label2[0].caption(), "Gol - Revista Deportiva");
    EXPECT_EQ(g.erg->ueber.caption(), "Gran victoria de " + own + " contra " + other + " por 3 : 0");
    EXPECT_EQ(g.erg->spaz.caption(), g.Form10->Label41.caption() + " se quedó en el banquillo sin jugar.");
    EXPECT_EQ(g.erg->spa.caption(), "");
}

}  // namespace
