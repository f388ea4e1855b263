// Loading through the main window: the career that comes back from a
// file, whole or not at all, and what its screens then show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "career/league.h"
#include "career/league_files.h"
#include "career/season_screen.h"
#include "career/season_words.h"
#include "frame/screen_frame.h"
#include "life/news.h"
#include "life/private_life_screen.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/career_state.h"
#include "savegame/free_rig.h"
#include "savegame/save_load.h"
#include "season/inter_cup_screen.h"
#include "state/league.h"
#include "state/match_sheet.h"
#include "state/money.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/player.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/setup_choice.h"
#include "state/tournaments.h"
#include "state/training.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/match_parts.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/training.h"
#include "training/training_screen.h"

#include <sys/stat.h>
#include <unistd.h>

using quindaro::Health;

namespace {

using savegame_test::CareerRig;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

// A career with something in every corner: married with children, a home,
// a car, a plane and jewels, shares, injured, the coach hired, a rating
// below zero, numbers set on the match screen.
void MakeRich(quindaro::Game& g)
{
    auto& state = *g.career.life;
    state.married = true;
    g.career.cycle->maritalStatus = "Casado con";
    state.partner = "Ana";
    state.mood = 3;  // «contenta»
    state.satisfaction = 3;
    state.children = 2;
    g.career.score->children = 120;
    state.home = 2;
    state.car = 1;
    state.plane = 1;
    state.jewels = 1;
    for (std::size_t i : {1, 4, 6, 9}) state.shopOpen[i - 1] = false;
    testing_support::PlantMoney(g, {.salary = 1500, .bank = 25000, .possessions = 90000, .shares = 140, .fortune = 115140});
    g.career.depot->held[0] = 10;
    g.career.life->health = quindaro::Health::Injured;
    g.career.life->weeksOut = 3;
    g.career.cycle->weeksOut = 3;
    quindaro::TickPrivateCoach(state, true);
    state.paidActionsOpen = false;
    g.career.record->coach = -3;
    g.career.record->season = 3;
    quindaro::News(g.career).lead = "";
    quindaro::News(g.career).proposal = true;
    quindaro::News(g.career).privateOpening = "Lucía";
    g.career.cycle->nationalStanding = 412;
    g.career.match->clubStrength = 61;
    g.career.week->matchday = 5;
    g.career.score->weekScore = 345;
    g.career.score->enteredScore = 120.5;
    quindaro::Training(g.career).gain = 4;
    g.career.press->open[2] = false;
    g.career.runs->championsPoints = 7;
}

std::vector<std::string> SaveLines(quindaro::Game& g) { return quindaro::SavedGameLines(quindaro::CaptureCareer(g.rules())); }

// A career begun and saved to `file` at once: the file's lines.
std::vector<std::string> SavedAtStart(CareerRig& source, const std::filesystem::path& file)
{
    source.begin();
    source.save(file);
    return platform::splitLines(ReadBytes(file));
}

// A saved game's lines written back as the game writes them, each ended by CR LF.
void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    WriteBytes(file, out);
}

