/*
 * Builds the sentence naming the league's top scorers from a ranked record. TopScorers collects
 * the first ranked name and each following name with the same goal count. TopScorersLine then
 * picks season-end or mid-season wording, singular or shared.
 */
#include "season/top_scorers.h"

#include <vector>

#include "career/list_rows.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/record.h"

namespace quindaro {

namespace {

std::vector<std::string> TopScorers(const CareerRecordState& record)
{
    // The first name always goes in. The loop stops at the first player below `most`, so only a
    // tie at the head counts; for example, goals {28, 28, 14} give two names.
    std::vector<std::string> names{RowOrEmpty(record.rankedNames, 0)};
    const int most = RowOrEmpty(record.rankedGoals, 0);
    for (int i = 1; i < static_cast<int>(record.rankedNames.size()) && RowOrEmpty(record.rankedGoals, i) == most; ++i) {
        names.push_back(record.rankedNames[static_cast<std::size_t>(i)]);
    }
    return names;
}

}  // namespace

std::string TopScorersLine(const CareerRecordState& record, bool seasonEnd)
{
    const int most = RowOrEmpty(record.rankedGoals, 0);
    // A top count of zero or less means nobody has scored, so no names are listed.
    if (most <= 0) return seasonEnd ? "Nadie ha marcado en toda la temporada." : "Aún no ha marcado nadie.";
    const std::vector<std::string> names = TopScorers(record);
    const std::string listed = platform::listedAnd(names);
    const std::string goals = "con " + platform::countedInWords(platform::numText(most), platform::nouns::kGoal);
    if (names.size() == 1) {
        return seasonEnd ? "El máximo goleador de la temporada ha sido " + listed + ", " + goals + "."
                         : listed + " lidera la clasificación de goleadores " + goals + ".";
    }
    return seasonEnd ? "Los máximos goleadores de la temporada han sido " + listed + ", " + goals + " cada uno."
                     : listed + " comparten el liderato de la clasificación de goleadores " + goals + " cada uno.";
}

}  // namespace quindaro
