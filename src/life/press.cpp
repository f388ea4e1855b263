/*
 * Carries out the player's press actions on a Career: the resignation from the national team, four
 * statements whose outcome comes from a draw, and the television's checks. Each action that takes
 * effect writes press->report and clears its own slot of press->open: 0 for the resignation, 1..4
 * for the statements and 5 for television. The press screen reads those slots to enable its
 * buttons.
 */
#include "life/press.h"

#include <iterator>

#include "game/rules.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/counter_column.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/record.h"

namespace quindaro {

namespace {

struct Outcome {
    const char* report;
    int coach, fans, press;  // changes of the ratings
};

// Statements 1..4: outcome A when u + bias rounds below 1, else outcome B.
struct Statement {
    // Added to the draw before rounding, so a larger bias makes outcome B likelier. With bias 0.2,
    // a draw of 0.25 gives 0.45, which rounds to 0 and picks A. A draw of 0.4 gives 0.6, which
    // rounds to 1 and picks B.
    double bias;
    Outcome a, b;
};

const Statement kStatements[] = {
    // complain about the coach
    {0.2,
     {"El entrenador se toma la crítica en serio y valora que luches por el equipo. Subes en la estima del "
      "entrenador y de la afición.",
      2, 1, 0},
     {"El entrenador está enfadado contigo; la prensa, encantada. Bajas en la estima del entrenador, pero subes "
      "en la de la prensa.",
      -1, 0, 1}},
    // praise the coach
    {0.0,
     {"Al entrenador no le gustan los aduladores. Bajas en su estima, pero subes en la de la prensa.", -1, 0, 1},
     {"Al entrenador le gusta que reconozcas su buen trabajo. Subes en su estima, pero bajas en la de la prensa.",
      1, 0, -1}},
    // praise the fans
    {0.2,
     {"A la afición le extraña que alguien tan arrogante como tú hable así. La prensa tiene material de sobra "
      "para sus cotilleos. Bajas en la estima de la afición, pero subes en la de la prensa.",
      0, -1, 1},
     {"La afición siente que eres uno de los suyos, y los periódicos lo llevan a portada. Subes en la estima de "
      "la afición y de la prensa.",
      0, 2, 1}},
    // criticise the fans
    {-0.2,
     {"La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
      "Bajas mucho en la estima de la afición y de la prensa.",
      0, -2, -1},
     {"Tras tus críticas, la afición promete apoyar más al equipo, y la prensa toma nota. Subes en la estima de "
      "la afición y de la prensa.",
      0, 1, 1}},
};

// The resignation is the first statement, television the last.
constexpr std::size_t kResignationStatement = 0;
// Statements 1..4 use their own number as their slot, so press->open needs at least six entries
// for this index.
constexpr std::size_t kTvStatement = 5;

}  // namespace

// Eight reports: A then B for each statement, in kStatements order.
std::vector<std::string_view> PressStatementReports()
{
    std::vector<std::string_view> out;
    for (const auto& s : kStatements) {
        out.push_back(s.a.report);
        out.push_back(s.b.report);
    }
    return out;
}

void AnnounceResignation(Career& c)
{
    auto& national = *c.nationalTeam;
    auto& press = *c.press;
    // Withdrawing costs 1 point with the national coach. Resigning costs 5 and also sets the
    // national standing to kNoNationalTeam. Either way, the resignation slot is closed afterwards.
    if (national.resigned == 1) {
        national.resigned = 0;
        c.record->nationalCoach -= 1;
        press.report = kResignationWithdrawnReport;
    } else {
        national.resigned = 1;
        national.standing = words::kNoNationalTeam;
        c.record->nationalCoach -= 5;
        press.report = kResignationAcceptedReport;
    }
    press.open[kResignationStatement] = false;
}

void MakePressStatement(Rules& r, int statement)
{
    // An out-of-range number changes nothing, not even the open slots.
    if (statement < 1 || statement > static_cast<int>(std::size(kStatements))) return;
    const Statement& s = kStatements[statement - 1];
    r.random.randomize();
    const double u = r.random.next();
    const Outcome& o = platform::roundHalfEven(u + s.bias) < 1 ? s.a : s.b;
    auto& record = *r.career.record;
    r.career.press->report = o.report;
    record.coach += o.coach;
    record.fans += o.fans;
    record.press += o.press;
    r.career.press->open[static_cast<std::size_t>(statement)] = false;
}

TvInvitation AcceptTvInvitation(Career& c)
{
    const auto& record = *c.record;
    // The press is checked first, so a player failing both checks gets PressDislikesHim. Only an
    // accepted invitation closes slot 5; a refused one stays open.
    if (record.press <= 4) return TvInvitation::PressDislikesHim;
    if (record.goals[kLeagueColumn] <= 8) return TvInvitation::TooFewGoals;
    c.press->open[kTvStatement] = false;
    return TvInvitation::Invited;
}

}  // namespace quindaro
