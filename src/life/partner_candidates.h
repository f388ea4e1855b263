#pragma once
// The five women who may propose to a single player, and what a marriage to
// each brings: her mood, her satisfaction, her picture on the private-life
// screen and the wife's score points. A proposal names the candidate on the
// news page exactly as written here.

#include <array>
#include <cstdint>
#include <string_view>

namespace quindaro {

struct PartnerCandidate {
    std::string_view name;
    std::string_view mood;     // Form5.zuf
    std::int16_t satisfaction;  // Form5.zufrieden
    int image;                 // picture of Form5.ImageList1
    int scorePoints;           // added to Form6.scfr
};

inline constexpr std::array<PartnerCandidate, 5> PartnerCandidateTable = {{
    {"Lucía Herrera", "insatisfecha", 1, 11, 50},
    {"Carmen Ríos", "contenta", 3, 12, 60},
    {"Sofía Vidal", "feliz", 5, 14, 70},
    {"Elena Marín", "normal", 2, 11, 90},
    {"Paula Ortega", "enfadada", 0, 10, 100},
}};

}  // namespace quindaro
