// The match screen: its state when loaded, the mood pictures of the score,
// its activation before the season's first matchday, and the line
// "Ocasión:" at the end of a match, shown only with the side of the chance
// after it, so gone with that side whenever the match ends on a screen
// other than the shoot-out's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "career/season_words.h"
#include "chance/chance_screen.h"
#include "full_time_fixture.h"
#include "frame/message_box.h"
#include "game/stored_words.h"
#include "match/between_periods_screen.h"
#include "match/match_engine.h"
#include "match/match_preparation.h"
#include "match/match_screen.h"
#include "match_fixture.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "season/season_start.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "game/match_words.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/season_runs.h"
#include "state/tournaments.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "top/career_setup.h"

using match_testing::Match;
using match_testing::TournamentEnding;
using testing_support::GameRig;

namespace {

TEST(MatchScreen, ALoadedScreenStartsFromItsInitialValues)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    EXPECT_EQ(rig.g().career.week->matchday, 0);
    EXPECT_EQ(rig.g().career.cycle->fixtureShift, 1);
    EXPECT_EQ(rig.g().career.cups->inCup, 1);
    EXPECT_EQ(rig.g().career.cups->inEurope, 1);
    EXPECT_EQ(rig.g().career.cycle->salaryLevel, 1);
    EXPECT_EQ(rig.g().career.nationalTeam->goesOn, 1);
    EXPECT_EQ(rig.g().career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(rig.g().career.match->minuteTwips, quindaro::bar::kFreshMatch);
    EXPECT_FALSE(rig.g().career.match->clubStrength.has_value());
    EXPECT_EQ(quindaro::kSalaryByLevel[0], 700);
    EXPECT_EQ(quindaro::kSalaryByLevel[10], 40000);
    EXPECT_FALSE(m.start.visible());
    EXPECT_TRUE(m.Command1.visible());
    EXPECT_FALSE(m.decideButton.visible());
    EXPECT_FALSE(m.resumeButton.visible());
    EXPECT_FALSE(m.Label2[12].visible());
    EXPECT_FALSE(m.Label2[13].visible());  // no rival yet: no match to speak of
    EXPECT_FALSE(m.Label2.exists(10));
    EXPECT_THROW(m.Label2[10], platform::GameError);
    EXPECT_EQ(m.Image8.widthTwips(), 15);
    EXPECT_EQ(m.Image8.width(), 1);
    EXPECT_EQ(m.Image9.width(), 11055 / 15);
    EXPECT_EQ(m.Timer1.interval(), 1);
    EXPECT_TRUE(m.Timer1.active());
    // No rival yet: the sheet's league match is not shown, nor a situation.
    EXPECT_STREQ(quindaro::KeptWordOf(rig.g().career.sheet->competition), "Jornada");
    EXPECT_EQ(m.Label2[0].caption(), "");
    EXPECT_EQ(m.Label2[7].caption(), "");
    EXPECT_EQ(m.start.caption(), "Jugar");
    EXPECT_EQ(m.Command1.caption(), "Pasar a la semana siguiente");
    // Nothing is drawn at random while loading.
    EXPECT_EQ(rig.platform.random.randomizeCalls, 0);
}

// The box says that there has been no chance only until the match's first:
// not between chances, not at the break, not after the final whistle,
// where it says the match is over; the next match, with the minute bar at
// rest again, starts afresh. A match played on the screen.
TEST(MatchScreen, TheNoChanceLineLastsUntilTheMatchsFirstChance)
{
    Match t;
    auto& m = t.m;
    auto& none = m.Label2[13];
    EXPECT_TRUE(none.visible());
    EXPECT_EQ(none.shownText(), "Aún no ha habido ocasiones");

    // An own chance in minute 10, decided at once without a goal.
    t.quiet(10);
    t.ownChance();
    m.start.click();
    EXPECT_TRUE(m.Label2[12].visible());
    EXPECT_FALSE(none.visible());
    t.draws({0.1, 0.5});
    t.advance(1.1);
    EXPECT_EQ(m.chanceOutcome.caption(), "Sin gol");
    EXPECT_FALSE(none.visible());
    // Play goes on to a level half-time: the chance's lines are gone, and
    // the box still says nothing.
    t.quiet(36);
    t.advance(0.6);
    EXPECT_TRUE(t.g.betweenPeriodsScreen.object().isVisible());
    EXPECT_EQ(m.chanceSide.caption(), "");
    EXPECT_EQ(m.chanceOutcome.caption(), "");
    EXPECT_FALSE(none.visible());
    // A quiet second half to the final whistle.
    t.quiet(26 + 21);
    t.g.betweenPeriodsScreen->Command1.click();
    EXPECT_EQ(t.barTwips(), quindaro::bar::kFullTime);
    EXPECT_TRUE(m.Command1.visible());
    EXPECT_TRUE(none.visible());
    EXPECT_EQ(none.shownText(), "Final del partido");
    EXPECT_EQ(none.caption(), "Final del partido");
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);

