#pragma once
// The season's kept words: what the saved game stores for the runs and the
// next match, turned into the career's values and back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/fixture.h"

namespace quindaro {

struct RecordStrength;  // state/record_strength.h

enum class CupRun : std::uint8_t;
enum class EuropeanRun : std::uint8_t;

// The word a saved game keeps for the run, and the run a word stands for.
// A word of no run reads as the UEFA Cup, the cup a club plays when it is
// in Europe but not in the Champions League.
const char* EuropeanRunWord(EuropeanRun run);
EuropeanRun EuropeanRunOf(const std::string& word);
// Any word but «Sigue en competición» reads as out of the cup.
const char* CupRunWord(CupRun run);
CupRun CupRunOf(const std::string& word);

// The next match's competition and venue: a word of none reads as a
// friendly, away.
const char* NextMatchKindWord(NextMatchKind kind);
NextMatchKind NextMatchKindOf(const std::string& word);
const char* VenueWord(Venue venue);
Venue VenueOf(const std::string& word);

// A strength as the record keeps it: the number, "-" or the empty text;
// any text that is no number reads as not known yet.
std::string StrengthText(const RecordStrength& s);
RecordStrength StrengthOf(const std::string& text);
// Row i of a list of strengths; a row past the end reads as the empty text.
RecordStrength StrengthAt(const std::vector<int>& rows, int i);

// The matchday as the record keeps it: its number, or «libre».
std::string MatchdayText(const std::optional<int>& matchday);
std::optional<int> MatchdayOf(const std::string& text);

}  // namespace quindaro
