#include <string>

#include "chance/chance_screen.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "match/tournament_booking.h"
#include "platform/field_count.h"
#include "season/tournament_screen.h"
#include "support/shown_texts.h"

namespace shown_texts {

namespace {
void AddTables(const quindaro::TableTexts& tables, List& out)
{
    for (const auto& [where, text] : tables) out.push_back({where, text});
}

// The lines of a tournament result.
void AddPhrases(const char* rules, const quindaro::TournamentRules& r, List& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::TournamentRules> == 5);
    static_assert(platform::kFieldCount<quindaro::EndPhrases> == 3);
    const std::string name = std::string("tournament_booking.cpp ") + rules;
    out.push_back({name + ".verdictTitle", r.verdictTitle});
    const std::pair<const char*, quindaro::MatchEnd> ends[] = {{"fullTime", quindaro::MatchEnd::FullTime},
                                                               {"extraTime", quindaro::MatchEnd::ExtraTime},
                                                               {"penalties", quindaro::MatchEnd::Penalties}};
    for (const auto& [endName, end] : ends) {
        const auto& p = r.phrases(end);
        out.push_back({name + "." + endName + ".nextRound", p.nextRound});
        out.push_back({name + "." + endName + ".title", p.title});
        out.push_back({name + "." + endName + ".out", p.out});
    }
}
}  // namespace

void AddMatchAndChanceTexts(List& out)
{
    quindaro::TableTexts tables;
    quindaro::AddIncidentTexts(tables);
    quindaro::AddHalfTimeTexts(tables);
    quindaro::AddChanceScreenTexts(tables);
    quindaro::AddSituationTexts(tables);
    quindaro::AddRunTexts(tables);
    quindaro::AddPassAndDashTexts(tables);
    quindaro::AddInstinctShotTexts(tables);
    AddTables(tables, out);

    AddPhrases("kNationalTournament", quindaro::NationalTournamentRules(), out);
    AddPhrases("kInterCup", quindaro::InterCupRules(), out);
    static_assert(platform::kFieldCount<quindaro::FirstRoundPhrases> == 3);
    const auto& first = quindaro::TournamentFirstRoundPhrases();
    for (const char* text : {first.won, first.drawn, first.lost}) {
        out.push_back({"tournament_booking.cpp kFirstRound", text});
    }
    out.push_back({"tournament_screen.h kTournamentAhead", quindaro::kTournamentAhead});
    for (const char* status : {"alineado", "sustituido", "en el banquillo", "en la tribuna"}) {
        for (int goals : {0, 1, 2}) {
            out.push_back({std::string("tournament_booking.cpp PlayerLine(") + status + ")",
                           quindaro::PlayerLine("Juan Pérez", status, goals)});
        }
    }

    // The titles of the screen between the periods.
    const std::pair<const char*, const char*> phases[] = {
        {"kHalfTime", quindaro::phase::kHalfTime},   {"kFinalPhase", quindaro::phase::kFinalPhase},
        {"kExtraTime", quindaro::phase::kExtraTime}, {"kSecondLeg", quindaro::phase::kSecondLeg},
        {"kShootOut", quindaro::phase::kShootOut},
    };
    for (const auto& [name, title] : phases) out.push_back({std::string("between_periods_screen.h phase::") + name, title});
}

}  // namespace shown_texts
