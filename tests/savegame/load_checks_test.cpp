// What a load takes and what it refuses, through the main window: a
// refusal told in the message box (every refusal's line and reason, on the
// rule alone: load_refusals_test), a loaded career saves into a file that
// loads again, and the screens stand after a load as they stood at the save.
// What the rule takes of a fraction or a fortune: loaded_values_test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "career/season_screen.h"
#include "career/season_words.h"
#include "life/private_life_screen.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/setup_choice.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "support/match_parts.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/saved_game.h"
#include "match/tournament_screen.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "state/world.h"
#include "support/source_paths.h"
#include "support/tournament_kept.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/training_screen.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::Changed;
using savegame_test::FreeRig;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

std::vector<std::string> SaveLines(quindaro::Game& g) { return quindaro::SavedGameLines(quindaro::CaptureCareer(g.rules())); }

// Loading `file` over a career whose save was `before` is refused at the
// line with the reason, and the career stays as it was.
void ExpectRefused(CareerRig& rig, const std::filesystem::path& file, int line, const std::string& reason,
                   const std::vector<std::string>& before)
{
    rig.messages.clear();
    rig.load(file);
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Archivo no válido");
    const std::string& text = rig.messages[0].text;
    EXPECT_NE(text.find("Error en la línea " + std::to_string(line) + " del archivo «"), std::string::npos) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
    EXPECT_NE(text.find("No se ha cargado nada."), std::string::npos) << text;
    EXPECT_EQ(SaveLines(rig.g()), before);
}

// A refusal in the message box, whole, as the player reads it: the line,
// the file, what is wrong there (every refusal's line and reason, as the
// rule reads the file: load_refusals_test) and that nothing was loaded.
TEST(LoadChecks, ARefusalIsToldWholeInTheMessageBox)
{
    constexpr int q = 928;  // clubs18.kvq
    CareerRig rig;
    rig.loadAtSetup(kSaves / "clubs20.kvq");
    ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
    const auto before = SaveLines(rig.g());
    const auto file = Changed(rig.dir() / "damaged.kvq", "clubs18.kvq", {{q + 175, "dos"}});
    ExpectRefused(rig, file, q + 175, "el número de hijos", before);
    EXPECT_EQ(rig.messages.at(0).picture, 9);
    EXPECT_EQ(rig.messages.at(0).text, "Error en la línea 1103 del archivo «" + file.string() +
                                           "»: el número de hijos del jugador no es una cifra válida (dice «dos»). "
                                           "No se ha cargado nada.");
}

// A club's points past the matchday are told as the season page counts the
// season: «Jornada 5» is the matchday to play, after four played. The load
// still takes three points for the matchday to play too, as it always has.
TEST(LoadChecks, PointsPastTheMatchdayAreToldByTheMatchdaysTheSeasonPageCounts)
{
    constexpr int p = 670;  // clubs18.kvq
    CareerRig rig;
    rig.loadAtSetup(kSaves / "clubs18.kvq");
    ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
    auto& season = *rig.g().seasonScreen;
    season.show();
    EXPECT_EQ(season.Label1[6].shownText(), "Jornada 5");
    EXPECT_EQ(season.tablePoints.list(0), "12");
    season.hide();
    const auto before = SaveLines(rig.g());
    ExpectRefused(rig, Changed(rig.dir() / "ahead.kvq", "clubs18.kvq", {{p + 170, "16"}}), p + 170,
                  "tras la jornada 4, ningún equipo puede tener más de 12 puntos (dice «16»)", before);
    // a save at the load's old limit still loads
    rig.load(Changed(rig.dir() / "old-limit.kvq", "clubs18.kvq", {{p + 170, "15"}, {p + 171, "15"}}));
    ASSERT_EQ(rig.messages.back().title, "Cargar partida") << rig.messages.back().text;
    EXPECT_EQ(rig.g().career.leagueTable->tablePoints.at(0), 15);
}

void RoundTrip(FreeRig& rig, const std::filesystem::path& file, const std::string& what);

