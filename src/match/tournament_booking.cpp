#include "match/tournament_booking.h"

#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "match/match_screen.h"
#include "platform/counts.h"
#include "platform/text.h"
#include "season/tournament_screen.h"
#include "top/main_window.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::val;

namespace {
constexpr ResultPhrase kNextRound{" pasa a la siguiente ronda con un ", "."};
constexpr ResultPhrase kOut{" queda fuera tras la derrota contra ", "."};
constexpr ResultPhrase kOutInExtraTime{" queda fuera, con mala suerte, tras la derrota contra ",
                                       " en la prórroga."};
constexpr ResultPhrase kNextRoundInExtraTime{" pasa con suerte a la siguiente ronda: ", " en la prórroga."};
constexpr ResultPhrase kNextRoundOnPenalties{" pasa con suerte a la siguiente ronda: ", " en los penaltis."};
constexpr ResultPhrase kTitleOnPenalties{" gana el título en los penaltis: ", "."};
constexpr ResultPhrase kOutOnPenalties{" queda fuera tras perder en los penaltis contra ", "."};

const TournamentRules kNationalTournament{
    "Selección nacional",
    {kNextRound, {" gana el título con un ", "."}, kOut},
    {kNextRoundInExtraTime, {" gana el título en la prórroga: ", "."}, kOutInExtraTime},
    {kNextRoundOnPenalties, kTitleOnPenalties, kOutOnPenalties},
};

const TournamentRules kInterCup{
    "Copa",
    {kNextRound, {" gana el campeonato: ", "."}, kOut},
    {kNextRoundInExtraTime, {" gana el campeonato: ", "."}, kOutInExtraTime},
    {kNextRoundOnPenalties, kTitleOnPenalties, kOutOnPenalties},
};

// The first-round result: points and line.
void BookFirstRound(TournamentScreen& t, long long difference, const std::string& bo, const std::string& geg,
                    const std::string& score)
{
    const long long points = difference > 0 ? 3 : difference == 0 ? 1 : 0;
    t.wmp.setCaption(numText(floorInt(val(t.wmp.caption())) + points));
    if (difference > 0) {
        t.ueber.setCaption(bo + " gana " + score + " contra " + geg + ".");
    } else if (difference == 0) {
        t.ueber.setCaption(bo + " solo empata " + score + " contra " + geg + ".");
    } else {
        t.ueber.setCaption(bo + " pierde " + score + " contra " + geg + ".");
    }
}

// The knock-out result: line, winner and whether the own side goes on.
void BookKnockOut(Game& g, TournamentScreen& t, const EndPhrases& phrases, long long difference, bool isFinal,
                  const std::string& bo, const std::string& geg, const std::string& score)
{
    auto& match = g.Form2.object();
    if (difference < 0) {
        t.ueber.setCaption(bo + phrases.out.lead + geg + " por " + score + phrases.out.tail);
        match.gewna = 0;
    } else if (isFinal) {
        t.ueber.setCaption(bo + phrases.title.lead + score + " contra " + geg + phrases.title.tail);
        t.welt.setCaption(t.nation.caption());
        match.gewna = 0;
    } else {
        t.ueber.setCaption(bo + phrases.nextRound.lead + score + " contra " + geg + phrases.nextRound.tail);
        match.gewna = 1;
    }
}

// After the third first-round match: the points decide.
void FirstRoundVerdict(Game& g, TournamentScreen& t, const TournamentRules& rules)
{
    g.random().randomize();
    const std::string& points = t.wmp.caption();
    auto& match = g.Form2.object();
    if (floorInt(val(points)) >= 5) {
        ShowMessage(g, "Has logrado " + platform::counted(points, platform::nouns::kPoint) +
                           ". Con eso pasas a los octavos de final.",
                    rules.verdictTitle, 6);
        match.gewna = 1;
    } else {
        ShowMessage(g,
                    "Solo has logrado " + platform::counted(points, platform::nouns::kPoint) +
                        " en la fase de grupos. Estás fuera.",
                    rules.verdictTitle, 6);
        match.gewna = 0;
    }
}
}  // namespace

