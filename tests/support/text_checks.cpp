/*
 * Checks shown Spanish texts. UnpairedMark and WordingFault each report the first problem with a
 * text's opening and closing question or exclamation marks as a message, or return empty when
 * there is none. WordingFault also catches doubled blanks and blanks before punctuation. Holes
 * lists the brace-delimited gaps left for names and scores.
 */
#include "support/text_checks.h"

#include <cstddef>

namespace text_checks {

std::string UnpairedMark(std::string_view text)
{
    // Each opening mark is two UTF-8 bytes. Its lead byte is matched here, and its second byte
    // matches nothing later in the scan.
    constexpr std::string_view kOpenQuestion = "\u00BF", kOpenExclamation = "\u00A1";
    int questions = 0, exclamations = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpenQuestion)) {
            ++questions;
        } else if (rest.starts_with(kOpenExclamation)) {
            ++exclamations;
        } else if (text[i] == '?' && --questions < 0) {
            return "? sin ¿ en la posición " + std::to_string(i);
        } else if (text[i] == '!' && --exclamations < 0) {
            return "! sin ¡ en la posición " + std::to_string(i);
        }
    }
    if (questions > 0) return "¿ sin cerrar";
    if (exclamations > 0) return "¡ sin cerrar";
    return "";
}

std::string WordingFault(const std::string& text)
{
    if (text.find("  ") != std::string::npos) return "two blanks in a row";
    for (const char mark : {'.', ',', ';', '!', '?'}) {
        if (text.find(std::string(" ") + mark) != std::string::npos) {
            return std::string("blank before '") + mark + "'";
        }
    }
    const struct {
        const char* closing;
        const char* opening;
    } marks[] = {{"?", "¿"}, {"!", "¡"}};
    for (const auto& m : marks) {
        std::size_t from = 0;
        // Each closing mark needs an opening mark after the previous closing mark of the same
        // kind. In "¿Sí? No?" the second '?' finds only the '¿' before `from`, so the check fails.
        for (std::size_t at = text.find(m.closing); at != std::string::npos; at = text.find(m.closing, at + 1)) {
            const std::size_t opening = text.rfind(m.opening, at);
            if (opening == std::string::npos || opening < from) {
                return std::string("'") + m.closing + "' without '" + m.opening + "'";
            }
            from = at + 1;
        }
    }
    return "";
}

std::vector<std::string> Holes(const std::string& text)
{
    std::vector<std::string> holes;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string hole = text.substr(open + 1, close - open - 1);
        // Only empty holes, "-", and el, del and al count as holes; any other text between braces
        // is passed over. A '{' with no '}' after it ends the search.
        if (hole.empty() || hole == "-" || hole == "el" || hole == "del" || hole == "al") holes.push_back(hole);
    }
    return holes;
}

}  // namespace text_checks
