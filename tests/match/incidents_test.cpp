// The incidents of a minute: every roll value with its conditions, its box,
// its sound and what it changes. (How the match and chance screens show
// them: match/incident_screens_test and the chance screen's test.)

#include <gtest/gtest.h>

#include "platform/text.h"

#include <functional>
#include <string>
#include <vector>

#include "chance/chance_engine.h"
#include "game/settings.h"
#include "life/health_countdown.h"
#include "match/match_engine.h"
#include "match/match_view.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "support/match_rig.h"
#include "support/match_sheet.h"
#include "training/training.h"
using quindaro::Health;
using quindaro::HealthWord;

using testing_support::kNoChance;
using testing_support::kNoIncident;
using testing_support::MatchRig;

namespace {

constexpr const char* kLostBall =
    "Regateas a tres rivales en tu propio campo y luego pierdes el balón. El rival marca; el entrenador y la "
    "afición se enfadan.";
constexpr const char* kSecondYellow =
    "Ves la segunda amarilla y te expulsan. No podrás jugar el siguiente partido.";
constexpr const char* kDiveRed =
    "Te dejas caer en el área y el árbitro te saca la tarjeta roja por tirarte.";

// The draw that rolls x.
double Roll(int x) { return x == 0 ? 0.0 : (x - 0.25) / 3000.0; }

// The match screen as the engine tells it, with a look at the career while
// an incident's box is open (the match waits inside the minute until it is
// closed: `whileTold` runs before the box's "Continuar").
class WatchedView final : public quindaro::MatchView {
public:
    explicit WatchedView(testing_support::MatchRecorder& shown) : shown_(shown) {}
    std::function<void()> whileTold;

    void MatchChanged() override { shown_.MatchChanged(); }
    void ShowMatch(bool shown) override { shown_.ShowMatch(shown); }
    void TellIncident(const std::string& text, const std::string& title, quindaro::MessagePicture picture) override
    {
        shown_.TellIncident(text, title, picture);
        if (whileTold) whileTold();
    }
    void ChanceDecided() override { shown_.ChanceDecided(); }
    quindaro::ChanceView& Chance() override { return shown_.Chance(); }
    void BreakChanged(bool shown) override { shown_.BreakChanged(shown); }
    void ShowTournament(const quindaro::TournamentBooked& booked) override { shown_.ShowTournament(booked); }
    void TrainingClosed() override { shown_.TrainingClosed(); }

private:
    testing_support::MatchRecorder& shown_;
};

// A match resumed at minute 10 that plays that one minute only; the player's
// records hold known values.
struct OneMinute : MatchRig {
    WatchedView watched{view};

