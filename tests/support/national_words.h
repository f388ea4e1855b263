#pragma once
// The national team's kept words in tests' tables: the word a field holds
// as the saved game writes it, and the field's value for a word (a word
// the game never keeps there fails the test at once).

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/national_words.h"
#include "state/national_team.h"

namespace testing_support {

inline std::string Said(quindaro::NationalCompetition c) { return quindaro::KeptWordOf(c); }
inline std::string Said(quindaro::Qualification q) { return quindaro::KeptWordOf(q); }
inline std::string Said(quindaro::NationalMatch m) { return quindaro::KeptWordOf(m); }

template <class E, std::size_t N>
E KeptValue(const quindaro::KeptWord<E> (&words)[N], std::string_view word)
{
    if (const auto value = quindaro::ValueOf(words, word)) return *value;
    throw std::invalid_argument("not a kept word here: " + std::string(word));
}
inline quindaro::NationalCompetition CompetitionNamed(std::string_view w)
{
    return KeptValue(quindaro::kCompetitionWords, w);
}
inline quindaro::Qualification QualificationNamed(std::string_view w)
{
    return KeptValue(quindaro::kQualificationWords, w);
}
inline quindaro::NationalMatch NationalMatchNamed(std::string_view w)
{
    return KeptValue(quindaro::kNationalMatchWords, w);
}

}  // namespace testing_support
