// The newspaper's report of a national-cup tie and of a European tie, and
// the club's records: opponents met, ties won, the Champions-league group
// with its verdict, and the winner of a lost final.

#include <gtest/gtest.h>

#include "life/news.h"
#include "career/season_words.h"
#include "match/match_end.h"
#include "platform/error.h"
#include "state/cups.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/profile.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "week/weekly_cycle.h"
#include "week_rules_rig.h"
#include "support/match_sheet.h"

using week_testing::RuleCareer;

namespace {

// A tie just played: the UD Marisal against the Real Almadrén, the player lined up without a
// goal. The drawn index points at another club, so a record that reads
// it instead of the match shows.
void SetTie(RuleCareer& t, const char* own, const char* other)
{
    // Both scores go through std::stoi, so own and other must be numeric text. Matchday 6 and the
    // two club names are the same for every test that calls this.
    auto& rig = t.rig;
    t.rig.career.week->matchday = 6;
    testing_support::SetOwnSide(t.rig.career, "UD Marisal");
    testing_support::SetOpponent(t.rig.career, "Real Almadrén");
    testing_support::SetScore(rig.career, std::stoi(own), std::stoi(other));
    testing_support::SetLineUp(rig.career, "titular");
    rig.career.match->chances = 3;
    rig.career.week->playerGoals = 0;
    rig.career.profile->name = "Nico";
    // Both lead lines are emptied first, so a check of lead or lead2 sees only what the report
    // itself wrote.
    quindaro::News(rig.career).lead = "";
    quindaro::News(rig.career).lead2 = "";
}

TEST(CupReport, HeadlineAndRecordByResult)
{
    struct Case {
        int round;
        const char* own;
        const char* other;
        const char* headline;
        bool won;
    } cases[] = {
        {3, "4", "1", "Victoria contundente de la UD Marisal en la copa ante el Real Almadrén por 4-1", true},
        {3, "2", "0", "Clara victoria de la UD Marisal en la copa ante el Real Almadrén por 2-0", true},
        {1, "10", "9", "La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén por 10-9", true},
        {2, "1", "1", "La UD Marisal queda fuera de la copa ante el Real Almadrén tras el 1-1", false},
        {2, "1", "5", "La UD Marisal hace el ridículo en la copa y cae ante el Real Almadrén por 1-5", false},
        {4, "0", "2", "La UD Marisal queda fuera de la copa tras perder ante el Real Almadrén por 0-2", false},
        {6, "3", "0", "La UD Marisal firma una final mágica y gana la copa ante el Real Almadrén por 3-0", true},
        {6, "2", "0", "La UD Marisal gana la copa con una gran victoria ante el Real Almadrén por 2-0", true},
        {6, "1", "0", "La UD Marisal gana la copa ante el Real Almadrén por 1-0", true},
        // a final lost is told as the final
        {6, "0", "1", "La UD Marisal pierde la final de copa ante el Real Almadrén por 0-1", false},
        {6, "2", "2", "La UD Marisal pierde la final de copa ante el Real Almadrén tras el 2-2", false},
        {6, "0", "4", "La UD Marisal hace el ridículo en la final de copa y cae ante el Real Almadrén por 0-4", false},
    };
    // Round 6 is the final. A level score such as 1-1 in round 2 counts as out of the cup, because
    // a full-time report has no draw that goes through.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + ":" + c.other + " round " + std::to_string(c.round));
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        t.rig.career.week->kind = quindaro::MatchKind::Cup;
        t.rig.career.cups->cupRound = static_cast<std::int16_t>(c.round);
        // Ties won start at round minus one, as if every earlier round was won. A win raises it to
        // the round, and a loss leaves it where it was (round 3 won: 2 becomes 3).
        t.rig.career.cups->cupTiesWon = static_cast<std::int16_t>(c.round - 1);
        rig.career.titles->cupWinner = "";
        // The run starts as still in, so the losing cases show the report itself turning it to
        // Eliminado.
        rig.career.runs->cup = quindaro::CupRun::StillIn;

        quindaro::ReportCupMatch(rig.career);

        EXPECT_EQ(rig.career.news->paper, "Diario Gol — Copa");
        EXPECT_EQ(rig.career.news->headline, c.headline);
        // The rival is booked at index round minus one: round 3 fills the third slot, whatever the
        // result.
        EXPECT_EQ(rig.career.runs->cupRivals[static_cast<std::size_t>(c.round - 1)], "Real Almadrén");
        EXPECT_EQ(t.rig.career.cups->cupTiesWon, c.won ? c.round : c.round - 1);
        EXPECT_EQ(std::string(quindaro::CupRunWord(rig.career.runs->cup)), c.won ? "Sigue en competición" : "Eliminado");
        // Only a lost final names the opponent as cup winner. A lost earlier round, and every win,
        // leave the field empty.
        EXPECT_EQ(rig.career.titles->cupWinner, !c.won && c.round == 6 ? "Real Almadrén" : "");
        // Three chances and no goal for a lined-up player give the missed-chances line in lead;
        // lead2 stays empty.
        EXPECT_EQ(rig.career.news->lead, "Nico tuvo algunas ocasiones, pero no marcó.");
        EXPECT_EQ(rig.career.news->lead2, "");
    }
}

