// Saves earlier games wrote, kept under tests/fixtures/old-games with the
// date and commit of the game that wrote each and the moment it saved at
// (tools/old-saves/make-old-saves writes them anew). Each loads, every
// screen shows today's words, a week plays on, and the save written next
// holds today's words and loads again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "career/national_team.h"
#include "career/season_screen.h"
#include "career/season_words.h"
#include "game/game.h"
#include "game/news_lines.h"
#include "life/health_countdown.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life.h"
#include "platform/names.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/old_words.h"
#include "savegame/old_words_check.h"
#include "savegame/saved_game.h"
#include "state/league.h"
#include "state/match_sheet.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/season_runs.h"
#include "state/world.h"
#include "support/control_texts.h"
#include "support/framed_screens.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/national_words.h"
#include "support/shown_texts.h"
#include "support/soak_player.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "top/main_window.h"
#include "training/training.h"
#include "week/match_sentences.h"

namespace {

// Save files written by earlier games, one career per .kvq file. The first test below plays each
// of them on a full game. The second loads each at the set-up screen and saves it again at once.
const std::filesystem::path kOldGames = std::filesystem::path(testing_support::FixturesDir()) / "old-games";

// Words these files hold that the game says otherwise today, each as a
// piece of the line it stood in: none may be shown or saved again.
constexpr std::string_view kOldForms[] = {
    "firmar el contrato",  // the first week's headline: a signing
    "en receso",           // the next rival in a week without one
};

// What stands before a club's name in a paper's running text.
constexpr std::string_view kArticles[] = {"el ", "El ", "la ", "La ", "del ", "al "};

// An old wording: a piece above, or a line the older-saves table leads on.
bool Old(const std::string& text, const std::string& control = "")
{
    // Text counts as old when the shared table of older wordings flags it for this control, or
    // when any piece in kOldForms occurs anywhere in it. Lines of a saved file are checked with
    // the default empty control name.
    return savegame_test::HoldsOldWords(text, control) ||
           std::any_of(std::begin(kOldForms), std::end(kOldForms),
                       [&](std::string_view form) { return text.find(form) != std::string::npos; });
}

// Every control of every screen, loaded or not: none holds an old wording.
void ShowsTodaysWords(quindaro::Game& g, const std::string& when)
{
    // Every form on the stage is checked, not only the pages the navigation clicks opened.
    // ensureLoaded is called on each form before its controls are listed, so a form never shown in
    // this run is checked as well.
    for (platform::Form* form : g.stage().forms()) {
        form->ensureLoaded();
        for (platform::Control* c : form->controls()) {
            // TextsOf can give several texts for one control, and each is checked on its own. The
            // failure names the moment, the control's full name and the text. EXPECT_FALSE does
            // not stop the test, so every control is still reported.
            for (const auto& text : testing_support::TextsOf(*c)) {
                EXPECT_FALSE(Old(text, c->fullName())) << when << ": " << c->fullName() << " «" << text << "»";
            }
        }
    }
}

// A club paper names the player's club with its article, as the paper
// of today's game does: «Clara victoria del Kingsmoor City».
void NamesTheClubWithItsArticle(quindaro::Game& g, const std::string& when)
{
    // The check works on the career's state, not on a control's caption: the paper's name and
    // headline come from the news, the club from the profile.
    const auto& news = *g.career.news;
    const std::string& club = g.career.profile->club;
    // The national team's paper names countries, which follow their own article rule, so it is
    // skipped. An empty club name is skipped too: find would match an empty string at every
    // position of the headline, and every one of those matches would fail.
    if (news.paper == quindaro::kNationalPaperName || club.empty()) return;
    // Searching again from one past each hit visits every occurrence of the club's name, so a
    // headline that names the club twice needs an article before both.
    for (auto at = news.headline.find(club); at != std::string::npos; at = news.headline.find(club, at + 1)) {
        const std::string before = news.headline.substr(0, at);
        // The article must end the text right before the name, trailing blank included. «del
        // Kingsmoor City» passes. «de Kingsmoor City» fails, since «de » is not in kArticles.
        const bool named = std::any_of(std::begin(kArticles), std::end(kArticles),
                                       [&](std::string_view article) { return before.ends_with(article); });
        EXPECT_TRUE(named) << when << ": «" << news.headline << "»";
    }
}

// Checks a file the game has just saved, line by line, against the same wording test the screens
// get.
void SavesTodaysWords(const std::filesystem::path& file)
{
    // An ASSERT inside a void helper returns from the helper only. The calling test goes on to its
    // next step.
    const auto lines = platform::splitLines(savegame_test::ReadBytes(file));
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The file holds cp1252 text, which is how the tests below write their edits with
        // utf8ToCp1252. Each line is therefore turned into UTF-8 before it is matched. A failure
        // reports the line counted from one.
        const std::string line = platform::cp1252ToUtf8(lines[i]);
        EXPECT_FALSE(Old(line)) << "line " << i + 1 << " «" << line << "»";
    }
}

