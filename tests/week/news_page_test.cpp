// The news page: the signing news of a new career, the next league match
// completed where the page comes up, the page after a week, the match
// reports as it tells them and after a save and a load, its marriage
// button, and the life events of a played week.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "career/fixture_list_screen.h"
#include "career/league_fixtures.h"
#include "career/season_words.h"
#include "frame/screen_frame.h"
#include "life/life_events_rig.h"
#include "life/news.h"
#include "life/news_page_screen.h"
#include "life/partner_candidates.h"
#include "match/match_end.h"
#include "life/private_life_screen.h"
#include "match/match_view.h"
#include "platform/names.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/shown_pages.h"
#include "state/cups.h"
#include "state/match_kind.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"

using week_testing::Career;

namespace {

TEST(NewsPage, NewCareerShowsTheSigning)
{
    Career t(0, 3);
    auto& g = t.g;
    const std::string club = g.career.profile->club;
    t.playWeek();  // the week start resets the private and news lines
    auto& news = *g.newsPage;
    EXPECT_EQ(news.Label2[0].caption(), "Diario Gol");
    EXPECT_EQ(news.headline.caption(), "Nuevo fichaje " + platform::clubNamed(club, platform::ClubCase::Of));
    EXPECT_EQ(news.lead.caption(), "Nico (19) firma su primer contrato profesional.");
    EXPECT_EQ(news.secondLead.caption(), "");
    EXPECT_EQ(news.privateOpening.caption(), "Semana tranquila en lo personal.");
    EXPECT_EQ(news.privateNews.caption(), "");
    EXPECT_EQ(news.financeNews.caption(), "No hay noticias");
    EXPECT_EQ(news.sportNews.caption(), "No hay noticias");
    EXPECT_FALSE(news.Command1.visible());
}

// A new career after another: the page, opened while no player is set up
// yet (as a save's reading of it does), still shows the new signing.
TEST(NewsPage, ASecondCareerShowsItsOwnSigning)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    rig.startCareer("Rubén");
    rig.answerNextWithEnd();              // «Empezar»
    g.mainWindow->newGameEntry.click();  // «Nueva partida»
    auto& news = g.newsPage.object();
    news.ensureLoaded();
    rig.startCareer("Nico");
    EXPECT_EQ(news.headline.caption(), "Nuevo fichaje " + platform::clubNamed(g.career.profile->club, platform::ClubCase::Of));
    EXPECT_EQ(news.lead.caption(), "Nico (19) firma su primer contrato profesional.");
}

