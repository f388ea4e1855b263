// The sport line of the week and the suspension after five yellow cards.

#include <gtest/gtest.h>

#include "life/news.h"
#include "platform/text.h"

#include <string>

#include "game/news_lines.h"
#include "life/life_rules_rig.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/week_cycle.h"
#include "state/fixture.h"
#include "state/match_sheet.h"
#include "training/training.h"
#include "life/health_countdown.h"
#include "state/world.h"
#include "support/match_sheet.h"
using quindaro::Health;
using quindaro::HealthWord;

using life_testing::nearest;
using life_testing::RuleWeekEnd;

namespace {

// The injury and cold texts end at the open bracket. Each case appends "1 semana)" or "N semanas)"
// for the weeks out.
const std::string kInjured =
    "Después del partido notas que estás lesionado. (De baja: ";
// The foul line is completed by the number of matches, for example "dos partidos.".
const std::string kFoul =
    "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
    "los próximos ";
const std::string kCold = "Un fuerte resfriado te manda a la cama. (De baja: ";
const std::string kCards = "Te pierdes el próximo partido por acumulación de tarjetas amarillas.";

// A league week in the middle of an 18-club season, the player fit and
// on the pitch to the end.
struct SportWeek : RuleWeekEnd {
    SportWeek()
    {
        rig.career.world->lastClubRow = 17;
        testing_support::SetLineUp(rig.career, "titular");
        rig.career.cycle->weeksOut = 0;
        rig.career.week->matchday = 10;
        rig.career.week->kind = quindaro::MatchKind::League;
        rig.career.profile->age = 24;
        rig.career.profile->club = "Club Propio";
        *rig.career.life = {};
        // Training starts open with 10 week and free points and no bonus. TrainingBonus can then
        // tell 11 from 10, and trainingLocked expects all five allotments open.
        auto& t = quindaro::Training(rig.career);
        t.bonusPoints = 0;
        t.weekPoints = 10;
        t.freePoints = 10;
        t.open = true;
        t.allotmentOpen = {true, true, true, true, true};
        rig.career.record->coach = 3;
        rig.career.record->fans = 3;
        // The sport line is cleared, so line() gives kNoNews unless the roll writes one.
        quindaro::News(rig.career).sport.reset();
    }
    std::string line() { return rig.career.news->sport.value_or(quindaro::kNoNews); }
    // Locked means training is closed. Each of the five allotment flags must agree with that
    // state, checked as a side assertion, so a half-locked week fails.
    bool trainingLocked()
    {
        const auto& t = quindaro::Training(rig.career);
        bool locked = !t.open;
        for (int k = 0; k <= 4; ++k) EXPECT_EQ(t.allotmentOpen[static_cast<std::size_t>(k)], !locked) << "spin button " << k;
        return locked;
    }
    // Queues nearest(x, 35) as the first draw and, when second is not negative, one more. Then it
    // runs the rule and requires that every queued draw was used. For example, row 35 at matchday
    // 25 passes no second draw and must consume only one.
    void roll(int x, double second = -1)
    {
        draws({nearest(x, 35)});
        if (second >= 0) draws({second});
        quindaro::RollSportNews(rig.rules());
        EXPECT_EQ(rig.random.remaining(), 0u);
    }
};

// Weeks out: injuries and the cold lock the week's training, the foul
// play suspension does not.
TEST(SportNews, WeeksOut)
{
    struct Case {
        const char* name;
        int x;
        const char* played;
        int out;  // Form2.ausf before
        int matchday;
        const char* total;
        std::string line;
        int weeks;  // 0: nothing changes
        const char* status;
        bool locked;
    } cases[] = {
        {"row 0, total 150", 0, "titular", 0, 10, "150", kInjured + "1 semana)", 1, "lesionado", true},
        {"row 0, total 151", 0, "titular", 0, 10, "151", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 0, total 449", 0, "titular", 0, 10, "449", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 0, total 450", 0, "titular", 0, 10, "450", kInjured + "3 semanas)", 3, "lesionado", true},
        {"row 0, matchday 1", 0, "titular", 0, 1, "300", "No hay noticias", 0, "sano", false},
        {"row 0, matchday 18", 0, "titular", 0, 18, "300", "No hay noticias", 0, "sano", false},
        {"row 0, matchday 2", 0, "titular", 0, 2, "300", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 0, on the bench", 0, "en el banquillo", 0, 10, "300", "No hay noticias", 0, "sano", false},
        {"row 0, already out", 0, "titular", 1, 10, "300", "No hay noticias", 0, "sano", false},
        {"row 1", 1, "titular", 0, 10, "300", kFoul + "dos partidos.", 2, "sancionado", false},
        {"row 1, matchday 1", 1, "titular", 0, 1, "300", "No hay noticias", 0, "sano", false},
        {"row 1, matchday 18", 1, "titular", 0, 18, "300", "No hay noticias", 0, "sano", false},
        {"row 1, sent off", 1, "recién sancionado", 0, 10, "300", "No hay noticias", 0, "sano", false},
        {"row 5, total 100", 5, "titular", 0, 10, "100", kInjured + "1 semana)", 1, "lesionado", true},
        {"row 5, total 299", 5, "titular", 0, 10, "299", kInjured + "1 semana)", 1, "lesionado", true},
        {"row 5, total 300", 5, "titular", 0, 10, "300", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 5, total 500", 5, "titular", 0, 10, "500", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 5, total 501", 5, "titular", 0, 10, "501", kInjured + "3 semanas)", 3, "lesionado", true},
        {"row 5, matchday 1", 5, "titular", 0, 1, "300", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 5, matchday 18", 5, "titular", 0, 18, "300", kInjured + "2 semanas)", 2, "lesionado", true},
        {"row 5, substituted", 5, "sustituido", 0, 10, "300", "No hay noticias", 0, "sano", false},
        {"row 34", 34, "en el banquillo", 0, 10, "300", kCold + "1 semana)", 1, "lesionado", true},
        {"row 34, already out", 34, "titular", 2, 10, "300", "No hay noticias", 0, "sano", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SportWeek w;
        // The case's line-up replaces the constructor's "titular".
        testing_support::SetLineUp(w.rig.career, c.played);
        w.rig.career.cycle->weeksOut = static_cast<std::int16_t>(c.out);
        w.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        // The planted total decides the injury length. Row 0 gives 1 week up to 150, 2 weeks from
        // 151 to 449, and 3 from 450. Row 5 gives 1 week up to 299, 2 weeks from 300 to 500, and 3
        // from 501.
        testing_support::PlantSkillTotal(w.rig.rules(), std::stoi(c.total));
        w.roll(c.x);
        EXPECT_EQ(w.line(), c.line);
        auto& life = *w.rig.career.life;
        EXPECT_EQ(HealthWord(life.health), c.status);
        // When the news puts the player out, both week counters take the weeks. Otherwise the
        // cycle keeps its planted value and the life counter stays 0, as in "already out", where
        // no news is written.
        if (c.weeks > 0) {
            EXPECT_EQ(w.rig.career.cycle->weeksOut, c.weeks);
            EXPECT_EQ(life.weeksOut, c.weeks);
        } else {
            EXPECT_EQ(w.rig.career.cycle->weeksOut, c.out);
            EXPECT_EQ(life.weeksOut, 0);
        }
        // Injuries and the cold lock training; the two-match foul suspension does not.
        EXPECT_EQ(w.trainingLocked(), c.locked);
        // Slot 6 shows the total, which no row of this test may change.
        EXPECT_EQ(testing_support::SkillText(w.rig.rules(), 6), c.total);
    }
}

// The bonus rows add a point to the coming week's training; quiet rows
// clear the bonus and leave the points alone.
TEST(SportNews, TrainingBonus)
{
    struct Case {
        int x;
        double second;
        int age;
        const char* line;
        bool bonus;
    } cases[] = {
        {2, 0.51,
         24, "Caes bien en el vestuario y eso te ayuda a rendir en los entrenamientos. (Bonificación de entrenamiento +1)",
         true},
        {2, 0.5, 24,
         "Tienes una agradable conversación con un aficionado. Tu motivación aumenta. (Bonificación de entrenamiento +1)",
         true},
        {4, -1, 22,
         "Un periódico te señala como la gran esperanza para el Mundial. Tu motivación aumenta. (Bonificación de entrenamiento +1)",
         true},
        {4, -1, 23,
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de entrenamiento +1)",
         true},
        {9, -1, 22, "El capitán de tu equipo te acoge bajo su ala. (Bonificación de entrenamiento +1)", true},
        {9, -1, 23, "El vestuario te reconoce como un jugador importante. (Bonificación de entrenamiento +1)", true},
        {9, -1, 25, "El vestuario te reconoce como un jugador importante. (Bonificación de entrenamiento +1)", true},
        {9, -1, 26, "El vestuario te reconoce como un líder. (Bonificación de entrenamiento +1)", true},
        {11, -1, 24, "No hay noticias", false},
        {33, -1, 24, "No hay noticias", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " age " << c.age);
        SportWeek w;
        w.rig.career.profile->age = c.age;
        auto& t = quindaro::Training(w.rig.career);
        // The bonus is planted opposite to the expected result, so a bonus row must raise 0 to 1
        // and a quiet row must clear 1 to 0.
        t.bonusPoints = c.bonus ? 0 : 1;
        w.roll(c.x, c.second);
        EXPECT_EQ(w.line(), c.line);
        EXPECT_EQ(t.bonusPoints, c.bonus ? 1 : 0);
        // A bonus row adds its point to both the week and the free points (10 becomes 11). Quiet
        // rows leave 10.
        EXPECT_EQ(t.weekPoints, c.bonus ? 11 : 10);
        EXPECT_EQ(t.freePoints, c.bonus ? 11 : 10);
        EXPECT_FALSE(w.trainingLocked());
    }
}

// Goal instinct up, fitness down: the text in every case, the skill and
// the total only while the skill passes its test.
TEST(SportNews, SkillRows)
{
    struct Case {
        int x;
        double second;
        const char* played;
        int games[3];
        int skill;
        const char* before;
        const char* after;
        const char* line;
    } cases[] = {
        {6, 0.9, "titular", {0, 0, 0}, 2, "94", "99",
         "El cerebro de tu equipo lee tus desmarques a la perfección: eso aumenta tus ocasiones de gol."},
        {6, 0.2, "en el banquillo", {0, 0, 0}, 2, "95", "95",
         "Te entiendes muy bien con los extremos. Eso aumenta tus ocasiones de gol."},
        {7, -1, "titular", {20, 5, 4}, 5, "16", "11",
         "Te sientes muy cansado. Ojalá se acabe pronto la temporada."},
        {7, -1, "titular", {20, 5, 3}, 5, "15", "15",
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se resiente."},
        {7, -1, "sustituido", {20, 5, 4}, 5, "50", "50", "No hay noticias"},
        {8, -1, "titular", {0, 0, 0}, 5, "16", "11",
         "Lo has dado todo. Notarás este partido en las piernas durante los próximos días."},
        {8, -1, "titular", {0, 0, 0}, 5, "15", "15",
         "Lo has dado todo. Notarás este partido en las piernas durante los próximos días."},
        {8, -1, "-", {0, 0, 0}, 5, "50", "50", "No hay noticias"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " skill " << c.before);
        SportWeek w;
        testing_support::SetLineUp(w.rig.career, c.played);
        // Only the first three game slots are planted per case. With {20, 5, 4} row 7 gives the
        // tired line, and with {20, 5, 3} the other one.
        for (int k = 0; k < 3; ++k) w.rig.career.record->games[k] = static_cast<int>(c.games[k]);
        w.rig.career.record->games[3] = 9;  // national-team games do not count
        testing_support::PlantSkill(w.rig.rules(), c.skill, c.before);
        // The total is read before the roll. Its change must equal the skill's change: +5 for 94
        // to 99, −5 for 16 to 11, 0 when the skill is at 95 or 15 and fails its test.
        const int total = std::stoi(w.skill(6));
        w.roll(c.x, c.second);
        EXPECT_EQ(w.line(), c.line);
        EXPECT_EQ(w.skill(c.skill), c.after);
        EXPECT_EQ(std::stoi(w.skill(6)) - total, std::stoi(c.after) - std::stoi(c.before));
    }
}

// Row 3 praises another club of the league, row 10 the own one; row 35
// brings a new coach late in the season or, otherwise, may start a press
// boycott.
TEST(SportNews, ClubsCoachAndPress)
{
    struct Case {
        const char* name;
        int x;
        double second;
        int matchday;
        const char* played;
        const char* ownClub;
        std::string line;
        const char* fans;
        const char* coach;
        bool boycott;
    } cases[] = {
        {"row 3", 3, -1, 26, "titular", "Club Propio",
         "En una entrevista muestras simpatía por el Club 2. Tus aficionados se preguntan por qué.", "2", "3", false},
        {"row 3, own club", 3, -1, 26, "titular", "Club 2",
         "En una entrevista muestras simpatía por el Club 3. Tus aficionados se preguntan por qué.", "2", "3", false},
        {"row 3, first matchday", 3, -1, 0, "titular", "Club Propio",
         "En una entrevista muestras simpatía por el Club 0. Tus aficionados se preguntan por qué.", "2", "3", false},
        {"row 3, own club last", 3, -1, 68, "titular", "Club 4",
         "En una entrevista muestras simpatía por el Club 5. Tus aficionados se preguntan por qué.", "2", "3", false},
        {"row 10", 10, -1, 10, "titular", "Club Propio",
         "En una entrevista dices que ya te sientes parte del Club Propio. Es justo lo que tu entrenador y tu afición querían oír.",
         "4", "4", false},
        {"row 10, on the bench", 10, -1, 10, "en el banquillo", "Club Propio", "No hay noticias", "3", "3", false},
        {"row 35, matchday 25", 35, -1, 25, "titular", "Club Propio",
         "Tu equipo tiene un entrenador nuevo. Primero tenéis que conoceros.", "3", "1", false},
        {"row 35, matchday 32", 35, -1, 32, "titular", "Club Propio",
         "Tu equipo tiene un entrenador nuevo. Primero tenéis que conoceros.", "3", "1", false},
        {"row 35, matchday 24, boycott", 35, 0.3, 24, "titular", "Club Propio",
         "Las críticas de la prensa sensacionalista te sacan de quicio. No harás más declaraciones a la prensa hasta el próximo parón de la temporada.",
         "3", "3", true},
        {"row 35, matchday 33, boycott", 35, 0.0, 33, "titular", "Club Propio",
         "Las críticas de la prensa sensacionalista te sacan de quicio. No harás más declaraciones a la prensa hasta el próximo parón de la temporada.",
         "3", "3", true},
        {"row 35, matchday 24, quiet", 35, 0.31, 24, "titular", "Club Propio", "No hay noticias", "3", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SportWeek w;
        // Eighteen clubs named "Club 0" to "Club 17" make row 3's pick readable. The matchday
        // decides the club, and when that is the player's own club the next one is named. For
        // example, matchday 26 gives Club 2, but with Club 2 as the own club it gives Club 3.
        auto& clubs = w.rig.career.leagueTable->byStrength.names;
        clubs.clear();
        for (int k = 0; k <= 17; ++k) clubs.push_back("Club " + std::to_string(k));
        w.rig.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        testing_support::SetLineUp(w.rig.career, c.played);
        w.rig.career.profile->club = c.ownClub;
        auto& press = *w.rig.career.press;
        // All statements start open. A boycott must close 1..5 and leave statement 0 open.
        press.open.fill(true);
        w.roll(c.x, c.second);
        EXPECT_EQ(w.line(), c.line);
        // Row 3 lowers the fans from 3 to 2. Row 10 raises fans and coach from 3 to 4, but only
        // when on the pitch. A new coach sets the coach rating to 1.
        EXPECT_EQ(std::to_string(w.rig.career.record->fans), c.fans);
        EXPECT_EQ(std::to_string(w.rig.career.record->coach), c.coach);
        EXPECT_TRUE(press.open[0]);
        for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(press.open[k], !c.boycott) << "statement " << k;
    }
}

TEST(SportNews, NewCoachWhateverTheRating)
{
    // Both a high and a negative rating end at 1. Matchday 28 takes the new coach branch, which
    // uses no second draw.
    for (const char* rating : {"12", "-7"}) {
        SportWeek w;
        w.rig.career.record->coach = static_cast<int>(platform::val(rating));
        w.rig.career.week->matchday = 28;
        w.roll(35);
        EXPECT_EQ(std::to_string(w.rig.career.record->coach), "1");
    }
}

// Five yellow cards before a league or cup match: out for one match,
// unless already out; the line tells it alone or after the week's story.
TEST(YellowCards, FiveCardsSuspend)
{
    // kind is cast to MatchKind. Kinds 0 and 1 can suspend, and 2, 3 and 4 never do.
    struct Case {
        const char* name;
        const char* cards;
        int kind;
        const char* played;
        int out;
        const char* before;
        std::string line;
        const char* cardsAfter;
        bool suspended;
    } cases[] = {
        {"league", "5", 0, "titular", 0, "No hay noticias", kCards, "0", true},
        {"cup", "5", 1, "titular", 0, "No hay noticias", kCards, "0", true},
        {"after a story", "5", 0, "en el banquillo", 0, "Algo pasó.", "Algo pasó. " + kCards, "0", true},
        {"European cup", "5", 2, "titular", 0, "No hay noticias", "No hay noticias", "5", false},
        {"national team", "5", 3, "titular", 0, "No hay noticias", "No hay noticias", "5", false},
        {"club cup", "5", 4, "titular", 0, "No hay noticias", "No hay noticias", "5", false},
        {"sent off", "5", 0, "recién sancionado", 0, "No hay noticias", "No hay noticias", "5", false},
        {"four cards", "4", 0, "titular", 0, "No hay noticias", "No hay noticias", "4", false},
        {"already out", "5", 0, "titular", 2, "Algo pasó.", "Algo pasó. " + kCards, "0", false},
        {"a negative count out", "5", 0, "titular", -1, "Algo pasó.", "Algo pasó. " + kCards, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SportWeek w;
        auto& life = *w.rig.career.life;
        life.yellowCards = static_cast<std::int16_t>(std::stoi(c.cards));
        w.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        testing_support::SetLineUp(w.rig.career, c.played);
        w.rig.career.cycle->weeksOut = static_cast<std::int16_t>(c.out);
        life.weeksOut = static_cast<std::int16_t>(c.out);
        // The story is set, then cleared when it equals kNoNews, so "no story" cases start with an
        // empty line. The suspension text then stands alone or follows the story after a space.
        auto& sport = quindaro::News(w.rig.career).sport;
        sport = c.before;
        if (c.before == quindaro::kNoNews) sport.reset();
        // With five cards the count is reset to 0 and the line is written even when already out,
        // including a negative count. Only an out of 0 turns into a suspension.
        quindaro::ApplyYellowCardSuspension(w.rig.career);
        EXPECT_EQ(w.line(), c.line);
        EXPECT_EQ(std::to_string(life.yellowCards), c.cardsAfter);
        // A suspension sets the line-up to "sancionado", health to Suspended and both week
        // counters to 1.
        if (c.suspended) {
            EXPECT_EQ(w.rig.career.sheet->lineUp, testing_support::LineUpNamed("sancionado"));
            EXPECT_EQ(life.health, Health::Suspended);
            EXPECT_EQ(w.rig.career.cycle->weeksOut, 1);
            EXPECT_EQ(life.weeksOut, 1);
        } else {
            EXPECT_EQ(w.rig.career.sheet->lineUp, testing_support::LineUpNamed(c.played));
            // Not suspended leaves the defaulted health Fit and the planted weeks out untouched.
            EXPECT_EQ(life.health, Health::Fit);
            EXPECT_EQ(w.rig.career.cycle->weeksOut, c.out);
        }
    }
}

// A cold in the week of the fifth card: both on the line, out one week.
TEST(YellowCards, FifthCardInTheWeekOfACold)
{
    SportWeek w;
    w.rig.career.life->yellowCards = 5;
    w.roll(34);
    // The cold runs first, so it is already out when the cards are counted. The cards reset to 0
    // and their text follows the cold's line, but health stays Injured and the cold's one week
    // stands.
    quindaro::ApplyYellowCardSuspension(w.rig.career);
    EXPECT_EQ(w.line(), kCold + "1 semana) " + kCards);
    EXPECT_EQ(w.rig.career.life->yellowCards, 0);
    EXPECT_EQ(w.rig.career.life->health, Health::Injured);
    EXPECT_EQ(w.rig.career.cycle->weeksOut, 1);
}

}  // namespace
