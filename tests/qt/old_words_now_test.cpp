// An older save loads into words the game writes today: every "now" of
// the older-saves table is made of texts the game's own tables and source
// write, so a wording the game never writes cannot be loaded and saved on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "platform/counts.h"
#include "qt/spelling.h"
#include "life/weekly_events.h"
#include "savegame/old_words.h"
#include "support/shown_texts.h"
#include "support/source_paths.h"
#include "week/match_sentences.h"

namespace {

// A count said in words before the noun, as a hole of today's words.
std::string CountHole(const platform::Noun& noun) { return noun.feminine ? "{una}" : "{uno}"; }

// The words a count is said in: with its noun, as the count helper writes
// it ("1 semana", "{} goles", a number the game filled in, "una semana",
// "{una} semanas" in words, "tres goles"), and the sport line's forms
// around it ("el próximo partido", "los próximos {uno} partidos").
std::vector<std::string> CountWords()
{
    using namespace platform::nouns;
    std::vector<std::string> counts;
    for (const platform::Noun& noun : {kWeek, kMatch, kPoint, kGoal, kYear}) {
        counts.push_back("{} " + std::string(noun.many));
        counts.push_back("1 " + std::string(noun.one));
    }
    for (const platform::Noun& noun : {kWeek, kMatch}) {
        counts.push_back(CountHole(noun) + " " + std::string(noun.many));
        counts.push_back(platform::countedInWords("1", noun));
    }
    // a count an older save never kept, said in words by today's table
    for (int n = 2; n <= 10; ++n) counts.push_back(platform::countedInWords(std::to_string(n), kGoal));
    const std::pair<platform::CountForms, platform::Noun> around[] = {{quindaro::kFollowingMatches, kMatch},
                                                                       {quindaro::kFollowingWeeks, kWeek},
                                                                       {quindaro::kGoalsCount, kGoal}};
    for (const auto& [forms, noun] : around) {
        std::string many(forms.many);
        counts.insert(counts.begin(),
                      many.replace(many.find('#'), 1, (forms.inWords ? CountHole(noun) : "{}") + " " + std::string(noun.many)));
        counts.insert(counts.begin(), std::string(forms.one));
    }
    return counts;
}

// Counts become the tables' "#".
std::string CountsMarked(std::string text)
{
    {
        for (const std::string& count : CountWords()) {
            for (auto at = text.find(count); at != std::string::npos; at = text.find(count, at)) {
                const auto end = at + count.size();
                if (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) {
                    ++at;
                    continue;
                }
                text.replace(at, count.size(), "#");
            }
        }
    }
    return text;
}

// The words between the holes ("{}", a club's "{el}", "{del}", "{al}", a
// score's "{-}", a count's "{uno}", "{una}") and counts ("#"), without the blanks
// that join them.
std::vector<std::string> Pieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    auto keep = [&] {
        const auto from = piece.find_first_not_of(' ');
        if (from != std::string::npos) pieces.push_back(piece.substr(from, piece.find_last_not_of(' ') - from + 1));
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        const std::string hole = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
        if (close != std::string::npos && (hole.empty() || hole == "el" || hole == "del" || hole == "al" || hole == "-" ||
                                        hole == "uno" || hole == "una")) {
            keep();
            i = close;
        } else if (text[i] == '#') {
            keep();
        } else {
            piece += text[i];
        }
    }
    keep();
    return pieces;
}

// What the game writes: its sentence tables and every literal of its
// source but the older-saves table's own.
std::vector<std::string> WrittenTexts()
{
    std::vector<std::string> texts;
    for (const auto& shown : shown_texts::All()) texts.push_back(shown.text);
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::SourceDir())) {
        const auto ext = entry.path().extension();
        if ((ext != ".cpp" && ext != ".h") || entry.path().filename().string().starts_with("old_words")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& literal : spelling::ReadSource(text.str()).literals) texts.push_back(literal.text);
    }
    return texts;
}

// The pieces of `now` that no written text holds.
std::vector<std::string> Unwritten(const std::string& now, const std::vector<std::string>& written)
{
    std::vector<std::string> missing;
    for (const auto& piece : Pieces(CountsMarked(now))) {
        bool found = false;
        for (const auto& text : written) {
            if (text.find(piece) != std::string::npos) {
                found = true;
                break;
            }
        }
        if (!found) missing.push_back(piece);
    }
    return missing;
}

TEST(OldWordsNow, PiecesAreTheWordsBetweenHolesAndCounts)
{
    const struct {
        const char* now;
        std::vector<std::string> pieces;
    } cases[] = {
        {"{} seguirá suspendido durante las próximas {} semanas. {}",
         {"seguirá suspendido durante", "."}},
        {"Un fuerte resfriado te manda a la cama. (Fuera de acción: 1 semana)",
         {"Un fuerte resfriado te manda a la cama. (Fuera de acción:", ")"}},
        {"Con eso suma {} goles en la lista de goleadores.", {"Con eso suma", "en la lista de goleadores."}},
        {"1 semanal", {"1 semanal"}},
        {"te perderás los próximos {uno} partidos. {}", {"te perderás", "."}},
        {"{} se lesionó y estará una semana de baja. {}", {"se lesionó y estará", "de baja."}},
        {"{} se lesionó y estará de baja unas {una} semanas.", {"se lesionó y estará de baja unas", "."}},
        {"te perderás el próximo partido.", {"te perderás", "."}},
        {"{el} vence {al} por {-}", {"vence", "por"}},
        {"{x} {del}", {"{x}"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Pieces(CountsMarked(c.now)), c.pieces) << c.now;
}

TEST(OldWordsNow, AWordingTheGameNeverWritesIsSeen)
{
    const auto written = WrittenTexts();
    EXPECT_TRUE(Unwritten("{el} hace el ridículo en Europa y cae ante {el} por {-}", written).empty());
    EXPECT_EQ(Unwritten("{el} hace el ridículo en Europita y cae ante {el} por {-}", written),
              std::vector<std::string>{"hace el ridículo en Europita y cae ante"});
}

TEST(OldWordsNow, EveryNowIsWrittenByTheGame)
{
    const auto written = WrittenTexts();
    for (const auto& w : quindaro::OldSavedWords()) {
        for (const auto& piece : Unwritten(w.now, written)) {
            ADD_FAILURE() << "«" << w.old << "» loads into «" << w.now << "», whose «" << piece
                          << "» the game never writes";
        }
    }
}

}  // namespace