TEST(LoadChecks, WhatPlayWritesStillLoads)
{
    // the words and the edges of each range that play reaches
    constexpr int p = 670;
    constexpr int q = 928;
    struct Row {
        const char* what;
        std::vector<std::pair<int, std::string>> changes;
    } rows[] = {
        {"a week off, old word", {{p + 147, "frei"}}},
        {"a week off, new word", {{p + 147, "libre"}}},
        {"no opponent yet", {{p + 148, "-"}, {q + 147, "-"}, {p + 17, "-"}}},
        {"empty strengths", {{p + 148, ""}, {p + 143, ""}, {q + 146, ""}, {q + 147, ""}, {p + 17, ""}}},
        {"the own strength's first caption", {{p + 143, "Spielstärken"}, {q + 146, "Spielstärken"}}},
        {"three points a matchday", {{p + 170, "15"}, {p + 171, "15"}}},
        {"level on points with the club above", {{p + 175, "12"}}},
        {"the season's last matchday, the cup and the UEFA cup won",
         {{q + 153, " 35 "}, {q + 158, " 6 "}, {q + 163, " 6 "}, {q + 165, " 7 "}, {q + 159, " 7 "}, {q + 164, " 7 "}}},
        {"the season's last matchday, out of every competition", {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "No está dentro"}}},
        {"last matchday after the titles: wins stay, rounds start again",
         {{q + 153, " 35 "}, {q + 158, " 0 "}, {q + 163, " 6 "}, {p + 150, "No está dentro"}}},
        {"a career ended by age: after the titles the cup is open again",
         {{q + 153, " 35 "}, {q + 158, " 0 "}, {q + 163, " 1 "}, {p + 150, "No está dentro"}}},
        {"the last matchday, the qualification judged",
         {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "No está dentro"}, {p + 13, "Calificación del C. Mundial"},
          {p + 12, "conseguido"}}},
        {"the last matchday, no qualification this season", {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "No está dentro"},
                                                             {p + 13, "Copa Mundial"}, {p + 12, "*"}}},
        {"the qualification open before the last matchday", {{q + 153, " 34 "}, {p + 13, "Calificación del C. Mundial"}, {p + 12, "*"}}},
        {"a new season: opponents met stay until the first week",
         {{q + 153, " 0 "}, {q + 158, " 0 "}, {q + 165, " 0 "}, {q + 159, " 0 "}, {q + 164, " 7 "}, {q + 163, " 6 "}}},
        {"the club cup before the first matchday",
         {{q + 153, " 0 "}, {q + 158, " 0 "}, {q + 165, " 0 "}, {q + 159, " 0 "}, {q + 164, " 0 "}, {q + 157, " 4 "}}},
        {"a countdown past zero", {{q + 161, "-1 "}}},
        {"the seventh European tie to play",
         {{q + 153, " 31 "}, {q + 165, " 7 "}, {q + 159, " 7 "}, {q + 164, " 6 "}, {q + 157, " 2 "}}},
        {"2500000 shares at the highest price", {{q + 206, "2500000"}, {q + 207, "100000"}}},
    };
    FreeRig rig;
    for (const auto& r : rows) {
        auto lines = platform::splitLines(platform::cp1252ToUtf8(ReadBytes(kSaves / "clubs18.kvq")));
        for (const auto& [line, text] : r.changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
        // a new season begins with every club on 0 points
        const bool newSeason = std::find(r.changes.begin(), r.changes.end(), std::pair<int, std::string>{q + 153, " 0 "}) !=
                               r.changes.end();
        if (newSeason) {
            for (int i = 0; i < 18; ++i) {
                lines.at(static_cast<std::size_t>(p + 170 + 5 * i - 1)) = "0";
                lines.at(static_cast<std::size_t>(p + 171 + 5 * i - 1)) = "0";
            }
        }
        std::string bytes;
        for (const auto& line : lines) bytes += platform::utf8ToCp1252(line) + "\r\n";
        WriteBytes(rig.dir() / "edited.kvq", bytes);
        RoundTrip(rig, rig.dir() / "edited.kvq", r.what);
    }
}

// Load, look at every screen the main window reaches, save, load again:
// whatever a loaded career becomes in play saves into a file that loads.
void RoundTrip(FreeRig& rig, const std::filesystem::path& file, const std::string& what)
{
    FreeRig::lastTitle().clear();
    rig.load(file);
    ASSERT_EQ(FreeRig::lastTitle(), "Cargar partida") << what;
    const auto first = rig.dir() / "first.kvq";
    const auto second = rig.dir() / "second.kvq";
    rig.save(first);
    rig.load(first);
    ASSERT_EQ(FreeRig::lastTitle(), "Cargar partida") << what;
    rig.save(second);
    ASSERT_EQ(ReadBytes(first), ReadBytes(second)) << what;
    rig.visitEveryScreen();
    rig.save(second);
    FreeRig::lastTitle().clear();
    rig.load(second);
    ASSERT_EQ(FreeRig::lastTitle(), "Cargar partida") << what;
}