    t.g.career.match->minuteTwips = quindaro::bar::kFreshMatch;  // the next week
    t.g.betweenPeriodsScreen->show();
    t.g.betweenPeriodsScreen->hide();
    EXPECT_TRUE(none.visible());
    EXPECT_EQ(none.shownText(), "Aún no ha habido ocasiones");
}

TEST(MatchScreen, TheMinuteBarDrawsItsWidthInPixels)
{
    GameRig rig;
    auto& bar = rig.g().matchScreen->Image8;
    const std::pair<int, int> cases[] = {{15, 1}, {20, 1}, {123, 8}, {5535, 369}, {11070, 738}, {3690, 246}};
    for (auto [twips, pixels] : cases) {
        bar.setWidthTwips(twips);
        EXPECT_EQ(bar.widthTwips(), twips);
        EXPECT_EQ(bar.width(), pixels) << twips;
    }
}

TEST(MatchScreen, TheMoodPictureFollowsTheScore)
{
    struct Case {
        const char* own;
        const char* opponent;
        int picture;
    };
    const Case cases[] = {
        {"0", "0", 1}, {"1", "2", 3}, {"0", "2", 2}, {"1", "4", 4}, {"0", "7", 4}, {"2", "1", 5},
        {"2", "0", 6}, {"5", "2", 7}, {"9", "0", 7}, {"10", "9", 5},  // read as numbers: "10" beats "9"
    };
    for (const auto& c : cases) {
        Match t;
        testing_support::SetScore(t.g, std::stoi(c.own), std::stoi(c.opponent));
        EXPECT_EQ(t.visibleMood(), c.picture) << c.own << ":" << c.opponent;
    }
}

TEST(MatchScreen, AnOpponentGoalFromALevelScoreShowsItAtOnce)
{
    Match t;
    t.g.career.sheet->opponentGoals = 1;
    t.g.showMatchSheet();
    EXPECT_EQ(t.visibleMood(), 3);
    t.g.career.sheet->ownGoals = 3;
    t.g.showMatchSheet();
    EXPECT_EQ(t.visibleMood(), 6);
}

