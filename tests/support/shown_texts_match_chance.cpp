/*
 * Collects the player-visible texts of the match, chance, shot and tournament modules into a List
 * of (place, text) entries, where the place names the source file, table, row and field.
 * AddMatchAndChanceTexts is the only function outside the anonymous namespace. It calls the
 * incident, half-time, chance-table and shot helpers, then adds tournament phrases, first-round
 * results, player lines built for each status and goal count, and the between-period titles. The
 * helpers share nothing but the output list, so entries appear in call order. Static asserts on
 * each row type's field count make a new field fail the build until its text is listed here.
 */
#include <string>

#include "chance/chance_tables.h"
#include "chance/shot_table.h"
#include "match/between_periods_screen.h"
#include "match/half_time_texts.h"
#include "match/incident_texts.h"
#include "match/tournament_booking.h"
#include "match/tournament_screen.h"
#include "platform/field_count.h"
#include "support/shown_texts.h"

namespace shown_texts {

namespace {
// The lines of a tournament result.
void AddPhrases(const char* rules, const quindaro::TournamentRules& r, List& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::TournamentRules> == 8);
    // All four EndPhrases fields are texts, and the loop below pushes each of them once for every
    // match end, which gives twelve entries per rule set.
    static_assert(platform::kFieldCount<quindaro::EndPhrases> == 4);
    const std::string name = std::string("tournament_booking.cpp ") + rules;
    // verdictTitle is the only field checked for null here; the other fields are pushed as they
    // are.
    if (r.verdictTitle) out.push_back({name + ".verdictTitle", r.verdictTitle});
    out.push_back({name + ".firstKnockOut", r.firstKnockOut});
    // Every knock-out round shares one place name, so these entries differ only in their text.
    for (const char* round : r.knockOutRounds) out.push_back({name + ".knockOutRounds", round});
    // The three match ends are listed by hand, so the field-count asserts do not catch a new
    // MatchEnd value.
    const std::pair<const char*, quindaro::MatchEnd> ends[] = {{"fullTime", quindaro::MatchEnd::FullTime},
                                                               {"extraTime", quindaro::MatchEnd::ExtraTime},
                                                               {"penalties", quindaro::MatchEnd::Penalties}};
    for (const auto& [endName, end] : ends) {
        // phrases(end) gives the EndPhrases for that way of ending the match, and the place takes
        // the end's name, e.g. "tournament_booking.cpp kInterCup.penalties.title".
        const auto& p = r.phrases(end);
        out.push_back({name + "." + endName + ".nextRound", p.nextRound});
        out.push_back({name + "." + endName + ".title", p.title});
        out.push_back({name + "." + endName + ".out", p.out});
        out.push_back({name + "." + endName + ".finalLost", p.finalLost});
    }
}

// The incidents' messages and titles.
void AddIncidentTexts(List& out)
{
    using namespace quindaro::incident;
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<PopularityRow> == 8);
    static_assert(platform::kFieldCount<Notice> == 2);
    // i numbers the rows from zero, so each place reads like "kPopularityRows[0].title"; only the
    // title and text fields of a row are listed.
    int i = 0;
    for (const auto& row : kPopularityRows) {
        const std::string where = "incident_texts.h kPopularityRows[" + std::to_string(i++) + "]";
        out.push_back({where + ".title", row.title});
        out.push_back({where + ".text", row.text});
    }
    // The notices are passed by address, so each entry reads the named constant itself, with its
    // text first and then its title.
    for (const auto& [name, notice] :
         {std::pair{"kHardFoul", &kHardFoul}, std::pair{"kInjured", &kInjured},
          std::pair{"kFouledButSentOff", &kFouledButSentOff}, std::pair{"kDiveSentOff", &kDiveSentOff},
          std::pair{"kDivePenalty", &kDivePenalty}}) {
        out.push_back({std::string("incident_texts.h ") + name + ".text", notice->text});
        out.push_back({std::string("incident_texts.h ") + name + ".title", notice->title});
    }
    // These are plain strings with no row around them, so the constant's name alone is the place.
    for (const auto& [name, text] :
         {std::pair{"kSecondYellow", kSecondYellow}, std::pair{"kYellowForProtest", kYellowForProtest},
          std::pair{"kYellowForFoul", kYellowForFoul}, std::pair{"kProtestTitle", kProtestTitle},
          std::pair{"kFoulTitle", kFoulTitle}}) {
        out.push_back({std::string("incident_texts.h ") + name, text});
    }
}