TEST(LoadChecks, EveryAcceptedFixtureSavesIntoAFileThatLoads)
{
    FreeRig rig;
    for (const auto& entry : std::filesystem::directory_iterator(kSaves)) {
        RoundTrip(rig, entry.path(), entry.path().filename().string());
    }
    // numbers at the edges of what is taken
    constexpr int q = 928;
    RoundTrip(rig,
              Changed(rig.dir() / "edges.kvq", "clubs18.kvq",
                      {{q + 205, "999999999999"}, {q + 170, "0"}, {q + 171, "0"}, {q + 206, "0"},
                       {q + 175, "4"}, {q + 177, "99"}, {q + 179, "99"}, {q + 207, "1"}, {q + 222, " 1 "}}),
              "edges");
}

// Whatever a screen holds when the player saves, the file loads again:
// numbers beyond what a line takes are saved as the nearest it takes.
TEST(LoadChecks, AnyCaptionSavesIntoAFileThatLoads)
{
    CareerRig rig;
    rig.loadAtSetup(kSaves / "clubs18.kvq");
    auto& g = rig.g();
    // What the career holds, beyond its lines' range: the fortune's score, children, yellow cards,
    // shares, fortune, bank, the shot power, the coach's rating, the age and its private life copy.
    const struct {
        int line;
        const char* written;
    } held[] = {{670 + 42, "100000000"},
                {928 + 175, "0"},
                {928 + 177, "0"},
                {928 + 205, "1000000000000"},
                {928 + 172, "1000000000000"},
                {928 + 170, "-1000000000000"},
                {928 + 128, "999"},
                {670 + 86, "32767"},
                {670 + 4, "39"},
                {928 + 174, "17"},
                {670 + 17, "32767"}};
    testing_support::PlantMoney(g, {.bank = -5e12, .shares = 1e20, .fortune = 1e20});
    g.career.score->fortune = 1e20;  // the fortune's part of the score
    testing_support::PlantSkill(g, 0, 1e30);
    // The week's training points below any a week gives; the depot's
    // prices below the lowest and above the highest, a holding past the
    // most a save keeps.
    auto& depot = *g.career.depot;
    const struct {
        int& points;
        int value;
        int line;
        const char* written;
    } counts[] = {{quindaro::Training(g.career).weekPoints, -5, 928 + 126, "0"},
                  {quindaro::Training(g.career).freePoints, -40000, 928 + 140, "-32768"},
                  {depot.lowest[3], -3, 928 + 221, "1"},
                  {depot.held[0], 2500001, 928 + 206, "2500000"},
                  {depot.price[1], 0, 928 + 211, "1"},
                  {depot.highest[2], 250000, 928 + 216, "100000"}};
    for (const auto& n : counts) n.points = n.value;
    g.career.record->coach = 40000;
    g.career.profile->age = 40000;
    g.career.lifeCopy->age = -40000;  // the private life's copy
    g.career.nextMatch->matchday = std::nullopt;  // a week off
    g.career.life->yellowCards = -1;
    g.career.life->children = -1;
    g.career.life->coachCharge = -5e15;
    g.career.nationalTeam->opponentStrength = "1e+30";
    // The match header's opponent strength as an empty record line leaves it.
    g.career.sheet->opponentStrength = {quindaro::RecordStrength::Known::Blank, 0};
    const auto file = rig.dir() / "extreme.kvq";
    rig.save(file);
    const auto lines = platform::splitLines(ReadBytes(file));
    for (const auto& n : counts) EXPECT_EQ(lines.at(static_cast<std::size_t>(n.line - 1)), n.written) << n.value;
    for (const auto& r : held) EXPECT_EQ(lines.at(static_cast<std::size_t>(r.line - 1)), r.written) << r.line;
    EXPECT_EQ(lines.at(928 + 189 - 1), "-1000000000000 ");
    EXPECT_EQ(lines.at(670 + 147 - 1), "libre");
    EXPECT_EQ(lines.at(928 + 147 - 1), "");
    rig.messages.clear();
    rig.load(file);
    EXPECT_EQ(rig.messages.at(0).title, "Cargar partida") << rig.messages.at(0).text;
}