// The chances' box says none has come until the match holds a chance or
// its outcome, and again once the week has cleared both; «Ocasión:» stands
// with the side of the chance alone.
TEST(MatchScreen, TheChancesBoxSaysWhenNoneHasCome)
{
    using Side = quindaro::MatchState::ChanceSide;
    Match t;
    auto& match = *t.g.career.match;
    auto& none = t.m.Label2[13];
    auto& chance = t.m.Label2[12];
    const struct {
        const char* what;
        Side side;
        const char* outcome;
        bool noneShown, chanceShown;
    } steps[] = {
        {"before the first chance", Side::None, "", true, false},
        {"the opponent's chance", Side::Opponent, "", false, true},
        {"its outcome", Side::None, "Sin gol", false, false},
        {"both cleared", Side::None, "", true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        match.chanceSide = step.side;
        match.chanceOutcome = step.outcome;
        t.g.showMatchSheet();
        EXPECT_EQ(none.visible(), step.noneShown);
        EXPECT_EQ(chance.visible(), step.chanceShown);
        EXPECT_EQ(t.m.chanceSide.caption(), step.side == Side::Opponent ? "Club B" : "");
    }
    EXPECT_EQ(none.caption(), "Aún no ha habido ocasiones");
}

// A week without a rival shows that there is no match and nothing of one:
// no side, score or strength, no situation, minute scale or chance line,
// and neither score boxes nor the scale in the background; the captions the
// game keeps and reads on stay as they are. A rival brings the whole board
// back, and the season's turn takes it away again.
TEST(MatchScreen, AWeekWithoutAMatchShowsNoScoreboard)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    m.show();
    testing_support::SetLineUp(rig.g(), "en la tribuna");
    testing_support::SetOwnSide(rig.g(), "Club A");
    testing_support::SetOwnStrength(rig.g(), "64");
    testing_support::SetOpponentStrength(rig.g(), "58");
    testing_support::SetVenue(rig.g(), "Partido en casa");
    platform::Label* const board[] = {&m.Label2[2], &m.ownScore, &m.minus, &m.opponentScore, &m.Label2[5], &m.Label2[6]};
    const struct {
        const char* rival;
        bool match;
    } weeks[] = {{"-", false}, {"Real Oviedo", true}, {"-", false}};
    for (const auto& week : weeks) {
        SCOPED_TRACE(week.rival);
        testing_support::SetOpponent(rig.g(), week.rival);
        for (const platform::Label* l : board) {
            EXPECT_EQ(l->shownText().empty(), !week.match) << l->fullName() << " shows «" << l->shownText() << "»";
        }
        // A strength under a side's name says what it is.
        EXPECT_EQ(m.Label2[6].shownText(), week.match ? "Fuerza: 58" : "");
        EXPECT_EQ(m.Label2[4].shownText(), week.match ? "Partido en casa" : "No hay partido esta semana");
        EXPECT_EQ(m.picture(), week.match ? "form2.png" : "form2_nomatch.png");
        // The sheet keeps its sides and score; the screen shows them only
        // with a match.
        EXPECT_EQ(rig.g().career.sheet->ownSide, "Club A");
        EXPECT_EQ(m.Label2[2].caption(), week.match ? "Club A" : "");
        EXPECT_EQ(m.ownScore.caption(), week.match ? "0" : "");
        EXPECT_EQ(m.opponentScore.caption(), week.match ? "0" : "");
        EXPECT_EQ(m.Label2[5].caption(), week.match ? "Fuerza: 64" : "");
        EXPECT_EQ(m.Label2[4].caption(), week.match ? "Partido en casa" : "No hay partido esta semana");
        EXPECT_EQ(m.Label2[7].shownText(), week.match ? "Tu situación:" : "");
        EXPECT_EQ(m.lineUpStatus.shownText(), week.match ? "en la tribuna" : "");
        EXPECT_EQ(m.lineUpStatus.caption(), week.match ? "en la tribuna" : "");
        for (int mark : {8, 9, 11}) EXPECT_EQ(m.Label2[mark].shownText().empty(), !week.match) << mark;
        EXPECT_EQ(m.Image8.visible(), week.match);
        EXPECT_EQ(m.Image9.visible(), week.match);
        EXPECT_EQ(m.Label2[13].visible(), week.match);
    }
}

// The player's situation shows as the screen says it; a player outside the
// tournament's squad watches «en la tribuna», kept as «Espectadores».
TEST(MatchScreen, TheSituationShowsInItsOwnWords)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    m.show();
    testing_support::SetOpponent(rig.g(), "Italia");
    const struct {
        const char *kept, *shown;
    } cases[] = {{"titular", "titular"}, {"Espectadores", "en la tribuna"}, {"en la tribuna", "en la tribuna"}};
    for (const auto& c : cases) {
        testing_support::SetLineUp(rig.g(), c.kept);
        EXPECT_EQ(m.lineUpStatus.caption(), c.shown) << c.kept;
        EXPECT_EQ(m.lineUpStatus.shownText(), c.shown) << c.kept;
    }
    testing_support::SetLineUp(rig.g(), "Espectadores");
    testing_support::SetOpponent(rig.g(), "-");
    EXPECT_EQ(m.lineUpStatus.shownText(), "") << "a week without a match shows no situation";
}