// A benched player gets only the line about not coming on, in lead2. His 2 goals bring no goals
// line, and lead stays empty.
TEST(CupReport, BenchedPlayerHasNoGoalsLine)
{
    RuleCareer t(6, 2);
    SetTie(t, "2", "1");
    t.rig.career.week->kind = quindaro::MatchKind::Cup;
    t.rig.career.cups->cupRound = 1;
    testing_support::SetLineUp(t.rig.career, "en el banquillo");
    t.rig.career.week->playerGoals = 2;
    quindaro::ReportCupMatch(t.rig.career);
    EXPECT_EQ(t.rig.career.news->lead2, "Nico no llegó a saltar al campo.");
    EXPECT_EQ(t.rig.career.news->lead, "");
}

TEST(EuropeanReport, HeadlineAndRecordByResult)
{
    struct Case {
        const char* competition;
        int tie;
        const char* own;
        const char* other;
        const char* headline;
        const char* champions;  // the Champions League's winner after the report
        const char* uefa;       // the UEFA Cup's
    } cases[] = {
        // a knock-out tie's score is the two legs' aggregate: who goes through
        {"Copa UEFA", 2, "4", "1", "La UD Marisal elimina al Real Almadrén con un global de 4-1", "", ""},
        {"Copa UEFA", 4, "10", "9", "La UD Marisal elimina al Real Almadrén con un global de 10-9", "", ""},
        {"Liga de Campeones", 5, "1", "1", "La UD Marisal y el Real Almadrén igualan la eliminatoria con un global de 1-1",
         "", ""},
        {"Copa UEFA", 5, "0", "3", "La UD Marisal queda fuera de Europa ante el Real Almadrén con un global de 0-3", "", ""},
        {"Liga de Campeones", 6, "1", "2", "La UD Marisal queda fuera de Europa ante el Real Almadrén con un global de 1-2", "",
         ""},
        // a final names its cup, won or lost on aggregate
        {"Copa UEFA", 7, "2", "1", "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 2-1",
         "", ""},
        {"Liga de Campeones", 7, "5", "1",
         "La UD Marisal gana la final de la Liga de Campeones ante el Real Almadrén con un global de 5-1", "", ""},
        {"Copa UEFA", 7, "0", "3", "La UD Marisal pierde la final de la Copa UEFA ante el Real Almadrén con un global de 0-3",
         "", "Real Almadrén"},
        {"Liga de Campeones", 7, "1", "2",
         "La UD Marisal pierde la final de la Liga de Campeones ante el Real Almadrén con un global de 1-2",
         "Real Almadrén", ""},
        {"Liga de Campeones", 7, "2", "2",
         "La UD Marisal y el Real Almadrén igualan la eliminatoria con un global de 2-2", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.competition) + " " + c.own + ":" + c.other + " tie " + std::to_string(c.tie));
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        t.rig.career.week->kind = quindaro::MatchKind::EuropeanCup;
        // The run is taken from the competition's name, so the run word can be checked against
        // that name at the end.
        rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
        // The European round and the round that SetRound plants are both set to the tie, so the
        // report sees the same tie in both.
        t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.tie);
        testing_support::SetRound(t.rig.career, c.tie);
        t.rig.career.cups->europeanTies = static_cast<std::int16_t>(c.tie - 1);
        // Nine group points are planted so the test can show that a knock-out tie leaves them
        // untouched.
        rig.career.runs->championsPoints = 9;
        rig.career.titles->championsLeague = "";
        rig.career.titles->uefaCup = "";

        quindaro::ReportEuropeanMatch(rig.rules());

        EXPECT_EQ(rig.career.news->paper, "Diario Gol — Europa");
        EXPECT_EQ(rig.career.news->headline, c.headline);
        EXPECT_EQ(rig.career.runs->europeanRivals[static_cast<std::size_t>(c.tie - 1)], "Real Almadrén");
        // Unlike the national cup, the European tie count reaches the tie number even when the tie
        // is lost or level: a tie-5 loss still leaves 5.
        EXPECT_EQ(t.rig.career.cups->europeanTies, c.tie);
        // Only a lost final (tie 7) writes the opponent into the title of the run's own
        // competition. A level final (2-2) and every win name nobody.
        EXPECT_EQ(rig.career.titles->championsLeague, c.champions);
        EXPECT_EQ(rig.career.titles->uefaCup, c.uefa);
        // Knock-out ties book no group points and give no verdict.
        EXPECT_EQ(rig.career.runs->championsPoints, 9);
        EXPECT_TRUE(t.rig.port.told.empty());
        // The run word stays the competition's name even after a knock-out loss.
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(rig.career.runs->european)), c.competition);
        EXPECT_EQ(rig.career.news->lead, "Nico tuvo algunas ocasiones, pero no marcó.");
    }
}