// Saved games hold no tournament: a game loaded while one runs goes on
// without it, on either tournament's screen.
TEST(LoadChecks, ALoadedCareerHasNoTournamentRunning)
{
    CareerRig rig;
    rig.loadAtSetup(kSaves / "clubs18.kvq");
    auto& g = rig.g();
    for (quindaro::TournamentScreen* t : {&g.nationalTournament(), &g.interCup()}) {
        testing_support::Kept(g.career, *t) = {.name = "Mundial", .side = "Patria", .sideStrength = quindaro::RecordStrength::Of(71), .nextMatch = 4, .points = 7,
                     .playerGoals = 2, .winner = "Patria"};
        t->ShowStanding();
    }
    rig.load(kSaves / "clubs18.kvq");
    for (quindaro::TournamentScreen* t : {&g.nationalTournament(), &g.interCup()}) {
        const quindaro::TournamentState& kept = t->kept();
        EXPECT_EQ(kept.name, "") << t->name();
        EXPECT_EQ(kept.nextMatch, 1) << t->name();
        EXPECT_EQ(kept.points, 0) << t->name();
        EXPECT_EQ(kept.playerGoals, 0) << t->name();
        EXPECT_EQ(kept.winner, "") << t->name();
        EXPECT_EQ(t->tournamentName.caption(), "") << t->name();
        EXPECT_EQ(t->points.caption(), "0") << t->name();
    }
}

// After a career the player starts a new game: at its set-up no career
// has an age or a strength yet, and the own strength is the set-up's word.
// The save holds them as they stand and a game loading it shows the same.
TEST(LoadChecks, ANewGamesSetUpSavesAsItStandsAndLoadsTheSame)
{
    CareerRig first;
    first.platform.random.cycleAfterScript = true;  // the screens' first runs draw
    first.begin(6);
    first.answerNextWithEnd();                    // «Empezar»
    first.g().mainWindow->newGameEntry.click();  // "Nueva partida"
    ASSERT_EQ(first.g().stage().zOrder().back(), &first.g().careerSetup.object());
    // The file holds only a begun week: the save begins the new career's
    // first training week, from the set-up's start skills as they stand.
    EXPECT_FALSE(first.g().career.training->started);
    int guarded = -1;
    quindaro::SavedGameLines(quindaro::CaptureCareer(first.g().rules()), &guarded);
    EXPECT_EQ(guarded, 0);
    EXPECT_TRUE(first.g().career.training->started);
    EXPECT_EQ(first.g().career.player->skill(quindaro::Skill::Fitness),
              first.g().setup->startSkills[static_cast<std::size_t>(quindaro::Skill::Fitness)]);
    // the writer as the main window's entry calls it
    const auto file = first.dir() / "setup.kvq";
    first.platform.fileDialog.answers.push_back(file);
    first.g().mainWindow->SaveGame();
    const auto lines = platform::splitLines(ReadBytes(file));
    const int clubs = first.g().career.world->lastClubRow + 1;
    const int p = quindaro::SavedP(clubs);
    const int q = quindaro::SavedQ(clubs);
    for (const int line : {p + 4, p + 7, q + 174}) EXPECT_EQ(lines.at(static_cast<std::size_t>(line - 1)), "") << line;
    EXPECT_EQ(lines.at(static_cast<std::size_t>(p + 143 - 1)), "-");

    CareerRig second;
    second.platform.random.cycleAfterScript = true;
    second.loadAtSetup(file);
    ASSERT_EQ(second.messages.at(0).title, "Cargar partida") << second.messages.at(0).text;
    auto& g = second.g();
    EXPECT_EQ(g.career.profile->age, std::nullopt);
    EXPECT_EQ(g.career.profile->strength, std::nullopt);
    EXPECT_EQ(g.privateLifeScreen->Label1[12].caption(), "");
    EXPECT_EQ(quindaro::StrengthText(g.career.nextMatch->ownStrength), "-");
    second.save(second.dir() / "again.kvq");
    EXPECT_EQ(ReadBytes(second.dir() / "again.kvq"), ReadBytes(file));
}