// Where the week's line stands in the scoreboard the backgrounds draw
// (board 96..928 x 68..238): without a match, its message alone in the
// board's middle, on the band drawn there; with one, the venue on the band
// under the board's line. Centred on its band, within the board and the
// stage, and over nothing else the screen shows.
TEST(MatchScreen, TheWeeksLineStandsOnItsBandInTheBoard)
{
    struct Box {
        int l, t, r, b;
        bool contains(const Box& o) const { return o.l >= l && o.t >= t && o.r <= r && o.b <= b; }
        bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    };
    auto boxOf = [](const platform::Control& c) {
        return Box{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    };
    const Box stage{0, 0, 1024, 768}, board{96, 68, 928, 238};
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    testing_support::SetOwnSide(rig.g(), "Club A");
    testing_support::SetOwnStrength(rig.g(), "64");
    testing_support::SetOpponentStrength(rig.g(), "58");
    testing_support::SetVenue(rig.g(), "Partido en casa");
    testing_support::SetLineUp(rig.g(), "titular");
    const struct {
        const char* rival;
        Box band;
    } weeks[] = {{"-", {312, 136, 712, 170}}, {"Real Oviedo", {312, 190, 712, 224}}, {"-", {312, 136, 712, 170}}};
    for (const auto& week : weeks) {
        SCOPED_TRACE(week.rival);
        testing_support::SetOpponent(rig.g(), week.rival);
        const platform::Label& line = m.Label2[4];
        ASSERT_TRUE(line.visible());
        ASSERT_FALSE(line.shownText().empty());
        const Box at = boxOf(line);
        EXPECT_TRUE(stage.contains(at) && board.contains(at) && week.band.contains(at))
            << line.shownText() << " at " << at.l << ".." << at.r << " x " << at.t << ".." << at.b;
        EXPECT_EQ(at.l + at.r, week.band.l + week.band.r) << "not centred across its band";
        EXPECT_LE(std::abs((at.t + at.b) - (week.band.t + week.band.b)), 2) << "not centred down its band";
        for (const platform::Control* other : m.controls()) {
            if (other == &line || !other->visible()) continue;
            if (other->kind() == platform::ControlKind::Timer) continue;
            const auto* label = dynamic_cast<const platform::Label*>(other);
            if (label && label->shownText().empty()) continue;  // shows nothing
            EXPECT_FALSE(at.overlaps(boxOf(*other))) << "over " << other->fullName();
        }
    }
}

// The board puts the home side on the left, as the papers print a result:
// away, the own side, its goals and its strength stand on the right.
TEST(MatchScreen, TheBoardPutsTheHomeSideOnTheLeft)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    const struct {
        const char* venue;
        bool ownLeft;
    } cases[] = {{"Partido en casa", true}, {"Partido fuera de casa", false}, {"Partido en casa", true}};
    for (const auto& c : cases) {
        testing_support::SetVenue(rig.g(), c.venue);
        SCOPED_TRACE(c.venue);
        auto* left = c.ownLeft ? &m.Label2[2] : &m.Label2[3];
        auto* right = c.ownLeft ? &m.Label2[3] : &m.Label2[2];
        EXPECT_LT(left->left(), m.minus.left());
        EXPECT_GT(right->left(), m.minus.left());
        EXPECT_EQ(left->alignment(), platform::Align::Right);
        EXPECT_EQ(right->alignment(), platform::Align::Left);
        EXPECT_EQ((c.ownLeft ? m.ownScore : m.opponentScore).left() < m.minus.left(), true);
        EXPECT_EQ((c.ownLeft ? m.opponentScore : m.ownScore).left() > m.minus.left(), true);
        EXPECT_EQ((c.ownLeft ? m.Label2[5] : m.Label2[6]).left() < m.minus.left(), true);
        EXPECT_EQ((c.ownLeft ? m.Label2[6] : m.Label2[5]).left() > m.minus.left(), true);
    }
}