// Lists the old saves, sorted.
std::vector<std::filesystem::path> OldGames()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kOldGames)) {
        // Only .kvq files are taken from the folder.
        if (entry.path().extension() == ".kvq") files.push_back(entry.path());
    }
    // directory_iterator gives no fixed order, so the list is sorted to run and report the files
    // in the same order every time.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(OldGameSaves, EachLoadsShowsPlaysAWeekAndSavesInTodaysWords)
{
    const auto files = OldGames();
    // An empty folder would let the test pass without checking anything, so at least one save is
    // required.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        // A fresh player for each file keeps one file's career from carrying into the next.
        reliability::SoakPlayer player(77, 6, 0);
        auto& g = player.g();
        if (!player.loadGame(file)) {
            // A refused file is recorded as a failure that is not fatal, along with the player's
            // last actions. The loop then moves on to the next file.
            ADD_FAILURE() << "refused\n" << player.lastActions();
            continue;
        }

        // every page of the navigation bar, opened from the main window
        for (int icon = 0; icon <= 9; ++icon) {
            // The main window is shown again before each of the ten clicks, icons 0 through 9, so
            // each icon is clicked on the main window's bar.
            g.mainWindow->show();
            testing_support::NavIcon(*g.mainWindow, icon).click();
        }
        // Both checks run only after all ten icons have been clicked, so they see each page as
        // opening it left it.
        ShowsTodaysWords(g, "loaded");
        NamesTheClubWithItsArticle(g, "loaded");
        const auto dir = player.platform().userDir.path();
        // The first save comes right after the load, before any play, so words the load itself
        // must turn over are checked in that file. saveAndReload loads the file back. A refusal
        // ends this file's case with the player's log.
        ASSERT_TRUE(player.saveAndReload(dir / "loaded.kvq", dir / "reloaded.kvq")) << player.lastActions();
        SavesTodaysWords(dir / "loaded.kvq");

        int weeks = 0;
        // The hook counts week ends. playUntil stops at the first one, or gives up after a budget
        // of 20000, which fails the case.
        player.onWeekEnd = [&] { ++weeks; };
        ASSERT_TRUE(player.playUntil([&] { return weeks > 0; }, 20000)) << player.lastActions();
        // The hook is cleared once the week is played, so the steps below add nothing to the
        // count.
        player.onWeekEnd = nullptr;
        // the season's end may end the career by today's rules (a save
        // after the last match of a club in the drop zone): past the break
        // and the titles only a new game leads on, and there is nothing
        // left to save
        for (int k = 0; k < 10 && !testing_support::FramedOf(g, g.stage().zOrder().back()); ++k) player.step();
        // An ended career is checked on its screens only, and the file is done.
        if (player.careerEnded()) {
            ShowsTodaysWords(g, "career ended");
            continue;
        }

        // A second round after a week of play. The save must load back and hold no old wording,
        // and the screens and the club paper's headline must still use today's words.
        ASSERT_TRUE(player.saveAndReload(dir / "again.kvq", dir / "twice.kvq")) << player.lastActions();
        SavesTodaysWords(dir / "again.kvq");
        ShowsTodaysWords(g, "played a week");
        NamesTheClubWithItsArticle(g, "played a week");
    }
}

// The file as today's game saves it again: the first saving games kept a
// finished season's table until the next season's first round, which at
// matchday 0 now starts every club on 0 points.
std::string AsTodaysGameKeepsIt(const std::string& bytes)
{
    // The lines come without their CR LF, so the indexes below are counted from zero: 1-based line
    // n is lines.at(n - 1).
    auto lines = platform::splitLines(bytes);
    // The club count is one more than the number on that line. SavedP and SavedQ turn it into the
    // bases of the other places.
    const int clubs = static_cast<int>(platform::val(lines.at(631))) + 1;
    const int p = quindaro::SavedP(clubs);
    // Only when the line at SavedQ plus 153 holds 0, the matchday 0 case of the comment above, are
    // the clubs' points lines set to 0. Otherwise the file is kept as written.
    if (platform::val(lines.at(static_cast<std::size_t>(quindaro::SavedQ(clubs) + 153 - 1))) == 0) {
        // One line per club, five lines apart, from SavedP plus 170. With 18 clubs these are 18
        // lines, from SavedP + 170 up to SavedP + 255.
        for (int i = 0; i < clubs; ++i) lines.at(static_cast<std::size_t>(p + 170 + 5 * i - 1)) = "0";
    }
    std::string kept;
    // Rejoined with CR LF after every line, the last one included, the same way the tests below
    // build their files.
    for (const auto& line : lines) kept += line + "\r\n";
    return kept;
}

// Loaded and saved at once, each keeps every line as it was written, but
// for the older words and forms it holds: nothing is refused, clamped or
// dropped.
TEST(OldGameSaves, EachSavedAgainAtOnceKeepsItsLinesButForOlderWordsAndForms)
{
    for (const auto& file : OldGames()) {
        SCOPED_TRACE(file.filename().string());
        // A fresh rig for each file. loadAtSetup loads the save from the set-up, with no week
        // played before the save that follows.
        savegame_test::CareerRig rig;
        rig.loadAtSetup(file);
        // The load must leave at least one message, and the first must carry the load's title. Its
        // text is printed on failure, so a refusal's reason shows.
        ASSERT_FALSE(rig.messages.empty());
        EXPECT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        // The expected side is the old file put in today's shape by AsTodaysGameKeepsIt, so a
        // season start that zeroes the points is not read as a changed line.
        savegame_test::ExpectSameButTodaysWords(AsTodaysGameKeepsIt(savegame_test::ReadBytes(file)),
                                               savegame_test::ReadBytes(again));
    }
}

}  // namespace

