/*
 * Adds the season, week, board, transfer, national-team, partner and career-end texts to a List of
 * (place, text) entries. Small helpers build the place names and drop empty texts.
 * AddSeasonAndWeekTexts walks each table it gets from the game's accessor functions or constants
 * and passes every text field to those helpers. Static asserts on the row types' field counts fail
 * the build when a row gains a field, so the new text must be listed here. A few entries are not
 * stored texts but sentences built the way the page builds them, such as a week count filled in
 * with two.
 */
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/national_team.h"
#include "life/news.h"
#include "life/partner_candidates.h"
#include "platform/counts.h"
#include "platform/field_count.h"
#include "season/break_texts.h"
#include "season/career_end.h"
#include "season/season_break_screen.h"
#include "state/season_runs.h"
#include "support/shown_texts.h"
#include "week/cup_reports.h"
#include "week/match_sentences.h"

namespace shown_texts {

namespace {

// One entry per non-empty text; the place reads "file table[row] field".
void add(List& out, const std::string& where, std::string_view text)
{
    // Empty texts are dropped, so an unused field in a row adds nothing. The view is copied into a
    // std::string, so the entry does not depend on where the text lives.
    if (!text.empty()) out.push_back({where, std::string(text)});
}

std::string at(std::string_view table, std::size_t row)
{
    // For example, at("kOpinions", 3) gives "kOpinions[3]".
    return std::string(table) + "[" + std::to_string(row) + "]";
}

void addHeadlines(List& out, std::string_view table, std::span<const quindaro::ResultHeadline> rows)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    // (Its fourth field is no text: whether the sides are named alike.)
    static_assert(platform::kFieldCount<quindaro::ResultHeadline> == 4);
    // Only the text field of each headline goes in, and rows are numbered from zero.
    for (std::size_t i = 0; i < rows.size(); ++i) add(out, at(table, i), rows[i].text);
}

void addPenaltyHeadlines(List& out, std::string_view table, const quindaro::PenaltyHeadlines& h)
{
    static_assert(platform::kFieldCount<quindaro::PenaltyHeadlines> == 4);
    // The penalty places use a word instead of an index, e.g. "cup_reports.cpp kCupPenalties won".
    add(out, std::string(table) + " won", h.won);
    add(out, std::string(table) + " wonFinal", h.wonFinal);
    add(out, std::string(table) + " lost", h.lost);
    add(out, std::string(table) + " lostFinal", h.lostFinal);
}

void addVerdict(List& out, std::string_view table, const quindaro::BoardVerdictTexts& v)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<quindaro::BoardVerdictTexts> == 9);
    // Every verdict place starts with "season_breaks.cpp", whatever table name is passed in.
    const std::string where = "season_breaks.cpp " + std::string(table);
    // Eight of the struct's nine fields are listed below, each under its own field name.
    add(out, where + " notSatisfied", v.notSatisfied);
    add(out, where + " cut", v.cut);
    add(out, where + " weak", v.weak);
    add(out, where + " raise", v.raise);
    add(out, where + " content", v.content);
    add(out, where + " raiseTwo", v.raiseTwo);
    add(out, where + " raiseToNine", v.raiseToNine);
    add(out, where + " thrilled", v.thrilled);
}

}  // namespace