// The title of a league match shows its matchday in one text, «Jornada
// 12»; a cup tie its round or its final; a European tie its name, its
// final said; no number stands alone. Before the season's first matchday
// and past its last the header shows nothing, not «Jornada 0» or «Jornada
// 35», and a week without a rival
// shows no competition; the round's box at the right is never drawn.
TEST(MatchScreen, TheLeaguesMatchShowsAsTheMatchday)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    auto& title = m.Label2[0];
    auto& number = m.Label2[1];
    EXPECT_EQ(title.shownText(), "");
    EXPECT_EQ(number.shownText(), "");
    EXPECT_FALSE(m.roundPanel.drawn());
    const struct {
        const char* rival;
        const char* kind;
        int number;
        const char* shown;
    } cases[] = {{"Ajax", "Copa Intertoto", 2, "Copa Intertoto"},
                 {"Real Oviedo", "Jornada", 12, "Jornada 12"},
                 {"-", "Jornada", 12, ""},
                 {"", "Partido de copa", 3, ""},
                 {"Real Oviedo", "Jornada", 0, ""},
                 {"Celta", "Partido de copa", 1, "Copa: 1.ª ronda"},
                 {"Celta", "Partido de copa", 3, "Copa: octavos de final"},
                 {"Celta", "Partido de copa", 4, "Copa: cuartos de final"},
                 {"Celta", "Partido de copa", 5, "Copa: semifinales"},
                 {"Celta", "Partido de copa", 6, "Copa: final"},
                 {"Ajax", "Liga de Campeones", 2, "Liga de Campeones"},
                 {"Ajax", "Liga de Campeones", 7, "Liga de Campeones: final"},
                 {"Ajax", "Copa UEFA", 6, "Copa UEFA"},
                 {"Ajax", "Copa UEFA", 7, "Copa UEFA: final"},
                 {"Italia", "Clasificación", 2, "Partido de clasificación"},
                 {"Italia", "Partido amistoso", 1, "Partido amistoso"},
                 {"Real Oviedo", "Jornada", 1, "Jornada 1"},
                 // eighteen clubs play 34 matchdays; the 35th is the season's end
                 {"Real Oviedo", "Jornada", 34, "Jornada 34"},
                 {"Real Oviedo", "Jornada", 35, ""}};
    rig.g().career.world->lastClubRow = 17;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rival) + ": " + c.kind + " " + std::to_string(c.number));
        testing_support::SetOpponent(rig.g(), c.rival);
        testing_support::SetCompetition(rig.g(), c.kind);
        testing_support::SetRound(rig.g(), c.number);
        EXPECT_EQ(title.caption(), c.shown);
        EXPECT_EQ(number.caption(), "");
        EXPECT_EQ(title.shownText(), c.shown);
        EXPECT_EQ(number.shownText(), "");
        EXPECT_FALSE(m.roundPanel.drawn());
    }
    // The summer club cup of the Americas shows its own name, not the kept word.
    rig.g().career.league->country = "Argentina";
    testing_support::SetOpponent(rig.g(), "Boca");
    testing_support::SetCompetition(rig.g(), "Copa Intertoto");
    testing_support::SetRound(rig.g(), 3);
    EXPECT_EQ(title.caption(), "Copa Interamericana");
    EXPECT_EQ(title.shownText(), "Copa Interamericana");
}

TEST(MatchScreen, MoodPicturesStandWhereTheScreenPutsThem)
{
    GameRig rig;
    auto& m = *rig.g().matchScreen;
    const int left[7] = {686, 686, 694, 638, 678, 670, 630};
    const int width[7] = {118, 104, 92, 200, 163, 150, 251};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(m.MoodImage(k).left(), left[k - 1]) << k;
        EXPECT_EQ(m.MoodImage(k).width(), width[k - 1]) << k;
        EXPECT_EQ(m.MoodImage(k).height(), 180) << k;
        EXPECT_EQ(m.MoodImage(k).visible(), k == 1) << k;
    }
}

// A club at matchday 0 whose last season ended at `place` (0 = champion).
struct Preseason {
    GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::MatchScreen& m = *g.matchScreen;

    Preseason(const char* country, int place, const char* european = "No clasificado")
    {
        // The skills are loaded first, as in a running game; their first
        // use would load the set-up screen over the values set here.
        rig.startTraining();
        g.career.league->country = country;
        auto& table = g.career.leagueTable->tableClubs;
        table.clear();
        for (int i = 0; i < 18; ++i) table.push_back(i == place ? "Club A" : "Rival " + std::to_string(i));
        g.career.nextMatch->ownSide = "Club A";
        g.career.runs->european = quindaro::EuropeanRunOf(european);
        rig.g().career.week->matchday = 0;
        g.career.cycle->fixtureShift = 0;
    }
};