TEST(LoadingAGame, ARichCareerComesBackByteForByte)
{
    CareerRig first;
    first.begin(0, "Nicolás");
    MakeRich(first.g());
    const auto saved = first.dir() / "rich.kvq";
    first.save(saved);
    const std::string bytes = ReadBytes(saved);

    CareerRig second;  // right after the program started
    second.loadAtSetup(saved);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0].title, "Cargar partida");
    EXPECT_EQ(second.messages[0].text, "Partida cargada desde «" + saved.string() + "».");
    EXPECT_EQ(second.messages[0].picture, 9);
    auto& g = second.g();
    EXPECT_TRUE(g.mainWindow->isVisible());
    EXPECT_TRUE(g.careerSetup->isVisible());  // the set-up stays beneath
    EXPECT_EQ(g.stage().zOrder().back(), &g.mainWindow.object());

    // what the file does not hold but follows from it
    auto& life = *g.privateLifeScreen;
    EXPECT_EQ(life.Picture1[1].picture(), life.ImageList1.picture(1));  // home 2
    EXPECT_EQ(life.Picture1[0].picture(), life.ImageList1.picture(5));  // car 1
    EXPECT_EQ(life.Picture1[4].picture(), life.ImageList1.picture(8));  // plane
    EXPECT_EQ(life.Picture1[3].picture(), life.ImageList1.picture(9));  // children
    EXPECT_EQ(life.Picture2[0].picture(), life.ImageList1.picture(19)); // jewels
    EXPECT_EQ(life.Picture2[1].picture(), life.ImageList1.picture(17)); // no watch
    EXPECT_EQ(g.trainingScreen->Picture1.picture(), g.trainingScreen->ImageList1.picture(2));  // gain 4
    EXPECT_EQ(g.career.runs->championsPoints, 7);
    auto& season = *g.seasonScreen;
    season.ShowTable();
    ASSERT_EQ(season.List5.listCount(), 18);
    EXPECT_EQ(season.List5.list(0), "1");
    EXPECT_EQ(season.List5.list(17), "18");
    const std::string own = platform::numText(g.career.leagueTable->seasonOrder.strengths.at(17 - g.career.league->clubRow));
    EXPECT_EQ(quindaro::StrengthText(g.career.seasonBreak->ownStrength), own);
    EXPECT_EQ(quindaro::StrengthText(g.career.nextMatch->ownStrength), own);
    EXPECT_EQ(g.mainWindow->screenFrame().nationFlag.picture(), g.careerSetup->flag(g.career.league->nation));
    EXPECT_FALSE(g.setup->choice.clubRow.has_value());  // the set-up's club pick is gone
    // numbers held as they were
    EXPECT_EQ(g.career.cycle->nationalStanding.value(), 412);
    EXPECT_EQ(g.career.life->coachCharge, -700);
    EXPECT_EQ(std::to_string(g.career.record->coach), "-3");  // the training's first run came before
    EXPECT_EQ(g.career.life->health, Health::Injured);
    EXPECT_EQ(g.career.cycle->weeksOut, 3);

    second.save(second.dir() / "again.kvq");
    EXPECT_EQ(ReadBytes(second.dir() / "again.kvq"), bytes);
}

TEST(LoadingAGame, OverARunningCareerNothingOfItStays)
{
    CareerRig first;
    first.begin(6, "Otto");  // a league of ten
    MakeRich(first.g());
    const auto saved = first.dir() / "otto.kvq";
    first.save(saved);

    CareerRig rig;
    rig.begin(1, "Nico");  // twenty clubs
    auto& g = *&rig.g();
    g.career.seasonBreak->accepted = true;
    g.career.seasonBreak->newClub = "Club X";
    g.career.cycle->prepared = true;
    g.career.record->scorerNames.push_back("extra");
    g.settings.waitAfterChance = 3;
    g.settings.soundsOff = true;
    g.career.interCup->over = true;
    g.interCupScreen->ShowStanding();
    rig.messages.clear();
    rig.load(saved);

    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0].title, "Cargar partida");
    EXPECT_EQ(g.career.world->lastClubRow, 9);
    EXPECT_EQ(g.career.profile->name, "Otto");
    EXPECT_FALSE(g.career.seasonBreak->accepted);
    EXPECT_EQ(g.career.seasonBreak->newClub, "");
    EXPECT_FALSE(g.career.cycle->prepared);
    EXPECT_EQ(static_cast<int>(g.career.record->scorerNames.size()), 13);
    g.seasonScreen->ShowTable();
    EXPECT_EQ(g.seasonScreen->List5.listCount(), 10);
    EXPECT_EQ(g.career.pools->interCupClubs.names.size(), 40u);  // the fixed pools are there again
    EXPECT_EQ(g.career.pools->worldNations.names.size(), 54u);
    EXPECT_NE(g.interCupScreen->Command1.caption(), quindaro::kTournamentOverCaption);  // the club cup starts afresh
    EXPECT_FALSE(g.career.interCup->over);
    EXPECT_EQ(g.settings.waitAfterChance, 3);
    EXPECT_TRUE(g.settings.soundsOff);

    rig.save(rig.dir() / "again.kvq");
    EXPECT_EQ(ReadBytes(rig.dir() / "again.kvq"), ReadBytes(saved));
}

