// The private line of the week: married life, births, single life and
// the marriage proposals.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <string>

#include "life/life_rules_rig.h"
#include "life/news.h"
#include "life/private_life.h"
#include "state/money.h"
#include "state/news.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "training/training.h"

using life_testing::below;
using life_testing::nearest;
using life_testing::RuleWeekEnd;

namespace {

// Married rows: texts first, then the skill test; rows about the children
// need at least one child.
TEST(MarriedEvents, EachRowByItsDraw)
{
    // One married row. The draw picks row x of 22. Children is kept as text so it can be compared
    // with the count after the roll. Before and after are the planted and expected skill values.
    // Frau and priv are the two lines of news text.
    struct Case {
        int x;
        const char* children;
        // Index 6 is not planted. It holds a total that moves by exactly as much as the skill that
        // changed.
        int skill;  // -1: no skill of interest
        const char* before;
        const char* after;
        const char* frau;
        const char* priv;
        int satisfaction;  // change from 3
        const char* sound;
    } cases[] = {
        {0, "2", -1, "", "", "Semana tranquila en lo personal.", "", 0, ""},
        {12, "2", -1, "", "", "Semana tranquila en lo personal.", "", 0, ""},
        {13, "0", 3, "11", "6", "Ves demasiada televisión con tu esposa ", "y tu astucia disminuye.", 0, ""},
        {13, "0", 3, "10", "10", "Ves demasiada televisión con tu esposa ", "y tu astucia disminuye.", 0, ""},
        {14, "0", -1, "", "", "Tienes problemas en la cama ", "y tu esposa está cada vez más insatisfecha.", -1,
         "26.wav"},
        {16, "0", 5, "7", "2", "Haces muy feliz a tu esposa,", "¡pero tu estado físico se resiente!", 1, "25.wav"},
        {16, "0", 5, "6", "6", "Haces muy feliz a tu esposa,", "¡pero tu estado físico se resiente!", 1, "25.wav"},
        {17, "1", 4, "89", "94", "Juegas al fútbol con tu hijo ",
         "y tienes una idea fantástica para lanzar un tiro libre.", 0, ""},
        {17, "1", 4, "90", "90", "Juegas al fútbol con tu hijo ",
         "y tienes una idea fantástica para lanzar un tiro libre.", 0, ""},
        {17, "2", 4, "89", "94", "Juegas al fútbol con tus hijos ",
         "y tienes una idea fantástica para lanzar un tiro libre.", 0, ""},
        {17, "0", 4, "50", "50", "Semana tranquila en lo personal.", "", 0, ""},
        {18, "1", 3, "89", "94", "Ayudar siempre a tu hijo con los deberes ",
         "te sienta bien: te vuelves más astuto.", 0, ""},
        {18, "3", 3, "89", "94", "Ayudar siempre a tus hijos con los deberes ",
         "te sienta bien: te vuelves más astuto.", 0, ""},
        {18, "0", 3, "50", "50", "Semana tranquila en lo personal.", "", 0, ""},
        {19, "0", 1, "11", "6", "Tu esposa cocina demasiado bien: ", "engordas y te vuelves lento.", 0, ""},
        {19, "0", 1, "10", "10", "Tu esposa cocina demasiado bien: ", "engordas y te vuelves lento.", 0, ""},
        {20, "0", 5, "94", "99", "Estás contento con tu matrimonio ", "y eso te ayuda a mantenerte en forma.", 0, ""},
        {20, "0", 5, "95", "95", "Estás contento con tu matrimonio ", "y eso te ayuda a mantenerte en forma.", 0, ""},
        {21, "3", 5, "11", "6", "Uno de tus hijos tiene problemas ",
         "y los resuelves a costa de tu salud física y mental.", 0, ""},
        {21, "1", 5, "11", "6", "Tu hijo tiene problemas ",
         "y los resuelves a costa de tu salud física y mental.", 0, ""},
        {21, "0", 5, "50", "50", "Semana tranquila en lo personal.", "", 0, ""},
    };
    for (const Case& c : cases) {
        // The table shows each row's bounds: row 13 lowers astuteness by 5 only above 10, and row
        // 16 lowers fitness only above 6. Row 17 raises by 5 only below 90, and row 20 only below
        // 95. Rows 17, 18 and 21 need a child, fall back to a quiet week without one, and switch
        // to the plural with two or more children.
        SCOPED_TRACE(testing::Message() << "x " << c.x << " children " << c.children << " skill " << c.before);
        RuleWeekEnd w("Casado con");
        auto& state = *w.rig.career.life;
        state.children = static_cast<std::int16_t>(std::stoi(c.children));
        state.satisfaction = 3;
        if (c.skill >= 0) testing_support::PlantSkill(w.rig.rules(), c.skill, c.before);
        // The total is read before the roll so that its change can be checked against the single
        // skill's change.
        const std::string total = w.skill(6);
        w.draws({below(c.x, 22)});
        quindaro::RollMarriedEvent(w.rig.rules());
        EXPECT_EQ(w.frau(), c.frau);
        EXPECT_EQ(w.priv(), c.priv);
        if (c.skill >= 0) {
            EXPECT_EQ(w.skill(c.skill), c.after);
            // For example, row 13 from 11 to 6 must lower the total by 5 as well.
            EXPECT_EQ(std::stoi(w.skill(6)) - std::stoi(total), std::stoi(c.after) - std::stoi(c.before));
        } else {
            EXPECT_EQ(w.skill(6), total);
        }
        EXPECT_EQ(state.satisfaction, 3 + c.satisfaction);
        // An empty sound string means the row plays no sound.
        EXPECT_EQ(w.sounds(), c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        EXPECT_EQ(std::to_string(state.children), c.children);
        // No married row raises a marriage proposal.
        EXPECT_FALSE(w.rig.career.news->proposal);
        // Every row here, including the quiet ones, takes exactly one draw.
        EXPECT_EQ(w.rig.random.randomizeCalls, 1);
    }
}

// The partner's mood follows every change, even below zero.
TEST(MarriedEvents, MoodFollowsTheSatisfaction)
{
    // Before is the planted satisfaction, after the expected one, and mood the word the roll
    // should leave.
    struct Case {
        int x;
        int before, after;
        const char* mood;
    } cases[] = {
        {14, 4, 3, "contenta"},
        {16, 4, 5, "feliz"},
        {14, 0, -1, "insatisfecha"},  // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        RuleWeekEnd w("Casado con");
        auto& state = *w.rig.career.life;
        state.satisfaction = static_cast<std::int16_t>(c.before);
        // The mood is planted as 1 so that the case at 4 to 3 shows the word being recomputed. At
        // -1 the word is still «insatisfecha».
        state.mood = 1;  // «insatisfecha»
        w.draws({below(c.x, 22)});
        quindaro::RollMarriedEvent(w.rig.rules());
        EXPECT_EQ(state.satisfaction, c.after);
        EXPECT_EQ(quindaro::MoodWord(state.mood), c.mood);
    }
}

// A birth: one more child, the baby's picture, 60 points for the score;
// each child makes the next less likely, four is the most.
TEST(MarriedEvents, Births)
{
    // Row 15 is a birth roll. Every case shows a child is born only when the value is below 7. For
    // example, with no children 0.69 * 10 = 6.9 is a birth and 0.7 * 10 = 7 is not. With one child
    // 0.174 * 40 = 6.96 is a birth and 0.175 * 40 = 7 is not. With three children 0.043 * 160 =
    // 6.88 is a birth.
    struct Case {
        const char* children;
        double draw;  // the birth value is draw * 10 * k * k, k = children + 1
        bool born;
    } cases[] = {
        {"0", 0.69, true},   {"0", 0.7, false},   {"1", 0.174, true}, {"1", 0.175, false},
        {"2", 0.077, true},  {"2", 0.078, false}, {"3", 0.043, true}, {"3", 0.044, false},
        {"4", 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children, draw " << c.draw);
        RuleWeekEnd w("Casado con");
        auto& state = *w.rig.career.life;
        state.children = static_cast<std::int16_t>(std::stoi(c.children));
        state.satisfaction = 2;
        w.rig.career.score->children = 60;
        const bool fourChildren = std::string(c.children) == "4";
        // With four children no birth draw is planted, because at the limit the roll must not ask
        // for one.
        if (fourChildren) {
            w.draws({below(15, 22)});
        } else {
            w.draws({below(15, 22), c.draw});
        }
        quindaro::RollMarriedEvent(w.rig.rules());
        // This checks that the roll took exactly the planted draws: the birth draw when under four
        // children, and none at four.
        EXPECT_EQ(w.rig.random.remaining(), 0u);
        if (c.born) {
            EXPECT_EQ(w.frau(), std::string(c.children) == "0" ? "¡Has sido padre!" : "¡Has vuelto a ser padre!");
            EXPECT_EQ(w.priv(), "Tu esposa está más contenta.");
            EXPECT_EQ(state.children, std::stoi(c.children) + 1);
            // A birth raises satisfaction by 2, here from 2 to 4.
            EXPECT_EQ(state.satisfaction, 4);
            EXPECT_EQ(quindaro::MoodWord(state.mood), "muy contenta");
            // Each birth adds 60 points to the score, here from 60 to 120.
            EXPECT_EQ(w.rig.career.score->children, 120);
            EXPECT_EQ(w.sounds(), std::vector<std::string>{"28.wav"});
        } else {
            EXPECT_EQ(w.frau(), "Semana tranquila en lo personal.");
            EXPECT_EQ(w.priv(), "");
            EXPECT_EQ(std::to_string(state.children), c.children);
            EXPECT_EQ(state.satisfaction, 2);
            EXPECT_EQ(w.rig.career.score->children, 60);
            EXPECT_TRUE(w.sounds().empty());
        }
    }
}

// Rows 14, 15 and 16 each change satisfaction. Muting sounds must leave that change in place and
// only drop the sound.
TEST(MarriedEvents, SoundsOffStillChangeEverythingElse)
{
    for (int x : {14, 15, 16}) {
        SCOPED_TRACE(x);
        RuleWeekEnd w("Casado con");
        w.rig.settings.soundsOff = true;
        auto& state = *w.rig.career.life;
        state.satisfaction = 3;
        w.draws({below(x, 22)});
        // A birth draw of 0.0 gives a birth value of 0, below 7, so row 15 always ends in a birth
        // here.
        if (x == 15) w.draws({0.0});
        quindaro::RollMarriedEvent(w.rig.rules());
        EXPECT_NE(state.satisfaction, 3);
        EXPECT_TRUE(w.sounds().empty());
    }
}

// Single rows: texts first, then a skill test or a rating down by one;
// the marriage button keeps its state, except that a quiet week hides it.
TEST(SingleEvents, EachRowByItsDraw)
{
    // Values 10 and 11 in skill do not name skills. They stand for the fans and national coach
    // ratings, which the row lowers by one.
    struct Case {
        int x;
        int skill;  // -1: none; 10: fans, 11: national coach
        const char* before;
        const char* after;
        const char* frau;
        const char* priv;
    } cases[] = {
        {0, -1, "", "", "Semana tranquila en lo personal.", ""},
        {14, -1, "", "", "Semana tranquila en lo personal.", ""},
        {15, 10, "-20", "-21", "Tus aficionados te ven de copas todas las noches ",
         "y piensan que deberías centrarte más en el fútbol."},
        {16, 11, "3", "2", "Al seleccionador no le gustan los solteros en la selección:",
         "¡tienes menos opciones de ser convocado!"},
        {17, 0, "11", "6", "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,",
         "pero te haces daño. ¡Ahora te duele al chutar!"},
        {17, 0, "10", "10", "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,",
         "pero te haces daño. ¡Ahora te duele al chutar!"},
        {18, 3, "11", "6", "Ves la televisión todas las noches ", "y tu astucia disminuye."},
        {19, 5, "21", "11", "Te metes en una pelea ",
         "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente."},
        {19, 5, "20", "20", "Te metes en una pelea ",
         "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente."},
        {20, 5, "94", "99", "No te cansas del fútbol: ",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {20, 5, "95", "95", "No te cansas del fútbol: ",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {21, 1, "11", "6", "Eres un bailarín de discoteca nato: ",
         "brillas en la pista, pero te vuelves lento en los entrenamientos."},
        {22, 3, "21", "16", "Todas las noches sales de copas ", "y el alcohol te nubla la cabeza."},
        {22, 3, "20", "20", "Todas las noches sales de copas ", "y el alcohol te nubla la cabeza."},
        {23, 4, "89", "94", "Pasas tu tiempo libre viendo fútbol ",
         "y se te ocurren nuevas ideas para las jugadas a balón parado."},
        {23, 4, "90", "90", "Pasas tu tiempo libre viendo fútbol ",
         "y se te ocurren nuevas ideas para las jugadas a balón parado."},
        {24, 5, "21", "16", "Sales a emborracharte ", "y eso tiene malas consecuencias para tu salud."},
        {24, 5, "20", "20", "Sales a emborracharte ", "y eso tiene malas consecuencias para tu salud."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " from " << c.before);
        RuleWeekEnd w;
        auto& record = *w.rig.career.record;
        // Both ratings start at 5 so that a row touching the wrong one shows up in the checks
        // below.
        record.fans = 5;
        record.nationalCoach = 5;
        int* rating = nullptr;
        if (c.skill == 10) rating = &record.fans;
        else if (c.skill == 11) rating = &record.nationalCoach;
        // Skill numbers 0 to 6 are skills, but only 0 to 5 feed the total checked below.
        const bool skill = c.skill >= 0 && c.skill < 7;
        if (skill) testing_support::PlantSkill(w.rig.rules(), c.skill, c.before);
        // A rating case plants the text's numeric value, so fans start at -20 for row 15.
        if (rating) *rating = static_cast<int>(platform::val(c.before));
        const std::string total = w.skill(6);
        // The proposal flag is set before the roll. Rows 15 and up keep it, and quiet rows below
        // 15 clear it, so the button hides.
        quindaro::News(w.rig.career).proposal = true;
        // The draw picks row x out of 30. Rows from 25 up are proposals, covered by the next test.
        w.draws({nearest(c.x, 30)});
        quindaro::RollSingleEvent(w.rig.rules());
        EXPECT_EQ(w.frau(), c.frau);
        EXPECT_EQ(w.priv(), c.priv);
        if (skill) {
            EXPECT_EQ(w.skill(c.skill), c.after);
        }
        if (rating) {
            EXPECT_EQ(std::to_string(*rating), c.after);
        }
        if (c.skill >= 0 && c.skill < 6) {
            EXPECT_EQ(std::stoi(w.skill(6)) - std::stoi(total), std::stoi(c.after) - std::stoi(c.before));
        } else {
            EXPECT_EQ(w.skill(6), total);
        }
        // Every rating the case does not name must stay at its planted 5.
        if (c.skill != 10) {
            EXPECT_EQ(std::to_string(record.fans), "5");
        }
        if (c.skill != 11) {
            EXPECT_EQ(std::to_string(record.nationalCoach), "5");
        }
        EXPECT_EQ(w.rig.career.news->proposal, c.x >= 15);
    }
}

// A proposal: the draw picks candidate 1 or 3, a fortune overrides it.
TEST(SingleEvents, ProposalsByDrawAndFortune)
{
    // Candidates are numbered from 1, so candidate k is entry k - 1 of the table.
    const auto name = [](int k) { return std::string(quindaro::PartnerCandidateTable[k - 1].name); };
    struct Case {
        double x;  // the single-life draw
        // With round half to even, y = 0.74 gives 1.48 and rounds to 1 for candidate 1. y = 0.75
        // gives 1.5 and rounds to 2 for candidate 3. y = 0.5 gives 1 for candidate 1.
        double y;  // the proposal's draw: y = round(2 r)
        const char* fortune;
        int candidate;
    } cases[] = {
        {nearest(25, 30), 0.0, "299999", 1},  {0.99, 0.5, "299999", 1},   {nearest(30, 30) - 0.001, 0.76, "0", 3},
        {nearest(27, 30), 0.74, "299999", 1}, {nearest(27, 30), 0.75, "299999", 3}, {nearest(27, 30), 0.0, "300000", 3},
        {nearest(27, 30), 0.0, "499999", 3},  {nearest(27, 30), 0.99, "500000", 4},
        {nearest(27, 30), 0.0, "799999", 4},  {nearest(27, 30), 0.0, "800000", 5},
        {nearest(27, 30), 0.99, "9000000", 5}, {nearest(27, 30), 0.99, "-400000", 3},
        {nearest(27, 30), 0.1, "-900000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y draw " << c.y << ", fortune " << c.fortune);
        RuleWeekEnd w;
        w.rig.career.money->fortune = platform::val(c.fortune);
        // The fortune is scored after it is set and before the roll.
        quindaro::ScoreTheFortune(w.rig.career);
        w.draws({c.x, c.y});
        quindaro::RollSingleEvent(w.rig.rules());
        EXPECT_EQ(w.frau(), name(c.candidate));
        EXPECT_EQ(w.priv(), "¡Quiere casarse contigo!");
        EXPECT_TRUE(w.rig.career.news->proposal);
        // One draw picks the row and a second picks the candidate, even when the fortune overrides
        // the second.
        EXPECT_EQ(w.rig.random.randomizeCalls, 2);
    }
}

// All five candidates are compared pair by pair, ten pairs in all.
TEST(SingleEvents, CandidatesHaveFiveDifferentNames)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            EXPECT_NE(quindaro::PartnerCandidateTable[i].name, quindaro::PartnerCandidateTable[j].name);
        }
    }
}

}  // namespace