TEST(MatchActivation, ThePlacesOfTheClubCupByCountry)
{
    struct Case {
        const char* country;
        int place;
        const char* european;
        const char* button;  // the Americas' leagues play the cup under its own name
    };
    constexpr const char* kNext = "Pasar a la semana siguiente";
    constexpr const char* kCup = "Empezar la Copa Intertoto";
    constexpr const char* kAmericasCup = "Empezar la Copa Interamericana";
    const Case cases[] = {
        {"Alemania", 5, "No clasificado", kNext}, {"Alemania", 6, "No clasificado", kCup},
        {"Alemania", 8, "No clasificado", kCup}, {"Alemania", 9, "No clasificado", kNext},
        {"Inglaterra", 9, "No clasificado", kCup}, {"Holanda", 4, "No clasificado", kCup},
        {"Holanda", 6, "No clasificado", kNext}, {"Suiza", 3, "No clasificado", kCup},
        {"USA", 0, "No clasificado", kAmericasCup}, {"Argentina", 0, "No clasificado", kAmericasCup},
        {"Argentina", 5, "No clasificado", kNext}, {"Alemania", 7, "Liga de Campeones", kNext},
        {"Alemania", 7, "Copa UEFA", kNext}, {"Brasil", 0, "No clasificado", kNext},
    };
    for (const auto& c : cases) {
        Preseason p(c.country, c.place, c.european);
        quindaro::ChooseSeasonStart(p.g.career);
        const quindaro::Career chosen = p.g.career;
        p.m.show();
        EXPECT_EQ(p.m.Command1.caption(), c.button) << c.country << " " << c.place << " " << c.european;
        EXPECT_EQ(p.g.career.cycle->fixtureShift, 1);
        EXPECT_TRUE(p.g.career == chosen) << "the screen's activation wrote into the career";
    }
}

TEST(MatchActivation, AfterTheClubCupThePlacesAreNotTestedAgain)
{
    Preseason p("Alemania", 7);
    p.g.career.cups->seasonStart = quindaro::CupsState::Start::AfterClubCup;
    quindaro::ChooseSeasonStart(p.g.career);
    p.m.show();
    EXPECT_EQ(p.m.Command1.caption(), "Pasar a la semana siguiente");
    // Nor at any later choice before the first matchday: the cup is played
    // once a season.
    quindaro::ChooseSeasonStart(p.g.career);
    p.g.betweenPeriodsScreen->show();
    p.g.betweenPeriodsScreen->hide();
    EXPECT_EQ(p.m.Command1.caption(), "Pasar a la semana siguiente");
    // The next season's start tests them again.
    quindaro::ResetSeasonStart(p.g.career);
    quindaro::ChooseSeasonStart(p.g.career);
    p.g.betweenPeriodsScreen->show();
    p.g.betweenPeriodsScreen->hide();
    EXPECT_EQ(p.m.Command1.caption(), "Empezar la Copa Intertoto");
}

// A chance in a club-cup match counts with the European matches while it is
// open; back from it the match is the club cup's again, unless the club
// plays in a European cup (the choice stops before the kind).
TEST(MatchActivation, BackFromAChanceAClubCupMatchIsTheClubCupsAgain)
{
    Preseason p("Alemania", 2, "Liga de Campeones");
    testing_support::SetCompetition(p.g, "Copa Intertoto");
    p.g.career.week->kind = quindaro::MatchKind::ClubCup;
    p.m.show();
    p.g.chanceScreen->show();
    p.g.career.week->kind = quindaro::MatchKind::EuropeanCup;
    p.g.chanceScreen->hide();
    quindaro::ChooseSeasonStart(p.g.career);
    EXPECT_EQ(p.g.career.week->kind, quindaro::MatchKind::EuropeanCup);

    Preseason q("Alemania", 2);
    testing_support::SetCompetition(q.g, "Copa Intertoto");
    q.g.career.week->kind = quindaro::MatchKind::ClubCup;  // as the cup's match is prepared
    q.m.show();
    quindaro::ChanceEngine(q.g.rules(), *q.g.chanceScreen).EnterDivePenalty();
    EXPECT_EQ(q.g.career.week->kind, quindaro::MatchKind::EuropeanCup);  // the chance's opening
    q.rig.platform.random.push({0.1});  // "Continuar" does not substitute
    q.g.chanceScreen->Command1.click();
    q.rig.platform.clock.advance(0.01);  // the match clock's next tick takes the match back
    EXPECT_EQ(q.g.career.week->kind, quindaro::MatchKind::ClubCup);
}

