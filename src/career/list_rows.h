#pragma once
// Rows of the season store's and the scorer table's lists as the weekly
// cycle reads and writes them: a row past the end reads as the empty value,
// and writing a row past the end appends it and any rows between. A list
// box shows them through frame/list_box_rows.h.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/counts.h"
#include "platform/error.h"
#include "platform/text.h"

namespace quindaro {

template <class T>
T RowOrEmpty(const std::vector<T>& rows, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : T{};
}

// Row i, or none past the end.
template <class T>
std::optional<T> RowIfAny(const std::vector<T>& rows, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) return std::nullopt;
    return rows[static_cast<std::size_t>(i)];
}

template <class T>
void WriteRow(std::vector<T>& rows, int i, const T& value)
{
    const auto k = static_cast<std::size_t>(i);
    if (rows.size() <= k) rows.resize(k + 1);
    rows[k] = value;
}

// Row i, which must be there: `what` names the list in the message.
template <class T>
const T& RowAt(const std::vector<T>& rows, int i, const char* what)
{
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) {
        throw platform::GameError(std::string("Índice fuera de rango: ") + what + " (" + std::to_string(i) +
                                  "); la lista tiene " +
                                  platform::counted(static_cast<long long>(rows.size()), platform::nouns::kEntry) + ".");
    }
    return rows[static_cast<std::size_t>(i)];
}

template <class T>
T& RowAt(std::vector<T>& rows, int i, const char* what)
{
    return const_cast<T&>(RowAt(std::as_const(rows), i, what));
}

}  // namespace quindaro