// A tie decided on penalties: the score holds the shoot-out, so the
// headline tells who went through without it; the records are booked as
// for any tie.
TEST(CupReport, TieDecidedOnPenalties)
{
    struct Case {
        // The kind is cast straight to MatchKind, so 1 and 2 must be the cup and European values.
        int kind;  // 1 cup, 2 European
        int round;
        const char* own;
        const char* other;
        const char* ownSide;
        const char* headline;
        // Cases that give six values keep this default, so a European case without a seventh value
        // is a UEFA Cup tie.
        const char* competition = "Copa UEFA";  // of a European tie
    } cases[] = {
        {1, 2, "4", "3", "UD Marisal", "La UD Marisal pasa a la siguiente ronda en los penaltis ante el Real Almadrén"},
        {1, 6, "4", "3", "Kingsmoor City", "El Kingsmoor City gana la copa en los penaltis ante el Real Almadrén"},
        {1, 3, "2", "3", "Kingsmoor City",
         "El Kingsmoor City cae en los penaltis ante el Real Almadrén y queda fuera de la copa"},
        {2, 5, "5", "4", "UD Marisal", "La UD Marisal supera al Real Almadrén en los penaltis"},
        {2, 7, "5", "4", "UD Marisal", "La UD Marisal gana la final de la Copa UEFA en los penaltis ante el Real Almadrén"},
        {2, 7, "5", "4", "UD Marisal",
         "La UD Marisal gana la final de la Liga de Campeones en los penaltis ante el Real Almadrén", "Liga de Campeones"},
        {2, 5, "1", "2", "Kingsmoor City", "El Kingsmoor City cae en los penaltis ante el Real Almadrén"},
        // a final lost on penalties is told as the final
        {1, 6, "2", "3", "Kingsmoor City", "El Kingsmoor City pierde la final de copa en los penaltis ante el Real Almadrén"},
        {2, 7, "3", "4", "UD Marisal", "La UD Marisal pierde la final de la Copa UEFA en los penaltis ante el Real Almadrén"},
        {2, 7, "3", "4", "UD Marisal",
         "La UD Marisal pierde la final de la Liga de Campeones en los penaltis ante el Real Almadrén", "Liga de Campeones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        // The own side is set again after SetTie, so the article follows the club's name: El
        // Kingsmoor City, La UD Marisal.
        testing_support::SetOwnSide(t.rig.career, c.ownSide);
        t.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        if (c.kind == 1) {
            t.rig.career.cups->cupRound = static_cast<std::int16_t>(c.round);
            t.rig.career.cups->cupTiesWon = static_cast<std::int16_t>(c.round - 1);
            quindaro::ReportCupMatch(rig.career, quindaro::MatchEnd::Penalties);
            // The shoot-out score decides the tie: 4-3 raises ties won to the round, and 2-3
            // leaves it at round minus one.
            EXPECT_EQ(t.rig.career.cups->cupTiesWon, std::stoi(c.own) > std::stoi(c.other) ? c.round : c.round - 1);
        } else {
            rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
            t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.round);
            testing_support::SetRound(t.rig.career, c.round);
            quindaro::ReportEuropeanMatch(rig.rules(), quindaro::MatchEnd::Penalties);
        }
        EXPECT_EQ(rig.career.news->headline, c.headline);
    }
}

