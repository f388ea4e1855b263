// The table of older saved words: the wordings of every read of the
// texts since, oldest first.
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

namespace {
// The sport line of a suspension for foul play, by its matches.
std::string SuspendedFor(WeeksSaid matches) { return Around(SportNewsTexts(), 1, FollowingMatches(matches)); }
}  // namespace

std::vector<OldWords> LaterWordings()
{
    using enum Stored;
    return {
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
     "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
     "enemigo. Caes mucho en la estima de la afición y de la prensa.",
     std::string(PressStatementReports().at(6))},
    {PressReport,
     "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
     "enemigo. Bajas mucho en la estima de la afición y de la prensa.",
     std::string(PressStatementReports().at(6))},
    // the cologne saved «de pie» and «y», and the friendly games «en otro equipo»
    {News, "Se te cae el frasco de colonia. Lo salvas con un elegante toque de pie", First(SingleEventTexts(), 2)},
    {News, "y te haces daño. ¡Ahora te duele al chutar!", Second(SingleEventTexts(), 2)},
    {News, "juegas en otro equipo solo por diversión, y eso mejora tu estado físico.", Second(SingleEventTexts(), 5)},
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
    {PressReport, "El seleccionador ya sabe que retiras tu renuncia.", kResignationWithdrawnReport},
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
    // A player in the starting line-up is «titular»; the lowest verdict is
    // a football one; the scorers' line is true of every league; a single
    // player's spending is his life as a single man.
    {LineUp, "alineado", words::kLinedUp},
    {Anywhere, "Friegaplatos", std::string(kCareerClasses[0].verdict)},
    {News,
     "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
     "entrenamiento +1) {}",
     Cat(First(SportNewsTexts(), 6), " ", kHole)},
    {News,
     "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
     "entrenamiento +1)",
     First(SportNewsTexts(), 6)},
    {News, "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000 €. ¡Deberías buscarte una esposa!",
     First(FinanceNewsTexts(), 13)},
    // Two goals of the week are what the count «ya suma» with.
    {News, "Con eso suma {} goles en la clasificación de goleadores. {}", Cat(ScorerList(2), " ", kHole)},
    {News, "Con eso suma {} goles en la clasificación de goleadores.", ScorerList(2)},
    // The national team's big win said once: «Gran victoria de España…».
    {News, "Gran partido y gran victoria de {} ante {} por {}", Said(NationalHeadlines()[0])},
    // A country named by a common noun takes its article: «ante la
    // República Dominicana», «a las Bermudas».
    {NationalHeadline, "Gran victoria de {} ante {} por {}", Said(NationalHeadlines()[0])},
    {NationalHeadline, "Clara victoria de {} ante {} por {}", Said(NationalHeadlines()[1])},
    {NationalHeadline, "{} hace el ridículo y cae ante {} por {}", Said(NationalHeadlines()[4])},
    {NationalHeadline, "{} no tiene suerte y cae ante {} por {}", Said(NationalHeadlines()[5])},
    // An advertising deal's single payment comes «de golpe».
    {News, "Firmas un contrato publicitario y cobras {} € de una vez.", Around(FinanceNewsTexts(), 1, kHole)},
    // A European final names its cup, the Copa UEFA's in a season of that
    // cup, the Champions League's otherwise.
    {UefaCupHeadline, "{} gana la final europea ante {} por {}", Said(EuropeanFinalHeadlines(EuropeanRun::UefaCup)[0])},
    {UefaCupHeadline, "{} gana la final europea en los penaltis ante {}",
     EuropeanPenaltyHeadlines(EuropeanRun::UefaCup).wonFinal},
    {News, "{} gana la final europea ante {} por {}", Said(EuropeanFinalHeadlines(EuropeanRun::ChampionsLeague)[0])},
    {News, "{} gana la final europea en los penaltis ante {}",
     EuropeanPenaltyHeadlines(EuropeanRun::ChampionsLeague).wonFinal},
    // A European final is won on aggregate: «con un global de».
    {ClubHeadline, "{} gana la final de la Liga de Campeones ante {} por {}",
     Said(EuropeanFinalHeadlines(EuropeanRun::ChampionsLeague)[0])},
    {ClubHeadline, "{} gana la final de la Copa UEFA ante {} por {}", Said(EuropeanFinalHeadlines(EuropeanRun::UefaCup)[0])},
    // The cup's clear win in the league's and Europe's word order.
    {ClubHeadline, "Victoria clara {} en la copa ante {} por {}", Said(CupHeadlines()[1])},
    // A suspension's matches in figures, before they were said in words up
    // to ten; the yellow cards' sentence may follow.
    {News, Kept(Cat(InFigures(SuspendedFor(kMany)), " ", kHole)), Cat(SuspendedFor(kMany), " ", kHole)},
    {News, Kept(InFigures(SuspendedFor(kMany))), SuspendedFor(kMany)},
    // The sponsor is the player's own.
    {News, "El patrocinador te paga una prima especial de {} €.", Around(FinanceNewsTexts(), 0, kHole)},
    // The scorers' count in figures, before it was said in words up to
    // ten; the player's status may follow.
    {News, Kept(Cat(InFigures(ScorerList(0)), " ", kHole)), Cat(ScorerList(0), " ", kHole)},
    {News, Kept(InFigures(ScorerList(0))), ScorerList(0)},
    {News, Kept(Cat(InFigures(ScorerList(1)), " ", kHole)), Cat(ScorerList(1), " ", kHole)},
    {News, Kept(InFigures(ScorerList(1))), ScorerList(1)},
    {News, Kept(Cat(InFigures(ScorerList(2)), " ", kHole)), Cat(ScorerList(2), " ", kHole)},
    {News, Kept(InFigures(ScorerList(2))), ScorerList(2)},
    {News, Kept(Cat(InFigures(ScorerList(3)), " ", kHole)), Cat(ScorerList(3), " ", kHole)},
    {News, Kept(InFigures(ScorerList(3))), ScorerList(3)},
    // The summer's club cup by its name in Spain; «regional» is amateur
    // football there, not a verdict above «Jugador clave».
    {Anywhere, "Copa Inter", words::kInterCup},
    {Anywhere, "Estrella regional", std::string(kCareerClasses[6].verdict)},
    // A verdict of class is «de clase mundial», never a bare «Clase».
    {Anywhere, "Clase internacional", std::string(kCareerClasses[7].verdict)},
    {Anywhere, "Clase mundial", std::string(kCareerClasses[8].verdict)},
    // A national friendly is named as the national page names it.
    {MatchKind, "Partido internacional", words::kInternationalMatch},
    // The club cup's ground is neither side's: a bare «Estadio» said nothing.
    {Venue, "Estadio", words::kClubCupStadium},
    // A verdict ranks the career, not its years: «Novato» said a beginner.
    {Anywhere, "Novato", std::string(kCareerClasses[2].verdict)},
    // Tired late in the season, the player longs for its end: «el parón» is
    // the winter's.
    {News, "Te sientes muy cansado. Ojalá llegue pronto el parón.", First(SportNewsTexts(), 10)},
    // An injury in a match keeps him out at least the next week: a weak
    // player's was told as none.
    {News, "{} se lesionó y estará de baja unas 0 semanas. {}",
     Cat(kHole, Weeks(words::kNewlyInjured, kOne), kLeagueGoesOn, kHole)},
    {News, "{} se lesionó y estará de baja unas 0 semanas. ", Cat(kHole, Weeks(words::kNewlyInjured, kOne), kLeagueGoesOn)},
    {News, "{} se lesionó y estará de baja unas 0 semanas.", Cat(kHole, Weeks(words::kNewlyInjured, kOne))},
    // The lead under «¡Comienza la nueva temporada!» says it in its own words.
    {News, "{} afronta con ilusión la nueva temporada.", Cat(kHole, kAwaitsTheSeason)},
    // The boycott closes the statements to the press, not interviews.
    {News,
     "Las críticas de la prensa sensacionalista te sacan de quicio. No darás más entrevistas hasta el próximo parón "
     "de la temporada. {}",
     Cat(First(SportNewsTexts(), 19), " ", kHole)},
    {News,
     "Las críticas de la prensa sensacionalista te sacan de quicio. No darás más entrevistas hasta el próximo parón "
     "de la temporada.",
     First(SportNewsTexts(), 19)},
    };
}

}  // namespace quindaro::old_wording