// A load runs no training: the file's week is the loaded one, begun (the
// coach's picture up, as a load has always shown it), and nothing is drawn
// for it (the script is empty), at the set-up as over a running career;
// a save right after begins nothing either.
TEST(LoadingAGame, RunsNoTraining)
{
    const auto file = savegame_test::kSavedFixtures / "clubs18.kvq";
    for (const bool overACareer : {false, true}) {
        SCOPED_TRACE(overACareer ? "over a running career" : "at the set-up");
        CareerRig rig;
        if (overACareer) rig.begin(1);
        auto& g = rig.g();
        ASSERT_EQ(rig.platform.random.remaining(), 0u);
        const int reseeds = rig.platform.random.randomizeCalls;
        rig.messages.clear();
        if (overACareer) {
            rig.load(file);
        } else {
            rig.loadAtSetup(file);
        }
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
        EXPECT_EQ(rig.platform.random.randomizeCalls, reseeds);
        EXPECT_TRUE(g.career.training->started);
        EXPECT_TRUE(g.trainingScreen->Picture1.visible());
        const quindaro::Career loaded = g.career;
        rig.save(rig.dir() / "again.kvq");
        EXPECT_EQ(rig.platform.random.randomizeCalls, reseeds);
        EXPECT_TRUE(g.career == loaded);
    }
}

// A load is a rule of the state: each saved fixture's career stands whole
// after the load without the screens, and any screen loaded afterwards
// shows it and writes nothing of it.
TEST(LoadingAGame, ScreensLoadedAfterwardsWriteNothing)
{
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(savegame_test::kSavedFixtures)) {
        if (entry.path().extension() != ".kvq") continue;
        ++fixtures;
        SCOPED_TRACE(entry.path().filename().string());
        savegame_test::FreeRig rig;
        auto& g = rig.g();
        rig.load(entry.path());
        ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida");
        quindaro::Career loaded = g.career;
        for (platform::Form* form : g.stage().forms()) {
            form->ensureLoaded();
            if (g.career == loaded) continue;
            ADD_FAILURE() << "loading " << form->name() << " wrote into the loaded career";
            loaded = g.career;
        }
    }
    EXPECT_GE(fixtures, 8);
}

// Storing a file writes the career alone: whether the screens are up or
// not, the career that comes out is the same, and no screen is loaded by it.
TEST(LoadingAGame, TheStoredCareerIsTheSameWithOrWithoutTheScreens)
{
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(savegame_test::kSavedFixtures)) {
        if (entry.path().extension() != ".kvq") continue;
        ++fixtures;
        SCOPED_TRACE(entry.path().filename().string());
        const auto decoded = quindaro::DecodeSavedGame(ReadBytes(entry.path()));
        ASSERT_TRUE(std::holds_alternative<quindaro::SavedGame>(decoded));
        const auto& saved = std::get<quindaro::SavedGame>(decoded);
        // As a load begins: a fresh career and the pools.
        auto store = [&](quindaro::Game& g, bool screensUp) {
            g.startFreshCareer();
            if (screensUp) {
                for (platform::Form* form : g.stage().forms()) form->ensureLoaded();
            }
            quindaro::FillInternationalPools(g.career, quindaro::ReadLeagueFile(g.rules(), quindaro::kLeagueCountries[0].leagueFile));
            std::vector<const platform::Form*> before;
            for (const platform::Form* form : g.stage().forms()) {
                if (form->isLoaded()) before.push_back(form);
            }
            quindaro::StoreCareer(g.rules(), saved);
            for (const platform::Form* form : g.stage().forms()) {
                const bool wasLoaded = std::find(before.begin(), before.end(), form) != before.end();
                EXPECT_EQ(form->isLoaded(), wasLoaded) << form->name() << (screensUp ? " (screens up)" : "");
            }
        };
        savegame_test::FreeRig bare;
        savegame_test::FreeRig up;
        store(bare.g(), false);
        store(up.g(), true);
        EXPECT_TRUE(bare.g().career == up.g().career);
        EXPECT_EQ(SaveLines(bare.g()), SaveLines(up.g()));
    }
    EXPECT_GE(fixtures, 8);
}

