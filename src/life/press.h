#pragma once
// What the player says to the press (Career::press): the resignation from
// the national team, four statements on the coach and the fans, and the
// television's invitation. Each is open once per half season.

#include <string_view>
#include <vector>

namespace quindaro {

struct Career;
struct Rules;

// The report of a resignation withdrawn and of one accepted.
inline constexpr const char* kResignationWithdrawnReport = "El seleccionador ya sabe que has retirado tu renuncia.";
inline constexpr const char* kResignationAcceptedReport = "¡El seleccionador acepta tu renuncia!";

// The reports of statements 1..4, outcome A then B of each, in order.
std::vector<std::string_view> PressStatementReports();

// The player resigns from the national team, or takes a resignation back.
void AnnounceResignation(Career& c);

// Statement 1..4 (complain about the coach, praise him, praise the fans,
// criticise them): a fresh draw picks its outcome, which moves the ratings.
void MakePressStatement(Rules& r, int statement);

// Why television asks the player to its studio, or why not.
enum class TvInvitation { Invited, PressDislikesHim, TooFewGoals };
// A player the press likes who scores goals goes on television, once.
TvInvitation AcceptTvInvitation(Career& c);

}  // namespace quindaro