// Words the screens once showed in another form: a save made before still
// loads, shows the words as the game says them now, and saves them that way.
namespace {

using savegame_test::CareerRig;
using savegame_test::HoldsOldWords;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

// Fixture saves that the tests below edit one line at a time, then load and save again.
const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

// A line of the save and the caption it is put back into.
struct Place {
    // Names the place in the failure trace, so cases on the same fixture can be told apart.
    const char* name;
    // 1-based. Added to the base chosen by from, less one, it gives the index into the split
    // lines.
    int offset;
    enum From { P, Q, File } from;  // counted from the next match, the match block or the file's start
    // Reads back from the loaded game what the line became: a field as loaded, or a word the game
    // derives from stored state. Captureless lambdas convert to this plain function pointer.
    std::string (*shown)(quindaro::Game&);
};
// The matchday goes through MatchdayText, so a stored «frei» must come back as the word the game
// prints now.
const Place kMatchday{"matchday box", 147, Place::P, [](quindaro::Game& g) { return quindaro::MatchdayText(g.career.nextMatch->matchday); }};
const Place kOwnName{"own side's box", 142, Place::P, [](quindaro::Game& g) { return g.career.nextMatch->ownSide; }};
const Place kEuropeanCup{"season's European cup", 150, Place::P,
                         [](quindaro::Game& g) { return std::string(quindaro::EuropeanRunWord(g.career.runs->european)); }};
// The match header's places are read through MatchParts from the match sheet, not from the next
// match's state.
const Place kHeaderKind{"match header's competition", 141, Place::Q,
                        [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetCompetition(); }};
const Place kNextKind{"next match's competition", 146, Place::P,
                      [](quindaro::Game& g) { return std::string(quindaro::NextMatchKindWord(g.career.nextMatch->kind)); }};
// The name of the fourth country of the world's leagues.
const Place kSpain{"fourth country", 2 + 63 * 3, Place::File,
                   [](quindaro::Game& g) { return g.career.world->leagues[3].name; }};
// The league's country comes from P plus 1, while kSpain counts its line from the start of the
// file. Both cases expect «España» for a stored «Espana».
const Place kLand{"country of the league", 1, Place::P, [](quindaro::Game& g) { return g.career.league->country; }};
// The header's strength goes through StrengthText. An old «Spielstärken» stored there comes back
// as «-».
const Place kHeaderStrength{"match header's own strength", 146, Place::Q,
                            [](quindaro::Game& g) { return quindaro::StrengthText(g.career.sheet->ownStrength); }};
const Place kPlayer{"player's name", 3, Place::P, [](quindaro::Game& g) { return g.career.profile->name; }};
const Place kCoach{"coach's comment", 127, Place::Q, [](quindaro::Game& g) { return quindaro::Training(g.career).coachComment; }};
const Place kMood{"partner's mood", 180, Place::Q, [](quindaro::Game& g) { return std::string(quindaro::MoodWord(g.career.life->mood)); }};
// An absent standing reads as kNotYetJudged. That is how an empty line in the first saving game's
// case comes back as «Aún sin valorar».
const Place kTeam{"national team", 11, Place::P, [](quindaro::Game& g) { return g.career.nationalTeam->standing.value_or(quindaro::words::kNotYetJudged); }};
const Place kCompetition{"national competition", 13, Place::P,
                         [](quindaro::Game& g) { return testing_support::Said(g.career.nationalTeam->competition); }};
const Place kNationalAnswer{"national coach's answer", 15, Place::P,
                            [](quindaro::Game& g) { return g.career.nationalTeam->coachAnswer; }};
const Place kNationalCoach{"national coach's opinion", 19, Place::P,
                           [](quindaro::Game& g) {
                               // An absent opinion reads as kFirstNationalCoachOpinion.
                               return g.career.nationalTeam->coachOpinion.value_or(quindaro::kFirstNationalCoachOpinion);
                           }};
const Place kPaper{"paper's name", 23, Place::P, [](quindaro::Game& g) { return g.career.news->paper; }};
const Place kHeadline{"headline", 24, Place::P, [](quindaro::Game& g) { return g.career.news->headline; }};
const Place kPrivate{"private news", 28, Place::P, [](quindaro::Game& g) { return g.career.news->privateOpening; }};
const Place kPrivateEnd{"private news, second line", 29, Place::P,
                        [](quindaro::Game& g) { return g.career.news->privateNews; }};
// Finance and sports news are read from the news page's captions, so these cases check what is put
// on screen, not only what was loaded.
const Place kFinance{"finance news", 30, Place::P, [](quindaro::Game& g) { return g.newsPage->financeNews.caption(); }};
const Place kSports{"sports news", 31, Place::P, [](quindaro::Game& g) { return g.newsPage->sportNews.caption(); }};
const Place kPress{"press report", 38, Place::P, [](quindaro::Game& g) { return g.career.press->report; }};
const Place kCupRun{"cup run", 151, Place::P, [](quindaro::Game& g) { return std::string(quindaro::CupRunWord(g.career.runs->cup)); }};
const Place kLineUp{"line-up status", 150, Place::Q, [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetLineUp(); }};
const Place kRivalHeading{"next rival's heading", 140, Place::P,
                          // A fixed line: the next save writes the game's own word.
                          [](quindaro::Game&) { return std::string(quindaro::words::kNextRivalHeading); }};
// The table's heading is the season screen's second Label1 caption.
const Place kTableHeading{"table's heading", 141, Place::P, [](quindaro::Game& g) { return g.seasonScreen->Label1[1].caption(); }};
const Place kRival{"next rival", 144, Place::P, [](quindaro::Game& g) { return g.career.nextMatch->opponent; }};
const Place kHeaderRival{"match header's rival", 144, Place::Q,
                         [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetOpponent(); }};
// The qualification is compared as Said renders it. An empty stored line comes back as «*».
const Place kQualification{"qualification", 12, Place::P, [](quindaro::Game& g) { return testing_support::Said(g.career.nationalTeam->qualification); }};
const Place kNation{"nation", 10, Place::P, [](quindaro::Game& g) { return g.career.nationalTeam->nation; }};
const Place kHeaderNation{"header's nation", 5, Place::P, [](quindaro::Game& g) { return g.career.profile->nation; }};
const Place kHealth{"health", 178, Place::Q, [](quindaro::Game& g) { return std::string(quindaro::HealthWord(g.career.life->health)); }};

// Each case edits one line of a fixture, loads the file at the set-up, and checks the caption and
// the same line of the next save. The last group of cases holds words that must stay as written:
// they are either not old words, or old words only in another place.
TEST(OldSavedWords, WordsOfAnOlderSaveComeBackAsTheGameSaysThemNow)
{
    const struct {
        const char* fixture;
        // Must match the league the fixture holds, 10, 18 or 20, because the club count picks the
        // SavedP and SavedQ bases.
        int clubs;
        // Held by reference, since the Place constants live as long as the program.
        const Place& place;
        const char* saved;  // the line as an older game wrote it
        const char* shown;  // the caption after the load, and the line of the next save
    } cases[] = {
        {"clubs18.kvq", 18, kMatchday, "frei", "libre"},
        {"clubs10.kvq", 10, kMatchday, "frei", "libre"},
        {"clubs20.kvq", 20, kMatchday, "frei", "libre"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken", "Equipo"},
        {"clubs20.kvq", 20, kHeaderStrength, "Spielstärken", "-"},
        {"clubs20.kvq", 20, kEuropeanCup, "Champions league", "Liga de Campeones"},
        {"clubs20.kvq", 20, kHeaderKind, "Champions league", "Liga de Campeones"},
        {"clubs10.kvq", 10, kSpain, "Espana", "España"},
        {"clubs20.kvq", 20, kLand, "Espana", "España"},
        {"clubs20.kvq", 20, kNextKind, "Partido Internacional", "Partido amistoso"},  // a European week
        {"clubs20.kvq", 20, kNextKind, "Partido internacional", "Partido amistoso"},
        {"clubs18.kvq", 18, kCoach, "Estoy esperando  tu desempeño en el entrenamiento!",
         "¡A ver qué tal rindes en el entrenamiento!"},
        {"clubs18.kvq", 18, kCoach, "No puede ser cierto, quieres jugar en nuestro equipo?",
         "No puede ser. ¿De verdad quieres jugar en nuestro equipo?"},
        {"clubs10.kvq", 10, kMood, "absolutamente felíz", "radiante"},
        {"clubs10.kvq", 10, kMood, "Contento", "contenta"},
        {"clubs18.kvq", 18, kTeam, "jugador no nacional", "Fuera de la selección"},
        {"clubs10.kvq", 10, kTeam, "No hay jóvenes valores", "Aún sin valorar"},
        {"clubs20.kvq", 20, kTeam, "No hay jovenes valores", "Aún sin valorar"},
        {"clubs18.kvq", 18, kCompetition, "Copa America", "Copa América"},
        {"clubs18.kvq", 18, kNationalAnswer, "El entrandor nacional no se deja meter las mano de parte de entrenadores advenedizos.",
         "El seleccionador no deja que otros entrenadores se metan en su trabajo."},
        {"clubs18.kvq", 18, kNationalCoach, "Al entrenador le gusta como juega usted futbol.",
         "Al seleccionador le gusta cómo juegas al fútbol."},
        {"clubs18.kvq", 18, kNationalCoach, "El entrenador nacional te considera un jugador mediano dentro de la liga nacional.",
         "El seleccionador te considera un jugador del montón en la liga."},
        {"clubs18.kvq", 18, kPaper, "World Football", "Diario Gol — Selección"},
        {"clubs10.kvq", 10, kPaper, "Gol - Revista Deportiva", "Diario Gol"},
        {"clubs20.kvq", 20, kPaper, "Gol - Noticias de la Copa", "Diario Gol — Copa"},
        {"clubs18.kvq", 18, kHeadline, "La nueva temporada comienza!", "¡Comienza la nueva temporada!"},
        // a headline before clubs took their article and scores their dash
        {"clubs18.kvq", 18, kHeadline, "Gran victoria de Real Almadrén contra UD Marisal por 3 : 0",
         "Gran victoria del Real Almadrén ante la UD Marisal por 3-0"},
        {"clubs10.kvq", 10, kHeadline, "UD Marisal queda fuera de la copa. Derrota ajustada ante Real Almadrén por 0 : 2.",
         "La UD Marisal queda fuera de la copa tras perder ante el Real Almadrén por 0-2"},
        {"clubs18.kvq", 18, kPrivate, "Juegas fútbol con tu hijo ", "Juegas al fútbol con tu hijo "},
        // one name for each thing: «estado físico», «Primera División», «selección», «Jornada»
        {"clubs18.kvq", 18, kPrivate, "Tus aficionados te ven de bares todas las noches ",
         "Tus aficionados te ven de copas todas las noches "},
        {"clubs10.kvq", 10, kPrivate, "¡Serás papá!", "¡Has sido padre!"},
        {"clubs18.kvq", 18, kPrivate, "¡Vas a ser padre!", "¡Has sido padre!"},
        {"clubs18.kvq", 18, kPrivate, "Se te cae el frasco de loción de afeitar. Lo salvas con un elegante toque de pie",
         "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,"},
        {"clubs18.kvq", 18, kPrivate, "Se te cae el frasco de colonia. Lo salvas con un elegante toque de pie",
         "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,"},
        {"clubs20.kvq", 20, kPrivate, "Eres un bailarín de discoteca nato, ", "Eres un bailarín de discoteca nato: "},
        {"clubs10.kvq", 10, kFinance, "Tu esposa está celosa de tu fama. Se consuela yéndose de compras: 3.000.",
         "Tu esposa está celosa de tu fama. Se consuela yéndose de compras. Te cuesta 3.000 €."},
        {"clubs18.kvq", 18, kPrivateEnd, "¡pero tu condición física disminuye!", "¡pero tu estado físico se resiente!"},
        {"clubs20.kvq", 20, kPrivateEnd, "y, claro, ganas tú, pero sales magullado y pierdes forma física.",
         "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente."},
        {"clubs18.kvq", 18, kPrivateEnd, "juegas en otro equipo solo por diversión, y eso mejora tu condición física.",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {"clubs18.kvq", 18, kPrivateEnd, "juegas en otro equipo solo por diversión, y eso mejora tu estado físico.",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {"clubs18.kvq", 18, kSports,
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu condición física "
         "disminuye.",
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se "
         "resiente."},
        {"clubs10.kvq", 10, kSports,
         "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)"},
        {"clubs10.kvq", 10, kSports,
         "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)"},
        {"clubs18.kvq", 18, kSports,
         "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1) Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1) Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {"clubs18.kvq", 18, kFinance,
         "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000 €. ¡Deberías buscarte una esposa!",
         "Tanta vida de soltero te pasa factura: te cuesta 7.000 €. ¡Deberías buscarte una esposa!"},
        {"clubs18.kvq", 18, kLineUp, "alineado", "titular"},
        {"clubs20.kvq", 20, kFinance, "Firmas un contrato publicitario y cobras 2.250 € de una vez.",
         "Firmas un contrato publicitario y cobras 2.250 € de golpe."},
        {"clubs18.kvq", 18, kTeam, "Ningún equipo nacional", "Sin selección"},
        {"clubs20.kvq", 20, kTeam, "Sin selección nacional", "Sin selección"},
        {"clubs10.kvq", 10, kTeam, "Selección nacional sub-21", "Selección sub-21"},
        {"clubs18.kvq", 18, kTeam, "Selección nacional B", "Selección B"},
        {"clubs18.kvq", 18, kTeam, "En el equipo nacional", "En la selección"},
        {"clubs18.kvq", 18, kNextKind, "Partido", "Jornada"},
        {"clubs20.kvq", 20, kHeaderKind, "Partido", "Jornada"},
        {"clubs20.kvq", 20, kNextKind, "Partido de Copa", "Partido de copa"},
        {"clubs10.kvq", 10, kHeaderKind, "Partido de Copa", "Partido de copa"},
        {"clubs18.kvq", 18, kPrivateEnd, " ellos piensan que te deberías concentrarte más en tu juego.",
         "y piensan que deberías centrarte más en el fútbol."},
        {"clubs18.kvq", 18, kFinance, "Un amigo te ayudo con tu delcaración fiscal. Te costó 10.000.",
         "Un amigo te hace la declaración de la renta. Te cuesta 10.000 €."},
        {"clubs18.kvq", 18, kSports, "Tu equipo te acepta como un jugador líder (Bono de entrenamiento +1)",
         "El vestuario te reconoce como un líder. (Bonificación de entrenamiento +1)"},
        // the week's lines as the game wrote them before they were read in Spain's Spanish
        {"clubs18.kvq", 18, kPrivate, "Haces muy feliz a tu esposa", "Haces muy feliz a tu esposa,"},
        {"clubs10.kvq", 10, kPrivate, "Tus seguidores ven que vas a bares todas las noches,",
         "Tus aficionados te ven de copas todas las noches "},
        {"clubs18.kvq", 18, kPrivateEnd, " y piensan que deberías concentrarte más en tu juego.",
         "y piensan que deberías centrarte más en el fútbol."},
        {"clubs20.kvq", 20, kPrivateEnd, " ¡tus oportunidades en la selección nacional disminuyen!",
         "¡tienes menos opciones de ser convocado!"},
        {"clubs18.kvq", 18, kFinance,
         "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3.000. ¡Mala suerte!",
         "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000 €. ¡Mala suerte!"},
        {"clubs18.kvq", 18, kFinance, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5.000.",
         "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000 €."},
        {"clubs18.kvq", 18, kSports,
         "Tú estuviste demasiado motivado hoy. Necesitas un suero después del partido. Tu condición disminuye.",
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se "
         "resiente."},
        {"clubs10.kvq", 10, kSports, "Te sientes muy cansado. Esperemos que pronto llegue el receso.",
         "Te sientes muy cansado. Ojalá se acabe pronto la temporada."},
        {"clubs10.kvq", 10, kSports, "Te sientes muy cansado. Ojalá llegue pronto el parón.",
         "Te sientes muy cansado. Ojalá se acabe pronto la temporada."},
        {"clubs18.kvq", 18, kPress, "El entrenador nacional acepta tu renuncia!", "¡El seleccionador acepta tu renuncia!"},
        // The press report as it stood with a blank before it, and the coach's words before Spain's Spanish.
        {"clubs10.kvq", 10, kPress,
         " Tus seguidores están enojados contigo. Más te vale mostrar un buen desempeño en la cancha. La prensa ha "
         "encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye considerablemente.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        // the press report as it said «nuevo enemigo», and the player fell «Caes mucho»
        {"clubs10.kvq", 10, kPress,
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo enemigo. "
         "Bajas mucho en la estima de la afición y de la prensa.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        {"clubs10.kvq", 10, kPress,
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo enemigo. "
         "Caes mucho en la estima de la afición y de la prensa.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        // the press report as it said the player's popularity «con» each side
        {"clubs18.kvq", 18, kPress,
         "Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la prensa baja.",
         "Al entrenador le gusta que reconozcas su buen trabajo. Subes en su estima, pero bajas en la de la prensa."},
        {"clubs20.kvq", 20, kCoach, "Mal entrenamiento, amigo.", "Mal entrenamiento, chaval."},
        // the words the game keeps and compares, in Spain's words now
        {"clubs18.kvq", 18, kLineUp, "en la banca", "en el banquillo"},
        {"clubs10.kvq", 10, kLineUp, "suspendido", "sancionado"},
        {"clubs18.kvq", 18, kHealth, "lastimado", "lesionado"},
        {"clubs20.kvq", 20, kCupRun, "Aún en competencia", "Sigue en competición"},
        {"clubs18.kvq", 18, kCupRun, "fuera", "Eliminado"},
        {"clubs10.kvq", 10, kEuropeanCup, "No está dentro", "No clasificado"},
        {"clubs18.kvq", 18, kCompetition, "Calificación del C. Europeo", "Clasificación para la Eurocopa"},
        {"clubs18.kvq", 18, kCompetition, "Calificación del C. Mundial", "Clasificación para el Mundial"},
        {"clubs20.kvq", 20, kCompetition, "Copa-Clasificación", "Clasificación para la Copa América"},
        {"clubs18.kvq", 18, kHeaderKind, "Partido del C. Europeo", "Partido de la Eurocopa"},
        // the season screen's headings, the rival of a week without one, the
        // qualification's verdict and a nation as older games stored them
        {"clubs18.kvq", 18, kRivalHeading, "El próximo oponente", "Próximo rival"},
        {"clubs18.kvq", 18, kTableHeading, "Tabla", "Clasificación"},
        {"clubs10.kvq", 10, kRival, "Descanso", "-"},
        {"clubs20.kvq", 20, kRival, "en pausa", "-"},
        {"clubs18.kvq", 18, kHeaderRival, "en pausa", "-"},
        {"clubs18.kvq", 18, kRival, "en receso", "-"},
        {"clubs20.kvq", 20, kHeaderRival, "en receso", "-"},
        {"clubs18.kvq", 18, kQualification, " no conseguido", "no conseguida"},
        {"clubs20.kvq", 20, kQualification, "conseguido", "conseguida"},
        {"clubs18.kvq", 18, kNation, "USA", "Estados Unidos"},
        {"clubs18.kvq", 18, kHeaderNation, "USA", "Estados Unidos"},
        {"clubs18.kvq", 18, kPlayer, "Tabla", "Tabla"},
        // the paper's editions under its own masthead, the drink's toll and
        // the coach's first opinion in everyday words
        {"clubs20.kvq", 20, kPaper, "Diario Continental", "Diario Gol — Europa"},
        {"clubs18.kvq", 18, kPaper, "Fútbol Mundial", "Diario Gol — Selección"},
        {"clubs10.kvq", 10, kPrivateEnd, "y el alcohol repercute negativamente en tu intelecto.",
         "y el alcohol te nubla la cabeza."},
        {"clubs18.kvq", 18, kPrivateEnd, "y desarrollas algunas ideas para las jugadas a balón parado.",
         "y se te ocurren nuevas ideas para las jugadas a balón parado."},
        {"clubs18.kvq", 18, kFinance, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1.000.",
         "Llevas a tu esposa a cenar a un restaurante de lujo. Está encantada. La cuenta ronda los 1.000 €."},
        {"clubs10.kvq", 10, kMood, "absolutamente feliz", "radiante"},
        {"clubs18.kvq", 18, kTeam, "En las reservas de la selección", "Reserva de la selección"},
        {"clubs10.kvq", 10, kTeam, "En la órbita de la selección", "Reserva de la selección"},
        {"clubs18.kvq", 18, kNationalCoach, "El seleccionador te considera un jugador medio dentro de la liga nacional.",
         "El seleccionador te considera un jugador del montón en la liga."},
        // placeholders that are shown no more
        {"clubs18.kvq", 18, kPrivate, "Nada ocurre", "Semana tranquila en lo personal."},
        {"clubs18.kvq", 18, kPrivateEnd, "-", ""},
        {"clubs18.kvq", 18, kNationalAnswer, "-", ""},
        // the first saving game kept no national standing, verdict or answer
        {"clubs18.kvq", 18, kTeam, "", "Aún sin valorar"},
        {"clubs18.kvq", 18, kQualification, "", "*"},
        {"clubs18.kvq", 18, kNationalAnswer, "", ""},
        {"clubs18.kvq", 18, kPress, "-", ""},
        // what is no old word, or an old word of another place, stays as it was
        {"clubs18.kvq", 18, kMatchday, "libre", "libre"},
        {"clubs18.kvq", 18, kMatchday, "12", "12"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken FC", "Spielstärken FC"},
        {"clubs18.kvq", 18, kPlayer, "frei", "frei"},
        {"clubs18.kvq", 18, kPlayer, "Contento", "Contento"},
        {"clubs18.kvq", 18, kCoach, "Contento", "Contento"},
        {"clubs18.kvq", 18, kTeam, "Mal entrenamiento amigo.", "Mal entrenamiento amigo."},
        {"clubs18.kvq", 18, kPlayer, "-", "-"},
    };
    // Each case starts from the untouched fixture in a fresh rig, so no edit reaches the next
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.place.name + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        // P and Q bases depend on the club count, and a File place counts from the start. For
        // example, kPlayer on clubs18.kvq is index SavedP(18) + 3 - 1, and kSpain is index 2 + 189
        // - 1 = 190 in every fixture.
        const int first = c.place.from == Place::P   ? quindaro::SavedP(c.clubs)
                          : c.place.from == Place::Q ? quindaro::SavedQ(c.clubs)
                                                     : 0;
        const auto at = static_cast<std::size_t>(first + c.place.offset - 1);
        // The case stops here if the fixture is too short for the place.
        ASSERT_LT(at, lines.size());
        // The case's text is UTF-8 in the source. It is turned into cp1252 before it is written,
        // the encoding the file holds.
        lines[at] = platform::utf8ToCp1252(c.saved);
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";  // the file's own bytes
        WriteBytes(old, bytes);

        // The caption is read right after the load, with no week played, so it shows what the load
        // alone made of the line.
        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        EXPECT_EQ(c.place.shown(rig.g()), c.shown);

        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const std::string written = ReadBytes(again);
        // The next save must hold the shown word at the same index, in cp1252. This shows the word
        // is stored in today's form, not only shown.
        ASSERT_EQ(platform::splitLines(written).at(at), platform::utf8ToCp1252(c.shown));
        // nothing else moves, but for the fixture's own old words
        lines[at] = platform::utf8ToCp1252(c.shown);
        bytes.clear();
        for (const auto& line : lines) bytes += line + "\r\n";
        savegame_test::ExpectSameButTodaysWords(bytes, written);
    }
}

// A headline an older game wrote in the same words for clubs and for
// countries names clubs with their article in a club paper (the league's,
// the cup's, the European edition) and countries without one in the
// national team's paper. An older European final names the cup of the
// season the file is in: clubs18.kvq's is the Copa UEFA, clubs10.kvq's the
// Champions League.
TEST(OldSavedWords, AHeadlineSharedByThePapersNamesClubsOrCountriesByItsPaper)
{
    const struct {
        const char* paper;  // as the older game wrote it
        const char* saved;
        const char* shown;
        // The defaults let most cases give only paper, saved and shown. A case on clubs10.kvq
        // gives both the fixture and its club count.
        const char* fixture = "clubs18.kvq";
        int clubs = 18;
    } cases[] = {
        {"Gol - Revista Deportiva", "Clara victoria de Real Almadrén contra UD Marisal por 3 : 1",
         "Clara victoria del Real Almadrén ante la UD Marisal por 3-1"},
        {"Diario Gol", "Clara victoria de Real Almadrén contra UD Marisal por 2 : 0",
         "Clara victoria del Real Almadrén ante la UD Marisal por 2-0"},
        {"Diario Continental", "Clara victoria de UD Marisal contra Real Almadrén por 2 : 0",
         "Clara victoria de la UD Marisal ante el Real Almadrén por 2-0"},
        {"Diario Continental", "Real Almadrén vence a UD Marisal por 2 : 1", "El Real Almadrén vence a la UD Marisal por 2-1"},
        {"Diario Continental", "UD Marisal y Real Almadrén empatan 1 : 1", "La UD Marisal y el Real Almadrén empatan 1-1"},
        {"Fútbol Mundial", "Clara victoria de España contra Italia por 2 : 0", "Clara victoria de España ante Italia por 2-0"},
        {"World Football", "España vence a Italia por 2 : 1", "España vence a Italia por 2-1"},
        {"Fútbol Mundial", "Holanda y Italia empatan 0 : 0", "Holanda e Italia empatan 0-0"},
        {"Fútbol Mundial", "Gran partido. Gran victoria de España contra Italia por 3 : 0",
         "Gran victoria de España ante Italia por 3-0"},
        {"Diario Gol — Selección", "Gran partido y gran victoria de España ante Italia por 4-1",
         "Gran victoria de España ante Italia por 4-1"},
        {"Diario Gol — Selección", "Gran victoria de España ante Italia por 4-1", "Gran victoria de España ante Italia por 4-1"},
        {"Diario Gol — Selección", "Clara victoria de España ante República Dominicana por 2-0",
         "Clara victoria de España ante la República Dominicana por 2-0"},
        {"Fútbol Mundial", "España vence a Bermudas por 2 : 1", "España vence a las Bermudas por 2-1"},
        {"Diario Gol — Europa", "La UD Marisal gana la final europea ante el Real Almadrén por 2-1",
         "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 2-1"},
        {"Diario Gol — Europa", "La UD Marisal gana la final europea ante el Real Almadrén por 2-1",
         "La UD Marisal gana la final de la Liga de Campeones ante el Real Almadrén con un global de 2-1", "clubs10.kvq", 10},
        {"Diario Continental", "UD Marisal gana la copa contra Real Almadrén con  3 : 1",
         "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 3-1"},
        {"Diario Gol — Europa", "El Real Almadrén gana la final europea en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Liga de Campeones en los penaltis ante la UD Marisal", "clubs10.kvq", 10},
        {"Diario Gol — Europa", "El Real Almadrén gana la final europea en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal"},
        {"Diario Gol — Europa", "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal", "clubs10.kvq", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.paper + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        // The paper's and the headline's lines use the same P base and offsets as kPaper and
        // kHeadline, so both tests edit the same places.
        const auto paper = static_cast<std::size_t>(quindaro::SavedP(c.clubs) + kPaper.offset - 1);
        const auto headline = static_cast<std::size_t>(quindaro::SavedP(c.clubs) + kHeadline.offset - 1);
        // Both lines are set because the headline's wording depends on the paper it stands in.
        // Clubs take «del», «la» or «el» under a club paper. Under the national paper, «España»
        // and «Italia» stay bare while «República Dominicana» and «Bermudas» get «la» and «las».
        lines.at(paper) = platform::utf8ToCp1252(c.paper);
        lines.at(headline) = platform::utf8ToCp1252(c.saved);
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        WriteBytes(old, bytes);

        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        // The headline is compared right after the load, before any play.
        EXPECT_EQ(kHeadline.shown(rig.g()), c.shown);
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        // Only the headline's line of the next save is compared, turned back from cp1252.
        EXPECT_EQ(platform::cp1252ToUtf8(platform::splitLines(ReadBytes(again)).at(headline)), c.shown);
    }
}

// Every saved-game fixture loads into today's words: no screen's control
// holds an old wording, and the save written next holds none.
TEST(OldSavedWords, EveryFixtureLoadsIntoTodaysWordsOnEveryScreen)
{
    // Every entry of the saves folder is loaded in turn, each in its own rig, so the folder's
    // order does not matter.
    for (const auto& entry : std::filesystem::directory_iterator(kSaves)) {
        const std::string fixture = entry.path().filename().string();
        SCOPED_TRACE(fixture);
        CareerRig rig;
        rig.loadAtSetup(entry.path());
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        // Same walk over every form and control as ShowsTodaysWords above, but with HoldsOldWords
        // alone, so the kOldForms pieces are not checked here.
        for (platform::Form* form : rig.g().stage().forms()) {
            form->ensureLoaded();
            for (platform::Control* c : form->controls()) {
                for (const auto& text : testing_support::TextsOf(*c)) {
                    EXPECT_FALSE(HoldsOldWords(text, c->fullName())) << c->fullName() << " «" << text << "»";
                }
            }
        }
        const auto again = rig.dir() / "again.kvq";
        // The save comes right after the load, so each of its lines shows what the load alone
        // turned over.
        rig.save(again);
        const auto lines = platform::splitLines(ReadBytes(again));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = platform::cp1252ToUtf8(lines[i]);
            // Each line is turned from cp1252 into UTF-8, matched with no control name, and
            // reported counted from one.
            EXPECT_FALSE(HoldsOldWords(line)) << "line " << i + 1 << " «" << line << "»";
        }
    }
}

}  // namespace