TEST(MatchActivation, FromTheFirstMatchdayOnNothingChanges)
{
    Preseason p("Alemania", 7);
    p.g.career.week->matchday = 1;
    p.g.career.cups->seasonStart = quindaro::CupsState::Start::AfterClubCup;
    testing_support::SetCompetition(p.g, "Copa Intertoto");
    quindaro::ChooseSeasonStart(p.g.career);
    p.m.show();
    EXPECT_EQ(p.g.career.cups->seasonStart, quindaro::CupsState::Start::AfterClubCup);
    EXPECT_EQ(p.m.Command1.caption(), "Pasar a la semana siguiente");
    EXPECT_EQ(p.g.career.cycle->fixtureShift, 0);
    EXPECT_EQ(p.g.career.week->kind, quindaro::MatchKind::League);
}

// A tournament's match taken into the sheet at matchday 0 chooses the
// season's start as the match screen comes up: the fixture shift back at 1,
// the club cup's match counted as the club cup's, the national
// tournament's left as prepared.
TEST(MatchActivation, ATournamentsMatchChoosesTheSeasonStart)
{
    struct Case {
        quindaro::NextMatchKind competition;
        quindaro::MatchKind prepared, counted;
    };
    const Case cases[] = {
        {quindaro::NextMatchKind::InterCup, quindaro::MatchKind::EuropeanCup, quindaro::MatchKind::ClubCup},
        {quindaro::NextMatchKind::WorldCup, quindaro::MatchKind::NationalTeam, quindaro::MatchKind::NationalTeam},
    };
    for (const auto& c : cases) {
        Preseason p("Alemania", 2);
        p.g.career.week->kind = c.prepared;
        quindaro::TournamentState::Row row;
        row.side = "Club A";
        row.opponent = "Rival";
        row.opponentStrength = 61;
        quindaro::TakeTournamentMatch(p.g.career, c.competition, quindaro::SheetVenue::ClubCupStadium, 2,
                                      quindaro::RecordStrength::Of(70), row);
        EXPECT_EQ(p.g.career.cycle->fixtureShift, 1);
        EXPECT_EQ(p.g.career.week->kind, c.counted);
        EXPECT_EQ(p.g.career.sheet->opponent, "Rival");
    }
}

// The match clock's timer keeps ticking under a message box at the break:
// its ticks draw nothing and move nothing.
TEST(MatchClock, ATickInsideAModalBoxDuringTheMatchDoesNothing)
{
    Match t;
    t.quiet(46);
    t.m.start.click();  // half-time: the clock is idle, nothing pending
    ASSERT_TRUE(t.g.betweenPeriodsScreen.object().isVisible());
    t.rig.platform.host.pushResponder([&](platform::Form& box) {
        t.advance(5);  // thousands of ticks; a draw here would fail the test
        dynamic_cast<quindaro::MessageBox&>(box).Label3.click();
    });
    quindaro::ShowMessage(t.g, "Te hacen una falta dura, pero te levantas. ¡Has tenido suerte!", "Falta dura",
                          quindaro::MessagePicture::TwoPlayers);
    EXPECT_EQ(t.g.career.match->clock, quindaro::MatchState::Clock::Idle);
    EXPECT_EQ(t.g.career.match->autoResume, false);
    EXPECT_EQ(t.g.career.match->nextMinute, 45);
    EXPECT_EQ(t.barTwips(), 5535);
    EXPECT_EQ(t.g.career.match->periodEnd, 45);
    EXPECT_EQ(t.g.stage().activeForm(), &t.g.betweenPeriodsScreen.object());
    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
}

enum class End { FullTime, ExtraTime, Penalties };

struct Case {
    const char* what;
    int kind;
    End end;
    bool matchScreenShown;
};

