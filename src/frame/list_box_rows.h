#pragma once
// A list box's rows as the screens read, write and show them: a row past
// the end reads as the empty text, and writing a row past the end appends
// it and any rows between.

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/text.h"

namespace quindaro {

inline std::string RowOrEmpty(platform::ListBox& list, int i)
{
    return i >= 0 && i < list.listCount() ? list.list(i) : std::string();
}

inline void WriteRow(platform::ListBox& list, int i, const std::string& text)
{
    while (list.listCount() < i) list.addItem("");
    if (i == list.listCount()) {
        list.addItem(text);
    } else {
        list.setList(i, text);
    }
}

// A list box shows the rows, one entry each.
inline void ShowRows(platform::ListBox& list, const std::vector<std::string>& rows)
{
    list.clear();
    for (const auto& row : rows) list.addItem(row);
}
template <class Number>
void ShowRows(platform::ListBox& list, const std::vector<Number>& rows)
{
    list.clear();
    for (const Number row : rows) list.addItem(platform::numText(row));
}

}  // namespace quindaro
