// The league's top scorers as the break paper names them: one, or several
// level on goals, joined as Spanish joins names, with their goals.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "season/top_scorers.h"
#include "state/record.h"
#include "support/rules_rig.h"

namespace {

// Each case is checked in both wordings: true gives the season-end sentence and false the
// winter-break one. The leader is named alone when the second is behind. Otherwise every name
// level with the first is listed, and the last two are joined with "y", or with "e" before "Iker",
// as Spanish does before an i sound. The counts shown here as 1, 3 and 5 come out in words ("un
// gol", "tres", "cinco"), and 28 in figures. An empty list and an all-zero list both give the
// no-one-scored line.
TEST(TopScorers, TheBreakPaperNamesEveryScorerLevelWithTheFirst)
{
    using Ranked = std::vector<std::pair<std::string, int>>;
    const struct {
        const char* what;
        Ranked ranked;
        const char* seasonEnd;
        const char* winter;
    } cases[] = {
        {"one ahead", {{"Ana Ruiz", 28}, {"Luis Gil", 27}},
         "El máximo goleador de la temporada ha sido Ana Ruiz, con 28 goles.", "Ana Ruiz lidera la clasificación de goleadores con 28 goles."},
        {"one ahead with a single goal", {{"Ana Ruiz", 1}, {"Luis Gil", 0}},
         "El máximo goleador de la temporada ha sido Ana Ruiz, con un gol.", "Ana Ruiz lidera la clasificación de goleadores con un gol."},
        {"four level, the fifth behind",
         {{"Andreas Lechthaler", 28}, {"Luis Gil", 28}, {"Pau Mas", 28}, {"Iker Sanz", 28}, {"Hugo Vela", 27}},
         "Los máximos goleadores de la temporada han sido Andreas Lechthaler, Luis Gil, Pau Mas e Iker Sanz, con 28 goles cada uno.",
         "Andreas Lechthaler, Luis Gil, Pau Mas e Iker Sanz comparten el liderato de la clasificación de goleadores "
         "con 28 goles cada uno."},
        {"two level, the count in words", {{"Ana Ruiz", 5}, {"Luis Gil", 5}, {"Pau Mas", 1}},
         "Los máximos goleadores de la temporada han sido Ana Ruiz y Luis Gil, con cinco goles cada uno.",
         "Ana Ruiz y Luis Gil comparten el liderato de la clasificación de goleadores con cinco goles cada uno."},
        {"the whole list level", {{"Ana Ruiz", 3}, {"Luis Gil", 3}},
         "Los máximos goleadores de la temporada han sido Ana Ruiz y Luis Gil, con tres goles cada uno.",
         "Ana Ruiz y Luis Gil comparten el liderato de la clasificación de goleadores con tres goles cada uno."},
        // nobody has scored: no leader to name, nor a list of everybody
        // level on none
        {"no goals yet", {{"Ana Ruiz", 0}, {"Luis Gil", 0}}, "Nadie ha marcado en toda la temporada.", "Aún no ha marcado nadie."},
        {"an empty list", {}, "Nadie ha marcado en toda la temporada.", "Aún no ha marcado nadie."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig for each case, so no case sees a record another case wrote.
        testing_support::RulesRig rig;
        auto& record = *rig.career.record;
        // Cleared first, so the record holds exactly the case's list, whatever the rig set up.
        record.rankedNames.clear();
        record.rankedGoals.clear();
        // Names and goals are pushed in step, so index i of one array always matches index i of
        // the other, in the case's order, highest first.
        for (const auto& [name, goals] : c.ranked) {
            record.rankedNames.push_back(name);
            record.rankedGoals.push_back(goals);
        }
        EXPECT_EQ(quindaro::TopScorersLine(record, true), c.seasonEnd);
        EXPECT_EQ(quindaro::TopScorersLine(record, false), c.winter);
    }
}

}  // namespace
