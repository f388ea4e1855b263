// The table of older saved words: the oldest wordings, from the first
// saving games to the first read for Spain's Spanish.
// Today's words are taken from the tables and names the game writes them
// from, so a sentence reworded there is what an older save loads into.

#include "savegame/old_wording.h"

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

namespace quindaro::old_wording {

// Returns every old wording as one list, in the order written here, with today's words read from
// the game's tables each time it is called. The place tag is what tells entries with the same old
// text apart: "Spielstärken" becomes one word as the own side and another as the own strength, and
// "{} gana la copa contra {} con  {}" becomes the UEFA final's headline when tagged
// UefaCupHeadline but the Champions League final's when tagged News. Several old texts may also
// lead to one today's line, as "enojado" and "Enojado" both lead to the first partner mood.
std::vector<OldWords> FirstWordings()
{
    using enum Stored;
    // Each brace is one OldWords in field order: place, old text, today's text. The old text is a
    // string literal, so the string_view stays valid after the vector is returned. Today's text is
    // a std::string built when the list is built, so a table reworded later becomes the target
    // with no change here. A red card line appears three times for each week count: ending in
    // "{}", in a blank, or in the stop. These are separate entries because each is a different old
    // text.
    return {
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
    // (the European final, its cup told by the season's run)
    {UefaCupHeadline, "{} gana la copa contra {} con  {}", Said(EuropeanFinalHeadlines(EuropeanRun::UefaCup)[0])},
    {News, "{} gana la copa contra {} con  {}", Said(EuropeanFinalHeadlines(EuropeanRun::ChampionsLeague)[0])},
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
     Around(SportNewsTexts(), 0, OneWeek())},
    {News, "Después del partido te das cuenta que estás lasitmado. (Tiempo fuera de acción después del partido: {} semanas)",
     Around(SportNewsTexts(), 0, WeeksHole())},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes 1 semanas.",
     Around(SportNewsTexts(), 1, FollowingMatches(kOne))},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes {} semanas.",
     Around(SportNewsTexts(), 1, FollowingMatches(kMany))},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: 1 semanas)",
     Around(SportNewsTexts(), 17, OneWeek())},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: {} semanas)",
     Around(SportNewsTexts(), 17, WeeksHole())},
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
    };
}

}  // namespace quindaro::old_wording
