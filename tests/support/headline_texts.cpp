/*
 * Gathers every result headline of the rules' sentence tables into one list of strings, with their
 * holes left unfilled.
 */
#include "support/headline_texts.h"

#include "state/season_runs.h"
#include "week/cup_reports.h"
#include "week/match_sentences.h"

namespace shown_texts {

std::vector<std::string> HeadlineTexts()
{
    using namespace quindaro;
    std::vector<std::string> out;
    // Each table's rows are appended in the order listed, one string per row. A text that appears
    // in several tables therefore appears several times in the list.
    for (const auto rows : {LeagueHeadlines(), NationalHeadlines(), CupHeadlines(), CupFinalHeadlines(),
                            EuropeanHeadlines(), EuropeanTieHeadlines(), EuropeanFinalHeadlines(EuropeanRun::ChampionsLeague),
                            EuropeanFinalHeadlines(EuropeanRun::UefaCup), CupExtraTimeHeadlines(false),
                            CupExtraTimeHeadlines(true), EuropeanExtraTimeHeadlines(EuropeanRun::UefaCup, false),
                            EuropeanExtraTimeHeadlines(EuropeanRun::ChampionsLeague, true),
                            EuropeanExtraTimeHeadlines(EuropeanRun::UefaCup, true)}) {
        for (const auto& row : rows) out.emplace_back(row.text);
    }
    // Penalty headlines are single structs of three texts, not rows of a table. They are taken by
    // address, and each gives won, wonFinal and lost in that order.
    for (const auto* p : {&CupPenaltyHeadlines(), &EuropeanPenaltyHeadlines(EuropeanRun::ChampionsLeague),
                          &EuropeanPenaltyHeadlines(EuropeanRun::UefaCup)}) {
        for (const char* text : {p->won, p->wonFinal, p->lost}) out.emplace_back(text);
    }
    return out;
}

}  // namespace shown_texts