// A tie decided in extra time: the page tells when it was decided, with
// its score; the headline the saved game keeps is the one it has always
// written, and the records are booked as for any tie.
TEST(CupReport, TieDecidedInExtraTime)
{
    struct Case {
        int kind;  // 1 cup, 2 European
        int round;
        const char* own;
        const char* other;
        // The saved line is the headline a full-time report of the same score would write.
        const char* saved;
        // The told line is the page's version: the saved wording with "en la prórroga" added, or,
        // for a lost cup tie, recast ("cae en la prórroga ... y queda fuera").
        const char* told;
        const char* competition = "Copa UEFA";  // of a European tie
    } cases[] = {
        {1, 2, "2", "1", "La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén por 2-1",
         "La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén en la prórroga por 2-1"},
        {1, 3, "1", "3", "La UD Marisal queda fuera de la copa tras perder ante el Real Almadrén por 1-3",
         "La UD Marisal cae en la prórroga ante el Real Almadrén por 1-3 y queda fuera de la copa"},
        {1, 6, "4", "1", "La UD Marisal firma una final mágica y gana la copa ante el Real Almadrén por 4-1",
         "La UD Marisal gana la copa en la prórroga ante el Real Almadrén por 4-1"},
        {1, 6, "2", "3", "La UD Marisal pierde la final de copa ante el Real Almadrén por 2-3",
         "La UD Marisal pierde la final de copa en la prórroga ante el Real Almadrén por 2-3"},
        {2, 5, "3", "2", "La UD Marisal elimina al Real Almadrén con un global de 3-2",
         "La UD Marisal elimina al Real Almadrén en la prórroga con un global de 3-2"},
        {2, 5, "2", "4", "La UD Marisal queda fuera de Europa ante el Real Almadrén con un global de 2-4",
         "La UD Marisal queda fuera de Europa en la prórroga ante el Real Almadrén con un global de 2-4"},
        {2, 7, "3", "2", "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 3-2",
         "La UD Marisal gana la final de la Copa UEFA en la prórroga ante el Real Almadrén con un global de 3-2"},
        {2, 7, "2", "3", "La UD Marisal pierde la final de la Liga de Campeones ante el Real Almadrén con un global de 2-3",
         "La UD Marisal pierde la final de la Liga de Campeones en la prórroga ante el Real Almadrén con un global de 2-3",
         "Liga de Campeones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        t.rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        // The winner comes from the planted score, since extra time books the tie just as full
        // time does.
        const bool won = std::stoi(c.own) > std::stoi(c.other);
        if (c.kind == 1) {
            t.rig.career.cups->cupRound = static_cast<std::int16_t>(c.round);
            t.rig.career.cups->cupTiesWon = static_cast<std::int16_t>(c.round - 1);
            quindaro::ReportCupMatch(rig.career, quindaro::MatchEnd::ExtraTime);
            EXPECT_EQ(t.rig.career.cups->cupTiesWon, won ? c.round : c.round - 1);
            // An extra-time loss in the final still names the opponent as cup winner.
            EXPECT_EQ(rig.career.titles->cupWinner, !won && c.round == 6 ? "Real Almadrén" : "");
        } else {
            rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
            t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.round);
            t.rig.career.cups->europeanTies = static_cast<std::int16_t>(c.round - 1);
            testing_support::SetRound(t.rig.career, c.round);
            quindaro::ReportEuropeanMatch(rig.rules(), quindaro::MatchEnd::ExtraTime);
            // The European branch starts ties at round minus one and expects the round afterwards,
            // for wins and losses alike.
            EXPECT_EQ(t.rig.career.cups->europeanTies, c.round);
        }
        // The saved game keeps the full-time wording; only ShownHeadline adds the extra time.
        EXPECT_EQ(rig.career.news->headline, c.saved);
        EXPECT_EQ(quindaro::ShownHeadline(*rig.career.news), c.told);
    }
}

