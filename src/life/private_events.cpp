// The private line of the week: married life with its births, single life
// with its proposals.

#include <cmath>
#include <optional>

#include "game/news_lines.h"
#include "game/rules.h"
#include "game/sound_cue.h"
#include "life/news.h"
#include "life/private_life.h"
#include "life/weekly_events.h"
#include "platform/text.h"
#include "state/money.h"
#include "state/news.h"
#include "state/skill.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "training/career_score.h"
#include "training/skills.h"

namespace quindaro {

using platform::numText;

namespace {

// A skill change that only happens while the skill passes its test.
enum class Test { None, Above, Below };

// A conditional skill change: step is added only while the skill is strictly above (Test::Above)
// or strictly below (Test::Below) limit. The default, Test::None, means a row with no skill
// effect.
struct SkillStep {
    Skill skill = Skill::ShotPower;  // none with Test::None
    int step = 0;
    Test test = Test::None;
    int limit = 0;
};

void ApplySkillStep(Career& c, const SkillStep& s)
{
    if (s.test == Test::None) return;
    const int v = SkillOf(c, s.skill);
    // The limit is tested only before the step, so the skill may cross it. Cleverness 12 with -5
    // above 10 drops to 7, while Cleverness 10 stays 10.
    const bool holds = s.test == Test::Above ? v > s.limit : v < s.limit;
    if (!holds) return;
    AddToSkill(c, s.skill, s.step);
}

void ChangeSatisfaction(Rules& r, int s, std::optional<SoundCue> sound)
{
    auto& life = *r.career.life;
    // Adds to satisfaction with no bound, then refreshes the mood. SetPartnerMood changes the mood
    // only for a married player whose satisfaction is 0 or more.
    life.satisfaction = static_cast<std::int16_t>(life.satisfaction + s);
    if (sound) r.port.play(*sound);
    SetPartnerMood(life);
}

void WriteLines(Career& c, const char* opening, const char* rest)
{
    NewsState& news = News(c);
    news.privateOpening = opening;
    news.privateNews = rest;
}

struct MarriedRow {
    int x;
    bool needsChildren;
    const char* opening;
    const char* rest;
    int satisfaction;  // with its sound first
    // The sound plays only for a row whose satisfaction is nonzero, because RollMarriedEvent calls
    // ChangeSatisfaction only then.
    std::optional<SoundCue> sound;
    SkillStep skill;
    // A row about the children says `opening` of several and this of one.
    const char* openingOneChild = nullptr;
};

// Row 15 is the birth, handled on its own.
constexpr MarriedRow kMarriedEventTable[] = {
    {13, false, "Ves demasiada televisión con tu esposa ", "y tu astucia disminuye.", 0, std::nullopt, {Skill::Cleverness, -5, Test::Above, 10}},
    {14, false, "Tienes problemas en la cama ", "y tu esposa está cada vez más insatisfecha.", -1, SoundCue::SadTrombone, {}},
    {16, false, "Haces muy feliz a tu esposa,", "¡pero tu estado físico se resiente!", 1, SoundCue::HarpSweep,
     {Skill::Fitness, -5, Test::Above, 6}},
    {17, true, "Juegas al fútbol con tus hijos ", "y tienes una idea fantástica para lanzar un tiro libre.", 0, std::nullopt,
     {Skill::SetPieces, 5, Test::Below, 90}, "Juegas al fútbol con tu hijo "},
    {18, true, "Ayudar siempre a tus hijos con los deberes ", "te sienta bien: te vuelves más astuto.", 0, std::nullopt,
     {Skill::Cleverness, 5, Test::Below, 90}, "Ayudar siempre a tu hijo con los deberes "},
    {19, false, "Tu esposa cocina demasiado bien: ", "engordas y te vuelves lento.", 0, std::nullopt, {Skill::Speed, -5, Test::Above, 10}},
    {20, false, "Estás contento con tu matrimonio ", "y eso te ayuda a mantenerte en forma.", 0, std::nullopt,
     {Skill::Fitness, 5, Test::Below, 95}},
    {21, true, "Uno de tus hijos tiene problemas ", "y los resuelves a costa de tu salud física y mental.", 0, std::nullopt,
     {Skill::Fitness, -5, Test::Above, 10}, "Tu hijo tiene problemas "},
};

void TryBirth(Rules& r)
{
    auto& life = *r.career.life;
    const double c = life.children;
    // Each child makes the next one less likely; four is the most.
    int k = 0;
    // k is the number of children plus one for 0..3, and any count below 1 also gives 1. Four or
    // more children leave k at 0 and end the chance.
    if (c < 1) k = 1;
    else if (c == 1) k = 2;
    else if (c == 2) k = 3;
    else if (c == 3) k = 4;
    if (k == 0) return;
    // The floored value must be 6 or less. A draw of 0.5 gives 5 with no child, a birth, but 20
    // with one child, no birth. With one child, only draws under 0.175 succeed.
    const double birth = std::floor(FreshDraw(r) * 10 * k * k);
    if (birth > 6) return;
    // The opening is chosen before children is incremented, so the first birth reads
    // kBirthNews.opening and later ones read openingAgain.
    WriteLines(r.career, life.children < 1 ? kBirthNews.opening : kBirthNews.openingAgain, kBirthNews.rest);
    ChangeSatisfaction(r, 2, SoundCue::Lullaby);
    ++life.children;
    // ScoreTheFortune already judges the career once. The second JudgeCareer after adding the 60
    // children points lets the verdict count the new child.
    ScoreTheFortune(r.career);
    auto& score = *r.career.score;
    score.children += 60;
    JudgeCareer(score);
}

struct SingleRow {
    int x;
    const char* opening;
    const char* rest;
    int CareerRecordState::*rating;  // lowered by 1, or none
    SkillStep skill;
};

constexpr SingleRow kSingleEventTable[] = {
    {15, "Tus aficionados te ven de copas todas las noches ",
     "y piensan que deberías centrarte más en el fútbol.", &CareerRecordState::fans, {}},
    {16, "Al seleccionador no le gustan los solteros en la selección:",
     "¡tienes menos opciones de ser convocado!", &CareerRecordState::nationalCoach, {}},
    {17, "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,",
     "pero te haces daño. ¡Ahora te duele al chutar!", nullptr, {Skill::ShotPower, -5, Test::Above, 10}},
    {18, "Ves la televisión todas las noches ", "y tu astucia disminuye.", nullptr, {Skill::Cleverness, -5, Test::Above, 10}},
    {19, "Te metes en una pelea ",
     "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente.", nullptr,
     {Skill::Fitness, -10, Test::Above, 20}},
    {20, "No te cansas del fútbol: ",
     "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico.", nullptr,
     {Skill::Fitness, 5, Test::Below, 95}},
    {21, "Eres un bailarín de discoteca nato: ",
     "brillas en la pista, pero te vuelves lento en los entrenamientos.", nullptr,
     {Skill::Speed, -5, Test::Above, 10}},
    {22, "Todas las noches sales de copas ", "y el alcohol te nubla la cabeza.", nullptr,
     {Skill::Cleverness, -5, Test::Above, 20}},
    {23, "Pasas tu tiempo libre viendo fútbol ", "y se te ocurren nuevas ideas para las jugadas a balón parado.",
     nullptr, {Skill::SetPieces, 5, Test::Below, 90}},
    {24, "Sales a emborracharte ", "y eso tiene malas consecuencias para tu salud.", nullptr,
     {Skill::Fitness, -5, Test::Above, 20}},
};

void Propose(Rules& r)
{
    // A rounded doubled draw of 2 or more picks candidate 3, anything less picks candidate 1; a
    // draw of 0.8 gives 1.6, which rounds to 2. A fortune of at least 300000, 500000 or 800000
    // then sets candidate 3, 4 or 5 whatever the draw said, so 600000 gives table row 4.
    const long long y = platform::roundHalfEven(2 * FreshDraw(r));
    int candidate = 1;
    if (y > 1) candidate = 2;
    if (y >= 2) candidate = 3;
    // A rich player draws richer women, whatever the draw said.
    const double fortune = r.career.money->fortune;
    if (fortune >= 300000) candidate = 3;
    if (fortune >= 500000) candidate = 4;
    if (fortune >= 800000) candidate = 5;
    NewsState& news = News(r.career);
    news.privateNews = kProposalNews;
    // privateOpening takes the candidate's name exactly as written in PartnerCandidateTable.
    news.proposal = true;
    news.privateOpening = PartnerCandidateTable[candidate - 1].name;
}

}  // namespace

// Eleven entries: the eight rows' texts in table order, then the one-child openings of rows 17, 18
// and 21, each with its rest.
std::vector<NewsRowTexts> MarriedEventTexts()
{
    std::vector<NewsRowTexts> out;
    for (const auto& row : kMarriedEventTable) out.push_back({row.opening, row.rest});
    // Then the rows as said of one child.
    for (const auto& row : kMarriedEventTable) {
        if (row.openingOneChild != nullptr) out.push_back({row.openingOneChild, row.rest});
    }
    return out;
}

std::vector<NewsRowTexts> SingleEventTexts()
{
    std::vector<NewsRowTexts> out;
    for (const auto& row : kSingleEventTable) out.push_back({row.opening, row.rest});
    return out;
}

void RollMarriedEvent(Rules& r)
{
    // The floor of draw × 22: 15 tries a birth, and 13, 14 and 16..21 have rows. Any other value,
    // such as 5, leaves the news untouched.
    const int x = static_cast<int>(std::floor(FreshDraw(r) * 22));
    if (x == 15) {
        TryBirth(r);
        return;
    }
    for (const auto& row : kMarriedEventTable) {
        if (row.x != x) continue;
        // A children row drawn by a childless player returns with no line and no effect; it does
        // not fall back to another row.
        if (row.needsChildren && r.career.life->children <= 0) return;
        const bool oneChild = row.openingOneChild != nullptr && r.career.life->children == 1;
        WriteLines(r.career, oneChild ? row.openingOneChild : row.opening, row.rest);
        if (row.satisfaction != 0) ChangeSatisfaction(r, row.satisfaction, row.sound);
        ApplySkillStep(r.career, row.skill);
        return;
    }
}

void RollSingleEvent(Rules& r)
{
    // The rounded draw × 30: 25 and up is a proposal, below 15 is a quiet week, and each value
    // from 15 to 24 has a row. A draw of 0.6 gives 18, the television row.
    const long long x = platform::roundHalfEven(FreshDraw(r) * 30);
    if (x >= 25) {
        Propose(r);
        return;
    }
    if (x < 15) {
        NewsState& news = News(r.career);
        // Clears the proposal flag as well as the text, so no offer remains on a quiet week.
        news.privateNews.clear();
        news.proposal = false;
        news.privateOpening = kQuietPrivateWeek;
        return;
    }
    for (const auto& row : kSingleEventTable) {
        if (row.x != x) continue;
        WriteLines(r.career, row.opening, row.rest);
        // record is a pointer, so it is dereferenced before the member pointer picks fans or
        // nationalCoach to lower by 1.
        if (row.rating != nullptr) *r.career.record.*row.rating -= 1;
        ApplySkillStep(r.career, row.skill);
        return;
    }
}

}  // namespace quindaro
