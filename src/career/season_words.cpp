#include "career/season_words.h"

#include "game/stored_words.h"

namespace quindaro {

const char* EuropeanRunWord(EuropeanRun run)
{
    switch (run) {
    case EuropeanRun::NotQualified: return words::kNoEuropeanCup;
    case EuropeanRun::ChampionsLeague: return words::kChampionsLeague;
    case EuropeanRun::UefaCup: break;
    }
    return words::kUefaCup;
}

EuropeanRun EuropeanRunOf(const std::string& word)
{
    if (word == words::kNoEuropeanCup) return EuropeanRun::NotQualified;
    if (word == words::kChampionsLeague) return EuropeanRun::ChampionsLeague;
    return EuropeanRun::UefaCup;
}

const char* CupRunWord(CupRun run) { return run == CupRun::StillIn ? words::kStillInCup : words::kOutOfCup; }

CupRun CupRunOf(const std::string& word) { return word == words::kStillInCup ? CupRun::StillIn : CupRun::Out; }

}  // namespace quindaro
