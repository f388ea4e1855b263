// The national tournament's rules: the draw of its opponents and the
// line-up's score. (Which tournament a season end opens, and its matches
// and end through its screen: tournament_screens_test.)

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/text.h"
#include "season/national_tournament.h"
#include "season/national_tournament_setup.h"
#include "season/tournament_draw.h"
#include "season/tournament_selection.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/tournaments.h"
#include "support/match_sheet.h"
#include "support/national_words.h"
#include "support/rules_rig.h"
#include "training/training.h"

namespace {

using quindaro::NationalTournamentStatus;
using quindaro::TournamentSelectionScore;

// A career at the season end, the nation qualified.
struct SeasonEnd {
    // The rig holds the scripted random source and the career; career refers into the rig.
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;

    // Sets up the fields the draw copies into the tournament: the nation and its strength 71, the
    // player's name and club for the lines below, a qualified verdict, season 3 and a squad level
    // of 3.
    SeasonEnd()
    {
        rig.loadSetUp();
        rig.startTraining();
        career.profile->name = "Nico";
        career.profile->club = "Club A";
        career.nationalTeam->nation = "Patria";
        career.nationalTeam->strength = 71;
        career.league->nation = 5;  // the nation's flag
        career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
        career.record->season = 3;
        career.nationalTeam->squadLevel = 3;
    }
    // Seven draws, each the first position of its pot.
    void lowestDraws() { rig.random.push({0, 0, 0, 0, 0, 0, 0}); }
};

// The draw is the career's alone: it tells the player nothing; the
// turnover's last step shows it (tournament_screens_test).
TEST(NationalTournamentSetup, TheDrawFillsTheCareerAndShowsNothing)
{
    // The season is the one the career holds before the draw: 3 opens the Eurocopa, 9 the Mundial,
    // and 4 none.
    const struct {
        const char* season;
        const char* tournament;  // "" for none
    } cases[] = {{"3", "Eurocopa"}, {"9", "Mundial"}, {"4", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("before season ") + c.season);
        SeasonEnd t;
        t.career.record->season = static_cast<int>(platform::val(c.season));
        // An empty name marks the case with no tournament. Only the playing cases push the seven
        // draws, and remaining() of 0 shows the draw used all of them, or none.
        const bool plays = *c.tournament != '\0';
        if (plays) t.lowestDraws();
        EXPECT_EQ(quindaro::DrawNationalTournament(t.career, t.rig.random), plays);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        // The draw neither tells nor asks anything through the port.
        EXPECT_TRUE(t.rig.port.told.empty());
        EXPECT_TRUE(t.rig.port.asked.empty());
        if (!plays) continue;
        const auto& kept = *t.career.nationalTournament;
        EXPECT_EQ(kept.name, c.tournament);
        EXPECT_EQ(kept.side, "Patria");
        // The side's strength is stored as RecordStrength::Of of the nation's strength 71.
        EXPECT_EQ(kept.sideStrength, quindaro::RecordStrength::Of(71));
        EXPECT_EQ(kept.nextMatch, 1);
        EXPECT_EQ(kept.headline, "Patria se prepara para el primer encuentro");
        EXPECT_EQ(kept.playerLine, "Nico está en la convocatoria.");
    }
}

// The draw on a small pool E0..E33, strengths 100 + position; a case may
// rename entries. Each row's draw is given as the position it hits.
TEST(TournamentDraw, OwnNationAndRepeats)
{
    // A Rename puts a name at a pool position, letting two positions share one name.
    struct Rename {
        int at;
        const char* name;
    };
    const struct {
        const char* what;
        const char* nation;
        // drawn gives, for each row, the position its draw hits before the own-nation and repeat
        // rules move it.
        std::array<int, 7> drawn;
        std::vector<Rename> renames;
        std::array<const char*, 7> expected;
    } cases[] = {
        {"row 0 at 32 on the own nation reads 33", "E32", {32, 8, 0, 4, 3, 2, 0}, {},
         {"E33", "E8", "E0", "E4", "E3", "E2", "E1"}},
        {"rows 0 and 1 may hold the same nation", "Patria", {20, 20, 0, 4, 3, 2, 1}, {},
         {"E20", "E20", "E0", "E4", "E3", "E2", "E1"}},
        {"row 2 moves once past row 1", "Patria", {20, 10, 10, 4, 3, 2, 0}, {},
         {"E20", "E10", "E11", "E4", "E3", "E2", "E0"}},
        {"row 2 is not compared with row 0", "Patria", {20, 8, 5, 4, 3, 2, 0}, {{20, "E5"}},
         {"E5", "E8", "E5", "E4", "E3", "E2", "E0"}},
        {"row 2 off the own nation onto row 1's keeps it", "E11", {20, 12, 11, 4, 3, 2, 0}, {},
         {"E20", "E12", "E12", "E4", "E3", "E2", "E0"}},
        {"a knock-out row moves past two earlier names", "Patria", {20, 9, 10, 9, 3, 2, 0}, {},
         {"E20", "E9", "E10", "E11", "E3", "E2", "E0"}},
        {"a knock-out row moved onto the own nation keeps it", "E5", {20, 8, 4, 4, 3, 2, 0}, {},
         {"E20", "E8", "E4", "E5", "E3", "E2", "E0"}},
        {"own nation, then an earlier name: two on", "E6", {20, 10, 7, 6, 3, 2, 0}, {},
         {"E20", "E10", "E7", "E8", "E3", "E2", "E0"}},
        // positions 0 to 4 all hold earlier rows' names (1 renamed as row 0's)
        {"the final walks past five earlier rows", "Patria", {20, 8, 0, 4, 3, 2, 0}, {{1, "E20"}},
         {"E20", "E8", "E0", "E4", "E3", "E2", "E5"}},
    };
    for (const auto& c : cases) {
        testing_support::RulesRig rig;
        quindaro::ClubRows pool;
        auto& names = pool.names;
        // The pool holds 34 entries, E0 to E33, with strengths 100 to 133, so a row's strength
        // shows the position it was read from.
        for (int k = 0; k < 34; ++k) {
            names.push_back("E" + std::to_string(k));
            pool.strengths.push_back(100 + k);
        }
        for (const auto& r : c.renames) names.at(std::size_t(r.at)) = r.name;
        rig.career.nationalTournament->side = c.nation;
        for (int r = 0; r < 7; ++r) {
            // Each wanted position is turned back into a draw: (position - offset) / width of that
            // row's pot.
            const auto& pot = quindaro::kContinentalPots[static_cast<std::size_t>(r)];
            rig.random.push({static_cast<double>(c.drawn[static_cast<std::size_t>(r)] - pot.offset) /
                                      pot.width});
        }
        const int reseeds = rig.random.randomizeCalls;
        quindaro::DrawTournamentOpponents(*rig.career.nationalTournament, rig.random, pool, quindaro::kContinentalPots);
        // The draw reseeds once per row, seven times in all.
        EXPECT_EQ(rig.random.randomizeCalls - reseeds, 7) << c.what;
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(rig.career.nationalTournament->rows[static_cast<std::size_t>(r)].opponent, c.expected[static_cast<std::size_t>(r)]) << c.what << ", row " << r;
            // The strength from the same position as the name.
            const std::string& name = rig.career.nationalTournament->rows[static_cast<std::size_t>(r)].opponent;
            // The search starts at the drawn position because every move in these cases goes
            // forward, e.g. 32 reads as 33.
            int at = -1;
            for (int k = 0; k < 34 && at < 0; ++k) {
                if (names.at(std::size_t(k)) == name && k >= c.drawn[static_cast<std::size_t>(r)]) at = k;
            }
            EXPECT_EQ(rig.career.nationalTournament->rows[static_cast<std::size_t>(r)].opponentStrength, 100 + at) << c.what << ", row " << r;
        }
    }
}