    OneMinute(const std::string& status, int kind, bool dives)
    {
        testing_support::SetLineUp(career, status);
        career.week->kind = static_cast<quindaro::MatchKind>(kind);
        career.match->kickoffDone = 1;
        career.match->nextMinute = 10;
        career.match->periodEnd = 10;
        career.match->minuteTwips = 20;
        auto& training = quindaro::Training(career);
        testing_support::PlantSkillTotal(rules(), 350);
        training.open = true;
        training.allotmentOpen = {true, true, true, true, true};
        training.dive = dives ? quindaro::TrainingState::Dive::Yes : quindaro::TrainingState::Dive::No;
        auto& record = *career.record;
        record.coach = 3;
        record.fans = -1;
        *career.life = {.health = Health::Fit, .weeksOut = 0, .yellowCards = 2};
        rig.port.clear();
    }
    // "Jugar", the box watched.
    void kickOn() { quindaro::PlayMinutes(rules(), watched); }
    // Minute 10 (again), with the roll x.
    void play(int x)
    {
        career.match->nextMinute = 10;
        career.match->minuteTwips = 20;
        draws({Roll(x), kNoChance});
        kickOn();
    }
    bool trainingOpen()
    {
        const auto& training = quindaro::Training(career);
        bool open = training.open;
        for (bool spin : training.allotmentOpen) open = open && spin;
        return open;
    }
    std::string sheetLineUp() const { return testing_support::SheetWords(career).sheetLineUp(); }
    std::string ownGoals() const { return testing_support::SheetWords(career).sheetOwnGoals(); }
    std::string opponentGoals() const { return testing_support::SheetWords(career).sheetOpponentGoals(); }
    const std::vector<testing_support::MatchRecorder::Incident>& told() const { return view.incidents; }
};

struct Row {
    int x;
    const char* status;
    int kind;  // 0 league, 1 cup, 2 European cup, 3 national team, 4 club cup
    bool dives;
    int yellowBefore;
    // The box: no box when the title is empty.
    const char* title;
    const char* text;
    int picture;
    const char* sound;  // "" for none
    // Fields after the minute.
    const char* lineUpStatus;
    int ausf;
    const char* health;
    const char* weeksOut;
    const char* karten;
    const char* trbo;
    const char* fabo;
    const char* ta;
    int yellowAfter;
    bool trainingOpen;
};

const char* const kOn = "titular";

const Row kRows[] = {
    // Injury: the skill total 350 gives 4 weeks out, in any kind of match.
    {3000, kOn, 0, false, 0, "Lesión", "Te has lesionado.", 4, "verletzt.wav", "recién lesionado", 4, "lesionado", "4",
     "2", "3", "-1", "0", 0, false},
    {3000, kOn, 2, false, 0, "Lesión", "Te has lesionado.", 4, "verletzt.wav", "recién lesionado", 4, "lesionado", "4",
     "2", "3", "-1", "0", 0, false},
    // Hard fouls: a box and nothing else.
    {10, kOn, 0, false, 0, "Falta dura", "Te hacen una falta dura, pero te levantas. ¡Has tenido suerte!", 4, "22.wav", kOn, 0, "sano", "0",
     "2", "3", "-1", "0", 0, true},
    {13, kOn, 4, false, 0, "Falta dura", "Te hacen una falta dura, pero te levantas. ¡Has tenido suerte!", 4, "22.wav", kOn, 0, "sano", "0",
     "2", "3", "-1", "0", 0, true},
    // Fouled in the area and sent off for diving, dive option or not; the
    // suspension only in the league; the yellow cards stay.
    {2994, kOn, 0, false, 1, "Simulación",
     "Te hacen una falta en el área, pero el árbitro cree que te has tirado y te saca la tarjeta roja.", 2, "14.wav",
     "recién sancionado", 1, "sancionado", "1", "2", "3", "-1", "0", 1, true},
    {2994, kOn, 2, false, 0, "Simulación",
     "Te hacen una falta en el área, pero el árbitro cree que te has tirado y te saca la tarjeta roja.", 2, "14.wav",
     "recién sancionado", 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    // Red cards for diving need the dive option.
    {2894, kOn, 0, false, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2894, kOn, 0, true, 0, "Simulación", kDiveRed, 1, "14.wav", "recién sancionado", 1, "sancionado", "1", "2", "3", "-1",
     "0", 0, true},
    {2694, kOn, 3, true, 0, "Simulación", kDiveRed, 1, "14.wav", "recién sancionado", 0, "sano", "0", "2", "3", "-1", "0",
     0, true},
    {2694, kOn, 0, false, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2594, kOn, 0, false, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2494, kOn, 0, false, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    // Popularity events, in any kind of match.
    {2993, kOn, 1, false, 0, "Entrada limpia",
     "Haces una entrada limpia al rival en tu propia área. La afición te aplaude.", 5, "sound2.wav", kOn, 0, "sano", "0",
     "2", "3", "0", "0", 0, true},
    {2992, kOn, 0, false, 0, "Luchador",
     "Pierdes el balón, pero no te rindes: te levantas y vas de nuevo a por él. La afición lo celebra "
     "contigo.",
     5, "sound2.wav", kOn, 0, "sano", "0", "2", "3", "0", "0", 0, true},
    {2991, kOn, 0, false, 0, "Jugador de equipo", "Eres un gran jugador de equipo. El entrenador se da cuenta.", 5, "",
     kOn, 0, "sano", "0", "2", "4", "-1", "0", 0, true},
    {2990, kOn, 4, false, 0, "Pérdida de balón", kLostBall, 8, "15.wav", kOn, 0, "sano", "0", "2", "2", "-2", "1", 0,
     true},
    {2989, kOn, 0, false, 0, "Pérdida de balón", kLostBall, 4, "15.wav", kOn, 0, "sano", "0", "2", "2", "-2", "1", 0,
     true},
    {2988, kOn, 0, false, 0, "Indisciplina táctica",
     "Te pasas el partido metido en el área, aunque te tocaba jugar por la banda. El entrenador se enfada.", 8, "15.wav", kOn, 0,
     "sano", "0", "2", "2", "-1", "0", 0, true},
    // Yellow cards in league matches only; the second of the match is red.
    {0, kOn, 0, false, 0, "Protesta", "Te sacan la tarjeta amarilla por protestar.", 3, "14.wav", kOn, 0, "sano", "0",
     "3", "3", "-1", "0", 1, true},
    {9, kOn, 0, false, 0, "Protesta", "Te sacan la tarjeta amarilla por protestar.", 3, "14.wav", kOn, 0, "sano", "0",
     "3", "3", "-1", "0", 1, true},
    {2940, kOn, 0, false, 0, "Falta", "Te sacan la tarjeta amarilla por cometer una falta.", 3, "14.wav", kOn, 0,
     "sano", "0", "3", "3", "-1", "0", 1, true},
    {7, kOn, 0, false, 1, "Protesta", kSecondYellow, 2, "14.wav", "recién sancionado", 1, "sancionado", "1", "1", "3",
     "-1", "0", 2, true},
    {2941, kOn, 0, false, 1, "Falta", kSecondYellow, 1, "14.wav", "recién sancionado", 1, "sancionado", "1", "1", "3",
     "-1", "0", 2, true},
    {2943, kOn, 0, false, 1, "Falta", kSecondYellow, 2, "14.wav", "recién sancionado", 1, "sancionado", "1", "1", "3",
     "-1", "0", 2, true},
    {5, kOn, 1, false, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2942, kOn, 4, false, 1, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 1, true},
    // Values without a row.
    {14, kOn, 0, true, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2995, kOn, 0, true, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {1500, kOn, 0, true, 0, "", "", 0, "", kOn, 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    // Nobody but a player on the pitch has incidents.
    {3000, "en el banquillo", 0, false, 0, "", "", 0, "", "en el banquillo", 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {2993, "recién lesionado", 0, false, 0, "", "", 0, "", "recién lesionado", 0, "sano", "0", "2", "3", "-1", "0", 0,
     true},
    {2994, "sustituido", 0, true, 0, "", "", 0, "", "sustituido", 0, "sano", "0", "2", "3", "-1", "0", 0, true},
    {0, "-", 0, false, 0, "", "", 0, "", "-", 0, "sano", "0", "2", "3", "-1", "0", 0, true},
};

TEST(Incidents, EveryRollValueWithItsConditions)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE("x " + std::to_string(row.x) + ", " + row.status + ", kind " + std::to_string(row.kind) +
                     (row.dives ? ", dives" : ""));
        OneMinute t(row.status, row.kind, row.dives);
        t.career.match->yellowCards = static_cast<std::int16_t>(row.yellowBefore);
        // While the box is open the sound has played and nothing has changed yet.
        bool boxSeen = false;
        t.watched.whileTold = [&] {
            boxSeen = true;
            EXPECT_EQ(t.sounds().size(), row.sound[0] == '\0' ? 0u : 1u);
            EXPECT_EQ(t.sheetLineUp(), row.status);
            EXPECT_EQ(t.career.cycle->weeksOut, 0);
            EXPECT_EQ(t.career.life->health, Health::Fit);
            EXPECT_EQ(t.career.life->yellowCards, 2);
            EXPECT_EQ(std::to_string(t.career.record->coach), "3");
            EXPECT_EQ(std::to_string(t.career.record->fans), "-1");
            EXPECT_EQ(t.opponentGoals(), "0");
            EXPECT_EQ(t.career.match->yellowCards, row.yellowBefore);
            EXPECT_TRUE(t.trainingOpen());
        };
        t.play(row.x);
        EXPECT_EQ(boxSeen, row.title[0] != '\0');

        if (row.title[0] == '\0') {
            EXPECT_TRUE(t.told().empty());
        } else {
            ASSERT_EQ(t.told().size(), 1u);
            EXPECT_EQ(t.told()[0].title, row.title);
            EXPECT_EQ(t.told()[0].text, row.text);
            EXPECT_EQ(static_cast<int>(t.told()[0].picture), row.picture);
        }
        EXPECT_TRUE(t.rig.port.told.empty());
        const std::vector<std::string> sounds =
            row.sound[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{row.sound};
        EXPECT_EQ(t.sounds(), sounds);

        auto& life = *t.career.life;
        auto& record = *t.career.record;
        EXPECT_EQ(t.sheetLineUp(), row.lineUpStatus);
        EXPECT_EQ(t.career.cycle->weeksOut, row.ausf);
        EXPECT_EQ(HealthWord(life.health), row.health);
        EXPECT_EQ(std::to_string(life.weeksOut), row.weeksOut);
        EXPECT_EQ(std::to_string(life.yellowCards), row.karten);
        EXPECT_EQ(std::to_string(record.coach), row.trbo);
        EXPECT_EQ(std::to_string(record.fans), row.fabo);
        EXPECT_EQ(t.opponentGoals(), row.ta);
        EXPECT_EQ(t.ownGoals(), "0");
        EXPECT_EQ(t.career.match->yellowCards, row.yellowAfter);
        EXPECT_EQ(t.trainingOpen(), row.trainingOpen);
        // the training screen is told when its week closes
        EXPECT_EQ(t.view.trainingClosed > 0, !row.trainingOpen);
        // The minute was played to its end.
        EXPECT_EQ(t.career.match->nextMinute, 10);
        EXPECT_EQ(t.barTwips(), 10 * 123);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

TEST(Incidents, NoIncidentWhileThePlayerIsOut)
{
    for (int x : {3000, 10, 2994, 2993, 2990, 0, 2940}) {
        OneMinute t(kOn, 0, true);
        t.career.cycle->weeksOut = 1;
        t.play(x);
        EXPECT_TRUE(t.told().empty()) << x;
        EXPECT_EQ(t.sheetLineUp(), kOn);
        EXPECT_EQ(t.opponentGoals(), "0");
    }
}

TEST(Incidents, TheInjuryWeeksFollowTheSkillTotal)
{
    const struct {
        const char* total;
        int weeks;
    } cases[] = {{"250", 2}, {"350", 4}, {"150", 2}, {"450", 4}, {"600", 6},
                 // a weak player misses the next week all the same
                 {"50", 1}, {"0", 1}};
    for (const auto& c : cases) {
        OneMinute t(kOn, 1, false);
        testing_support::PlantSkillTotal(t.rules(), std::stoi(c.total));
        t.play(3000);
        EXPECT_EQ(t.career.cycle->weeksOut, c.weeks) << c.total;
        EXPECT_EQ(t.career.life->weeksOut, c.weeks);
        EXPECT_EQ(t.career.life->health, Health::Injured);
        EXPECT_EQ(t.sheetLineUp(), "recién lesionado");
        EXPECT_FALSE(t.trainingOpen());
    }
}

// (The match screen says «expulsado»: match/incident_screens_test.)
TEST(Incidents, TwoYellowCardsInOneMatchSendThePlayerOffAndLeaveTheCountAsBefore)
{
    OneMinute t(kOn, 0, false);
    t.play(3);  // protest: yellow
    EXPECT_EQ(t.career.life->yellowCards, 3);
    EXPECT_EQ(t.career.match->yellowCards, 1);
    t.play(2942);  // a foul: the second card of the match is red
    ASSERT_EQ(t.told().size(), 2u);
    EXPECT_EQ(t.told()[1].title, "Falta");
    EXPECT_EQ(static_cast<int>(t.told()[1].picture), 2);
    EXPECT_EQ(t.career.life->yellowCards, 2);
    EXPECT_EQ(t.career.match->yellowCards, 2);
    EXPECT_EQ(t.sheetLineUp(), "recién sancionado");
    EXPECT_EQ(t.career.cycle->weeksOut, 1);
    // From now on no card and no incident.
    t.play(0);
    EXPECT_EQ(t.told().size(), 2u);
}

TEST(Incidents, RatingsStepWithoutBoundsAndTheLostBallMovesTheMood)
{
    OneMinute t(kOn, 0, false);
    t.career.record->coach = -20;
    t.career.record->fans = 20;
    t.play(2992);
    EXPECT_EQ(std::to_string(t.career.record->fans), "21");
    t.play(2989);
    EXPECT_EQ(std::to_string(t.career.record->coach), "-21");
    EXPECT_EQ(std::to_string(t.career.record->fans), "20");
    EXPECT_EQ(t.opponentGoals(), "1");
    EXPECT_EQ(quindaro::MoodPictureFor(t.career.sheet->goalDifference()), 3);  // one goal behind
}

TEST(Incidents, WithSoundsOffTheBoxComesAlone)
{
    OneMinute t(kOn, 0, false);
    t.rig.settings.soundsOff = true;
    t.play(2990);
    ASSERT_EQ(t.told().size(), 1u);
    EXPECT_EQ(t.told()[0].title, "Pérdida de balón");
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_EQ(t.opponentGoals(), "1");
}

TEST(Incidents, TheMinutesChanceRollFollowsAnIncident)
{
    OneMinute t(kOn, 0, false);
    t.draws({Roll(3000), testing_support::kChance, 0.0, 0.99});
    t.kickOn();
    EXPECT_EQ(t.sheetLineUp(), "recién lesionado");
    EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceMarked);
    ASSERT_FALSE(t.view.sides.empty());
    EXPECT_EQ(t.view.sides.back(), "Club A");
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

// The penalty won by diving goes to the chance screen and ends the call; the
// minute is played again once the chance screen has been closed. (The
// chance screen as it comes up: the chance screen's test.)
TEST(Incidents, TheDivePenaltyHandsOverAndTheMinuteIsPlayedAgain)
{
    for (int x : {2594, 2494}) {
        OneMinute t(kOn, 0, true);
        t.career.match->chances = 2;
        t.draws({Roll(x)});
        t.kickOn();

        ASSERT_EQ(t.told().size(), 1u) << x;
        EXPECT_EQ(t.told()[0].title, "Simulación");
        EXPECT_EQ(t.told()[0].text, "Te dejas caer en el área y el árbitro pita penalti.");
        EXPECT_EQ(static_cast<int>(t.told()[0].picture), 8);
        EXPECT_EQ(t.sounds().front(), "14.wav");

        const auto& chance = *t.career.chance;
        EXPECT_EQ(chance.text(quindaro::ChanceText::Title), "Penalti (después de tirarte)");
        EXPECT_EQ(chance.text(quindaro::ChanceText::Text), "Todo el estadio espera el penalti.");
        EXPECT_EQ(chance.code, 1);
        EXPECT_TRUE(chance.zonesOpen);
        EXPECT_EQ(t.career.match->chances, 3);
        ASSERT_FALSE(t.view.sides.empty());
        EXPECT_EQ(t.view.sides.back(), "Club A");
        // the chance screen opened for the dive's penalty, over the match
        EXPECT_EQ(t.view.chancesOpened, 1);
        EXPECT_EQ(t.view.divePenalties, 1);
        EXPECT_EQ(t.view.chancesOver, 0);
        // No next week while the penalty waits (the match screen's buttons
        // wait for the chance screen: match/incident_screens_test).
        EXPECT_EQ(t.career.match->nextMinute, 10);
        EXPECT_FALSE(t.career.match->nextWeekOffered);

        // The penalty is scored; "Continuar" hands back.
        testing_support::PlantSkill(t.rules(), 4, 45);  // his set pieces
        quindaro::ChanceEngine shot(t.rules(), t.view);
        shot.Press(std::nullopt);
        t.advance(0.25);
        shot.Tick();
        t.draws({0.1, 0.9});  // past the keeper, the skill doubled
        shot.Release(0, std::nullopt);
        EXPECT_EQ(t.ownGoals(), "1");
        EXPECT_EQ(t.career.week->playerGoals, 1);
        t.draws({0.1});
        quindaro::ChanceEngine(t.rules(), t.view).Continue();
        EXPECT_EQ(t.view.chancesOver, 1);
        // The minute was not finished: the bar and the loop's start are as before.
        EXPECT_EQ(t.career.match->nextMinute, 10);
        EXPECT_EQ(t.barTwips(), 20);
        EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::ChanceClosed);  // the chance screen's "Continuar"

        // A second later play goes on from the same minute, with a new roll.
        t.draws({kNoIncident, kNoChance});
        t.advance(1.2);
        EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::Idle);
        EXPECT_EQ(t.career.match->nextMinute, 10);
        EXPECT_EQ(t.barTwips(), 10 * 123);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
    }
}

// While the box of an incident is open the match waits inside the minute:
// the clock has nothing to do, and the match goes on once the box closes.
TEST(Incidents, TheMatchWaitsForTheIncidentBox)
{
    MatchRig t;
    WatchedView watched{t.view};
    t.career.record->fans = 0;
    t.quiet(5);
    t.draws({Roll(2993), kNoChance});
    t.quiet(40);
    bool asked = false;
    watched.whileTold = [&] {
        asked = true;
        EXPECT_EQ(t.view.incidents.back().title, "Entrada limpia");
        EXPECT_EQ(t.career.match->nextMinute, 4);
        const std::size_t left = t.rig.random.remaining();
        // thousands of ticks
        const double until = t.now() + 5;
        while (t.now() < until) {
            t.rig.clock.advance(0.01);
            quindaro::TickMatchClock(t.rules(), watched);
        }
        EXPECT_EQ(t.rig.random.remaining(), left);
        EXPECT_EQ(t.career.match->clock, quindaro::MatchState::Clock::Idle);
        EXPECT_EQ(t.career.match->autoResume, false);
        EXPECT_EQ(t.career.match->nextMinute, 4);
        EXPECT_EQ(std::to_string(t.career.record->fans), "0");  // the effect follows the box
    };
    quindaro::PlayMinutes(t.rules(), watched);
    EXPECT_TRUE(asked);
    EXPECT_EQ(std::to_string(t.career.record->fans), "1");
    EXPECT_EQ(t.career.match->nextMinute, 45);
    EXPECT_TRUE(t.view.breakUp);
    ASSERT_FALSE(t.view.breaks.empty());
    EXPECT_EQ(t.view.breaks.back(), quindaro::MatchSheetState::Break::HalfTime);
    EXPECT_EQ(t.rig.random.remaining(), 0u);
}

}  // namespace