void SetUpKind(TournamentEnding& t, int kind)
{
    t.g.career.week->kind = static_cast<quindaro::MatchKind>(kind);
    switch (kind) {
    case 2: testing_support::SetCompetition(t.g, "Copa UEFA"); break;
    case 3:
        t.nationalTournament();
        t.atMatch(*t.g.nationalTournamentScreen, 3, 5);
        break;
    case 4:
        t.interCup();
        t.atMatch(*t.g.interCupScreen, 4, 5);
        break;
    default: break;
    }
}

TEST(ChanceLine, AtTheEndOfAMatchByCompetition)
{
    const Case cases[] = {
        {"league", 0, End::FullTime, true},
        {"national cup", 1, End::FullTime, true},
        {"European second leg", 2, End::FullTime, true},
        {"national tournament", 3, End::FullTime, true},
        {"club cup", 4, End::FullTime, true},
        {"national cup", 1, End::ExtraTime, true},
        {"European tie", 2, End::ExtraTime, true},
        {"national tournament", 3, End::ExtraTime, false},
        {"club cup", 4, End::ExtraTime, false},
        {"national cup", 1, End::Penalties, true},
        {"European tie", 2, End::Penalties, true},
        {"national tournament", 3, End::Penalties, true},
        {"club cup", 4, End::Penalties, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) +
                     (c.end == End::FullTime    ? " at full time"
                      : c.end == End::ExtraTime ? " after extra time"
                                                : " on penalties"));
        TournamentEnding t;
        SetUpKind(t, c.kind);
        t.g.career.match->chanceSide = quindaro::MatchState::ChanceSide::Opponent;
        t.g.showMatchSheet();
        ASSERT_EQ(t.m.chanceSide.caption(), t.g.career.sheet->opponent);
        switch (c.end) {
        case End::FullTime: t.playLastMinute("2", "1"); break;
        case End::ExtraTime: t.playLastMinuteOfExtraTime("2", "1"); break;
        case End::Penalties:
            t.playLastMinuteOfExtraTime("1", "1", {0.5, 0.2});
            ASSERT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
            t.hz.Command1.click();
            break;
        }
        EXPECT_EQ(t.m.isVisible(), c.matchScreenShown);
        EXPECT_TRUE(t.m.Command1.visible());
        // The side of the last chance goes whenever the match ends on a
        // screen other than the shoot-out's, and the line with it.
        const bool named = c.end == End::Penalties && c.kind < 3;
        EXPECT_EQ(t.m.chanceSide.caption(), named ? "Club B" : "");
        EXPECT_EQ(t.m.Label2[12].visible(), named);
        EXPECT_EQ(t.m.Label2[12].caption(), "Ocasión:");
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    }
}

}  // namespace

// Each panel of the screen is drawn only while something stands on it: the
// buttons' panel before the kick-off and after the final whistle, not while
// the match runs; the line-up status's only with a status to show.
TEST(MatchScreen, ItsPanelsAreDrawnOnlyWithSomethingOnThem)
{
    Match t;
    auto& m = *t.g.matchScreen;
    EXPECT_TRUE(m.buttonPanel.drawn());  // "Jugar"
    EXPECT_TRUE(m.statusPanel.drawn());
    EXPECT_TRUE(m.chancePanel.drawn());  // no chance yet

    t.quiet(3);
    t.ownChance();
    m.start.click();  // kick-off, up to the first chance
    ASSERT_FALSE(m.start.visible());
    ASSERT_FALSE(m.Command1.visible());
    EXPECT_FALSE(m.buttonPanel.drawn());
    EXPECT_TRUE(m.chancePanel.drawn());  // "Ocasión:"

    testing_support::MatchParts(t.g).ShowEndOfMatch();
    EXPECT_TRUE(m.buttonPanel.drawn());  // the next week's button
    EXPECT_TRUE(m.chancePanel.drawn());  // "Final del partido"

    testing_support::SetLineUp(t.g, quindaro::words::kNoValue);  // no line-up known
    EXPECT_FALSE(m.statusPanel.drawn());
    testing_support::SetLineUp(t.g, "en el banquillo");
    EXPECT_TRUE(m.statusPanel.drawn());
}