const EndPhrases& TournamentRules::phrases(MatchEnd end) const
{
    switch (end) {
    case MatchEnd::ExtraTime: return extraTime;
    case MatchEnd::Penalties: return penalties;
    case MatchEnd::FullTime: break;
    }
    return fullTime;
}

const TournamentRules& NationalTournamentRules() { return kNationalTournament; }
const TournamentRules& InterCupRules() { return kInterCup; }

std::string PlayerLine(const std::string& name, const std::string& status)
{
    if (status == words::kLinedUp) return name + " jugó.";
    if (status == words::kSubstituted) return name + " jugó y fue sustituido.";
    if (status == words::kOnTheBench) return name + " no salió del banquillo.";
    if (status == words::kInTheStand) return name + " vio el partido desde la tribuna.";
    return "";
}

bool BookTournamentMatch(Game& g, TournamentScreen& t, const TournamentRules& rules, MatchEnd end, bool bookResult)
{
    auto& match = *g.Form2;
    auto& chanceScreen = *g.action;
    const long long number = floorInt(val(match.Label2[1].caption()));  // of the match in the tournament
    const long long next = floorInt(val(t.spnr.caption()));
    const int row = static_cast<int>(next) - 2;
    const int nextRow = static_cast<int>(next) - 1;
    const bool isFinal = nextRow > t.finalRow();
    const bool firstRound = end == MatchEnd::FullTime && number <= 3;
    const long long difference = match.ScoreDifference();

    // A level knock-out match goes to extra time; nothing is booked.
    if (bookResult && !firstRound && end == MatchEnd::FullTime && difference == 0) return false;

    const std::string own = match.tb.caption();
    const std::string opponent = match.ta.caption();
    const std::string score = own + " : " + opponent;
    if (bookResult) {
        const std::string bo = t.bo[row].caption();
        const std::string geg = t.geg[row].caption();
        if (firstRound) {
            BookFirstRound(t, difference, bo, geg, score);
        } else {
            BookKnockOut(g, t, rules.phrases(end), difference, isFinal, bo, geg, score);
        }
    }

    // The player's line and his goals.
    const std::string name = g.Form10->Label41.caption();
    const std::string line = PlayerLine(name, match.aufg.caption());
    if (!line.empty()) t.spa.setCaption(line);
    const int goals = chanceScreen.ntort;
    if (goals >= 1) {
        const std::string& before = t.spa.caption();
        const std::string gap = before.empty() || before.back() == ' ' ? "" : " ";
        t.spa.setCaption(before + gap + name + (goals == 1 ? " marcó un gol." : " brilló con varios goles."));
    }

    // The row, the player's tournament goals, and the match cleared.
    t.tb[row].setCaption(own);
    t.ta[row].setCaption(opponent);
    t.tore.setCaption(numText(floorInt(val(t.tore.caption())) + goals));
    match.chance = 0;
    chanceScreen.ntort = 0;
    match.tb.setCaption("0");
    match.ta.setCaption("0");

    if (end == MatchEnd::FullTime && number == 3) FirstRoundVerdict(g, t, rules);

    // The next row, or the end of the tournament for the own side. There is
    // no row after the final: a final booked without a result ends it too.
    if (match.gewna == 1 && nextRow <= t.finalRow()) {
        if (number >= 3) t.ShowRow(nextRow);
        t.nsp.setCaption(t.geg[nextRow].caption());
        t.nspst.setCaption(t.gegst[nextRow].caption());
    } else {
        match.gewna = 0;
        t.Command1.setCaption(std::string(kTournamentOverCaption));
        if (t.welt.caption() != t.nation.caption()) t.welt.setCaption(t.geg[t.finalRow()].caption());
        t.welt.show();
        t.we[7].show();
    }

    // The match screen at rest, the tournament screen in front.
    match.abc = 1;
    if (end == MatchEnd::ExtraTime) match.hide();
    match.Command1.show();
    match.weiter.hide();
    match.cok.hide();
    match.Label2[9].setCaption("45");
    match.Label2[11].setCaption("90");
    t.show();
    match.cf.setCaption("");
    match.Image8.setWidthTwips(end == MatchEnd::Penalties ? bar::kResumePeriod : bar::kFreshMatch);
    return true;
}

}  // namespace quindaro
