#pragma once
// Where a saved game keeps what a season is, as the saved-game fuzzers see
// it: each field's line as the codec's own walk counts it, the limits a
// player meets there, and the lines the reader checks against each other,
// which the mutation changes together.

#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "savegame/saved_game.h"
#include "value_mutator.h"

namespace fuzzing {

// The lines of a file of N clubs and one generation, counted from 1 as the
// game counts them.
class Layout {
public:
    Layout(int clubs, int generation);

    int clubs() const { return clubs_; }
    int generation() const { return generation_; }
    int end() const { return end_; }  // the season's last matchday
    bool extended() const { return generation_ >= 2; }  // the share depot and its neighbours

    // A record of the layout's size: of() names its fields' lines.
    const quindaro::SavedGame& shape() const { return *shape_; }
    template <class T>
    int of(const T& field) const
    {
        const auto at = lines_.find(static_cast<const void*>(&field));
        return at == lines_.end() ? 0 : at->second;
    }

    // The season's lines the checks and the groups name.
    int matchday() const { return of(shape_->Spieltag); }
    int kind() const { return of(shape_->Spielart); }
    int cupRound() const { return of(shape_->Runde); }
    int europeanTie() const { return of(shape_->Rundeue); }
    int inCup() const { return of(shape_->gewp); }
    int cupWins() const { return of(shape_->b); }
    int europeanMet() const { return of(shape_->bue); }
    int europeanDrawn() const { return of(shape_->cu); }
    int inEurope() const { return of(shape_->gewue); }
    int europeanRun() const { return of(shape_->wetin); }
    int cupRun() const { return of(shape_->wetpo); }
    int qualification() const { return of(shape_->qual); }
    int competition() const { return of(shape_->wmem); }
    // The league table's row i: its club and points; the points of the
    // season order's club i and its name.
    int tableClub(int i) const { return of(row(i).tabver); }
    int tablePoints(int i) const { return of(row(i).punkteso); }
    int seasonPoints(int i) const { return of(row(i).punkte); }
    int seasonClub(int i) const { return of(shape_->List3[static_cast<std::size_t>(i)]); }

private:
    const quindaro::SavedTableRow& row(int i) const { return shape_->table[static_cast<std::size_t>(i)]; }

    int clubs_ = 0;
    int generation_ = 3;
    int end_ = 0;
    std::unique_ptr<quindaro::SavedGame> shape_;
    std::unordered_map<const void*, int> lines_;
};

// The line of the league's club count, which sets every later block.
int ClubsLine();

// The layout of the file at hand, by its club count and its length;
// nothing when the count is not a league's.
const Layout* LayoutOf(const std::vector<std::string>& lines);

// A line's number as the game takes a whole number: rounded half to even.
std::optional<long long> Number(const std::vector<std::string>& lines, int line);

// The limits a player meets in a career, where they stand in the save at
// hand: a taken save keeps every one. The checks and the mutation share them.
std::vector<Limit> CareerLimits(const std::vector<std::string>& lines);

// Lines the reader checks against each other, and how one change draws
// their values at once: all in agreement, or (`past`) with one a step
// beyond what the others allow, where the reader must refuse the file at
// one of the group's lines.
struct LineGroup {
    const char* what;
    std::vector<int> (*lines)(const Layout& l);  // from 1
    // their values in the same order; none when the file gives nothing to
    // draw from (its matchday unreadable)
    std::vector<std::string> (*draw)(const Layout& l, const std::vector<std::string>& file, bool past,
                                     std::mt19937& rng);
};
std::span<const LineGroup> SavedGameGroups();

// One change to a group's lines in the file at hand (texts in its code page).
std::vector<LineValue> DrawnTogether(const LineGroup& group, const std::vector<std::string>& file, bool past,
                                     std::mt19937& rng);

// What the saved-game fuzzers' mutation knows of the file.
const FileHints& SavedGameHints();

}  // namespace fuzzing