// A European tie's aggregate on the page gives the own side's goals first,
// as Spain's papers write it, also when the second leg was played away;
// the saved headline keeps the second leg's home side first. A score of
// one match (a group pairing's, the national cup's) stays the home side's
// first, and a shoot-out's headline gives none.
TEST(EuropeanReport, AnAggregateGivesTheOwnSidesGoalsFirst)
{
    // The venue strings are planted as match text through SetVenue; the away one marks the second
    // leg as played away.
    constexpr const char* kAway = "Partido fuera de casa";
    constexpr const char* kHome = "Partido en casa";
    struct Case {
        const char* venue;
        int kind;  // 1 cup, 2 European
        int round;
        const char* competition;
        quindaro::MatchEnd end;
        const char* own;
        const char* other;
        const char* saved;
        const char* shown;
    } cases[] = {
        {kAway, 2, 5, "Copa UEFA", quindaro::MatchEnd::FullTime, "5", "1",
         "La UD Marisal elimina al Real Almadrén con un global de 1-5",
         "La UD Marisal elimina al Real Almadrén con un global de 5-1"},
        {kAway, 2, 4, "Liga de Campeones", quindaro::MatchEnd::FullTime, "1", "3",
         "La UD Marisal queda fuera de Europa ante el Real Almadrén con un global de 3-1",
         "La UD Marisal queda fuera de Europa ante el Real Almadrén con un global de 1-3"},
        {kAway, 2, 7, "Liga de Campeones", quindaro::MatchEnd::FullTime, "5", "1",
         "La UD Marisal gana la final de la Liga de Campeones ante el Real Almadrén con un global de 1-5",
         "La UD Marisal gana la final de la Liga de Campeones ante el Real Almadrén con un global de 5-1"},
        {kAway, 2, 7, "Copa UEFA", quindaro::MatchEnd::FullTime, "0", "2",
         "La UD Marisal pierde la final de la Copa UEFA ante el Real Almadrén con un global de 2-0",
         "La UD Marisal pierde la final de la Copa UEFA ante el Real Almadrén con un global de 0-2"},
        {kAway, 2, 5, "Copa UEFA", quindaro::MatchEnd::ExtraTime, "3", "2",
         "La UD Marisal elimina al Real Almadrén con un global de 2-3",
         "La UD Marisal elimina al Real Almadrén en la prórroga con un global de 3-2"},
        {kAway, 2, 7, "Copa UEFA", quindaro::MatchEnd::ExtraTime, "2", "4",
         "La UD Marisal pierde la final de la Copa UEFA ante el Real Almadrén con un global de 4-2",
         "La UD Marisal pierde la final de la Copa UEFA en la prórroga ante el Real Almadrén con un global de 2-4"},
        // at home the aggregate already reads so: no line beside the saved one
        {kHome, 2, 5, "Copa UEFA", quindaro::MatchEnd::FullTime, "4", "1",
         "La UD Marisal elimina al Real Almadrén con un global de 4-1",
         "La UD Marisal elimina al Real Almadrén con un global de 4-1"},
        // one match's score, and a shoot-out's headline
        {kAway, 2, 2, "Liga de Campeones", quindaro::MatchEnd::FullTime, "2", "1",
         "La UD Marisal vence al Real Almadrén por 1-2", "La UD Marisal vence al Real Almadrén por 1-2"},
        {kAway, 1, 2, "", quindaro::MatchEnd::FullTime, "3", "1",
         "Clara victoria de la UD Marisal en la copa ante el Real Almadrén por 1-3",
         "Clara victoria de la UD Marisal en la copa ante el Real Almadrén por 1-3"},
        {kAway, 2, 5, "Copa UEFA", quindaro::MatchEnd::Penalties, "5", "4",
         "La UD Marisal supera al Real Almadrén en los penaltis", "La UD Marisal supera al Real Almadrén en los penaltis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        // The venue is set after SetTie, so it is the only thing that differs from a home tie with
        // the same score.
        testing_support::SetVenue(rig.career, c.venue);
        rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        if (c.kind == 1) {
            rig.career.cups->cupRound = static_cast<std::int16_t>(c.round);
            // Cup ties won are not planted here, because only the headlines are checked.
            quindaro::ReportCupMatch(rig.career, c.end);
        } else {
            rig.career.runs->european = quindaro::EuropeanRunOf(c.competition);
            rig.career.cups->europeanRound = static_cast<std::int16_t>(c.round);
            testing_support::SetRound(rig.career, c.round);
            quindaro::ReportEuropeanMatch(rig.rules(), c.end);
        }
        EXPECT_EQ(rig.career.news->headline, c.saved);
        // At home, and for a single match or a shoot-out, the shown line equals the saved one.
        EXPECT_EQ(quindaro::ShownHeadline(*rig.career.news), c.shown);
    }
}

// A tie booked past the end of its rivals' list is refused with the list
// named as the player knows it, not by the saved game's line.
TEST(CupReport, ARivalPastTheListIsRefusedInTheGamesWords)
{
    const struct {
        int kind;  // 1 cup, 2 European
        const char* list;
    } cases[] = {{1, "rivales de copa"}, {2, "rivales europeos"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, "2", "1");
        rig.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        // A UEFA Cup run makes round 5 a knock-out tie, so the European case reaches the rivals'
        // list and not the group points.
        rig.career.runs->european = quindaro::EuropeanRun::UefaCup;
        rig.career.cups->cupRound = 2;
        rig.career.cups->europeanRound = 5;
        testing_support::SetRound(rig.career, 5);
        // Ties already booked are set to the list's length, so the next rival would go one past
        // its end. Each report must throw instead of writing it.
        rig.career.cups->cupTiesWon = quindaro::SeasonRunsState::kRivals;
        rig.career.cups->europeanTies = quindaro::SeasonRunsState::kRivals;
        // Reaching ADD_FAILURE means nothing was thrown. An exception of another type leaves the
        // test uncaught and fails it too.
        try {
            if (c.kind == 1) {
                quindaro::ReportCupMatch(rig.career);
            } else {
                quindaro::ReportEuropeanMatch(rig.rules());
            }
            ADD_FAILURE() << "booked past the list's end";
        } catch (const platform::GameError& e) {
            // The message names the list in the game's words, with the index and the number of
            // entries.
            EXPECT_EQ(std::string(e.what()),
                      std::string("Índice fuera de rango: ") + c.list + " (7); la lista tiene 7 entradas.");
        }
    }
}

// The page tells a tie's extra time only beside the headline it was told
// with: a tie decided in play, a new headline or a loaded game's without
// its page file (whose file holds only the saved line) shows as it stands.
TEST(CupReport, ExtraTimeIsToldOnlyBesideItsHeadline)
{
    // One career is kept through every report below, with the same score and round, so each report
    // differs only in how it ended.
    RuleCareer t(6, 2);
    auto& rig = t.rig;
    SetTie(t, "2", "1");
    t.rig.career.week->kind = quindaro::MatchKind::Cup;
    t.rig.career.cups->cupRound = 2;
    quindaro::ReportCupMatch(rig.career, quindaro::MatchEnd::ExtraTime);
    const std::string told = quindaro::ShownHeadline(*rig.career.news);
    // This guard makes the later equality checks meaningful: extra time must have produced a line
    // that differs from the saved one.
    ASSERT_NE(told, rig.career.news->headline);

    // the next tie, decided in play, says nothing of extra time
    quindaro::ReportCupMatch(rig.career, quindaro::MatchEnd::FullTime);
    // A full-time report of the next tie drops the extra-time line, and the shown headline falls
    // back to the saved one.
    EXPECT_EQ(quindaro::ShownHeadline(*rig.career.news), rig.career.news->headline);
    quindaro::ReportCupMatch(rig.career, quindaro::MatchEnd::ExtraTime);
    // Reporting extra time again with the same score gives back the same told line.
    EXPECT_EQ(quindaro::ShownHeadline(*rig.career.news), told);
    // another paper's headline, written over the cup's
    rig.career.news->headline = "El Real Almadrén y la UD Marisal empatan 1-1";
    EXPECT_EQ(quindaro::ShownHeadline(*rig.career.news), "El Real Almadrén y la UD Marisal empatan 1-1");
}

// The group's six legs: the between-periods screen books each first leg,
// the report each second leg; the third tie's report gives the verdict.
TEST(EuropeanReport, GroupOfSixLegsAndItsVerdict)
{
    struct Leg {
        // First-leg points are added by hand before each report, as the between-periods screen
        // would book them. The report adds only the second leg's result.
        int firstLegPoints;
        const char* own;
        const char* other;
    };
    struct Case {
        const char* name;
        Leg ties[3];
        int points;
        const char* message;
        // The totals show the line between through and out. First legs 3+0+0 and second legs won,
        // won, lost give 9 and go through. First legs 3+1+1 plus one second-leg win give 8 and go
        // out.
        bool through;
    } cases[] = {
        {"three legs won, three lost", {{3, "2", "0"}, {0, "1", "0"}, {0, "0", "1"}}, 9,
         "Sumáis nueve puntos en la fase de grupos de la Liga de Campeones y pasáis a la siguiente ronda.", true},
        {"ten points", {{3, "1", "1"}, {3, "0", "1"}, {3, "0", "2"}}, 10,
         "Sumáis diez puntos en la fase de grupos de la Liga de Campeones y pasáis a la siguiente ronda.", true},
        {"eight points", {{3, "2", "1"}, {1, "0", "2"}, {1, "0", "1"}}, 8,
         "Sumáis ocho puntos en la fase de grupos de la Liga de Campeones y quedáis eliminados.", false},
        {"no point", {{0, "0", "1"}, {0, "0", "4"}, {0, "1", "2"}}, 0,
         "No sumáis ningún punto en la fase de grupos de la Liga de Campeones y quedáis eliminados.", false},
        {"one point", {{1, "0", "1"}, {0, "0", "4"}, {0, "1", "2"}}, 1,
         "Sumáis un punto en la fase de grupos de la Liga de Campeones y quedáis eliminados.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        // Group points and ties booked start at zero, so the final total is exactly the first legs
        // plus what the three reports add.
        rig.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        rig.career.runs->championsPoints = 0;
        t.rig.career.cups->europeanTies = 0;
        for (int tie = 1; tie <= 3; ++tie) {
            const Leg& leg = c.ties[tie - 1];
            rig.career.runs->championsPoints += leg.firstLegPoints;
            SetTie(t, leg.own, leg.other);
            t.rig.career.week->kind = quindaro::MatchKind::EuropeanCup;
            t.rig.career.cups->europeanRound = static_cast<std::int16_t>(tie);
            testing_support::SetRound(t.rig.career, tie);
            quindaro::ReportEuropeanMatch(rig.rules());
            // No verdict is told after the first or second tie; only the third tie's report tells
            // one.
            if (tie < 3) {
                EXPECT_TRUE(t.rig.port.told.empty()) << "tie " << tie;
            }
        }
        ASSERT_EQ(t.rig.port.told.size(), 1u);
        EXPECT_EQ(t.rig.port.told[0].title, "Liga de Campeones");
        EXPECT_EQ(t.rig.port.told[0].text, c.message);
        // The verdict message always carries picture 6, through or out.
        EXPECT_EQ(t.rig.port.told[0].picture, 6);
        EXPECT_EQ(rig.career.runs->championsPoints, c.points);
        // A group that goes out turns the run word to "No clasificado"; a group that goes through
        // keeps "Liga de Campeones".
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(rig.career.runs->european)), c.through ? "Liga de Campeones" : "No clasificado");
        // Each of the three reports books one tie, from 0 up to 3.
        EXPECT_EQ(t.rig.career.cups->europeanTies, 3);
    }
}