TEST(TournamentDraw, UpperEndOfThePots)
{
    // u just below 1 reaches each pot's last position; the own nation there
    // reads one further, still inside the pools.
    const struct {
        // last is the highest position the first pot reaches, 32 of 34 entries for the continental
        // pots and 46 of 54 for the World Cup pots.
        const quindaro::TournamentDrawPots& pots;
        int poolSize;
        int last;
    } cases[] = {{quindaro::kContinentalPots, 34, 32}, {quindaro::kWorldCupPots, 54, 46}};
    for (const auto& c : cases) {
        testing_support::RulesRig rig;
        quindaro::ClubRows pool;
        for (int k = 0; k < c.poolSize; ++k) {
            pool.names.push_back("N" + std::to_string(k));
            pool.strengths.push_back(k);
        }
        // The own nation is placed on that last position, so row 0 at 0.999 reads the next entry,
        // which is still inside the pool.
        rig.career.nationalTournament->side = "N" + std::to_string(c.last);
        // Only row 0 is checked; the other six draws are 0.
        rig.random.push({0.999, 0, 0, 0, 0, 0, 0});
        quindaro::DrawTournamentOpponents(*rig.career.nationalTournament, rig.random, pool, c.pots);
        EXPECT_EQ(rig.career.nationalTournament->rows[0].opponent, "N" + std::to_string(c.last + 1));
        EXPECT_EQ(rig.career.nationalTournament->rows[0].opponentStrength, c.last + 1);
    }
}

// The score comes from the rating, the trained total and the gain; the band comes from the score
// and kader.
TEST(TournamentSelection, ScoreAndNationalBands)
{
    const struct {
        const char* rating;
        const char* total;
        int dif;
        double score;
    } scores[] = {
        {"-3", "450", 0, 2},  // Int(-1.5) is -2
        {"9", "399", 1, 8},
        {"20", "0", 0, 10},
        {"-20", "1000", 3, 3},
        {"5.9", "299", -1, 3},
    };
    for (const auto& c : scores) {
        testing_support::RulesRig rig;
        rig.loadSetUp();
        rig.startTraining();
        // The trained total is planted and the gain set through Training before scoring.
        testing_support::PlantTrainedTotal(rig.rules(), std::stoi(c.total));
        quindaro::Training(rig.career).gain = static_cast<std::int16_t>(c.dif);
        // The rating text is parsed with platform::val, e.g. '5.9' with a total of 299 and a gain
        // of -1 scores 3.
        EXPECT_EQ(TournamentSelectionScore(quindaro::Training(rig.career), platform::val(c.rating)), c.score) << c.rating << " " << c.total;
    }
    const struct {
        double score;
        int kader;
        const char* status;
    } bands[] = {
        {8, 2, "titular"},       {7.5, 2, "en el banquillo"}, {3, 4, "en el banquillo"},
        {2, 2, "en la tribuna"},  {-4, 3, "en la tribuna"}, {8, 1, "Espectadores"},
        {3, 1, "Espectadores"},   {2, 0, "Espectadores"},
    };
    for (const auto& b : bands) {
        // With kader 2, a score of 8 starts, 7.5 is on the bench and 2 is in the stands. Kader 4
        // with 3 is still the bench. Kader 1 or 0 gives 'Espectadores' at every score tested.
        EXPECT_EQ(NationalTournamentStatus(b.score, b.kader), testing_support::LineUpNamed(b.status)) << b.score << " kader " << b.kader;
    }
}

}  // namespace