// What the player owns, shown from the career after a load: on the screen
// that is up, over whatever it showed before, and on the one loaded later.
TEST(LoadingAGame, ThePossessionsShowFromTheLoadedCareer)
{
    constexpr int kBlank = 17;
    const struct Row {
        std::int16_t car, home, plane, jewels, watch;
        int pictures[5];  // car, home, plane, jewels, watch
    } rows[] = {
        {0, 0, 0, 0, 0, {kBlank, kBlank, kBlank, kBlank, kBlank}},
        {1, 1, 1, 0, 1, {5, 2, 8, kBlank, 18}},
        {2, 2, 0, 1, 0, {6, 1, kBlank, 19, kBlank}},
        {3, 3, 1, 1, 1, {7, 3, 8, 19, 18}},
        {0, 4, 0, 0, 0, {kBlank, 4, kBlank, kBlank, kBlank}},
    };
    savegame_test::FreeRig rig;
    auto& g = rig.g();
    rig.load(savegame_test::kSavedFixtures / "clubs20-near-end.kvq");
    ASSERT_EQ(savegame_test::FreeRig::lastTitle(), "Cargar partida");
    auto& life = *g.career.life;
    auto own = [&](const Row& r) {
        life.car = r.car;
        life.home = r.home;
        life.plane = r.plane;
        life.jewels = r.jewels;
        life.watch = r.watch;
    };
    auto check = [&](const Row& r) {
        auto& screen = g.privateLifeScreen.object();
        const platform::Image* places[] = {&screen.Picture1[0], &screen.Picture1[1], &screen.Picture1[4],
                                           &screen.Picture2[0], &screen.Picture2[1]};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(places[i]->picture(), screen.ImageList1.picture(r.pictures[i])) << "place " << i;
        }
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.car << r.home << r.plane << r.jewels << r.watch);
        // up, showing every possession of the career before
        g.privateLifeScreen.object().ensureLoaded();
        own(rows[3]);
        quindaro::ShowLoadedCareer(g);
        own(r);
        quindaro::ShowLoadedCareer(g);
        check(r);
        // not up: it stays so, and draws them as it loads
        g.privateLifeScreen.object().unload();
        quindaro::ShowLoadedCareer(g);
        EXPECT_FALSE(g.privateLifeScreen.object().isLoaded());
        g.privateLifeScreen.object().ensureLoaded();
        check(r);
    }
}

TEST(LoadingAGame, ARefusedFileChangesNothing)
{
    CareerRig source;
    source.begin();
    const auto good = source.dir() / "good.kvq";
    source.save(good);
    const std::string bytes = ReadBytes(good);
    auto lines = platform::splitLines(bytes);

    CareerRig rig;
    rig.begin(3, "Paco");
    const auto dir = rig.dir();
    auto variant = [&](const std::string& name, std::vector<std::string> l) {
        WriteLines(dir / name, l);
        return dir / name;
    };
    auto changed = [&](int line, const std::string& text) {
        auto l = lines;
        l[static_cast<std::size_t>(line - 1)] = text;
        return l;
    };
    auto cut = [&](std::size_t keep) {
        auto l = lines;
        l.resize(keep);
        return l;
    };
    WriteBytes(dir / "huge.kvq", bytes + std::string(1100000, 'x'));
    struct Row {
        std::optional<std::filesystem::path> file;
        std::string title;
        std::string text;  // the message, or a part of it
    } rows[] = {
        {std::nullopt, "Cargar partida", "No se ha cargado ninguna partida."},
        {dir / "missing.kvq", "Error", "No se ha podido leer el archivo"},
        {variant("blank.kvq", changed(1, "KWP ")), "Archivo no válido", "no es una partida guardada"},
        // an empty file has no line to name
        {variant("empty.kvq", {}), "Archivo no válido", "» está vacío: no es una partida guardada. No se ha cargado nada."},
        {variant("lower.kvq", changed(1, "kwp")), "Archivo no válido", "no es una partida guardada"},
        {dir / "huge.kvq", "Archivo no válido", "es demasiado grande para ser una partida guardada"},
        {variant("short.kvq", cut(700)), "Archivo no válido", "tiene 700 líneas, pero una partida con una liga de 18 equipos"},
        {variant("kind.kvq", changed(928 + 157, " 7 ")), "Archivo no válido", "línea 1085"},
        {variant("word.kvq", changed(928 + 153, "abc")), "Archivo no válido", "línea 1081"},
        {variant("money.kvq", changed(928 + 171, "1e999")), "Archivo no válido", "línea 1099"},
    };
    const auto before = SaveLines(rig.g());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        rig.messages.clear();
        rig.platform.fileDialog.answers.push_back(r.file);
        rig.g().mainWindow->loadEntry.click();
        ASSERT_EQ(rig.messages.size(), 1u);
        EXPECT_EQ(rig.messages[0].title, r.title);
        EXPECT_EQ(rig.messages[0].picture, 9);
        if (!r.file) {
            EXPECT_EQ(rig.messages[0].text, r.text);
        } else {
            EXPECT_NE(rig.messages[0].text.find(r.text), std::string::npos) << rig.messages[0].text;
            EXPECT_NE(rig.messages[0].text.find(r.file->string()), std::string::npos);
            EXPECT_NE(rig.messages[0].text.find("No se ha cargado nada."), std::string::npos);
        }
        EXPECT_EQ(SaveLines(rig.g()), before);
    }
    // the good file loads right after
    rig.messages.clear();
    rig.load(good);
    EXPECT_EQ(rig.messages.at(0).title, "Cargar partida");
}

