#pragma once
// The set-up's choices as the player makes them on the set-up screen: the
// player's name and age, his nation, the league and the club, and the
// budget of start points over the six skills. Each changes the set-up's
// choice alone; «Comenzar carrera» starts a career from it
// (season/career_start.h).

#include <array>
#include <string>
#include <string_view>

#include "state/setup_choice.h"
#include "state/skill.h"

namespace quindaro {

struct Rules;

// The skill each of the six skill sliders stands for.
inline constexpr std::array<Skill, 6> kSliderSkills = {Skill::Speed,      Skill::ShotPower, Skill::Instinct,
                                                       Skill::Cleverness, Skill::SetPieces, Skill::Fitness};
// The most a start skill takes: 100, fitness 90.
int StartSkillMost(Skill s);
// Moves start skill `s` by `points` (up when positive, down when negative)
// if it stays within 0..its most and the points left cover it; otherwise
// nothing changes. Whether it moved.
bool AllotStartPoint(SetupChoice& choice, Skill s, int points);

// The name as typed.
void NameThePlayer(SetupChoice& choice, const std::string& name);
// The ages a player starts at, as the set-up offers them.
inline constexpr std::array<int, 6> kStartAges = {17, 18, 19, 20, 21, 22};
// The age as typed or picked: one the set-up offers, or else the youngest.
// The age taken.
int ChooseAge(SetupChoice& choice, std::string_view typed);
// The club at `row` of the league's club list, named `club`; no row, or a
// row without a name, picks none (the career takes the one StartClubRow
// says).
void ChooseClub(SetupChoice& choice, int row, std::string_view club);
// The league of flag 0.. on the set-up (kLeagueCountries): its clubs loaded
// into the career's league table, no club of it picked.
void ChooseLeague(Rules& r, int flag);
// The nation of flag 0.. on the set-up (kNations), and whether it plays
// the Americas' competitions.
void ChooseNation(SetupChoice& choice, int flag);

}  // namespace quindaro