void AddSeasonAndWeekTexts(List& out)
{
    using namespace quindaro;
    // A status row's key is the status word the game stores, never shown.
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<StatusRow> == 6);
    static_assert(platform::kFieldCount<platform::CountForms> == 4);  // three texts and whether the count is in words
    static_assert(platform::kFieldCount<GoalsRow> == 6);
    static_assert(platform::kFieldCount<InterestBand> == 2);
    static_assert(platform::kFieldCount<PartnerCandidate> == 5);
    static_assert(platform::kFieldCount<OpinionBand> == 3);
    static_assert(platform::kFieldCount<CoachContact> == 3);
    static_assert(platform::kFieldCount<CoachAnswer> == 2);
    static_assert(platform::kFieldCount<BoardMessage> == 2);

    // Rows are numbered in the order the accessor returns them, and every row's texts are added
    // under the same index.
    const auto status = StatusSentenceRows();
    for (std::size_t i = 0; i < status.size(); ++i) {
        const std::string where = at("match_sentences.cpp kStatusRows", i);
        add(out, where + " league", status[i].league);
        add(out, where + " shared", status[i].shared);
        // none, one and many are the three texts of a CountForms, and counted is its fourth field.
        add(out, where + " weeks none", status[i].weeks.none);
        add(out, where + " weeks one", status[i].weeks.one);
        add(out, where + " weeks many", status[i].weeks.many);
        // and filled in with a count of two, as the page shows it
        if (!status[i].weeks.many.empty()) {
            // Only rows with a non-empty many form get this extra entry. sayCount is given "2",
            // the row's counted flag and its forms, and ShownWords wraps the result; the place
            // ends in "weeks many, two".
            add(out, where + " weeks many, two",
                ShownWords(platform::sayCount("2", status[i].counted, status[i].weeks)));
        }
    }
    const auto goals = GoalsSentenceRows();
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const std::string where = at("match_sentences.cpp kGoalsRows", i);
        add(out, where + " league", goals[i].league);
        add(out, where + " scorerBefore", goals[i].scorerBefore);
        add(out, where + " scorerAfter", goals[i].scorerAfter);
        add(out, where + " shared", goals[i].shared);
        add(out, where + " afterComingOn", goals[i].afterComingOn);
    }
    // The no-chance row gives only its league, shared and afterComingOn texts; its scorer fields
    // are not listed.
    const GoalsRow& none = NoChanceGoalsRow();
    add(out, "match_sentences.cpp kNoChanceRow league", none.league);
    add(out, "match_sentences.cpp kNoChanceRow shared", none.shared);
    add(out, "match_sentences.cpp kNoChanceRow afterComingOn", none.afterComingOn);

    // Each call names its table by source file. One accessor can feed several places through its
    // arguments: the EuropeanRun value and the boolean choose between the tables named below.
    addHeadlines(out, "match_reports.cpp kLeagueHeadlines", LeagueHeadlines());
    addHeadlines(out, "match_reports.cpp kNationalHeadlines", NationalHeadlines());
    addHeadlines(out, "cup_reports.cpp kCupHeadlines", CupHeadlines());
    addHeadlines(out, "cup_reports.cpp kCupFinalHeadlines", CupFinalHeadlines());
    addHeadlines(out, "cup_reports.cpp kEuropeanHeadlines", EuropeanHeadlines());
    addHeadlines(out, "cup_reports.cpp kEuropeanTieHeadlines", EuropeanTieHeadlines());
    addHeadlines(out, "cup_reports.cpp kChampionsFinalHeadlines", EuropeanFinalHeadlines(EuropeanRun::ChampionsLeague));
    addHeadlines(out, "cup_reports.cpp kUefaFinalHeadlines", EuropeanFinalHeadlines(EuropeanRun::UefaCup));
    addHeadlines(out, "cup_reports.cpp kCupExtraTimeHeadlines", CupExtraTimeHeadlines(false));
    addHeadlines(out, "cup_reports.cpp kCupFinalExtraTimeHeadlines", CupExtraTimeHeadlines(true));
    // Of the European extra-time tables that are not finals, only the UEFA one is listed.
    addHeadlines(out, "cup_reports.cpp kEuropeanExtraTimeHeadlines", EuropeanExtraTimeHeadlines(EuropeanRun::UefaCup, false));
    addHeadlines(out, "cup_reports.cpp kChampionsFinalExtraTimeHeadlines",
                 EuropeanExtraTimeHeadlines(EuropeanRun::ChampionsLeague, true));
    addHeadlines(out, "cup_reports.cpp kUefaFinalExtraTimeHeadlines", EuropeanExtraTimeHeadlines(EuropeanRun::UefaCup, true));
    addPenaltyHeadlines(out, "cup_reports.cpp kCupPenalties", CupPenaltyHeadlines());
    addPenaltyHeadlines(out, "cup_reports.cpp kChampionsPenalties", EuropeanPenaltyHeadlines(EuropeanRun::ChampionsLeague));
    addPenaltyHeadlines(out, "cup_reports.cpp kUefaPenalties", EuropeanPenaltyHeadlines(EuropeanRun::UefaCup));

    // addVerdict adds the season_breaks.cpp prefix, so only the table name is given here.
    addVerdict(out, "kWinterVerdict", WinterBoardVerdict());
    addVerdict(out, "kSeasonEndVerdict", SeasonEndBoardVerdict());
    const auto interest = TransferInterestBands();
    for (std::size_t i = 0; i < interest.size(); ++i) {
        add(out, at("season_breaks.cpp kTransferInterestBands", i), interest[i].text);
    }
    const auto news = TransferNewsLines();
    // Transfer news lines are plain strings, indexed from zero under one table name.
    for (std::size_t i = 0; i < news.size(); ++i) add(out, at("season_breaks.cpp transfer lines", i), news[i]);
    static_assert(platform::kFieldCount<BreakWords> == 2);
    // The break words are passed by address; each gives its coach offer and salary texts.
    for (const auto& [name, words] : {std::pair{"kWinterBreakWords", &kWinterBreakWords},
                                      std::pair{"kSummerBreakWords", &kSummerBreakWords}}) {
        add(out, std::string("season_break_screen.h ") + name + ".coachOffer", words->coachOffer);
        add(out, std::string("season_break_screen.h ") + name + ".salary", words->salary);
    }

    const auto standings = NationalStandingNames();
    for (std::size_t i = 0; i < standings.size(); ++i) add(out, at("match_aftermath.cpp kLevels", i), standings[i]);

    // PartnerCandidateTable is read directly rather than through an accessor, and only the name
    // and mood fields of its five go in.
    for (std::size_t i = 0; i < PartnerCandidateTable.size(); ++i) {
        const std::string where = at("partner_candidates.h PartnerCandidateTable", i);
        add(out, where + " name", PartnerCandidateTable[i].name);
        add(out, where + " mood", PartnerCandidateTable[i].mood);
    }

    const auto opinions = NationalCoachOpinions();
    for (std::size_t i = 0; i < opinions.size(); ++i) {
        add(out, at("national_team.cpp kOpinions", i), opinions[i].text);
    }
    const auto contacts = NationalCoachContacts();
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const std::string where = at("national_team.cpp kContacts", i);
        add(out, where + " caption", contacts[i].caption);
        // likely and other are CoachAnswer values, and only their text field is listed.
        add(out, where + " likely", contacts[i].likely.text);
        add(out, where + " other", contacts[i].other.text);
    }

    // The three end messages are plain constants; the two boxes below each give a title and a
    // text.
    add(out, "career_end.h kRelegationEndMessage", kRelegationEndMessage);
    add(out, "career_end.h kBoardEndMessage", kBoardEndMessage);
    add(out, "career_end.h kRetirementEndMessage", kRetirementEndMessage);
    add(out, "career_end.h kBoardEndBox title", kBoardEndBox.title);
    add(out, "career_end.h kBoardEndBox text", kBoardEndBox.text);
    add(out, "career_end.h kSecondChanceBox title", kSecondChanceBox.title);
    add(out, "career_end.h kSecondChanceBox text", kSecondChanceBox.text);
}

}  // namespace shown_texts