// The messages about a benched player.
void AddHalfTimeTexts(List& out)
{
    using namespace quindaro::half_time;
    for (const auto& [name, text] : {std::pair{"kComingOn", kComingOn}, std::pair{"kFansDemand", kFansDemand},
                                     std::pair{"kCoachFollows", kCoachFollows},
                                     std::pair{"kCoachIgnores", kCoachIgnores}}) {
        out.push_back({std::string("half_time_texts.h ") + name, text});
    }
    // Only the situation of each entry is listed as text. The minute goes into the place name, so
    // two entries with the same minute share one place.
    static_assert(platform::kFieldCount<CameOnWords> == 3);
    for (const CameOnWords& words : kCameOn) {
        out.push_back({"half_time_texts.h kCameOn(" + std::to_string(words.minute) + ").situation", words.situation});
    }
}
// The chance screen's tables: skill captions, answer buttons, situations,
// runs, passes and dashes.
void AddChanceTexts(List& out)
{
    using namespace quindaro::chance_tables;
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<PairPlace> == 3);
    static_assert(platform::kFieldCount<Situation> == 5);
    static_assert(platform::kFieldCount<quindaro::RunTable> == 7);
    static_assert(platform::kFieldCount<quindaro::PassTable> == 9);
    static_assert(platform::kFieldCount<quindaro::DashTable> == 10);
    const std::string file = "chance_tables.h ";
    // The count of seven is fixed here rather than taken from the arrays, so kSkillCaptions and
    // kPairs must each hold at least seven rows.
    for (int i = 0; i < 7; ++i) {
        const std::string row = "[" + std::to_string(i) + "]";
        out.push_back({file + "kSkillCaptions" + row, kSkillCaptions[i]});
        out.push_back({file + "kPairs" + row + ".first", kPairs[i].first});
        out.push_back({file + "kPairs" + row + ".second", kPairs[i].second});
    }
    // Likewise kSituations must hold at least 23 rows; each row gives its title and then its text.
    for (int r = 0; r < 23; ++r) {
        const std::string row = file + "kSituations[" + std::to_string(r) + "]";
        out.push_back({row + ".title", kSituations[r].title});
        out.push_back({row + ".text", kSituations[r].text});
    }
    out.push_back({file + "kDivePenaltyTitle", kDivePenaltyTitle});
    // Three of RunTable's seven fields are read from each run table.
    for (const auto& [name, run] :
         {std::pair{"kRunningAlone", &kRunningAlone}, std::pair{"kQuickCounter", &kQuickCounter}}) {
        const std::string table = file + name;
        out.push_back({table + ".success", run->success});
        out.push_back({table + ".failure", run->failure});
        out.push_back({table + ".longShotTitle", run->longShotTitle});
    }
    // Six of PassTable's nine fields are read from each pass table, in the order pushed below.
    for (const auto& [name, pass] : {std::pair{"kCross", &kCross}, std::pair{"kChipPass", &kChipPass}}) {
        const std::string table = file + name;
        out.push_back({table + ".tooFar", pass->tooFar});
        out.push_back({table + ".tooFarVerdict", pass->tooFarVerdict});
        out.push_back({table + ".good", pass->good});
        out.push_back({table + ".teammateScores", pass->teammateScores});
        out.push_back({table + ".outcome", pass->outcome});
        out.push_back({table + ".teammateMisses", pass->teammateMisses});
    }
    // Seven of DashTable's ten fields are read from each dash table.
    for (const auto& [name, dash] : {std::pair{"kBreakaway", &kBreakaway}, std::pair{"kDribble", &kDribble}}) {
        const std::string table = file + name;
        out.push_back({table + ".title", dash->title});
        out.push_back({table + ".text", dash->text});
        out.push_back({table + ".caught", dash->caught});
        out.push_back({table + ".caughtVerdict", dash->caughtVerdict});
        out.push_back({table + ".past", dash->past});
        out.push_back({table + ".keeperSaves", dash->keeperSaves});
        out.push_back({table + ".goal", dash->goal});
    }
}

