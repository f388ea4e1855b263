#pragma once
// Rows of the season store's and the scorer table's lists as the weekly
// cycle reads and writes them: a row past the end reads as the empty text,
// and writing the row just past the end appends it.

#include <string>

#include "platform/controls.h"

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

}  // namespace quindaro
