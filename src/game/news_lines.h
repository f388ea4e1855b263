#pragma once
// The news page's own lines, which several screens write onto it and the
// saved games keep.

namespace quindaro {

// The paper's masthead over the week's news, and its editions: a cup
// week's, a European week's and the national team's (after a national match
// and over the summer tournaments' news).
inline constexpr const char* kPaperName = "Diario Gol";
inline constexpr const char* kCupPaperName = "Diario Gol — Copa";
inline constexpr const char* kEuropeanPaperName = "Diario Gol — Europa";
inline constexpr const char* kNationalPaperName = "Diario Gol — Selección";

// The headline of a season's first week and the words after the player's
// name under it, a signing's headline with the club (platform::filledNames)
// and the player's name and age under it, and the private
// news of a week where nothing happened.
inline constexpr const char* kSeasonStartHeadline = "¡Comienza la nueva temporada!";
inline constexpr const char* kAwaitsTheSeason = " afronta con ilusión el nuevo curso.";
inline constexpr const char* kSigningHeadline = "Nuevo fichaje {del}";
// The headline and the line under it before a career is set up.
inline constexpr const char* kBeforeTheSetUp = "Nuevo fichaje";
inline constexpr const char* kSigningLead = "{} ({}) firma su primer contrato profesional.";
inline constexpr const char* kQuietPrivateWeek = "Semana tranquila en lo personal.";
// What a week without finance or sport news reads.
inline constexpr const char* kNoNews = "No hay noticias";

}  // namespace quindaro
