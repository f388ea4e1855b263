// The incidents of a minute: one roll decides whether something happens to
// the player on the pitch (injury, hard foul, diving, praise, a lost ball, a
// card). Each incident is told in the message box; its effects follow once
// the user has closed it.

#include <cstdint>
#include <string>

#include "career/career_record.h"
#include "chance/chance_screen.h"
#include "frame/message_box.h"
#include "frame/sound_service.h"
#include "game/game.h"
#include "game/stored_words.h"
#include "life/private_life_screen.h"
#include "match/match_screen.h"
#include "platform/field_count.h"
#include "platform/text.h"
#include "training/training_screen.h"

namespace quindaro {

using platform::floorInt;
using platform::numText;
using platform::roundHalfEven;
using platform::val;

namespace {

// What a roll value needs besides a player on the pitch.
enum class Need { Nothing, DiveOption, LeagueMatch };
enum class Incident { Injury, HardFoul, RedCardForDiving, DivePenalty, Popularity, Card };

struct RollRow {
    int first, last;  // the roll values of the row
    Need need;
    Incident incident;
};

// In the order the roll tests them; only the first row with the value counts.
constexpr RollRow kRollRows[] = {
    {3000, 3000, Need::Nothing, Incident::Injury},
    {10, 13, Need::Nothing, Incident::HardFoul},
    {2994, 2994, Need::Nothing, Incident::RedCardForDiving},
    {2894, 2894, Need::DiveOption, Incident::RedCardForDiving},
    {2694, 2694, Need::DiveOption, Incident::RedCardForDiving},
    {2594, 2594, Need::DiveOption, Incident::DivePenalty},
    {2494, 2494, Need::DiveOption, Incident::DivePenalty},
    {2988, 2993, Need::Nothing, Incident::Popularity},
    {0, 9, Need::LeagueMatch, Incident::Card},
    {2940, 2943, Need::LeagueMatch, Incident::Card},
};

// Message-box pictures.
constexpr int kRedCardLooksDown = 1;
constexpr int kRedCardProtests = 2;
constexpr int kYellowCard = 3;
constexpr int kSetback = 4;
constexpr int kTackle = 5;
constexpr int kInformation = 8;

constexpr const char* kLostBall =
    "Regateas a tres rivales en tu propio campo y luego pierdes el balón. El rival marca; el entrenador y la "
    "afición se enfadan.";

struct PopularityRow {
    int x;
    int sound;  // 0: none
    const char* title;
    const char* text;
    int picture;
    int coach, fans;  // rating steps
    bool opponentScores;
};

constexpr PopularityRow kPopularityRows[] = {
    {2993, 2, "Defensa", "Haces una entrada limpia al rival en tu propia área. La afición te aplaude.", kTackle, 0, 1,
     false},
    {2992, 2, "Luchador",
     "Pierdes el balón, pero no te rindes: te levantas y vas de nuevo a por él. La afición lo celebra "
     "contigo.",
     kTackle, 0, 1, false},
    {2991, 0, "Jugador de equipo", "Eres un gran jugador de equipo. El entrenador se da cuenta.", kTackle, 1, 0, false},
    {2990, 15, "Buen trabajo", kLostBall, kInformation, -1, -1, true},
    {2989, 15, "Buen trabajo", kLostBall, kSetback, -1, -1, true},
    {2988, 15, "Táctica",
     "Juegas bien de delantero, aunque te tocaba jugar de centrocampista por la banda. El entrenador se enfada.", kInformation, -1, 0,
     false},
};

// The messages of the other incidents: text and title.
struct Notice {
    const char* text;
    const char* title;
};
constexpr Notice kHardFoul{"Una falta dura, pero te levantas. ¡Has tenido suerte!", "Lesión"};
constexpr Notice kInjured{"Te has lesionado.", "Lesión"};
constexpr Notice kFouledButSentOff{
    "Te cometen falta en el área, pero el árbitro te saca la tarjeta roja por tirarte.", "Simulación"};
constexpr Notice kDiveSentOff{"Te dejas caer en el área y el árbitro te saca la tarjeta roja por tirarte.",
                              "Simulación"};
constexpr Notice kDivePenalty{"Te dejas caer en el área y el árbitro pita penalti.", "Simulación"};
constexpr const char* kSecondYellow =
    "Te sacan la tarjeta roja después de dos amarillas. No podrás jugar el siguiente partido.";
constexpr const char* kYellowForProtest = "Te sacan la tarjeta amarilla por protestar.";
constexpr const char* kYellowForFoul = "Te sacan la tarjeta amarilla por cometer una falta.";
constexpr const char* kProtestTitle = "Protesta";
constexpr const char* kFoulTitle = "Falta";

// A rating, a goal count: rounded down, then the step.
void Step(platform::Label& caption, int step)
{
    caption.setCaption(numText(floorInt(val(caption.caption())) + step));
}

}  // namespace

void AddIncidentTexts(TableTexts& out)
{
    // The rows' field counts: a new field stops the build here until its text is listed.
    static_assert(platform::kFieldCount<PopularityRow> == 8);
    static_assert(platform::kFieldCount<Notice> == 2);
    int i = 0;
    for (const auto& row : kPopularityRows) {
        const std::string where = "incidents.cpp kPopularityRows[" + std::to_string(i++) + "]";
        out.emplace_back(where + ".title", row.title);
        out.emplace_back(where + ".text", row.text);
    }
    for (const auto& [name, notice] :
         {std::pair{"kHardFoul", &kHardFoul}, std::pair{"kInjured", &kInjured},
          std::pair{"kFouledButSentOff", &kFouledButSentOff}, std::pair{"kDiveSentOff", &kDiveSentOff},
          std::pair{"kDivePenalty", &kDivePenalty}}) {
        out.emplace_back(std::string("incidents.cpp ") + name + ".text", notice->text);
        out.emplace_back(std::string("incidents.cpp ") + name + ".title", notice->title);
    }
    for (const auto& [name, text] :
         {std::pair{"kSecondYellow", kSecondYellow}, std::pair{"kYellowForProtest", kYellowForProtest},
          std::pair{"kYellowForFoul", kYellowForFoul}, std::pair{"kProtestTitle", kProtestTitle},
          std::pair{"kFoulTitle", kFoulTitle}}) {
        out.emplace_back(std::string("incidents.cpp ") + name, text);
    }
}

bool MatchScreen::RollIncident()
{
    auto& random = g_.random();
    random.randomize();
    const int x = static_cast<int>(roundHalfEven(random.next() * 3000));
    return RunIncident(x);
}

bool MatchScreen::RunIncident(int x)
{
    const RollRow* row = nullptr;
    for (const auto& r : kRollRows) {
        if (x >= r.first && x <= r.last) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) return false;
    if (ausf >= 1 || aufg.caption() != words::kLinedUp) return false;
    if (row->need == Need::LeagueMatch && Spielart != 0) return false;
    if (row->need == Need::DiveOption && !g_.Form1->schalb[0].value()) return false;

    switch (row->incident) {
    case Incident::Injury: Injury(); break;
    case Incident::HardFoul:
        RequestSound(g_, 22);
        ShowMessage(g_, kHardFoul.text, kHardFoul.title, kSetback);
        break;
    case Incident::RedCardForDiving: RedCardForDiving(x); break;
    case Incident::DivePenalty: DivePenalty(); return true;
    case Incident::Popularity: PopularityEvent(x); break;
    case Incident::Card: Card(x); break;
    }
    return false;
}

// Injured: out for the rest of the match and for some weeks, the stronger
// the longer; no training this week.
void MatchScreen::Injury()
{
    RequestSound(g_, 5);
    ShowMessage(g_, kInjured.text, kInjured.title, kSetback);
    aufg.setCaption(words::kNewlyInjured);
    auto& life = *g_.Form5;
    life.verletzt[0].setCaption(words::kInjured);
    auto& training = *g_.Form1;
    ausf = platform::clampTo<std::int16_t>(roundHalfEven(val(training.Label3[6].caption()) / 100));
    life.verletzt[1].setCaption(numText(ausf));
    training.Command1.setEnabled(false);
    for (int i = 0; i <= 4; ++i) training.UpDown1[i].setEnabled(false);
}

// Sent off for diving; in a league match suspended for the next one too.
void MatchScreen::RedCardForDiving(int x)
{
    RequestSound(g_, 14);
    if (x == 2994) {
        ShowMessage(g_, kFouledButSentOff.text, kFouledButSentOff.title, kRedCardProtests);
    } else {
        ShowMessage(g_, kDiveSentOff.text, kDiveSentOff.title, kRedCardLooksDown);
    }
    aufg.setCaption(words::kNewlySuspended);
    if (Spielart != 0) return;
    auto& life = *g_.Form5;
    life.verletzt[0].setCaption(words::kSuspended);
    ausf = 1;
    life.verletzt[1].setCaption("1");
}

// A penalty won by diving: the player takes it on the chance screen; the
// match waits for it.
void MatchScreen::DivePenalty()
{
    RequestSound(g_, 14);
    ShowMessage(g_, kDivePenalty.text, kDivePenalty.title, kInformation);
    cf.setCaption(Label2[2].caption());
    g_.action->EnterDivePenalty();
}

// Praise from the fans or the coach, or a blunder that costs a goal.
void MatchScreen::PopularityEvent(int x)
{
    for (const auto& row : kPopularityRows) {
        if (row.x != x) continue;
        if (row.sound != 0) RequestSound(g_, row.sound);
        ShowMessage(g_, row.text, row.title, row.picture);
        auto& record = *g_.Form4;
        if (row.coach != 0) Step(record.trbo, row.coach);
        if (row.fans != 0) Step(record.fabo, row.fans);
        if (row.opponentScores) Step(ta, 1);
        return;
    }
}

// A yellow card in a league match; the second of the match is red.
void MatchScreen::Card(int x)
{
    const bool protest = x <= 9;
    const char* title = protest ? kProtestTitle : kFoulTitle;
    auto& life = *g_.Form5;
    RequestSound(g_, 14);
    if (matchYellowCards == 1) {
        g_.random().randomize();
        ShowMessage(g_, kSecondYellow, title, x == 2941 ? kRedCardLooksDown : kRedCardProtests);
        aufg.setCaption(words::kNewlySuspended);
        life.verletzt[0].setCaption(words::kSuspended);
        ausf = 1;
        life.verletzt[1].setCaption(numText(ausf));
        Step(life.karten, -1);
    } else {
        ShowMessage(g_,
                    protest ? kYellowForProtest : kYellowForFoul,
                    title, kYellowCard);
        Step(life.karten, 1);
    }
    matchYellowCards = static_cast<std::int16_t>(matchYellowCards + 1);
}

}  // namespace quindaro