TEST(LoadingAGame, OlderGenerationsGetTheirFixedValues)
{
    CareerRig source;
    source.begin();
    MakeRich(source.g());
    const auto file = source.dir() / "rich.kvq";
    source.save(file);
    const auto lines = platform::splitLines(ReadBytes(file));
    constexpr std::size_t q = 928;

    auto write = [&](std::vector<std::string> l) {
        WriteLines(file, l);
    };
    {
        CareerRig rig;
        write({lines.begin(), lines.begin() + q + 222});
        rig.loadAtSetup(file);
        EXPECT_TRUE(rig.g().career.life->paidActionsOpen);  // closed in the career, open in the file
        EXPECT_EQ(rig.g().career.life->jewels, 1);
        EXPECT_EQ(rig.g().career.depot->held[0], 10);
    }
    {
        CareerRig rig;
        auto l = std::vector<std::string>(lines.begin(), lines.begin() + q + 199);
        l.push_back("False");
        write(l);
        rig.loadAtSetup(file);
        auto& g = rig.g();
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
        EXPECT_FALSE(g.career.life->paidActionsOpen);
        EXPECT_TRUE(g.career.life->shopOpen[8]);
        EXPECT_TRUE(g.career.life->shopOpen[9]);
        EXPECT_EQ(g.privateLifeScreen->sharesValue.caption(), "0");
        const int prices[] = {14, 40, 70, 120};
        const auto& depot = *g.career.depot;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(depot.held[i], 0);
            for (const auto* price : {&depot.price, &depot.highest, &depot.lowest}) EXPECT_EQ((*price)[i], prices[i]);
        }
        EXPECT_EQ(g.privateLifeScreen->Picture2[0].picture(), g.privateLifeScreen->ImageList1.picture(17));
        EXPECT_EQ(g.privateLifeScreen->Picture2[1].picture(), g.privateLifeScreen->ImageList1.picture(17));
        EXPECT_EQ(g.career.life->jewels, 0);  // not in the file: a new career's value
    }
}

TEST(LoadingAGame, TheCoachsPictureFollowsTheLastGain)
{
    CareerRig source;
    const auto file = source.dir() / "coach.kvq";
    auto lines = SavedAtStart(source, file);
    struct Row {
        const char* dif;
        int image;
    } rows[] = {{"-1 ", 1}, {" 0 ", 1}, {" 2 ", 4}, {" 4 ", 2}, {" 5 ", 3}};
    for (const auto& r : rows) {
        lines[928 + 100 - 1] = r.dif;
        WriteLines(file, lines);
        CareerRig rig;
        rig.loadAtSetup(file);
        EXPECT_EQ(rig.g().trainingScreen->Picture1.picture(), rig.g().trainingScreen->ImageList1.picture(r.image)) << r.dif;
    }
}

// A file's two totals, the skills' and the trained values', are read and
// not kept: an older or edited file whose totals disagree with its lines
// loads with the sums, shows them and saves them.
TEST(LoadingAGame, TheTotalsAreTheSumsOfTheSkills)
{
    CareerRig source;
    const auto file = source.dir() / "totals.kvq";
    auto lines = SavedAtStart(source, file);
    // The skills' lines, the total the seventh; the trained values' every
    // second line, each followed by its row's visibility.
    constexpr std::size_t kSkills = 928 + 128 - 1, kTrained = 928 + 102 - 1;
    const char* skills[6] = {"61", "52", "43", "34", "25", "76"};   // 291
    const char* trained[6] = {"63", "52", "44", "34", "25", "70"};  // 288
    for (std::size_t i = 0; i < 6; ++i) {
        lines[kSkills + i] = skills[i];
        lines[kTrained + 2 * i] = trained[i];
    }
    for (const char* total : {"500", "0", "291"}) {
        SCOPED_TRACE(total);
        lines[kSkills + 6] = total;
        lines[kTrained + 12] = total;
        WriteLines(file, lines);
        CareerRig rig;
        rig.loadAtSetup(file);
        auto& g = rig.g();
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
        EXPECT_EQ(g.career.player->skill(quindaro::Skill::Total), 291);
        EXPECT_EQ(quindaro::Training(g.career).trainedTotal(), 288);
        EXPECT_EQ(g.trainingScreen->Label3[6].caption(), "291");
        EXPECT_EQ(g.trainingScreen->trainedLabels[6].caption(), "288");
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const auto saved = platform::splitLines(ReadBytes(again));
        EXPECT_EQ(saved.at(kSkills + 6), "291");
        EXPECT_EQ(saved.at(kTrained + 12), "288");
    }
}