// The record of the next match as CompleteLeagueMatchRecord leaves it, by
// the kind of match, the matchday and the counter; the page coming up
// afterwards shows it and writes nothing of the career.
TEST(NewsPage, TheNextLeagueMatchIsCompletedWhereThePageComesUp)
{
    struct Case {
        const char* name;
        int country, club;
        const char* kind;
        const char* matchday;
        int counter;
        const char* venue;  // nullptr: left as it was
        bool indexSet;      // Formstart.nr corrected from the season order
    } cases[] = {
        {"ten clubs, 5: away", 6, 2, "Jornada", "5", 5, "Partido fuera de casa", true},
        {"ten clubs, 6: home", 6, 2, "Jornada", "6", 6, "Partido en casa", true},
        {"ten clubs, 19: home", 6, 2, "Jornada", "19", 19, "Partido en casa", true},
        {"ten clubs, 20: away", 6, 2, "Jornada", "20", 20, "Partido fuera de casa", true},
        {"eighteen clubs, 18: home", 0, 14, "Jornada", "18", 18, "Partido en casa", true},
        {"twenty clubs, 21: away", 1, 7, "Jornada", "21", 21, "Partido fuera de casa", true},
        {"counter 0", 6, 2, "Jornada", "1", 0, nullptr, false},
        {"no slot carries it", 6, 2, "Jornada", "37", 37, nullptr, true},
        {"cup match", 6, 2, "Partido de copa", "5", 5, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Career t(c.country, c.club);
        auto& g = t.g;
        const int nr = g.career.league->clubRow;
        const std::string club = g.career.profile->club;
        g.career.nextMatch->kind = quindaro::NextMatchKindOf(c.kind);
        g.career.nextMatch->matchday = quindaro::MatchdayOf(c.matchday);
        g.career.nextMatch->venue = quindaro::Venue::WorldCupStadium;  // no fixture gives it
        g.career.nextMatch->ownSide = "otro";
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(1);
        g.career.league->clubRow = 0;
        g.career.week->matchday = static_cast<std::int16_t>(c.counter);
        g.career.profile->strength = 77;

        quindaro::CompleteLeagueMatchRecord(g.career);
        const quindaro::Career completed = g.career;
        g.newsPage->Form_Activate();
        EXPECT_TRUE(g.career == completed) << "the page's activation wrote into the career";

        EXPECT_EQ(std::string(quindaro::VenueWord(g.career.nextMatch->venue)), c.venue ? c.venue : "Estadio del Mundial");
        EXPECT_EQ(g.career.league->clubRow, c.indexSet ? nr : 0);
        const bool league = std::string(c.kind) == "Jornada";
        EXPECT_EQ(g.career.nextMatch->ownSide, league ? club : "otro");
        EXPECT_EQ(quindaro::StrengthText(g.career.nextMatch->ownStrength),
                  league ? platform::numText(g.career.leagueTable->seasonOrder.strengths.at(t.last() - g.career.league->clubRow)) : "1");
        EXPECT_EQ(g.newsPage->screenFrame().playerStrength.caption(), "77");
        EXPECT_EQ(g.newsPage->screenFrame().playerClub.caption(), club);
        EXPECT_FALSE(g.fixtureListScreen.object().isVisible());
    }
}

TEST(NewsPage, ClubIndexOutOfStepGivesNoStrength)
{
    Career t(6, 2);
    auto& g = t.g;
    g.career.nextMatch->kind = quindaro::NextMatchKind::League;
    g.career.league->clubRow = 12;  // past the league
    quindaro::CompleteLeagueMatchRecord(g.career);
    EXPECT_EQ(quindaro::StrengthText(g.career.nextMatch->ownStrength), "");
}

TEST(NewsPage, AfterAWeekTheNextMatchIsOnThePage)
{
    Career t(1, 3);
    auto& g = t.g;
    t.playWeek();
    t.finishWeek();
    auto& news = g.newsPage.object();
    ASSERT_TRUE(news.isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &news);
    EXPECT_TRUE(g.matchFormObject().isVisible());  // the page opens over the match screen
    EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::League);
    EXPECT_EQ(g.career.nextMatch->matchday, 1);
    EXPECT_EQ(g.career.nextMatch->venue, quindaro::Venue::Away);
    EXPECT_EQ(g.career.nextMatch->ownSide, g.career.profile->club);
    EXPECT_EQ(news.screenFrame().playerName.caption(), "Nico");
    EXPECT_EQ(news.headline.caption(), "Nuevo fichaje " + platform::clubNamed(g.career.profile->club, platform::ClubCase::Of));

    // From the second season on, the first press writes the new season's news.
    t.playWeek();
    t.finishWeek(3, 1);
    g.career.week->matchday = 0;
    g.career.record->season = 2;
    t.playWeek();
    t.finishWeek();
    EXPECT_EQ(news.Label2[0].caption(), "Diario Gol");
    EXPECT_EQ(news.headline.caption(), "¡Comienza la nueva temporada!");
    EXPECT_EQ(news.lead.caption(), "Nico afronta con ilusión el nuevo curso.");
    EXPECT_EQ(news.secondLead.caption(), "");
}

