// What a saved game the reader takes must hold, for both saved-game
// fuzzers: a career a player can meet (every value in its range, the ranges
// the matchday and the league's size set, the yes/no lines, the table's
// order and points, the cups against the season's calendar), which
// re-encodes into a file the reader takes again and re-encodes the same.

#include "savegame_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/season_calendar.h"
#include "fuzz_checks.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "savegame/old_words.h"
#include "savegame_layout.h"
#include "state/season_runs.h"
#include "value_mutator.h"

namespace fuzzing {

namespace {

// The cup's rounds a club wins to take it; the European opponents it meets.
constexpr int kCupFinal = static_cast<int>(quindaro::calendar::kCupDrawMatchdays.size());
constexpr int kEuropeanFinal = static_cast<int>(quindaro::calendar::kEuropeanMatchdays.size());

[[noreturn]] void Wrong(const std::vector<std::string>& lines, int line, const std::string& what)
{
    const std::string text = line >= 1 && static_cast<std::size_t>(line) <= lines.size()
                                 ? lines[static_cast<std::size_t>(line - 1)]
                                 : std::string();
    Fail("a save taken with «" + text + "» on line " + std::to_string(line) + ": " + what);
}

// A yes/no line the game writes "True" or "False": those words in any
// case, or a number, true unless 0; nothing else.
std::optional<bool> Truth(const std::string& line)
{
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (const auto d = platform::parseDecimal(line)) return *d != 0;
    return std::nullopt;
}

// The "True"/"False" lines and what the game took from each.
std::vector<std::pair<int, bool>> TruthLines(const Layout& l, const quindaro::SavedGame& s)
{
    const auto& at = l.shape();
    std::vector<std::pair<int, bool>> lines;
    const auto add = [&](const bool& field, bool value) {
        if (l.of(field) > 0) lines.emplace_back(l.of(field), value);
    };
    for (std::size_t i = 0; i < 3; ++i) add(at.nationalCommand1Enabled[i], s.nationalCommand1Enabled[i]);
    add(at.proposalVisible, s.proposalVisible);
    for (std::size_t i = 0; i < 6; ++i) add(at.pressEnabled[i], s.pressEnabled[i]);
    add(at.bestOfEnabled, s.bestOfEnabled);
    add(at.chpulVisible, s.chpulVisible);
    add(at.chpuVisible, s.chpuVisible);
    add(at.nTbVisible, s.nTbVisible);
    for (std::size_t i = 0; i < 7; ++i) add(at.nTVisible[i], s.nTVisible[i]);
    for (std::size_t i = 0; i < 5; ++i) add(at.upDownEnabled[i], s.upDownEnabled[i]);
    add(at.trainingOpen, s.trainingOpen);
    add(at.schalb[0], s.schalb[0]);
    add(at.schalb[1], s.schalb[1]);
    add(at.vera, s.vera);
    for (std::size_t i = 0; i < 9; ++i) add(at.shopEnabled[i], s.shopEnabled[i]);
    add(at.shopEnabledLate[0], s.shopEnabledLate[0]);
    add(at.shopEnabledLate[1], s.shopEnabledLate[1]);
    add(at.paidActionsEnabled, s.paidActionsEnabled);
    return lines;
}

// The file's lines with the table's points as the game took them: the
// file's own, or, at matchday 0, every club's at 0, where a save of the
// first games still holds the finished season's table and the reader
// starts the new season's. Any other change is the reader's fault.
std::vector<std::string> PointsAsTaken(const std::vector<std::string>& lines, const Layout& l,
                                       const quindaro::SavedGame& s)
{
    std::vector<std::string> held = lines;
    int changed = 0;
    bool allNil = true;
    for (int i = 0; i < l.clubs(); ++i) {
        const int line = l.tablePoints(i);
        const std::string& took = s.table[static_cast<std::size_t>(i)].punkteso;
        held[static_cast<std::size_t>(line - 1)] = took;
        if (!changed && Number(held, line) != Number(lines, line)) changed = line;
        allNil = allNil && Number(held, line) == 0;
    }
    if (changed && (s.Spieltag != 0 || !allNil)) {
        Wrong(lines, changed, "the game took «" + held[static_cast<std::size_t>(changed - 1)] + "»");
    }
    return held;
}

// A taken save means a career a player can meet.
void CheckCareer(const std::vector<std::string>& lines, const quindaro::SavedGame& s)
{
    const Layout* layout = LayoutOf(lines);
    if (!layout) Wrong(lines, ClubsLine(), "a league of 10, 18 or 20 clubs");
    const Layout& l = *layout;
    if (s.lastTeamIndex + 1 != l.clubs()) Wrong(lines, ClubsLine(), "the league's clubs as the game took them");
    if (s.generation != l.generation()) Wrong(lines, ClubsLine(), "the generation its length gives");
    const std::vector<std::string> held = PointsAsTaken(lines, l, s);
    for (const Limit& limit : CareerLimits(held)) {
        const int line = static_cast<int>(limit.line) + 1;
        const auto v = Number(held, line);
        if (v && *v >= limit.lo && *v <= limit.hi) continue;
        if (limit.orEmpty && limit.line < lines.size() && lines[limit.line].empty()) continue;
        Wrong(lines, line, std::string(limit.what) + " within " + std::to_string(limit.lo) + " to " +
                               std::to_string(limit.hi));
    }
    const auto& at = l.shape();
    if (Number(lines, l.of(at.landnr)) == 6) Wrong(lines, l.of(at.landnr), "no nation has the number 6");
    // what the game took from the lines of the season's state
    const std::pair<int, std::int16_t> taken[] = {
        {l.matchday(), s.Spieltag}, {l.kind(), s.Spielart},      {l.cupRound(), s.Runde}, {l.europeanTie(), s.Rundeue},
        {l.inCup(), s.gewp},        {l.cupWins(), s.b},          {l.europeanMet(), s.bue}, {l.europeanDrawn(), s.cu},
        {l.inEurope(), s.gewue},    {l.of(at.americanNation), s.americanNation}, {l.of(at.letztechance), s.letztechance}};
    for (const auto& [line, value] : taken) {
        if (Number(lines, line) != value) Wrong(lines, line, "the game took " + std::to_string(value));
    }
    for (const auto& [line, value] : TruthLines(l, s)) {
        const auto meant = Truth(lines[static_cast<std::size_t>(line - 1)]);
        if (!meant) Wrong(lines, line, "a yes/no line holds «True», «False» or a number");
        if (*meant != value) Wrong(lines, line, std::string("the game took it as ") + (value ? "yes" : "no"));
    }
    // A European match still to play meets an opponent after those met:
    // never an eighth.
    if (s.Spieltag != 0 && s.Spielart == 2 && s.bue >= kEuropeanFinal) {
        Wrong(lines, l.kind(), "a European match to play after the club has met its 7 European opponents");
    }
    // and it is a tie drawn: the week after, the calendar draws the next
    if (s.Spieltag != 0 && s.Spielart == 2 && s.bue >= s.cu) {
        Wrong(lines, l.kind(), "a European match to play with every tie drawn already played");
    }
    // A cup match to play is a round drawn and not yet won: its rival is
    // booked after those beaten, never a seventh.
    if (s.Spieltag != 0 && s.Spielart == 1 && s.b >= s.Runde) {
        Wrong(lines, l.kind(), "a cup match to play with every round drawn already won");
    }
    // The season's last matchday: every cup round and European tie has
    // been played, so a club still in the cup (its rounds not yet counted
    // from 0 again by the titles) has won all its rounds, and one still in
    // Europe has met all its opponents.
    if (s.Spieltag == l.end()) {
        const auto cupRun = quindaro::NowSaid(s.wetpo, quindaro::Stored::CupRun);
        if (cupRun == quindaro::words::kStillInCup && s.Runde != 0 && s.b < kCupFinal) {
            Wrong(lines, l.cupRun(), "a cup tie still running at the season's last matchday");
        }
        const auto europeanRun = quindaro::NowSaid(s.wetin, quindaro::Stored::EuropeanRun);
        if (europeanRun != quindaro::words::kNoEuropeanCup && s.bue < kEuropeanFinal) {
            Wrong(lines, l.europeanRun(), "a European tie still running at the season's last matchday");
        }
    }
}

}  // namespace

std::size_t MutateSavedGame(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                            std::vector<Limit> (*bounds)(const std::vector<std::string>& lines))
{
    FileHints hints = SavedGameHints();
    hints.bounds = bounds;
    return MutateValues(data, size, maxSize, seed, hints);
}

std::optional<quindaro::SavedGame> TakenAndChecked(const std::string& bytes)
{
    auto decoded = quindaro::DecodeSavedGame(bytes);
    if (std::holds_alternative<quindaro::SaveRefusal>(decoded)) return std::nullopt;
    auto& saved = std::get<quindaro::SavedGame>(decoded);
    CheckCareer(platform::splitLines(bytes), saved);
    const std::string again = quindaro::EncodeSavedGame(saved);
    auto back = quindaro::DecodeSavedGame(again);
    Check(std::holds_alternative<quindaro::SavedGame>(back));
    Check(quindaro::EncodeSavedGame(std::get<quindaro::SavedGame>(back)) == again);
    return std::move(saved);
}

}  // namespace fuzzing
