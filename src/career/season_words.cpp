/*
 * Turns the season's stored words into the career's run, match, venue, strength and matchday
 * values, and back again. Each reader falls back to a fixed value when the word is unknown, so a
 * saved game with a stray word still loads. Venues go through the kVenueWords table with WordOf
 * and ValueOf, and competitions through kNextMatchKindWords.
 */
#include "career/season_words.h"

#include "game/kept_words.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/fixture.h"
#include "state/season_runs.h"
#include "state/record_strength.h"

namespace quindaro {

const char* EuropeanRunWord(EuropeanRun run)
{
    // UefaCup and any value not listed leave the switch and take the UEFA Cup word below.
    switch (run) {
    case EuropeanRun::NotQualified: return words::kNoEuropeanCup;
    case EuropeanRun::ChampionsLeague: return words::kChampionsLeague;
    case EuropeanRun::UefaCup: break;
    }
    return words::kUefaCup;
}

EuropeanRun EuropeanRunOf(const std::string& word)
{
    // Only the two exact words are recognised, and any other text, the empty one too, reads as the
    // UEFA Cup.
    if (word == words::kNoEuropeanCup) return EuropeanRun::NotQualified;
    if (word == words::kChampionsLeague) return EuropeanRun::ChampionsLeague;
    return EuropeanRun::UefaCup;
}

const char* CupRunWord(CupRun run) { return run == CupRun::StillIn ? words::kStillInCup : words::kOutOfCup; }

// The match is exact, so a word differing only in case or spacing reads as out.
CupRun CupRunOf(const std::string& word) { return word == words::kStillInCup ? CupRun::StillIn : CupRun::Out; }

namespace {

constexpr KeptWord<Venue> kVenueWords[] = {
    {Venue::Home, words::kHomeMatch},
    {Venue::Away, words::kAwayMatch},
    {Venue::EuroCupStadium, words::kEuroCupStadium},
    {Venue::WorldCupStadium, words::kWorldCupStadium},
};

}  // namespace

const char* NextMatchKindWord(NextMatchKind kind) { return WordOf(kNextMatchKindWords, kind); }

NextMatchKind NextMatchKindOf(const std::string& word)
{
    // An unrecognised competition word reads as an international friendly.
    return ValueOf(kNextMatchKindWords, word).value_or(NextMatchKind::International);
}

const char* VenueWord(Venue venue) { return WordOf(kVenueWords, venue); }

// An unrecognised venue word reads as away.
Venue VenueOf(const std::string& word) { return ValueOf(kVenueWords, word).value_or(Venue::Away); }

std::string StrengthText(const RecordStrength& s)
{
    // NotYet, and any value not listed, gives the no-value word.
    switch (s.known) {
    case RecordStrength::Known::Number: return platform::numText(s.value);
    case RecordStrength::Known::Blank: return "";
    case RecordStrength::Known::NotYet: break;
    }
    return words::kNoValue;
}

RecordStrength StrengthOf(const std::string& text)
{
    // Empty text is Blank with value 0, which StrengthText writes back as the empty text.
    if (text.empty()) return {RecordStrength::Known::Blank, 0};
    // Text that is not a number gives a default RecordStrength, which the header reads as not
    // known yet.
    if (!platform::readsAsNumber(text)) return {};
    return RecordStrength::Of(static_cast<int>(platform::floorInt(platform::val(text))));
}

RecordStrength StrengthAt(const std::vector<int>& rows, int i)
{
    // A negative index or one past the end reads as Blank rather than failing.
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) return {RecordStrength::Known::Blank, 0};
    return RecordStrength::Of(rows[static_cast<std::size_t>(i)]);
}

std::string MatchdayText(const std::optional<int>& matchday)
{
    return matchday ? platform::numText(*matchday) : std::string(words::kNoMatchday);
}

std::optional<int> MatchdayOf(const std::string& text)
{
    // Only the no-matchday word gives no matchday, and any other text is read as a number.
    if (text == words::kNoMatchday) return std::nullopt;
    return static_cast<int>(platform::floorInt(platform::val(text)));
}

}  // namespace quindaro