// The week's close completes the next league match's record before the
// page comes up: whatever stood in it, the club, its row found again in the
// season order, its strength and the venue of the fixture.
TEST(NewsPage, TheWeeksCloseCompletesTheNextLeagueMatch)
{
    Career t(1, 3);
    auto& g = t.g;
    t.playWeek();
    t.finishWeek();
    const int row = g.career.league->clubRow;
    ASSERT_NE(row, 0);
    auto& next = *g.career.nextMatch;
    t.playWeek();
    next.ownSide = "otro";
    next.ownStrength = quindaro::RecordStrength::Of(1);
    g.career.league->clubRow = 0;
    t.finishWeek(1, 0);

    ASSERT_EQ(next.kind, quindaro::NextMatchKind::League);
    ASSERT_TRUE(next.matchday.has_value());
    EXPECT_EQ(next.ownSide, g.career.profile->club);
    EXPECT_EQ(g.career.league->clubRow, row);
    EXPECT_EQ(next.ownStrength, quindaro::RecordStrength::Of(g.career.leagueTable->seasonOrder.strengths.at(t.last() - row)));
    EXPECT_EQ(next.venue, quindaro::FixtureVenue(g.career, *next.matchday));
}

// A private event the paper keeps in two lines is shown as the one sentence
// it is, over both lines' room; a proposal under the woman's name, a
// birth's two sentences and a quiet week stand as they are. Saved games
// keep the two lines.
TEST(NewsPage, APrivateEventReadsAsOneSentence)
{
    const struct {
        const char* opening;
        const char* rest;
        const char* shownOpening;
        const char* shownRest;
    } cases[] = {
        {"Te metes en una pelea ", "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente.",
         "Te metes en una pelea y, claro, ganas tú, pero sales magullado y tu estado físico se resiente.", ""},
        {"Haces muy feliz a tu esposa,", "¡pero tu estado físico se resiente!",
         "Haces muy feliz a tu esposa, ¡pero tu estado físico se resiente!", ""},
        {"Tu esposa cocina demasiado bien: ", "engordas y te vuelves lento.",
         "Tu esposa cocina demasiado bien: engordas y te vuelves lento.", ""},
        {"Lucía Herrera", "¡Quiere casarse contigo!", "Lucía Herrera", "¡Quiere casarse contigo!"},
        {"¡Has sido padre!", "Tu esposa está más contenta.", "¡Has sido padre!", "Tu esposa está más contenta."},
        {"Semana tranquila en lo personal.", "", "Semana tranquila en lo personal.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        Career t(0, 3);
        auto& g = t.g;
        auto& page = *g.newsPage;
        g.career.news->privateOpening = c.opening;
        g.career.news->privateNews = c.rest;
        page.ShowNews();
        EXPECT_EQ(page.privateOpening.shownText(), c.shownOpening);
        EXPECT_EQ(page.privateNews.shownText(), c.shownRest);
        // The paper keeps the news as it came; only the page joins it.
        EXPECT_EQ(g.career.news->privateOpening, c.opening);
        EXPECT_EQ(g.career.news->privateNews, c.rest);
        // One line's room for a line of its own, both lines' for a sentence.
        EXPECT_EQ(page.privateOpening.height() > page.privateNews.height(), std::string(c.shownRest).empty() && *c.rest != '\0');
    }
}

// The matches a suspension keeps the player out of, kept in saved games as
// «los próximos dos partidos», are shown with the count first, in the
// report's second line and in the sport news alike; nothing else moves and
// the saved lines stay as they came.
TEST(NewsPage, MatchesAheadAreCountedBeforeNext)
{
    const struct {
        const char* saved;
        const char* shown;
    } cases[] = {
        {"Nico vio la tarjeta roja y se perderá los próximos dos partidos por sanción. ",
         "Nico vio la tarjeta roja y se perderá los dos próximos partidos por sanción. "},
        {"Nico sigue sancionado y se perderá también los próximos diez partidos.",
         "Nico sigue sancionado y se perderá también los diez próximos partidos."},
        {"Nico sigue sancionado y se perderá también los próximos 11 partidos.",
         "Nico sigue sancionado y se perderá también los 11 próximos partidos."},
        // a scorers' sentence before the card, and the yellow cards' after the sport line's
        {"En la clasificación de goleadores, su cuenta sigue a cero. Nico vio la tarjeta roja y se perderá los "
         "próximos tres partidos por sanción. ",
         "En la clasificación de goleadores, su cuenta sigue a cero. Nico vio la tarjeta roja y se perderá los tres "
         "próximos partidos por sanción. "},
        {"Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos cuatro partidos. Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los cuatro próximos partidos. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        // one match, weeks, and words that are no count stand as they are
        {"Nico sigue sancionado y se perderá también el próximo partido.",
         "Nico sigue sancionado y se perderá también el próximo partido."},
        {"Nico estará de baja las próximas dos semanas.", "Nico estará de baja las próximas dos semanas."},
        {"Vuelven los próximos grandes partidos", "Vuelven los próximos grandes partidos"},
        {"los próximos dos", "los próximos dos"},
        {"Nico se quedó en el banquillo sin jugar.", "Nico se quedó en el banquillo sin jugar."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Career t(0, 3);
        auto& g = t.g;
        auto& page = *g.newsPage;
        g.career.news->lead2 = c.saved;
        g.career.news->sport = c.saved;
        const quindaro::NewsState saved = *g.career.news;
        page.ShowNews();
        EXPECT_EQ(page.secondLead.caption(), c.shown);
        EXPECT_EQ(page.sportNews.caption(), c.shown);
        EXPECT_TRUE(*g.career.news == saved) << "the page wrote into the saved lines";
        // shown twice, read the same
        EXPECT_EQ(quindaro::ShownWords(c.shown), c.shown);
    }
}

}  // namespace

// The match reports as the page tells them: a substitute, a match without a
// chance, a red card's weeks, a played league week.
namespace {

using quindaro::Health;

using Match = testing_support::WeekMatch;

// The match screen and the career as the week's match left them; the news
// page's lead lines emptied as the week's evaluation leaves them.
void SetMatch(Career& t, const Match& m, const char* ownSide = "Rojos", const char* otherSide = "Azules")
{
    auto& g = t.g;
    testing_support::SetOwnSide(t.g, ownSide);
    testing_support::SetOpponent(t.g, otherSide);
    testing_support::SetScore(g, std::stoi(m.own), std::stoi(m.other));
    testing_support::SetLineUp(g, m.status);
    testing_support::SetWeekMatchBesideTheSheet(g.career, m);
}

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
         "Nico entró en el minuto 70, tuvo pocas ocasiones y no marcó. "},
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

namespace {

using savegame_test::CareerRig;

// A cup tie won 2-1, the player lined up as `m` says, reported.
void ReportCupTie(quindaro::Career& c, quindaro::MatchEnd end, const testing_support::WeekMatch& m)
{
    testing_support::SetWeekMatch(c, m, "UD Marisal", "Real Almadrén");
    c.week->matchday = 6;
    c.week->kind = quindaro::MatchKind::Cup;
    c.cups->cupRound = 2;
    quindaro::ReportCupMatch(c, end);
}

// What the page shows of the week's match: the headline and the lead.
std::pair<std::string, std::string> PageLines(quindaro::Game& g)
{
    return {g.newsPage->headline.caption(), g.newsPage->lead.caption()};
}

// A game saved and loaded again shows the page as it stood, the tie's
// extra time and the substitute told; the same file loaded without the
// page file beside it, as an earlier version's save, shows its saved lines.
TEST(NewsPage, ALoadedGameShowsThePageAsItWasSaved)
{
    const struct {
        const char* name;
        std::function<void(quindaro::Career&)> report;
        std::pair<std::string, std::string> shown, saved;
    } cases[] = {
        {"a tie decided in extra time",
         [](quindaro::Career& c) { ReportCupTie(c, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 1, 3}); },
         {"La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén en la prórroga por 2-1", "Nico marcó un gol."},
         {"La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén por 2-1", "Nico marcó un gol."}},
        {"a substitute without a chance",
         [](quindaro::Career& c) {
             testing_support::SetWeekMatch(c, {"1", "0", "titular", 0, 0, "3", 45}, "UD Marisal", "Real Almadrén");
             quindaro::ReportLeagueMatch(c);
         },
         {"Victoria ajustada de la UD Marisal ante el Real Almadrén por 1-0",
          "Nico entró en la segunda parte y no dispuso de ninguna ocasión. "},
         {"Victoria ajustada de la UD Marisal ante el Real Almadrén por 1-0", "Nico tuvo pocas ocasiones y no marcó. "}},
        {"both in one tie",
         [](quindaro::Career& c) {
             ReportCupTie(c, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 0, 0, "3", 70});
         },
         {"La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén en la prórroga por 2-1",
          "Nico entró en el minuto 70 y no dispuso de ninguna ocasión."},
         {"La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén por 2-1",
          "Nico tuvo pocas ocasiones y no marcó."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CareerRig rig;
        rig.begin();
        auto& g = rig.g();
        c.report(g.career);
        g.newsPage->show();
        g.newsPage->ShowNews();
        ASSERT_EQ(PageLines(g), c.shown);
        // the main window's menu, uncovered
        g.newsPage->hide();
        const auto file = rig.dir() / "Nico.kvq";
        rig.save(file);
        quindaro::WriteSeasonStartNews(g.career);  // the running game moves on

        rig.load(file);
        ASSERT_EQ(rig.messages.back().text, "Partida cargada desde «" + file.string() + "».");
        EXPECT_EQ(PageLines(g), c.shown);

        std::filesystem::remove(quindaro::ShownPagesFile(file));
        rig.load(file);
        EXPECT_EQ(PageLines(g), c.saved);
    }
}

// A save an earlier version wrote loads into a game whose page tells more
// than its lines, and shows the file's own lines: nothing told stays.
TEST(NewsPage, AnEarlierVersionsSaveShowsItsSavedLines)
{
    CareerRig rig;
    rig.begin();
    auto& g = rig.g();
    ReportCupTie(g.career, quindaro::MatchEnd::ExtraTime, {"2", "1", "titular", 0, 0, "3", 45});
    g.newsPage->show();
    g.newsPage->ShowNews();
    g.newsPage->hide();
    const auto file = std::filesystem::path(testing_support::FixturesDir()) / "old-games" / "2026-12-16-810ff45-week13.kvq";
    rig.load(file);
    ASSERT_EQ(rig.messages.back().text, "Partida cargada desde «" + file.string() + "».");
    const quindaro::NewsState& news = *g.career.news;
    EXPECT_EQ(PageLines(g), std::make_pair(quindaro::ShownWords(news.headline), quindaro::ShownWords(news.lead)));
    EXPECT_EQ(news.toldHeadline, quindaro::NewsState::ToldLine{});
    EXPECT_EQ(news.toldLead, quindaro::NewsState::ToldLine{});
    // saved again: nothing more to keep, no page file
    const auto again = rig.dir() / "again.kvq";
    rig.save(again);
    EXPECT_FALSE(std::filesystem::exists(quindaro::ShownPagesFile(again)));
}

}  // namespace

// The news page's marriage button: each candidate's marriage, the sound,
// and a press without a proposal.
namespace {

void Propose(Career& t, const std::string& name)
{
    auto& news = quindaro::News(t.g.career);
    news.privateOpening = name;
    news.privateNews = "¡Quiere casarse contigo!";
    news.proposal = true;
    t.g.newsPage->show();
    quindaro::ShowNews(t.g);
}

TEST(Marriage, EachCandidateMarriesWithHerMoodPictureAndPoints)
{
    struct Case {
        int candidate;
        const char* mood;
        int satisfaction;
        const char* picture;
        int points;  // from 10
    } cases[] = {
        {0, "insatisfecha", 1, "form5_11.png", 60}, {1, "contenta", 3, "form5_12.png", 70},
        {2, "feliz", 5, "form5_14.png", 80},        {3, "normal", 2, "form5_11.png", 100},
        {4, "enfadada", 0, "form5_10.png", 110},
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& g = t.g;
        const std::string name(quindaro::PartnerCandidateTable[static_cast<std::size_t>(c.candidate)].name);
        g.career.score->wife = 10;
        Propose(t, name);
        t.rig.platform.sound.played.clear();
        g.newsPage->Command1.click();
        auto& life = *g.privateLifeScreen;
        life.show();
        EXPECT_EQ(life.Label1[16].caption(), "Esposa: " + name);
        EXPECT_EQ(life.Label1[11].caption(), "Casado");
        EXPECT_EQ(g.career.cycle->maritalStatus, "Casado con");
        EXPECT_EQ(g.career.life->partner, name);
        EXPECT_TRUE(g.career.life->married);
        EXPECT_EQ(g.career.cycle->maritalStatus, "Casado con");
        EXPECT_EQ(life.partnerMood.caption(), c.mood) << name;
        EXPECT_EQ(g.career.life->satisfaction, c.satisfaction) << name;
        EXPECT_EQ(life.Picture1[2].picture(), c.picture) << name;
        EXPECT_EQ(g.career.score->wife, c.points) << name;
        EXPECT_FALSE(g.career.news->proposal) << name;
        EXPECT_EQ(t.rig.platform.sound.played, std::vector<std::string>{"21.wav"}) << name;
    }
}

TEST(Marriage, PressWithoutAProposalOnlyPlaysTheSound)
{
    struct Case {
        const char* frau;
        int soundaus;
        std::vector<std::string> played;
    } cases[] = {
        {"Semana tranquila en lo personal.", 0, {"21.wav"}},
        {"Semana tranquila en lo personal.", 1, {}},
        {"sofía vidal", 0, {"21.wav"}},  // letter case counts
    };
    for (const Case& c : cases) {
        Career t(6, 2);
        auto& g = t.g;
        g.settings.soundsOff = c.soundaus != 0;
        g.career.score->wife = 10;
        const bool married = g.career.life->married;
        Propose(t, c.frau);
        t.rig.platform.sound.played.clear();
        g.newsPage->Command1.click();
        EXPECT_EQ(g.career.life->married, married) << c.frau;
        EXPECT_EQ(g.career.score->wife, 10) << c.frau;
        EXPECT_TRUE(g.career.news->proposal) << c.frau;
        EXPECT_EQ(t.rig.platform.sound.played, c.played) << c.frau;
    }
}

TEST(Marriage, SoundsOffMarriesSilently)
{
    Career t(6, 2);
    auto& g = t.g;
    g.settings.soundsOff = true;
    Propose(t, std::string(quindaro::PartnerCandidateTable[2].name));
    t.rig.platform.sound.played.clear();
    g.newsPage->Command1.click();
    EXPECT_TRUE(g.career.life->married);
    EXPECT_TRUE(t.rig.platform.sound.played.empty());
}

}  // namespace

// A played week of a season through the screens: the next-week press runs
// the week's life events, and the news page shows what they wrote.
namespace {

using life_testing::nearest;

// A played week of a season: the next-week press ends with all three
// lines written, no special match and the header's strength in step.
TEST(WeeklyEvents, APlayedWeekFillsTheNewsPage)
{
    week_testing::Career t(6, 2);
    auto& g = t.g;
    t.playWeek();
    auto m = t.match();
    ASSERT_NE(m.Command1.caption(), quindaro::kStartInterCup);
    testing_support::SetScore(g, 1, 0);
    m.ShowEndOfMatch();
    t.pushLeagueDraws();
    // a proposal by the draw (y = 0); a quiet sport week; the club in money trouble
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(40);
    testing_support::PlantMoney(g, {.fortune = 1000});
    t.rig.platform.random.push({0.99, 0.0, nearest(20, 35), nearest(2, 26)});
    g.career.cycle->specialMatchThisWeek = 1;
    m.Command1.click();
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    auto& news = *g.newsPage;
    EXPECT_TRUE(news.isVisible());
    EXPECT_EQ(news.privateOpening.caption(), quindaro::PartnerCandidateTable[0].name);
    EXPECT_EQ(news.privateNews.caption(), "¡Quiere casarse contigo!");
    EXPECT_TRUE(news.Command1.visible());
    EXPECT_EQ(news.sportNews.caption(), "No hay noticias");
    EXPECT_EQ(news.financeNews.caption(),
              "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000 €.");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "-1000");
    EXPECT_EQ(g.career.cycle->specialMatchThisWeek, 0);
    EXPECT_EQ(platform::numText(g.career.profile->strength), testing_support::SkillText(g, 6));
}

}  // namespace
