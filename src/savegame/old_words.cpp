// The words older saves hold, each with the words the game says now. Today's
// words are taken from the tables and names the game writes them from, so
// a sentence reworded there is what an older save loads into.

#include "savegame/old_words.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "career/national_team.h"
#include "game/news_lines.h"
#include "game/stored_words.h"
#include "life/press.h"
#include "life/private_life.h"
#include "life/weekly_events.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "season/break_texts.h"
#include "state/fixture.h"
#include "state/match_kind.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/season_runs.h"
#include "training/career_score.h"
#include "training/training.h"
#include "week/match_sentences.h"

namespace quindaro {

namespace {

using enum Stored;

// A wording's holes, "{}": the names and numbers the game filled in; a
// club's hole in today's words names it with its article.
constexpr std::string_view kHole = "{}";
constexpr std::string_view kClubHole = "{el}";
constexpr std::string_view kOfClubHole = "{del}";

template <class... Parts>
std::string Cat(Parts... parts)
{
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

// A headline as the paper fills it: the own side, the other side, the score.
std::string Said(const ResultHeadline& h) { return h.text; }

// The report's sentences by the player's line-up status.
const StatusRow& Status(std::string_view key)
{
    const auto rows = StatusSentenceRows();
    return *std::find_if(rows.begin(), rows.end(), [&](const StatusRow& row) { return row.key == key; });
}

// A status sentence that tells the weeks, at no week, one, or a number the
// game filled in.
enum WeeksSaid { kNone, kOne, kMany };
std::string WeeksIn(const platform::CountForms& forms, WeeksSaid weeks, platform::Noun noun = platform::nouns::kWeek)
{
    if (weeks != kMany) return platform::sayCount(weeks == kOne ? "1" : "0", noun, forms);
    // A hole reads as no count: its form is put together here.
    std::string said(forms.many);
    return said.replace(said.find('#'), 1, platform::counted(kHole, noun));
}
// A status sentence counts an injury's weeks and a suspension's matches.
std::string Weeks(std::string_view key, WeeksSaid weeks)
{
    return WeeksIn(Status(key).weeks, weeks, Status(key).counted);
}
// The matches of a suspension for foul play, as the sport line says them.
std::string FollowingMatches(WeeksSaid matches) { return WeeksIn(kFollowingMatches, matches, platform::nouns::kMatch); }

// The blank the league's paper puts after the status sentence, where the
// scorer list may go on.
constexpr std::string_view kLeagueGoesOn = " ";

const GoalsRow& Goals(std::size_t row) { return GoalsSentenceRows()[row]; }

// The league paper's scorer-list sentence of each wording: sigue en, sube a,
// suma (said with its noun) and the top scorer's.
std::string ScorerList(int wording)
{
    constexpr std::size_t kRows[] = {0, 2, 3, 4};
    const GoalsRow& row = Goals(kRows[wording]);
    return Cat(row.scorerBefore, row.goalsNamed ? platform::counted(kHole, platform::nouns::kGoal) : std::string(kHole),
               row.scorerAfter);
}

std::string First(const std::vector<NewsRowTexts>& rows, std::size_t row) { return std::string(rows.at(row).first); }
std::string Second(const std::vector<NewsRowTexts>& rows, std::size_t row) { return std::string(rows.at(row).second); }
// A news row around what it inserts.
std::string Around(const std::vector<NewsRowTexts>& rows, std::size_t row, std::string_view middle)
{
    return Cat(rows.at(row).first, middle, rows.at(row).second);
}
const std::string kOneWeek = platform::counted(1, platform::nouns::kWeek);
const std::string kWeeksHole = platform::counted(kHole, platform::nouns::kWeek);

// An old wording put together from its pieces, kept for the table's life.
std::string_view Kept(std::string wording)
{
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(wording));
}

// A sentence of the player's week after his name, `old` as the other papers
// ended it ("{} anotó."), in its three endings: the league paper's, which
// may go on with the scorer list, and the others'.
void WeekSentence(std::vector<OldWords>& rows, std::string_view old, std::string_view now)
{
    rows.push_back({News, Kept(Cat(old, kLeagueGoesOn, kHole)), Cat(kHole, now, kLeagueGoesOn, kHole)});
    rows.push_back({News, Kept(Cat(old, kLeagueGoesOn)), Cat(kHole, now, kLeagueGoesOn)});
    rows.push_back({News, old, Cat(kHole, now)});
}

// The player's week as the game said it before its words were Spain's:
// goals «anotó», a fine «desempeño», a red card's «suspendido». A wording
// before any wording it ends with.
std::vector<OldWords> WithWeekSentences(std::vector<OldWords> rows)
{
    rows.push_back({News, "{} fue reemplazado. {}", Cat(kHole, Status(words::kSubstituted).league, kHole)});
    rows.push_back({News, "{} fue reemplazado. ", Cat(kHole, Status(words::kSubstituted).league)});
    WeekSentence(rows, "{} tuvo pocas oportunidades y no anotó.", Goals(0).shared);
    WeekSentence(rows, "{} tuvo algunas oportunidades y no anotó.", Goals(1).shared);
    WeekSentence(rows, "{} tuvo un gran desempeño y marcó dos goles.", Goals(3).shared);
    WeekSentence(rows, "{} mostró un desempeño espectacular.", Goals(4).shared);
    WeekSentence(rows, "{} anotó.", Goals(2).shared);
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido suspendido por 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido suspendido por {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    WeekSentence(rows, "{} cumplió su suspensión.", Weeks(words::kSuspended, kNone));
    WeekSentence(rows, "{} seguirá suspendido durante la próxima semana.", Weeks(words::kSuspended, kOne));
    WeekSentence(rows, "{} seguirá suspendido durante las próximas {} semanas.", Weeks(words::kSuspended, kMany));
    WeekSentence(rows, "{} está lesionado. Se recuperará aproximadamente en 1 semana.", Weeks(words::kNewlyInjured, kOne));
    WeekSentence(rows, "{} está lesionado. Se recuperará aproximadamente en {} semanas.",
                 Weeks(words::kNewlyInjured, kMany));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido sancionado por 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Ha sido sancionado por {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    // A suspension told in weeks, before it was told in the matches it
    // keeps the player out of.
    WeekSentence(rows, "{} vio la tarjeta roja. Estará sancionado durante 1 semana.", Weeks(words::kNewlySuspended, kOne));
    WeekSentence(rows, "{} vio la tarjeta roja. Estará sancionado durante {} semanas.",
                 Weeks(words::kNewlySuspended, kMany));
    WeekSentence(rows, "{} seguirá sancionado durante la próxima semana.", Weeks(words::kSuspended, kOne));
    WeekSentence(rows, "{} seguirá sancionado durante las próximas {} semanas.", Weeks(words::kSuspended, kMany));
    WeekSentence(rows, "{} está lesionado y estará de baja alrededor de 1 semana.", Weeks(words::kNewlyInjured, kOne));
    WeekSentence(rows, "{} está lesionado y estará de baja alrededor de {} semanas.",
                 Weeks(words::kNewlyInjured, kMany));
    return rows;
}

// The same sentence of a count of one, said with its noun: «1 gol».
std::string ScorerListOfOne(int wording)
{
    constexpr std::size_t kRows[] = {0, 2, 3, 4};
    const GoalsRow& row = Goals(kRows[wording]);
    return Cat(row.scorerBefore, platform::counted(1, platform::nouns::kGoal), row.scorerAfter);
}

// The scorer-list sentences whose count an older game wrote bare («sigue
// en 3», «sube a 4»), by the wording they now read in; a count of one
// comes first, as «1 gol».
struct BareCount {
    std::string_view old;  // its count a hole
    int wording;
    bool goesOn;  // the player's status may follow the sentence
};
constexpr BareCount kBareCounts[] = {
    {"En la lista de goleadores, el continua anotado con {} .", 0, false},
    {"En la lista de goleadores, el está ahora anotado con {} .", 1, false},
    {"En la lista de goleadores, su cuenta sigue en {}.", 0, true},
    {"En la lista de goleadores, su cuenta sube a {}.", 1, true},
    {"En la clasificación de goleadores, su cuenta sigue en {}.", 0, true},
    {"En la clasificación de goleadores, su cuenta sube a {}.", 1, true},
};

std::vector<OldWords> CountsOfOne()
{
    std::vector<OldWords> rows;
    for (const BareCount& c : kBareCounts) {
        std::string one(c.old);
        one.replace(one.find(kHole), kHole.size(), "1");
        if (c.goesOn) rows.push_back({News, Kept(Cat(one, " ", kHole)), Cat(ScorerListOfOne(c.wording), " ", kHole)});
        rows.push_back({News, Kept(one), ScorerListOfOne(c.wording)});
    }
    return rows;
}

// The rows of a count of one before every other row, which would read it
// as a bare count.
std::vector<OldWords> CountsOfOneFirst(std::vector<OldWords> rows)
{
    std::vector<OldWords> all = CountsOfOne();
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

const std::vector<OldWords> kOldWords = CountsOfOneFirst(WithWeekSentences({
    // The European cup of the champions had an English name, Spain was
    // written without its ñ.
    {Anywhere, "Champions league", words::kChampionsLeague},
    {Anywhere, "Espana", "España"},

    // The season screen's German words: a week without a match, and the
    // own side before the first week.
    {NextMatchday, "frei", words::kNoMatchday},
    {OwnSide, "Spielstärken", words::kOwnSideBeforeFirstWeek},
    {OwnStrength, "Spielstärken", words::kNoValue},

    {MatchKind, "Partido Internacional", words::kInternationalMatch},

    {CoachComment, "Estoy esperando  tu desempeño en el entrenamiento!", std::string(kAwaitingTraining)},
    {CoachComment, "Eres el indicado para mi, gran entrenamiento.", std::string(TrainingVerdictTable[0].comment)},
    {CoachComment, "Buen entrenamiento, sigue así!", std::string(TrainingVerdictTable[1].comment)},
    {CoachComment, "Mal entrenamiento amigo.", std::string(TrainingVerdictTable[2].comment)},
    {CoachComment, "No puede ser cierto, quieres jugar en nuestro equipo?",
     std::string(TrainingVerdictTable[3].comment)},

    // The moods were said of a man, and a proposal's mood was capitalised.
    {PartnerMood, "enojado", kPartnerMoods[0].mood},
    {PartnerMood, "Enojado", kPartnerMoods[0].mood},
    {PartnerMood, "insatisfecho", kPartnerMoods[1].mood},
    {PartnerMood, "Contento", kPartnerMoods[3].mood},
    {PartnerMood, "muy contento", kPartnerMoods[4].mood},
    {PartnerMood, "felíz", kPartnerMoods[5].mood},
    {PartnerMood, "Felíz", kPartnerMoods[5].mood},
    {PartnerMood, "muy felíz", kPartnerMoods[6].mood},
    {PartnerMood, "absolutamente felíz", kPartnerMoods[7].mood},

    // The first saving game kept no standing: its line was empty.
    {NationalTeam, "", words::kNotYetJudged},
    {NationalTeam, "No hay jovenes valores", words::kNotYetJudged},
    {NationalTeam, "No hay jóvenes valores", words::kNotYetJudged},
    {NationalTeam, "Ningún equipo Nacional", words::kNoNationalTeam},
    {NationalTeam, "jugador no nacional", std::string(NationalStandingNames().at(2))},
    {NationalTeam, "en las reservas de la selección", std::string(NationalStandingNames().at(5))},
    {NationalTeam, "en el equipo nacional", std::string(NationalStandingNames().at(6))},
    {NationalCompetition, "Copa America", words::kCopaAmerica},
    // The qualification's verdict was said of a masculine noun.
    {Qualification, "conseguido", words::kQualified},
    // The first saving game kept no verdict either.
    {Qualification, "", words::kNoVerdictYet},
    {Qualification, " no conseguido", words::kNotQualified},

    {NationalCoach, "El entrenador nacional te considera un jugador mediano dentro de la liga nacional.",
     kFirstNationalCoachOpinion},
    {NationalCoach, "El entrenador nacional te considera un jugador promedio dentro de la liga nacional.",
     kFirstNationalCoachOpinion},
    {NationalCoach, "Al entrenador le gusta como juega usted futbol.", NationalCoachOpinions()[1].text},
    {NationalCoach, "El entrenador dificilmente lo toma en cuenta a usted.", NationalCoachOpinions()[3].text},
    {NationalCoach, "Al entrenador no le gusta como juega usted futbol.", NationalCoachOpinions()[4].text},

    {NationalCoachAnswer, "El entrenador de la selección nacional agradece que quisieras jugar en su equipo.",
     NationalCoachContacts()[0].likely.text},
    {NationalCoachAnswer, "El entrenador de la selección nacional está disgustado que uses a la prensa para decir esas cosas.",
     NationalCoachContacts()[1].likely.text},
    {NationalCoachAnswer, "El entrandor nacional no se deja meter las mano de parte de entrenadores advenedizos.",
     NationalCoachContacts()[2].likely.text},

    {PressReport, " El entrenador toma la crítica seriamente. Está complacido de que pelees por el equipo. Tu "
     "popularidad con tu entrenador y los espectadores aumenta.",
     std::string(PressStatementReports().at(0))},
    {PressReport, " El entrenador está enojado contigo, la prensa está feliz. Tu popularidad con el entrenador "
     "decae, pero con la prensa sube.",
     std::string(PressStatementReports().at(1))},
    {PressReport, " Al entrenador no le gustan los lamebotas. Tu popularidad con el entrenado cae, pero sube con la prensa.",
     std::string(PressStatementReports().at(2))},
    {PressReport, " El entrenador está contento de que cumples con su trabajo correctametne. Tu popularidad con "
     "él aumenta, pero merma con la prensa.",
     std::string(PressStatementReports().at(3))},
    {PressReport, " Los espectadores están impresionados de cómo un tipo arrogante como tu pueda dar tales "
     "entrevistas. La prensa tiene mucho material para escribir chismes. Tu popularidad con los "
     "espectadores cae, pero aumenta con la prensa.",
     std::string(PressStatementReports().at(4))},
    {PressReport, " Los espectadores sienten que eres uno de ellos. Los periódicos publcan un encabezado de eso. "
     "Tu popularidad con tus espectadores y la prensa aumenta..",
     std::string(PressStatementReports().at(5))},
    {PressReport, " Tu seguidores están enojados contigo. Mejor deberías mostrar buen desempeño en la cancha. La "
     "prensa ha encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye considerablemente.",
     std::string(PressStatementReports().at(6))},
    {PressReport, " Los espectadores prometen apoyar más al equipo, después de que los criticaste. Los "
     "representantes de la prensa observan cuidadosamente. Tu popularidad con los espectadores y prensa aumenta.",
     std::string(PressStatementReports().at(7))},
    {PressReport, "El entrenador nacional está informado sobre tu renuncia.", kResignationWithdrawnReport},
    {PressReport, "El entrenador nacional acepta tu renuncia!", kResignationAcceptedReport},

    // The news page: the paper's name, the headline of a season start, and
    // the week's private, finance and sports lines that are whole sentences.
    {News, "World Football", kNationalPaperName},
    {News, "Gol - Revista Deportiva", kPaperName},
    {News, "Gol - Noticias de la Copa", kCupPaperName},
    {News, "La nueva temporada comienza!", kSeasonStartHeadline},
    {News, "tu astucia disminuye.", Second(MarriedEventTexts(), 0)},
    {News, "tu esposa está cada vez más insatisfechar.", Second(MarriedEventTexts(), 1)},
    {News, "pero tu condición física disminuye !", Second(MarriedEventTexts(), 2)},
    {News, "Juegas fútbol con tu hijo ", First(MarriedEventTexts(), 8)},  // said of one child
    {News, "tienes una fantástica idea para ejecutar un tiro libre.", Second(MarriedEventTexts(), 3)},
    {News, "Ayudando permanentemente con la tarea ", First(MarriedEventTexts(), 4)},
    {News, "Tu esposa cocina demasiado bien ", First(MarriedEventTexts(), 5)},
    {News, "y eso te hace mantenerte en forma.", Second(MarriedEventTexts(), 6)},
    {News, "los resuelves a costa de tu salud física y mental", Second(MarriedEventTexts(), 7)},
    {News, "Serás papá!", kBirthNews.opening},
    {News, "Tu esposa está más contenta", kBirthNews.rest},
    {News, " ellos piensan que te deberías concentrarte más en tu juego.", Second(SingleEventTexts(), 0)},
    {News, " tus oportunidades en la selección nacional disminuyen!", Second(SingleEventTexts(), 1)},
    {News, " y te lastimas haciendo esto. Tirar a gol te duele!", Second(SingleEventTexts(), 2)},
    {News, "Ves televisión todas las noches, ", First(SingleEventTexts(), 3)},
    {News, "No te hastías de fútbol, ", First(SingleEventTexts(), 5)},
    {News, "juegas en otro equipo sólo por diversión, esto te ayuda a tu condición física.",
     Second(SingleEventTexts(), 5)},
    {News, "juegas en otro equipo sólo por diversión, y eso ayuda a tu condición física.",
     Second(SingleEventTexts(), 5)},
    {News, "Eres un bailador de disco nato, ", First(SingleEventTexts(), 6)},
    {News, "eres excelente bailador en la pista, pero te vuelves lento en los entrenamientos.",
     Second(SingleEventTexts(), 6)},
    {News, "el alcohol reperctue en tu intelecto negativamente.", Second(SingleEventTexts(), 7)},
    {News, "desarrollas algunos conceptos para una situación normal.", Second(SingleEventTexts(), 8)},
    {News, "esto tiene malas consecuencias en tu salud.", Second(SingleEventTexts(), 9)},
    {News, "se quiere casar contigo !", kProposalNews},
    {News, "¡se quiere casar contigo!", kProposalNews},
    {News, "Tu equipo tiene problemas financieros. El consejo del equipo acuerda donar 2.000 por jugador.",
     First(FinanceNewsTexts(), 2)},
    {News, "El consejo del equipo acuerda dar un donativo para caridad de 2.000 por jugador.",
     First(FinanceNewsTexts(), 3)},
    {News, "Especulas con inversiones de bienes raíces y pierdes 1/4 de tu dinero. Mala suerte!",
     First(FinanceNewsTexts(), 4)},
    {News, "Especulas con jugo de naranja (Término de la Bolsa de valores) y pierdes 3000- mala suerte!",
     First(FinanceNewsTexts(), 7)},
    {News, "Tu esposa recibió una pequeña herencia. Recibes 10.000 pero está triste por la muerte de su pariente.",
     First(FinanceNewsTexts(), 9)},
    {News, "Tuviste una gran noche de copas. A la siguiente mañana tu reloj, dinero y ropa ya no están. Costo: 5000.",
     First(FinanceNewsTexts(), 11)},
    {News, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta es alrededor de 1000.",
     First(FinanceNewsTexts(), 12)},
    {News, "Tu excesivo estilo de vida repercute en tu cuenta bancaria. Costo: 7.000. Te deberías de buscar esposa!",
     First(FinanceNewsTexts(), 13)},
    {News, "Un amigo te ayudo con tu delcaración fiscal. Te costó 10.000.", First(FinanceNewsTexts(), 14)},
    {News, "Le agradas a tu equipo, esto te ayuda en el desempeño de tu entrenamiento. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 2)},
    {News, "Estás teniendo una agradable conversación con un espectador. Tu motivación aumenta. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 3)},
    {News, "Un periódico lo ha designado como la esperanza del campeonato munidal, Su motivación aumenta "
     "(Bonus de Entrenamiento + 1)",
     First(SportNewsTexts(), 5)},
    {News, "Estás en la lista de los mejores anotadores de la primera división. Tu motivación incrementa "
     "(Bono de entrenamiento +1)",
     First(SportNewsTexts(), 6)},
    {News, "Tu jugador clave anticipa tus jugadas con exactitud, eso incrementa tus oportunidades de gol.",
     First(SportNewsTexts(), 8)},
    {News, "Te llevas muy bien con los volantes laterales. Eso incrementa tus oportunidades de gol.",
     First(SportNewsTexts(), 9)},
    {News, "Te sientes muy cansado. Esperemos que dentro de poco llegue la pausa.", First(SportNewsTexts(), 10)},
    {News, "Tu estuviste sobremotivado hoy. Necesitas una infusion después del partido. Tu condición disminuye.",
     First(SportNewsTexts(), 11)},
    {News, "Te has entregado totalmente. Sentirás este partido en la médula por el siguiente par de días.",
     First(SportNewsTexts(), 12)},
    {News, "El capitán de tu equipo quisiera cuidarte más (Bono de entrenamiento +1).", First(SportNewsTexts(), 13)},
    {News, "Tu equipo te acepta como un jugador líder (Bono de entrenamiento +1)", First(SportNewsTexts(), 14)},
    {News, "Tu equipo te acepta como un jugador importante (Bono de entrenamiento +1)", First(SportNewsTexts(), 15)},
    {News, "Tu equipo tiene un entrenador nuevo. Se tienen que conocer uno al otro primero.",
     First(SportNewsTexts(), 18)},
    {News, "Los reportes negativos del periódico Arcoiris te sacan de quicio. No das más entrevistas hasta "
     "la siguiente pausa de temporada.",
     First(SportNewsTexts(), 19)},
    {News, "No puedes jugar en el siguiente partido porque tienes demasiadas tarjetas amarillas.", kYellowCardsOut},

    // The news lines the game fills with names, scores, weeks and amounts.
    // Match reports: the own side, the other side, the score.
    {News, "Gran Victoria para {} contra {} con  {}", Said(LeagueHeadlines()[0])},
    {News, "Clara vicotria para {} contra {} con  {}", Said(LeagueHeadlines()[1])},
    {News, "Victoria reñida para {} contra {} con  {}", Said(LeagueHeadlines()[2])},
    {News, "{} y {} Termina empatado  {}.", Said(LeagueHeadlines()[3])},
    {News, "{} es burlado por {} con {}. ", Said(LeagueHeadlines()[4])},
    {News, "{} perdido contra {} con {}", Said(LeagueHeadlines()[5])},
    {News, "Gran partido. Gran victoria para {} contra {} con  {}", Said(NationalHeadlines()[0])},
    {News, "{} gana contra {} con  {}", Said(NationalHeadlines()[2])},
    {News, "{} termina el marcador empatado en contra de {} con {}", Said(NationalHeadlines()[3])},
    {News, "{} se avergüenzan a sí mismos en un partido intrenacional. Clara derrota contra {} con {}",
     Said(NationalHeadlines()[4])},
    {News, "{} mala suerte para. Derrota cerrada en contra de {} con {}", Said(NationalHeadlines()[5])},
    {News, "Victoria evidente en la lucha por el Campeonato de {} en contra de {} con  {}.", Said(CupHeadlines()[0])},
    {News, "Victoria evidente en la lucha por la Copa de {} en contra de {} con  {}.", Said(CupHeadlines()[1])},
    {News, "{} entra en la siguiente ronda contra {} con  {}.", Said(CupHeadlines()[2])},
    {News, "{} está fuera de la batalla por la copa. Reñida derrota contra {} con {}.", Said(CupHeadlines()[3])},
    {News, "{} se averguenzan a si mismos en la lucha por la copa. Clara derrota contra {} con {}.",
     Said(CupHeadlines()[4])},
    {News, "{} muestra un desempeño mágico en la final de la copa y gana con {} con  {}.",
     Said(CupFinalHeadlines()[0])},
    {News, "{} gana el campeonato. Gran desempeño y victoria contra {} con  {}.", Said(CupFinalHeadlines()[1])},
    {News, "{} gana la copa contra{} con  {}.", Said(CupFinalHeadlines()[2])},
    {News, "Victoria evidente de {} contra {} con  {}", Said(EuropeanHeadlines()[0])},
    {News, "{} se averguenzan a sí mismos internacionalmente. Clara derrota contra {} con {}",
     Said(EuropeanHeadlines()[4])},
    {News, "{} en una mala racha. Derrota cerrada contra {} con {}", Said(EuropeanHeadlines()[5])},
    {News, "{} gana la copa contra {} con  {}", Said(EuropeanFinalHeadlines()[0])},
    // The headlines before clubs took their article and scores their dash,
    // and before headlines lost their stop. A wording the league, national
    // and European papers shared names clubs in a club paper, and countries,
    // as they stand, in the national team's.
    {ClubHeadline, "Clara victoria de {} contra {} por {}", Said(LeagueHeadlines()[1])},
    {News, "Gran victoria de {} contra {} por {}", Said(LeagueHeadlines()[0])},
    {News, "Clara victoria de {} contra {} por {}", Said(NationalHeadlines()[1])},
    {News, "Victoria reñida de {} contra {} por {}", Said(LeagueHeadlines()[2])},
    {News, "{} y {} empatan {}.", Said(LeagueHeadlines()[3])},
    {News, "{} es humillado por {} por {}. ", Said(LeagueHeadlines()[4])},
    {News, "{} pierde contra {} por {}", Said(LeagueHeadlines()[5])},
    {News, "Gran partido. Gran victoria de {} contra {} por {}", Said(NationalHeadlines()[0])},
    {News, "{} hace el ridículo en un partido internacional. Clara derrota ante {} por {}",
     Said(NationalHeadlines()[4])},
    {News, "{} no tuvo suerte. Derrota ajustada ante {} por {}", Said(NationalHeadlines()[5])},
    {News, "Victoria contundente de {} en la copa ante {} por {}.", Said(CupHeadlines()[0])},
    {News, "Victoria clara de {} en la copa ante {} por {}.", Said(CupHeadlines()[1])},
    {News, "{} pasa a la siguiente ronda tras vencer a {} por {}.", Said(CupHeadlines()[2])},
    {News, "{} queda fuera de la copa. Derrota ajustada ante {} por {}.", Said(CupHeadlines()[5])},
    {News, "{} hace el ridículo en la copa. Clara derrota ante {} por {}.", Said(CupHeadlines()[4])},
    {News, "{} tiene un desempeño mágico en la final de la copa y vence a {} por {}.",
     Said(CupFinalHeadlines()[0])},
    {News, "{} gana la copa. Gran desempeño y victoria ante {} por {}.", Said(CupFinalHeadlines()[1])},
    {News, "{} gana la copa ante {} por {}.", Said(CupFinalHeadlines()[2])},
    {News, "Victoria contundente de {} contra {} por {}", Said(EuropeanHeadlines()[0])},
    {News, "{} hace el ridículo a nivel internacional. Clara derrota ante {} por {}", Said(EuropeanHeadlines()[4])},
    {News, "{} atraviesa una mala racha. Derrota ajustada ante {} por {}", Said(EuropeanHeadlines()[5])},
    // (the shortest wordings last: a longer one may end with them; the
    // European final's, which reads as today's cup final does, keeps the
    // cup's words)
    {News, "{} gana la copa ante {} por {}", Said(CupFinalHeadlines()[2])},
    {ClubHeadline, "{} vence a {} por {}", Said(EuropeanHeadlines()[2])},
    {ClubHeadline, "{} y {} empatan {}", Said(EuropeanHeadlines()[3])},
    {News, "{} vence a {} por {}", Said(NationalHeadlines()[2])},
    {News, "{} y {} empatan {}", Said(NationalHeadlines()[3])},
    // The player's week: his name first, then what became of him.
    // (a wording before any wording it ends with)
    {News, "{} no fué sustituido.", Cat(kHole, Status(words::kOnTheBench).league)},
    {News, "{} fue remplazado. {}", Cat(kHole, Status(words::kSubstituted).league, kHole)},
    {News, "{} fue remplazado. ", Cat(kHole, Status(words::kSubstituted).league)},
    {News, "{} fué sustituido.", Cat(kHole, Status(words::kSubstituted).shared)},
    {News, "{} no fué llamado para el equipo. ", Cat(kHole, Status(words::kInTheStand).league)},
    {News, "{} no fué llamado para el equipo.", Cat(kHole, Status(words::kInTheStand).shared)},
    {News, "{} desafortunadamente está lesionado todavía. ", Cat(kHole, Status(words::kInjured).league)},
    {News, "{} desafortunadamente está lesionado todavía.", Cat(kHole, Status(words::kInjured).shared)},
    {News, "{} no fue convocado para el equipo. ", Cat(kHole, Status(words::kInTheStand).league)},
    {News, "{} no fue convocado para el equipo.", Cat(kHole, Status(words::kInTheStand).shared)},
    {News, "{} desafortunadamente sigue lesionado. ", Cat(kHole, Status(words::kInjured).league)},
    {News, "{} desafortunadamente sigue lesionado.", Cat(kHole, Status(words::kInjured).shared)},
    // A red card's weeks and a suspension's: one week and none are said
    // otherwise. The league's paper ends them with a blank and may go on
    // with the scorer list; the other papers end them with the stop.
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas. {}",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne), kLeagueGoesOn, kHole)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas. ",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne), kLeagueGoesOn)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas.",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne))},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas. {}",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone), kLeagueGoesOn, kHole)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas. ",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone), kLeagueGoesOn)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas.",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone))},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas. {}",
     Cat(kHole, Weeks(words::kNewlySuspended, kMany), kLeagueGoesOn, kHole)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas. ",
     Cat(kHole, Weeks(words::kNewlySuspended, kMany), kLeagueGoesOn)},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas.",
     Cat(kHole, Weeks(words::kNewlySuspended, kMany))},
    {News, "{} será todavía suspendido por las siguientes 1 semanas. ",
     Cat(kHole, Weeks(words::kSuspended, kOne), kLeagueGoesOn)},
    {News, "{} será todavía suspendido por las siguientes 1 semanas.", Cat(kHole, Weeks(words::kSuspended, kOne))},
    {News, "{} será todavía suspendido por las siguientes 0 semanas. ",
     Cat(kHole, Weeks(words::kSuspended, kNone), kLeagueGoesOn)},
    {News, "{} será todavía suspendido por las siguientes 0 semanas.", Cat(kHole, Weeks(words::kSuspended, kNone))},
    {News, "{} será todavía suspendido por las siguientes {} semanas. ",
     Cat(kHole, Weeks(words::kSuspended, kMany), kLeagueGoesOn)},
    {News, "{} será todavía suspendido por las siguientes {} semanas.", Cat(kHole, Weeks(words::kSuspended, kMany))},
    {News, "{} no obtuvo la oportunidad de jugar.", Cat(kHole, Status(words::kOnTheBench).shared)},
    {News, "{} con gran desempeño y dos goles. ", Cat(kHole, Goals(3).league)},
    {News, "{} con gran desempeño y dos goles.", Cat(kHole, Goals(3).shared)},
    // A count still at nought «sigue a cero», in each older wording.
    {News, "En la clasificación de goleadores, su cuenta sigue en 0. {}", Cat(kNoLeagueGoalYet, " ", kHole)},
    {News, "En la clasificación de goleadores, su cuenta sigue en 0.", std::string(kNoLeagueGoalYet)},
    {News, "En la lista de goleadores, su cuenta sigue en 0. {}", Cat(kNoLeagueGoalYet, " ", kHole)},
    {News, "En la lista de goleadores, su cuenta sigue en 0.", std::string(kNoLeagueGoalYet)},
    {News, "En la lista de goleadores, el continua anotado con 0 . {}", Cat(kNoLeagueGoalYet, " ", kHole)},
    {News, "En la lista de goleadores, el continua anotado con 0 .", std::string(kNoLeagueGoalYet)},
    {News, "En la lista de goleadores, el continua anotado con {} .", ScorerList(0)},
    {News, "En la lista de goleadores, el está ahora anotado con {} .", ScorerList(1)},
    {News, "Eso lo ubica en la lista de goleadores {} aciertos.", ScorerList(2)},
    {News, "En la lucha por ser el principal anotador, ahora tiene {} goles en su favor.", ScorerList(3)},
    {News, "{} está ansioso para la nueva temporada.", Cat(kHole, kAwaitsTheSeason)},
    // Sports and finance news around a number of weeks, a club or an amount.
    {News, "Después del partido te das cuenta que estás lasitmado. (Tiempo fuera de acción después del partido: 1 semanas)",
     Around(SportNewsTexts(), 0, kOneWeek)},
    {News, "Después del partido te das cuenta que estás lasitmado. (Tiempo fuera de acción después del partido: {} semanas)",
     Around(SportNewsTexts(), 0, kWeeksHole)},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes 1 semanas.",
     Around(SportNewsTexts(), 1, FollowingMatches(kOne))},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes {} semanas.",
     Around(SportNewsTexts(), 1, FollowingMatches(kMany))},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: 1 semanas)",
     Around(SportNewsTexts(), 17, kOneWeek)},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: {} semanas)",
     Around(SportNewsTexts(), 17, kWeeksHole)},
    {News, "En una entrevista muestras agrado por {} Tu espectadores se preguntan porqué.",
     Around(SportNewsTexts(), 4, kClubHole)},
    {News, "En una entrevista , comentas que te has convertido en un verdadero hombre {}. Eso es lo que tu "
     "entrenador y tus seguidores quieren escuchar.",
     Around(SportNewsTexts(), 16, kOfClubHole)},
    {News, "{} No puedes jugar en el siguiente partido porque tienes demasiadas tarjetas amarillas. ",
     Cat(kHole, " ", kYellowCardsOut)},
    {News, "Bono especial del patrocinador {} .", Around(FinanceNewsTexts(), 0, kHole)},
    {News, "Firmas un contrato privado de publicidad. Único pago de: {}.", Around(FinanceNewsTexts(), 1, kHole)},
    {News, "Especulas con inversiones de bienes raíces y ganas. Quien lo hubiera pensado - {}.",
     Around(FinanceNewsTexts(), 5, kHole)},
    {News, "Especulas con panzas de cochino (Término de la bolsa de valores) y ganas - Sorpresa {}.",
     Around(FinanceNewsTexts(), 6, kHole)},
    // Spain's words for what the game keeps and compares, and the
    // placeholders it no longer shows.
    {LineUp, "en la banca", words::kOnTheBench},
    {LineUp, "lastimado", words::kInjured},
    {LineUp, "suspendido", words::kSuspended},
    {LineUp, "recién suspendido", words::kNewlySuspended},
    {Health, "lastimado", words::kInjured},
    {Health, "suspendido", words::kSuspended},
    {CupRun, "Aún en competencia", words::kStillInCup},
    {CupRun, "fuera", words::kOutOfCup},
    {EuropeanRun, "No está dentro", words::kNoEuropeanCup},
    {NationalCompetition, "Calificación del C. Europeo", words::kEuroQualifying},
    {NationalCompetition, "Calificación del C. Mundial", words::kWorldCupQualifying},
    {NationalCompetition, "Copa-Clasificación", words::kCopaAmericaQualifying},
    {NationalCompetition, "Campeonato Europeo", words::kEuroCup},
    {NationalCompetition, "Copa Mundial", words::kWorldCup},
    {MatchKind, "Partido del C. Europeo", words::kEuroCupMatch},
    {MatchKind, "Partido del C. Mundial", words::kWorldCupMatch},
    {Venue, "Estadio del C. Europeo", words::kEuroCupStadium},
    {Venue, "Estadio del C. Mundial", words::kWorldCupStadium},
    {News, "{} se quedó en la banca sin jugar.", Cat(kHole, Status(words::kOnTheBench).league)},
    {NationalTeam, "Jugador regular", std::string(NationalStandingNames().at(7))},
    {NationalTeam, "Jugador estrella", std::string(NationalStandingNames().at(8))},
    {News, "-", ""},
    {News, "Nada ocurre", kQuietPrivateWeek},
    {PressReport, "-", ""},
    {NationalCoachAnswer, "-", ""},
    // Wordings of the game before its texts were read again for register,
    // capitals, amounts and counts at one.
    {NationalCoach, "Al entrenador le gustan los jugadores de su clase.", NationalCoachOpinions()[0].text},
    {NationalCoach, "Al entrenador le gusta cómo juega usted al fútbol.", NationalCoachOpinions()[1].text},
    {NationalCoach, "El entrenador lo apoya a usted.", NationalCoachOpinions()[2].text},
    {NationalCoach, "El entrenador difícilmente lo toma en cuenta a usted.", NationalCoachOpinions()[3].text},
    {NationalCoach, "Al entrenador no le gusta cómo juega usted al fútbol.", NationalCoachOpinions()[4].text},
    {PartnerMood, "Enojada", kPartnerMoods[0].mood},
    {PartnerMood, "Contenta", kPartnerMoods[3].mood},
    {PartnerMood, "Feliz", kPartnerMoods[5].mood},
    {MatchKind, "Partido del C. europeo", words::kEuroCupMatch},
    {MatchKind, "Partido del C. mundial", words::kWorldCupMatch},
    {Venue, "partido fuera de casa", words::kAwayMatch},
    {Venue, "Estadio del C. europeo", words::kEuroCupStadium},
    {Venue, "Estadio del C. mundial", words::kWorldCupStadium},
    {News, "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3000. ¡Mala suerte!",
     First(FinanceNewsTexts(), 7)},
    {News, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5000.", First(FinanceNewsTexts(), 8)},
    {News, "Tu esposa está celosa y no aguanta tu popularidad. Se tranquiliza al ir de compras: 3000.",
     First(FinanceNewsTexts(), 10)},
    {News, "Tuviste una gran noche de copas. A la mañana siguiente, tu reloj, tu dinero y tu ropa ya no están. Costo: 5000.",
     First(FinanceNewsTexts(), 11)},
    {News, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1000.",
     First(FinanceNewsTexts(), 12)},
    {News, "Nuevo jugador con {}", kSigningHeadline},
    {News, "Nuevo fichaje de {}", kSigningHeadline},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas. {}",
     Cat(kHole, Weeks(words::kNewlyInjured, kOne), kLeagueGoesOn, kHole)},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas. ",
     Cat(kHole, Weeks(words::kNewlyInjured, kOne), kLeagueGoesOn)},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas.",
     Cat(kHole, Weeks(words::kNewlyInjured, kOne))},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas. {}",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne), kLeagueGoesOn, kHole)},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas. ",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne), kLeagueGoesOn)},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas.",
     Cat(kHole, Weeks(words::kNewlySuspended, kOne))},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas. {}",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone), kLeagueGoesOn, kHole)},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas. ",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone), kLeagueGoesOn)},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas.",
     Cat(kHole, Weeks(words::kNewlySuspended, kNone))},
    {News, "{} seguirá suspendido durante las próximas 1 semanas. ",
     Cat(kHole, Weeks(words::kSuspended, kOne), kLeagueGoesOn)},
    {News, "{} seguirá suspendido durante las próximas 1 semanas.", Cat(kHole, Weeks(words::kSuspended, kOne))},
    {News, "{} seguirá suspendido durante las próximas 0 semanas. ",
     Cat(kHole, Weeks(words::kSuspended, kNone), kLeagueGoesOn)},
    {News, "{} seguirá suspendido durante las próximas 0 semanas.", Cat(kHole, Weeks(words::kSuspended, kNone))},

    // Wording of the frame, the private life and the career in Spain's Spanish.
    {News, "Haces muy feliz a tu esposa", First(MarriedEventTexts(), 2)},
    {News, "Ayudar siempre con las tareas ", First(MarriedEventTexts(), 4)},
    {News, "es bueno para ti. Te vuelves más astuto.", Second(MarriedEventTexts(), 4)},
    {News, "Tus seguidores ven que vas a bares todas las noches,", First(SingleEventTexts(), 0)},
    {News, " y piensan que deberías concentrarte más en tu juego.", Second(SingleEventTexts(), 0)},
    {News, "Al entrenador no le gustan los solteros en el equipo nacional,", First(SingleEventTexts(), 1)},
    {News, " ¡tus oportunidades en la selección nacional disminuyen!", Second(SingleEventTexts(), 1)},
    {News, "Tu loción de afeitar se cae. La salvas elegantemente con el pie", First(SingleEventTexts(), 2)},
    {News, " y te lastimas al hacerlo. ¡Tirar a gol te duele!", Second(SingleEventTexts(), 2)},
    {News, "Ves televisión todas las noches ", First(SingleEventTexts(), 3)},
    {News, "Te involucras en una riña, ", First(SingleEventTexts(), 4)},
    {News, "por supuesto que les das una paliza, pero eso no te hace estar más en forma.",
     Second(SingleEventTexts(), 4)},
    {News, "juegas en otro equipo solo por diversión, y eso ayuda a tu condición física.",
     Second(SingleEventTexts(), 5)},
    {News, "Todas las noches vas a bares ", First(SingleEventTexts(), 7)},
    {News, "Bono especial del patrocinador: {}.", Around(FinanceNewsTexts(), 0, kHole)},
    {News, "Firmas un contrato privado de publicidad. Pago único de: {}.", Around(FinanceNewsTexts(), 1, kHole)},
    {News, "Tu equipo tiene problemas financieros. El consejo del equipo acuerda que cada jugador done 2.000.",
     First(FinanceNewsTexts(), 2)},
    {News, "El consejo del equipo acuerda donar a la caridad 2.000 por jugador.", First(FinanceNewsTexts(), 3)},
    {News, "Especulas con inversiones de bienes raíces y pierdes 1/4 de tu dinero. ¡Mala suerte!",
     First(FinanceNewsTexts(), 4)},
    {News, "Especulas con inversiones de bienes raíces y, ¿quién lo hubiera pensado?, ganas {}.",
     Around(FinanceNewsTexts(), 5, kHole)},
    {News, "Especulas con panzas de cerdo (término de la bolsa de valores) y, para tu sorpresa, ganas {}.",
     Around(FinanceNewsTexts(), 6, kHole)},
    {News, "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3.000. ¡Mala suerte!",
     First(FinanceNewsTexts(), 7)},
    {News, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5.000.", First(FinanceNewsTexts(), 8)},
    {News, "Tu esposa recibió una pequeña herencia. Recibes 10.000, pero ella está triste por la muerte de su "
     "pariente.",
     First(FinanceNewsTexts(), 9)},
    {News, "Tu esposa está celosa y no aguanta tu popularidad. Se tranquiliza al ir de compras: 3.000.",
     First(FinanceNewsTexts(), 10)},
    {News, "Tuviste una gran noche de copas. A la mañana siguiente, tu reloj, tu dinero y tu ropa ya no están. "
     "Costo: 5.000.",
     First(FinanceNewsTexts(), 11)},
    {News, "Tu excesivo estilo de vida repercute en tu cuenta bancaria. Costo: 7.000. ¡Deberías buscarte una "
     "esposa!",
     First(FinanceNewsTexts(), 13)},
    {News, "Un amigo te ayudó con tu declaración de impuestos. Te costó 10.000.", First(FinanceNewsTexts(), 14)},
    {News, "Estás pensando en tu seguridad financiera después de tu carrera. Un pésimo seguro de vida te costó "
     "10.000.",
     First(FinanceNewsTexts(), 15)},
    {News, "Después del partido te das cuenta de que estás lastimado. (Tiempo fuera de acción: {})",
     Around(SportNewsTexts(), 0, kHole)},
    {News, "Le caes bien a tu equipo y eso te ayuda a rendir en el entrenamiento. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 2)},
    {News, "Un periódico te nombra la gran esperanza para el campeonato mundial. Tu motivación aumenta. (Bono "
     "de entrenamiento +1)",
     First(SportNewsTexts(), 5)},
    {News, "Estás en la lista de los mejores goleadores de la primera división. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)",
     First(SportNewsTexts(), 6)},
    {News, "El organizador de tu equipo anticipa tus jugadas con exactitud; eso aumenta tus oportunidades de "
     "gol.",
     First(SportNewsTexts(), 8)},
    {News, "Te entiendes muy bien con los volantes laterales. Eso aumenta tus oportunidades de gol.",
     First(SportNewsTexts(), 9)},
    {News, "Te sientes muy cansado. Esperemos que pronto llegue el receso.", First(SportNewsTexts(), 10)},
    {News, "Tú estuviste demasiado motivado hoy. Necesitas un suero después del partido. Tu condición disminuye.",
     First(SportNewsTexts(), 11)},
    {News, "Lo has dado todo. Sentirás este partido en los huesos durante los próximos días.",
     First(SportNewsTexts(), 12)},
    {News, "El capitán de tu equipo quiere cuidar de ti. (Bono de entrenamiento +1)", First(SportNewsTexts(), 13)},
    {News, "Tu equipo te acepta como un líder. (Bono de entrenamiento +1)", First(SportNewsTexts(), 14)},
    {News, "Tu equipo te acepta como un jugador importante. (Bono de entrenamiento +1)", First(SportNewsTexts(), 15)},
    {News, "En una entrevista comentas que te has convertido en un verdadero hombre de {}. Eso es lo que tu "
     "entrenador y tus seguidores quieren escuchar.",
     Around(SportNewsTexts(), 16, kOfClubHole)},
    // The clubs before they took their article.
    {News, "En una entrevista muestras simpatía por {}. Tus aficionados se preguntan por qué.",
     Around(SportNewsTexts(), 4, kClubHole)},
    {News, "En una entrevista dices que ya te sientes parte de {}. Es justo lo que tu entrenador y tu afición "
     "querían oír.",
     Around(SportNewsTexts(), 16, kOfClubHole)},
    {News, "Un fuerte resfriado te manda a la cama. (Fuera de acción: {})", Around(SportNewsTexts(), 17, kHole)},
    {News, "Tu equipo tiene un entrenador nuevo. Primero tienen que conocerse el uno al otro.",
     First(SportNewsTexts(), 18)},
    {News, "Los reportajes negativos del periódico Arcoíris te sacan de quicio. No das más entrevistas hasta el "
     "siguiente receso de la temporada.",
     First(SportNewsTexts(), 19)},
    {News, "No puedes jugar el siguiente partido porque tienes demasiadas tarjetas amarillas.", kYellowCardsOut},
    {News, "{} No puedes jugar el siguiente partido porque tienes demasiadas tarjetas amarillas.",
     Cat(kHole, " ", kYellowCardsOut)},
    // Wording of match, chance and training in Spain's Spanish.
    {PressReport,
     " El entrenador se toma la crítica en serio. Le complace que luches por el equipo. Tu popularidad con "
     "tu entrenador y los aficionados aumenta.",
     std::string(PressStatementReports().at(0))},
    {PressReport,
     " El entrenador está enojado contigo; la prensa, feliz. Tu popularidad con el entrenador baja, pero "
     "con la prensa sube.",
     std::string(PressStatementReports().at(1))},
    {PressReport,
     " Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador cae, pero sube con la "
     "prensa.",
     std::string(PressStatementReports().at(2))},
    {PressReport,
     " El entrenador está contento de que reconozcas su buen trabajo. Tu popularidad con él aumenta, pero "
     "baja con la prensa.",
     std::string(PressStatementReports().at(3))},
    {PressReport,
     " A los aficionados les extraña que un tipo arrogante como tú dé semejantes entrevistas. La prensa "
     "tiene mucho material para escribir chismes. Tu popularidad con los aficionados cae, pero aumenta con "
     "la prensa.",
     std::string(PressStatementReports().at(4))},
    {PressReport,
     " Los aficionados sienten que eres uno de ellos. Los periódicos lo publican en primera plana. Tu "
     "popularidad con los aficionados y la prensa aumenta.",
     std::string(PressStatementReports().at(5))},
    {PressReport,
     " Tus seguidores están enojados contigo. Más te vale mostrar un buen desempeño en la cancha. La prensa "
     "ha encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye "
     "considerablemente.",
     std::string(PressStatementReports().at(6))},
    {PressReport,
     " Los aficionados prometen apoyar más al equipo después de que los criticaste. Los representantes de "
     "la prensa toman nota. Tu popularidad con los aficionados y la prensa aumenta.",
     std::string(PressStatementReports().at(7))},
    {CoachComment, "¡Estoy esperando tu desempeño en el entrenamiento!", std::string(kAwaitingTraining)},
    {CoachComment, "Eres el indicado para mí. ¡Gran entrenamiento!", std::string(TrainingVerdictTable[0].comment)},
    {CoachComment, "Mal entrenamiento, amigo.", std::string(TrainingVerdictTable[2].comment)},
    // The career score's verdicts.
    {Anywhere, "Pie de hierro", std::string(kCareerClasses[1].verdict)},
    {Anywhere, "Profesional promedio", std::string(kCareerClasses[4].verdict)},
    {Anywhere, "Lavaplatos", std::string(kCareerClasses[0].verdict)},

    // The season screen's headings and the next opponent in a week without
    // one, as older games stored them.
    {SeasonHeading, "El próximo oponente", words::kNextRivalHeading},
    {SeasonHeading, "Tabla", words::kTableHeading},
    {Opponent, "Descanso", words::kNoValue},
    {Opponent, "en pausa", words::kNoValue},
    {Opponent, "en receso", words::kNoValue},
    {Nation, "USA", words::kUnitedStates},
    {OwnSide, "USA", words::kUnitedStates},

    // One word for one thing: the national coach is «el seleccionador», a
    // bonus «bonificación», the partner «enfadada».
    {PartnerMood, "enojada", kPartnerMoods[0].mood},
    {NationalCoach, "El entrenador nacional te considera un jugador medio dentro de la liga nacional.",
     kFirstNationalCoachOpinion},
    {NationalCoach, "Al entrenador le gustan los jugadores de tu clase.", NationalCoachOpinions()[0].text},
    {NationalCoach, "Al entrenador le gusta cómo juegas al fútbol.", NationalCoachOpinions()[1].text},
    {NationalCoach, "El entrenador te apoya.", NationalCoachOpinions()[2].text},
    {NationalCoach, "El entrenador apenas te tiene en cuenta.", NationalCoachOpinions()[3].text},
    {NationalCoach, "Al entrenador no le gusta cómo juegas al fútbol.", NationalCoachOpinions()[4].text},
    {NationalCoachAnswer, "El entrenador de la selección nacional agradece que quieras jugar en su equipo.",
     NationalCoachContacts()[0].likely.text},
    {NationalCoachAnswer, "El entrenador de la selección nacional está enojado porque todo el mundo lo llama.",
     NationalCoachContacts()[0].other.text},
    {NationalCoachAnswer,
     "El entrenador de la selección nacional está disgustado de que uses a la prensa para decir esas cosas.",
     NationalCoachContacts()[1].likely.text},
    {NationalCoachAnswer, "El entrenador de la selección nacional está contento de que quieras jugar para tu país.",
     NationalCoachContacts()[1].other.text},
    {NationalCoachAnswer, "El entrenador nacional no deja que entrenadores advenedizos se metan en su trabajo.",
     NationalCoachContacts()[2].likely.text},
    {NationalCoachAnswer,
     "El entrenador de la selección nacional escucha el consejo de tu entrenador y te mantiene bajo observación.",
     NationalCoachContacts()[2].other.text},
    {PressReport, "El entrenador nacional ya sabe que retiras tu renuncia.", kResignationWithdrawnReport},
    {PressReport, "¡El entrenador nacional acepta tu renuncia!", kResignationAcceptedReport},
    {News, "Al entrenador nacional no le gustan los solteros en la selección:", First(SingleEventTexts(), 1)},
    {News, "Caes bien en el vestuario y eso te ayuda a rendir en los entrenamientos. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 2)},
    {News, "Tienes una agradable conversación con un aficionado. Tu motivación aumenta. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 3)},
    {News, "Un periódico te señala como la gran esperanza para el Mundial. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)",
     First(SportNewsTexts(), 5)},
    {News, "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)",
     First(SportNewsTexts(), 6)},
    {News, "El capitán de tu equipo te toma bajo su protección. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 13)},
    {News, "El vestuario te reconoce como un líder. (Bono de entrenamiento +1)", First(SportNewsTexts(), 14)},
    {News, "El vestuario te reconoce como un jugador importante. (Bono de entrenamiento +1)",
     First(SportNewsTexts(), 15)},
    {News, "Jugaste muy sucio en el último partido. Tras verlo en la TV, te suspenden durante {}.",
     Around(SportNewsTexts(), 1, kHole)},
    {News, "Jugaste muy sucio en el último partido. Tras verlo en la TV, te sancionan durante {}.",
     Around(SportNewsTexts(), 1, kHole)},
    {News, "El capitán de tu equipo te toma bajo su protección. (Bonificación de entrenamiento +1)",
     First(SportNewsTexts(), 13)},

    // One name for each thing, as the style sheet says: «estado físico»,
    // «vuelta», «Primera División», «selección», «Jornada»; and Spain's
    // words for a birth, a night out and a season awaited.
    {News, "¡pero tu condición física disminuye!", Second(MarriedEventTexts(), 2)},
    {News, "y, claro, ganas tú, pero sales magullado y pierdes forma física.", Second(SingleEventTexts(), 4)},
    {News, "juegas en otro equipo solo por diversión, y eso mejora tu condición física.",
     Second(SingleEventTexts(), 5)},
    {News, "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu condición física "
     "disminuye.",
     First(SportNewsTexts(), 11)},
    {News, "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bonificación de "
     "entrenamiento +1)",
     First(SportNewsTexts(), 6)},
    {News, "¡Serás papá!", kBirthNews.opening},
    {News, "Tus aficionados te ven de bares todas las noches ", First(SingleEventTexts(), 0)},
    {News, "{} espera con ansias la nueva temporada.", Cat(kHole, kAwaitsTheSeason)},
    // (the signing's line of the first games, in the infinitive)
    {News, "{} ({}) firmar el contrato", kSigningLead},
    {News, "{} ({}) firma el contrato", kSigningLead},
    {NationalTeam, "Ningún equipo nacional", words::kNoNationalTeam},
    {NationalTeam, "Sin selección nacional", std::string(NationalStandingNames().at(0))},
    {NationalTeam, "Selección nacional sub-21", std::string(NationalStandingNames().at(1))},
    {NationalTeam, "Selección nacional B", std::string(NationalStandingNames().at(3))},
    {NationalTeam, "En el equipo nacional", std::string(NationalStandingNames().at(6))},
    {MatchKind, "Partido", words::kLeagueMatch},
    // The national cup is a common noun, as in «Partidos de copa».
    {MatchKind, "Partido de Copa", words::kCupMatch},
    // Spain's words for a bottle of cologne, a dancer's two sentences and
    // a price said as the other rows say it.
    {News, "Se te cae el frasco de loción de afeitar. Lo salvas con un elegante toque de pie",
     First(SingleEventTexts(), 2)},
    {News, "Eres un bailarín de discoteca nato, ", First(SingleEventTexts(), 6)},
    {News, "Tu esposa está celosa de tu fama. Se consuela yéndose de compras: 3.000.", First(FinanceNewsTexts(), 10)},
    // The paper's editions under its own masthead, a signing's line ended
    // as a sentence, the foul play said in the present perfect with the
    // weeks «próximas», a bench said as a paper says it, and the drink's
    // toll, the set pieces' ideas, a dinner, the happiest mood, the
    // standing near the squad and the coach's first opinion in everyday words.
    {News, "Diario Continental", kEuropeanPaperName},
    {News, "Fútbol Mundial", kNationalPaperName},
    {News, "{} ({}) firma su primer contrato profesional", kSigningLead},
    {News, "Jugaste muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante {}.",
     Around(SportNewsTexts(), 1, kHole)},
    // (the weeks of a suspension inside an older line of foul play, which
    // the yellow cards' sentence may follow)
    {News, "las siguientes {} semanas. {}", Cat(FollowingMatches(kMany), ". ", kHole)},
    {News, "la siguiente semana. {}", Cat(FollowingMatches(kOne), ". ", kHole)},
    {News, "las siguientes {} semanas", FollowingMatches(kMany)},
    {News, "la siguiente semana", FollowingMatches(kOne)},
    // The foul play's suspension told in weeks, before it was told in the
    // matches it keeps the player out of, which the yellow cards' sentence
    // may follow.
    {News, "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante {}.",
     Around(SportNewsTexts(), 1, kHole)},
    {News, Kept(Cat(WeeksIn(kFollowingWeeks, kMany), ". ", kHole)), Cat(FollowingMatches(kMany), ". ", kHole)},
    {News, Kept(Cat(WeeksIn(kFollowingWeeks, kOne), ". ", kHole)), Cat(FollowingMatches(kOne), ". ", kHole)},
    {News, Kept(WeeksIn(kFollowingWeeks, kMany)), FollowingMatches(kMany)},
    {News, Kept(WeeksIn(kFollowingWeeks, kOne)), FollowingMatches(kOne)},
    {News, "{} no tuvo la oportunidad de jugar.", Cat(kHole, Status(words::kOnTheBench).shared)},
    {News, "y el alcohol repercute negativamente en tu intelecto.", Second(SingleEventTexts(), 7)},
    {News, "y desarrollas algunas ideas para las jugadas a balón parado.", Second(SingleEventTexts(), 8)},
    {News, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1.000.",
     First(FinanceNewsTexts(), 12)},
    {PartnerMood, "absolutamente feliz", kPartnerMoods[7].mood},
    {NationalTeam, "En las reservas de la selección", std::string(NationalStandingNames().at(5))},
    {NationalTeam, "En la órbita de la selección", std::string(NationalStandingNames().at(5))},
    {NationalCoach, "El seleccionador te considera un jugador medio dentro de la liga nacional.",
     kFirstNationalCoachOpinion},
    // The scorers' list by its one name, «clasificación de goleadores»; the
    // league paper's line may go on with the player's status.
    {News, "En la lista de goleadores, su cuenta sigue en {}. {}", Cat(ScorerList(0), " ", kHole)},
    {News, "En la lista de goleadores, su cuenta sigue en {}.", ScorerList(0)},
    {News, "En la lista de goleadores, su cuenta sube a {}. {}", Cat(ScorerList(1), " ", kHole)},
    {News, "En la lista de goleadores, su cuenta sube a {}.", ScorerList(1)},
    {News, "Con eso suma {} goles en la lista de goleadores. {}", Cat(ScorerList(2), " ", kHole)},
    {News, "Con eso suma {} goles en la lista de goleadores.", ScorerList(2)},
    // Amounts of money said with the euro sign; the lines that fill in an
    // amount said anew, so that a filled one is no older wording; the
    // inheritance follows the death of «un familiar».
    {News, "Prima especial del patrocinador: {}.", Around(FinanceNewsTexts(), 0, kHole)},
    {News, "Firmas un contrato publicitario con un pago único de {}.", Around(FinanceNewsTexts(), 1, kHole)},
    {News, "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000.",
     First(FinanceNewsTexts(), 2)},
    {News, "La plantilla acuerda donar 2.000 por jugador a una causa benéfica.", First(FinanceNewsTexts(), 3)},
    {News, "Especulas con inmuebles y, ¿quién lo iba a decir?, ganas {}.", Around(FinanceNewsTexts(), 5, kHole)},
    {News, "Especulas en bolsa con futuros de panceta y, para tu sorpresa, ganas {}.",
     Around(FinanceNewsTexts(), 6, kHole)},
    {News, "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000. ¡Mala suerte!",
     First(FinanceNewsTexts(), 7)},
    {News, "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000.", First(FinanceNewsTexts(), 8)},
    {News,
     "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000, pero ella está triste por la muerte de su "
     "familiar.",
     First(FinanceNewsTexts(), 9)},
    {News, "Tu esposa está celosa de tu fama. Se consuela yéndose de compras. Te cuesta 3.000.",
     First(FinanceNewsTexts(), 10)},
    {News,
     "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han desaparecido. Te "
     "cuesta 5.000.",
     First(FinanceNewsTexts(), 11)},
    {News, "Llevas a tu esposa a cenar a un restaurante de lujo. Está encantada. La cuenta ronda los 1.000.",
     First(FinanceNewsTexts(), 12)},
    {News, "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000. ¡Deberías buscarte una esposa!",
     First(FinanceNewsTexts(), 13)},
    {News, "Un amigo te hace la declaración de la renta. Te cuesta 10.000.", First(FinanceNewsTexts(), 14)},
    {News, "Piensas en tu futuro después del fútbol. Un pésimo seguro de vida te cuesta 10.000.",
     First(FinanceNewsTexts(), 15)},
    // The scorers' count said with its noun, «su cuenta llega a 4 goles»,
    // «se queda en 3 goles»; the player's status may follow.
    {News, "En la clasificación de goleadores, su cuenta sigue en {}. {}", Cat(ScorerList(0), " ", kHole)},
    {News, "En la clasificación de goleadores, su cuenta sigue en {}.", ScorerList(0)},
    {News, "En la clasificación de goleadores, su cuenta sube a {}. {}", Cat(ScorerList(1), " ", kHole)},
    {News, "En la clasificación de goleadores, su cuenta sube a {}.", ScorerList(1)},
    // A narrow European defeat after a single match is no «mala racha».
    {News, "{} atraviesa una mala racha y cae ante {} por {}", Said(EuropeanHeadlines()[5])},
    // A birth told when the child is born and counted.
    {News, "¡Vas a ser padre!", kBirthNews.opening},
    // The papers that drive the player mad are the gutter press, as Spain
    // names it; the yellow cards' sentence may follow.
    {News,
     "Las críticas del periódico Arcoíris te sacan de quicio. No darás más entrevistas hasta el próximo parón de la "
     "temporada. {}",
     Cat(First(SportNewsTexts(), 19), " ", kHole)},
    {News,
     "Las críticas del periódico Arcoíris te sacan de quicio. No darás más entrevistas hasta el próximo parón de la "
     "temporada.",
     First(SportNewsTexts(), 19)},
    // The press's verdict said as the player's standing with each side,
    // «subes en la estima de…», not as his popularity «con» them.
    {PressReport,
     "El entrenador se toma la crítica en serio y valora que luches por el equipo. Tu popularidad con el "
     "entrenador y la afición sube.",
     std::string(PressStatementReports().at(0))},
    {PressReport,
     "El entrenador está enfadado contigo; la prensa, encantada. Tu popularidad con el entrenador baja, pero con "
     "la prensa sube.",
     std::string(PressStatementReports().at(1))},
    {PressReport,
     "Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador baja, pero con la prensa sube.",
     std::string(PressStatementReports().at(2))},
    {PressReport,
     "Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la prensa "
     "baja.",
     std::string(PressStatementReports().at(3))},
    {PressReport,
     "A la afición le extraña que alguien tan arrogante como tú hable así. La prensa tiene material de sobra "
     "para sus cotilleos. Tu popularidad con la afición baja, pero con la prensa sube.",
     std::string(PressStatementReports().at(4))},
    {PressReport,
     "La afición siente que eres uno de los suyos, y los periódicos lo llevan a portada. Tu popularidad con la "
     "afición y la prensa sube.",
     std::string(PressStatementReports().at(5))},
    {PressReport,
     "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
     "enemigo. Tu popularidad con la afición y la prensa baja mucho.",
     std::string(PressStatementReports().at(6))},
    {PressReport,
     "Tras tus críticas, la afición promete apoyar más al equipo, y la prensa toma nota. Tu popularidad con la "
     "afición y la prensa sube.",
     std::string(PressStatementReports().at(7))},
}));

// What `line` holds in each hole of `wording`, or nothing when the line
// is not written in it. A hole is never empty.
std::optional<std::vector<std::string_view>> Holes(std::string_view line, std::string_view wording)
{
    std::vector<std::string_view> holes;
    std::size_t hole = wording.find(kHole);
    if (hole == std::string_view::npos) {
        return line == wording ? std::optional(holes) : std::nullopt;
    }
    if (!line.starts_with(wording.substr(0, hole))) return std::nullopt;
    std::size_t at = hole;  // in the line
    while (true) {
        const std::size_t from = hole + kHole.size();
        hole = wording.find(kHole, from);
        const std::string_view piece = wording.substr(from, hole == std::string_view::npos ? hole : hole - from);
        if (hole == std::string_view::npos) {
            if (line.size() <= at + piece.size() || !line.ends_with(piece)) return std::nullopt;
            holes.push_back(line.substr(at, line.size() - piece.size() - at));
            return holes;
        }
        const std::size_t found = line.find(piece, at + 1);
        if (piece.empty() || found == std::string_view::npos) return std::nullopt;
        holes.push_back(line.substr(at, found - at));
        at = found + piece.size();
    }
}

// A club paper's headline reads the news lines' wordings after its own.
bool Applies(const OldWords& w, Stored at)
{
    return w.at == at || w.at == Stored::Anywhere || (at == Stored::ClubHeadline && w.at == Stored::News);
}

// What fills a hole may be older words too, such as the sentence a line
// goes on with; a hole's own holes are taken as they stand, so an edited
// file's line that repeats a wording many times costs no deeper search.
constexpr int kHoleDepth = 2;

std::string NowSaidWithin(const std::string& saved, Stored at, int depth)
{
    for (const OldWords& w : kOldWords) {
        if (!Applies(w, at)) continue;
        const auto holes = Holes(saved, w.old);
        if (!holes) continue;
        std::vector<std::string> now;
        for (std::string_view text : *holes) {
            now.push_back(depth + 1 < kHoleDepth ? NowSaidWithin(std::string(text), at, depth + 1) : std::string(text));
        }
        return platform::filledNames(w.now, now);
    }
    return saved;
}

}  // namespace

std::span<const OldWords> OldSavedWords() { return kOldWords; }

std::string NowSaid(const std::string& saved, Stored at) { return NowSaidWithin(saved, at, 0); }

bool IsOldWording(std::string_view line, Stored at)
{
    return std::any_of(std::begin(kOldWords), std::end(kOldWords),
                       [&](const OldWords& w) { return w.at == at && Holes(line, w.old); });
}

}  // namespace quindaro