// Older games headed a Copa América match as the World Cup's: such a save
// loads, shows and saves it as the Copa América's, and only in its summer.
TEST(LoadingAGame, AnOlderCopaAmericaMatchLoadsAsTheCopaAmericas)
{
    const struct {
        bool american;
        int season;  // the season the summer's tournament closes is the one before
        const char* competition;
        const char* venue;
    } cases[] = {
        {true, 3, "Partido de la Copa América", "Estadio de la Copa América"},
        {true, 7, "Partido de la Copa América", "Estadio de la Copa América"},
        {true, 5, "Partido del Mundial", "Estadio del Mundial"},
        {false, 3, "Partido del Mundial", "Estadio del Mundial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.season) + (c.american ? " American" : " European"));
        CareerRig source;
        source.begin();
        auto& career = source.g().career;
        career.world->americanNation = c.american ? 1 : 0;
        career.record->season = c.season;
        career.sheet->competition = quindaro::NextMatchKind::WorldCup;
        career.sheet->venue = quindaro::SheetVenue::WorldCupStadium;
        career.sheet->opponent = "Brasil";
        const auto file = source.dir() / "summer.kvq";
        source.save(file);
        CareerRig rig;
        rig.loadAtSetup(file);
        ASSERT_EQ(rig.messages.at(0).title, "Cargar partida");
        const testing_support::MatchParts shown(rig.g());
        EXPECT_EQ(shown.Label2[0].caption(), c.competition);
        EXPECT_EQ(shown.Label2[4].caption(), c.venue);
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const std::string saved = platform::cp1252ToUtf8(ReadBytes(again));
        EXPECT_NE(saved.find(std::string("\r\n") + c.competition + "\r\n"), std::string::npos);
        EXPECT_NE(saved.find(std::string("\r\n") + c.venue + "\r\n"), std::string::npos);
    }
}

// The two options of «¿Te tiras en el área?» load as the screen takes
// them, the later one winning, and save back as it shows them.
TEST(LoadingAGame, TheDiveAnswerLoadsAsTheOptionsTakeIt)
{
    using Dive = quindaro::TrainingState::Dive;
    CareerRig source;
    const auto file = source.dir() / "dive.kvq";
    auto lines = SavedAtStart(source, file);
    constexpr std::size_t kYes = 928 + 122 - 1, kNo = 928 + 123 - 1;
    const struct {
        const char* yes;
        const char* no;
        Dive dive;
        const char* savedYes;
    } rows[] = {{"False", "False", Dive::Unanswered, "False"},
                {"True", "False", Dive::Yes, "True"},
                {"False", "True", Dive::No, "False"},
                {"True", "True", Dive::No, "False"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.yes) + " " + r.no);
        lines[kYes] = r.yes;
        lines[kNo] = r.no;
        WriteLines(file, lines);
        CareerRig rig;
        rig.loadAtSetup(file);
        auto& g = rig.g();
        EXPECT_EQ(quindaro::Training(g.career).dive, r.dive);
        EXPECT_EQ(g.trainingScreen->diveOptions[0].value(), r.dive == Dive::Yes);
        EXPECT_EQ(g.trainingScreen->diveOptions[1].value(), r.dive == Dive::No);
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const auto saved = platform::splitLines(ReadBytes(again));
        EXPECT_EQ(saved.at(kYes), r.savedYes);
        EXPECT_EQ(saved.at(kNo), r.dive == Dive::No ? "True" : "False");
    }
}

TEST(LoadingAGame, TheLoadedWeekIsPlayed)
{
    CareerRig source;
    source.begin();
    const auto file = source.dir() / "week.kvq";
    source.save(file);

    CareerRig rig;
    rig.loadAtSetup(file);
    auto& g = rig.g();
    rig.platform.random.push(std::initializer_list<double>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                                                           0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    testing_support::NavIcon(*g.mainWindow, 8).click();
    EXPECT_TRUE(g.career.cycle->prepared);
    EXPECT_TRUE(g.matchForm().isVisible());
}

}  // namespace
