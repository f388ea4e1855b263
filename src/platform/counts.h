#pragma once
// Counts said in Spanish: the number with its noun in the number the count
// asks for ("1 semana", "0 semanas", "2 semanas"), in words from one to ten
// in running sentences ("una semana", "dos partidos"), and the words around
// a count that agree with it ("la próxima semana", "las próximas 2 semanas").

#include <string>
#include <string_view>

namespace platform {

// A counted noun in both numbers, and its gender, which a count said in
// words agrees with («una semana», «un partido»).
struct Noun {
    std::string_view one;   // "semana"
    std::string_view many;  // "semanas"
    bool feminine = false;
};

// The nouns the game counts.
namespace nouns {
inline constexpr Noun kWeek{"semana", "semanas", true};
inline constexpr Noun kPoint{"punto", "puntos"};
inline constexpr Noun kMatch{"partido", "partidos"};
inline constexpr Noun kGoal{"gol", "goles"};
inline constexpr Noun kYear{"año", "años"};
inline constexpr Noun kTeam{"equipo", "equipos"};
inline constexpr Noun kLine{"línea", "líneas", true};
inline constexpr Noun kName{"nombre", "nombres"};
inline constexpr Noun kEntry{"entrada", "entradas", true};
inline constexpr Noun kShare{"acción", "acciones", true};
inline constexpr Noun kFile{"archivo", "archivos"};
}  // namespace nouns

// The count and its noun: "1 semana", "0 semanas", "12 goles". Only one
// takes the singular (and minus one); zero, fractions and every other count
// take the plural. Whole millions read as «millón» and take «de»
// ("1000000 de semanas").
std::string counted(long long count, Noun noun);
// A count held as text, written as it stands, with its noun in the number
// the text reads as: "1" -> "1 punto", "7" -> "7 puntos".
std::string counted(std::string_view count, Noun noun);
// A count in a running sentence written as amounts are: one to ten in words,
// any other with its thousands points: «una acción», «ocho acciones»,
// «1.000.000 de acciones», «2.500.000 acciones».
std::string countedAmount(long long count, Noun noun);

// A count as a running sentence says it, before its noun: one to ten in
// words agreeing with the noun's gender («un», «una», «dos» … «diez»), any
// other count as it stands («11», «0»). Labels and captions keep figures.
std::string countWord(std::string_view count, bool feminine);
// The count so said with its noun: «una semana», «dos partidos», «12 partidos».
std::string countedInWords(std::string_view count, Noun noun);

// Words around a count that agree with it: a form for no count, one for one
// and one for more; "#" in the chosen form stands for the count with its
// noun, in figures, or in words from one to ten for a running sentence.
// An empty form for none or one falls back to the form for more.
//   {"sin goles", "un gol", "#"}
//   {"", "la próxima semana", "las próximas #"}
struct CountForms {
    std::string_view none, one, many;
    bool inWords = false;
};
// The count is held as text, as counted() reads it.
std::string sayCount(std::string_view count, Noun noun, const CountForms& forms);

}  // namespace platform