// In the UEFA cup the first three ties book no points, whatever the tie
// number says.
TEST(EuropeanReport, UefaCupBooksNoGroupPoints)
{
    // In the UEFA Cup, tie 3 is a knock-out tie: the headline uses the aggregate wording, and
    // nothing is booked or told.
    RuleCareer t(6, 2);
    auto& rig = t.rig;
    SetTie(t, "2", "0");
    t.rig.career.week->kind = quindaro::MatchKind::EuropeanCup;
    rig.career.runs->european = quindaro::EuropeanRun::UefaCup;
    rig.career.runs->championsPoints = 0;
    t.rig.career.cups->europeanRound = 3;
    testing_support::SetRound(t.rig.career, 3);
    quindaro::ReportEuropeanMatch(rig.rules());
    EXPECT_EQ(rig.career.runs->championsPoints, 0);
    EXPECT_TRUE(t.rig.port.told.empty());
    EXPECT_EQ(rig.career.news->headline, "La UD Marisal elimina al Real Almadrén con un global de 2-0");
}

// A Champions-league group pairing's second leg starts from 0 : 0, so its
// headline tells that match's own result.
TEST(EuropeanReport, AGroupPairingsHeadlineIsItsOwnResult)
{
    // The group headlines use the single-match wording ("Clara victoria", "empatan", "hace el
    // ridículo en Europa"), not the aggregate wording of the knock-out ties.
    const struct {
        int tie;
        const char* own;
        const char* other;
        const char* headline;
    } cases[] = {
        {1, "3", "1", "Clara victoria de la UD Marisal ante el Real Almadrén por 3-1"},
        {2, "1", "1", "La UD Marisal y el Real Almadrén empatan 1-1"},
        {3, "0", "3", "La UD Marisal hace el ridículo en Europa y cae ante el Real Almadrén por 0-3"},
    };
    for (const auto& c : cases) {
        RuleCareer t(6, 2);
        auto& rig = t.rig;
        SetTie(t, c.own, c.other);
        t.rig.career.week->kind = quindaro::MatchKind::EuropeanCup;
        rig.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        t.rig.career.cups->europeanRound = static_cast<std::int16_t>(c.tie);
        testing_support::SetRound(t.rig.career, c.tie);
        // No group points are planted, so only the headline is checked, tie by tie.
        quindaro::ReportEuropeanMatch(rig.rules());
        EXPECT_EQ(rig.career.news->headline, c.headline) << c.tie;
    }
}

}  // namespace