// The shots' result lines, row by row.
void AddShotTexts(List& out)
{
    namespace shot = quindaro::shot;
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<shot::Row> == 11);
    static_assert(platform::kFieldCount<shot::Step> == 10);
    // Shot lines may be null, and add skips those, so unlike the other pushes in this file no shot
    // entry carries a null text.
    auto add = [&out](const std::string& where, const char* text) {
        if (text != nullptr) out.push_back({where, text});
    };
    // Each row is walked by index so the place names it, e.g. "shot_table.h
    // kRows[2].steps[0].passed".
    for (std::size_t r = 0; r < shot::kRows.size(); ++r) {
        const shot::Row& row = shot::kRows[r];
        const std::string where = "shot_table.h kRows[" + std::to_string(r) + "]";
        add(where + ".firstLine", row.firstLine);
        // Each step adds at most two entries, passed then failed, between the row's first line and
        // its goal line.
        for (std::size_t k = 0; k < row.steps.size(); ++k) {
            const std::string step = where + ".steps[" + std::to_string(k) + "]";
            add(step + ".passed", row.steps[k].passed);
            add(step + ".failed", row.steps[k].failed);
        }
        add(where + ".goalLine", row.goalLine);
    }
}
}  // namespace

void AddMatchAndChanceTexts(List& out)
{
    // The helper tables come first, and the tournament entries follow in the fixed order below.
    AddIncidentTexts(out);
    AddHalfTimeTexts(out);
    AddChanceTexts(out);
    AddShotTexts(out);

    // Both rule sets go through the same helper; the name given here only prefixes their places.
    AddPhrases("kNationalTournament", quindaro::NationalTournamentRules(), out);
    AddPhrases("kInterCup", quindaro::InterCupRules(), out);
    static_assert(platform::kFieldCount<quindaro::FirstRoundPhrases> == 3);
    const auto& first = quindaro::TournamentFirstRoundPhrases();
    // The won, drawn and lost texts all share one place name.
    for (const char* text : {first.won, first.drawn, first.lost}) {
        out.push_back({"tournament_booking.cpp kFirstRound", text});
    }
    out.push_back({"tournament_screen.h kTournamentAhead", quindaro::kTournamentAhead});
    // Every status word is rendered with 0, 1 and 2 goals, which makes 24 entries. So the list
    // holds the sentences PlayerLine builds, and each place names the status but not the goal
    // count.
    for (const char* status : {"titular", "sustituido", "en el banquillo", "en la tribuna", "lesionado", "sancionado",
                               "recién lesionado", "recién sancionado"}) {
        for (int goals : {0, 1, 2}) {
            out.push_back({std::string("tournament_booking.cpp PlayerLine(") + status + ")",
                           quindaro::PlayerLine("Juan Pérez", status, goals)});
        }
    }
    // A player who came on: his report's words in their sentence.
    for (const auto& words : quindaro::half_time::kCameOn) {
        // Each kCameOn minute is passed to PlayerLine as its fourth argument, with three goal
        // counts per entry.
        for (int goals : {0, 1, 2}) {
            out.push_back({"tournament_booking.cpp PlayerLine(titular, " + std::to_string(words.minute) + ")",
                           quindaro::PlayerLine("Juan Pérez", "titular", goals, words.minute)});
        }
    }

    // The titles of the screen between the periods.
    const std::pair<const char*, const char*> phases[] = {
        {"kHalfTime", quindaro::phase::kHalfTime},   {"kFinalPhase", quindaro::phase::kFinalPhase},
        {"kExtraTime", quindaro::phase::kExtraTime}, {"kSecondLeg", quindaro::phase::kSecondLeg},
        {"kShootOut", quindaro::phase::kShootOut},
    };
    // The five phase titles each get a place of the form "between_periods_screen.h
    // phase::kHalfTime".
    for (const auto& [name, title] : phases) out.push_back({std::string("between_periods_screen.h phase::") + name, title});
}

}  // namespace shown_texts
