/*
 * Builds Spanish count phrases. counted() writes the count as given, then " de " or a blank, then
 * the noun's singular or plural, both chosen by reading the text back as a number with val().
 * countedAmount() and countedInWords() say one to ten in words through countWord(), and sayCount()
 * picks a none, one or many form and puts the phrase in place of each '#'.
 */
#include "platform/counts.h"

#include <cmath>

#include "platform/text.h"

namespace platform {

namespace {
// Only exactly 1 or -1 take the singular; 0 and 0.5 take the plural.
bool takesSingular(double count) { return count == 1 || count == -1; }
// A count of whole millions reads as the noun «millón» and takes «de»:
// «1.000.000 de acciones», but «1.500.000 acciones».
std::string_view before(double count)
{
    // 2000000 leaves no remainder, so " de "; 1500000 leaves 500000, so a blank. Zero is excluded,
    // so "0 semanas" gets no «de».
    return count != 0 && std::fmod(count, 1e6) == 0 ? " de " : " ";
}
}  // namespace

std::string counted(long long count, Noun noun) { return counted(numText(count), noun); }

std::string counted(std::string_view count, Noun noun)
{
    std::string out(count);
    out += before(val(count));
    out += takesSingular(val(count)) ? noun.one : noun.many;
    return out;
}

std::string countedAmount(long long count, Noun noun)
{
    // Only 1..10 go through countWord(); 11 and above keep figures with thousands points from
    // amountText().
    if (count >= 1 && count <= 10) return countedInWords(std::to_string(count), noun);
    const auto n = static_cast<double>(count);
    return amountText(count) + std::string(before(n)) + std::string(takesSingular(n) ? noun.one : noun.many);
}

std::string countWord(std::string_view count, bool feminine)
{
    static constexpr std::string_view kWords[] = {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez"};
    if (count == "1") return feminine ? "una" : "un";
    // The index is the digit minus '2', so "7" gives kWords[5], "siete".
    if (count.size() == 1 && count[0] >= '2' && count[0] <= '9') return std::string(kWords[count[0] - '2']);
    if (count == "10") return std::string(kWords[8]);
    return std::string(count);
}

std::string countedInWords(std::string_view count, Noun noun)
{
    const std::string word = countWord(count, noun.feminine);
    // countWord() returns any count it has no word for unchanged, such as "12" or "0", so those
    // keep the figure form.
    if (word == count) return counted(count, noun);
    return word + " " + std::string(count == "1" ? noun.one : noun.many);
}

std::string sayCount(std::string_view count, Noun noun, const CountForms& forms)
{
    const double n = val(count);
    std::string_view form = forms.many;
    if (n == 0 && !forms.none.empty()) form = forms.none;
    // This test runs after the one for none, so a count of one takes forms.one whenever that form
    // is not empty.
    if (takesSingular(n) && !forms.one.empty()) form = forms.one;
    std::string out;
    for (const char c : form) {
        if (c == '#') {
            out += forms.inWords ? countedInWords(count, noun) : counted(count, noun);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace platform