TEST(LoadChecks, AMoneyLineWithAFractionSavesAsTheLoadWillReadIt)
{
    CareerRig first;
    first.loadAtSetup(kSaves / "clubs18.kvq");
    auto& life = *first.g().privateLifeScreen;
    testing_support::PlantMoney(first.g(), {.bank = 750.5, .fortune = -99.25});  // a fraction staked at the casino
    const auto file = first.dir() / "fraction.kvq";
    first.save(file);
    EXPECT_EQ(life.Label1[7].caption(), "750.5");  // the running career shows what it showed
    const auto lines = platform::splitLines(ReadBytes(file));
    EXPECT_EQ(lines.at(928 + 170 - 1), "750");
    EXPECT_EQ(lines.at(928 + 172 - 1), "-100");

    CareerRig second;
    second.loadAtSetup(file);
    EXPECT_EQ(second.g().privateLifeScreen->Label1[7].caption(), "750");
    second.save(second.dir() / "again.kvq");
    EXPECT_EQ(ReadBytes(second.dir() / "again.kvq"), ReadBytes(file));
}

// The training screen's spin buttons after a load stand as the same clicks
// left them in play: no allotment rises past the week's points.
TEST(LoadChecks, SpinMaximaFollowTheLoadedAllotment)
{
    constexpr int q = 928;
    // the week open with six points, none allotted
    std::vector<std::pair<int, std::string>> open;
    for (int i = 0; i < 5; ++i) open.emplace_back(q + 116 + i, "True");
    open.emplace_back(q + 121, "True");
    open.emplace_back(q + 126, "6");
    for (int i = 0; i < 5; ++i) open.emplace_back(q + 135 + i, "0");
    open.emplace_back(q + 140, "6");

    CareerRig play;
    play.loadAtSetup(Changed(play.dir() / "open.kvq", "clubs18.kvq", open));
    auto& training = *play.g().trainingScreen;
    training.show();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(training.UpDown1[i].max(), 5) << "none spent, spin " << i;
    const int clicks[5] = {2, 1, 0, 3, 0};  // every point spent
    for (int i = 0; i < 5; ++i) {
        for (int c = 0; c < clicks[i]; ++c) training.UpDown1[i].up();
    }
    ASSERT_EQ(training.Label5[5].caption(), "0");
    std::vector<int> maxima;
    for (int i = 0; i < 5; ++i) maxima.push_back(training.UpDown1[i].max());
    EXPECT_EQ(maxima, (std::vector<int>{2, 1, 0, 3, 0}));
    const auto spent = play.dir() / "spent.kvq";
    play.g().mainWindow->show();
    play.save(spent);

    for (const auto& [file, expected] : {std::pair{spent, maxima}, std::pair{play.dir() / "open.kvq",
                                                                             std::vector<int>(5, 5)}}) {
        SCOPED_TRACE(file.filename().string());
        CareerRig rig;
        rig.loadAtSetup(file);
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida") << rig.messages.at(0).text;
        auto& loaded = *rig.g().trainingScreen;
        loaded.show();
        std::vector<int> got;
        for (int i = 0; i < 5; ++i) got.push_back(loaded.UpDown1[i].max());
        EXPECT_EQ(got, expected);
        // one more point where none is free changes nothing
        const std::string free = loaded.Label5[5].caption();
        loaded.UpDown1[0].up();
        if (free == "0") {
            EXPECT_EQ(loaded.Label5[0].caption(), "2");
            EXPECT_EQ(loaded.Label5[5].caption(), "0");
            EXPECT_EQ(quindaro::Training(rig.g().career).spentCounted, 6);
        } else {
            EXPECT_EQ(loaded.Label5[0].caption(), "1");
            EXPECT_EQ(loaded.Label5[5].caption(), "5");
        }
    }
}

TEST(LoadChecks, TheClubCupNamesThePlayerRightAfterALoad)
{
    CareerRig rig;
    rig.loadAtSetup(kSaves / "clubs18.kvq");
    auto& g = rig.g();
    ASSERT_EQ(g.career.profile->name, "Nicolás");
    // straight to the cup, no other screen shown since the load
    rig.platform.random.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    quindaro::DrawInterCup(g.career, g.random());
    quindaro::ShowInterCup(g);
    EXPECT_EQ(g.interCupScreen->playerLine.caption(), "Nicolás está listo para el estreno.");
}

}  // namespace
