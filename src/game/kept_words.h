#pragma once
// A kept word: the word saved games hold for a value of the career, and
// the tables that lead from one to the other.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quindaro {

template <class E>
struct KeptWord {
    E value;
    const char* word;
};

template <class E, std::size_t N>
constexpr const char* WordOf(const KeptWord<E> (&table)[N], E value)
{
    for (const auto& k : table) {
        if (k.value == value) return k.word;
    }
    return table[0].word;
}

template <class E, std::size_t N>
constexpr std::optional<E> ValueOf(const KeptWord<E> (&table)[N], std::string_view word)
{
    for (const auto& k : table) {
        if (word == k.word) return k.value;
    }
    return std::nullopt;
}

}  // namespace quindaro
