// The words older saves hold, each with the words the game says now.

#include "savegame/old_words.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quindaro {

namespace {

using enum Stored;

constexpr OldWords kOldWords[] = {
    // The European cup of the champions had an English name, Spain was
    // written without its ñ.
    {Anywhere, "Champions league", "Liga de Campeones"},
    {Anywhere, "Espana", "España"},

    // The season screen's German words: a week without a match, and the
    // own side before the first week.
    {NextMatchday, "frei", "libre"},
    {OwnSide, "Spielstärken", "Equipo"},
    {OwnStrength, "Spielstärken", "-"},

    {MatchKind, "Partido Internacional", "Partido internacional"},

    {CoachComment, "Estoy esperando  tu desempeño en el entrenamiento!",
     "¡A ver qué tal rindes en el entrenamiento!"},
    {CoachComment, "Eres el indicado para mi, gran entrenamiento.", "¡Así me gusta! ¡Gran entrenamiento!"},
    {CoachComment, "Buen entrenamiento, sigue así!", "Buen entrenamiento, ¡sigue así!"},
    {CoachComment, "Mal entrenamiento amigo.", "Mal entrenamiento, chaval."},
    {CoachComment, "No puede ser cierto, quieres jugar en nuestro equipo?",
     "No puede ser. ¿De verdad quieres jugar en nuestro equipo?"},

    // The moods were said of a man, and a proposal's mood was capitalised.
    {PartnerMood, "enojado", "enojada"},
    {PartnerMood, "Enojado", "enojada"},
    {PartnerMood, "insatisfecho", "insatisfecha"},
    {PartnerMood, "Contento", "contenta"},
    {PartnerMood, "muy contento", "muy contenta"},
    {PartnerMood, "felíz", "feliz"},
    {PartnerMood, "Felíz", "feliz"},
    {PartnerMood, "muy felíz", "muy feliz"},
    {PartnerMood, "absolutamente felíz", "absolutamente feliz"},

    {NationalTeam, "No hay jovenes valores", "No hay jóvenes valores"},
    {NationalTeam, "Ningún equipo Nacional", "Ningún equipo nacional"},
    {NationalTeam, "jugador no nacional", "Fuera de la selección"},
    {NationalTeam, "en las reservas de la selección", "En las reservas de la selección"},
    {NationalTeam, "en el equipo nacional", "En el equipo nacional"},
    {NationalCompetition, "Copa America", "Copa América"},

    {NationalCoach, "El entrenador nacional te considera un jugador mediano dentro de la liga nacional.",
     "El entrenador nacional te considera un jugador medio dentro de la liga nacional."},
    {NationalCoach, "El entrenador nacional te considera un jugador promedio dentro de la liga nacional.",
     "El entrenador nacional te considera un jugador medio dentro de la liga nacional."},
    {NationalCoach, "Al entrenador le gusta como juega usted futbol.", "Al entrenador le gusta cómo juegas al fútbol."},
    {NationalCoach, "El entrenador dificilmente lo toma en cuenta a usted.",
     "El entrenador apenas te tiene en cuenta."},
    {NationalCoach, "Al entrenador no le gusta como juega usted futbol.",
     "Al entrenador no le gusta cómo juegas al fútbol."},

    {NationalCoachAnswer, "El entrenador de la selección nacional agradece que quisieras jugar en su equipo.",
     "El entrenador de la selección nacional agradece que quieras jugar en su equipo."},
    {NationalCoachAnswer, "El entrenador de la selección nacional está disgustado que uses a la prensa para decir esas cosas.",
     "El entrenador de la selección nacional está disgustado de que uses a la prensa para decir esas cosas."},
    {NationalCoachAnswer, "El entrandor nacional no se deja meter las mano de parte de entrenadores advenedizos.",
     "El entrenador nacional no deja que entrenadores advenedizos se metan en su trabajo."},

    {PressReport,
     " El entrenador toma la crítica seriamente. Está complacido de que pelees por el equipo. Tu popularidad con tu "
     "entrenador y los espectadores aumenta.",
     "El entrenador se toma la crítica en serio y valora que luches por el equipo. Tu popularidad con el "
     "entrenador y la afición sube."},
    {PressReport,
     " El entrenador está enojado contigo, la prensa está feliz. Tu popularidad con el entrenador decae, pero con la "
     "prensa sube.",
     "El entrenador está enfadado contigo; la prensa, encantada. Tu popularidad con el entrenador baja, "
     "pero con la prensa sube."},
    {PressReport, " Al entrenador no le gustan los lamebotas. Tu popularidad con el entrenado cae, pero sube con la prensa.",
     "Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador baja, pero con la prensa "
     "sube."},
    {PressReport,
     " El entrenador está contento de que cumples con su trabajo correctametne. Tu popularidad con él aumenta, pero "
     "merma con la prensa.",
     "Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la "
     "prensa baja."},
    {PressReport,
     " Los espectadores están impresionados de cómo un tipo arrogante como tu pueda dar tales entrevistas. La prensa "
     "tiene mucho material para escribir chismes. Tu popularidad con los espectadores cae, pero aumenta con la prensa.",
     "A la afición le extraña que alguien tan arrogante como tú hable así. La prensa tiene material de "
     "sobra para sus cotilleos. Tu popularidad con la afición baja, pero con la prensa sube."},
    {PressReport,
     " Los espectadores sienten que eres uno de ellos. Los periódicos publcan un encabezado de eso. Tu popularidad con "
     "tus espectadores y la prensa aumenta..",
     "La afición siente que eres uno de los suyos, y los periódicos lo llevan a portada. Tu popularidad "
     "con la afición y la prensa sube."},
    {PressReport,
     " Tu seguidores están enojados contigo. Mejor deberías mostrar buen desempeño en la cancha. La prensa ha "
     "encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye considerablemente.",
     "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
     "enemigo. Tu popularidad con la afición y la prensa baja mucho."},
    {PressReport,
     " Los espectadores prometen apoyar más al equipo, después de que los criticaste. Los representantes de la prensa "
     "observan cuidadosamente. Tu popularidad con los espectadores y prensa aumenta.",
     "Tras tus críticas, la afición promete apoyar más al equipo, y la prensa toma nota. Tu popularidad "
     "con la afición y la prensa sube."},
    {PressReport, "El entrenador nacional está informado sobre tu renuncia.",
     "El entrenador nacional ya sabe que retiras tu renuncia."},
    {PressReport, "El entrenador nacional acepta tu renuncia!", "¡El entrenador nacional acepta tu renuncia!"},

    // The news page: the paper's name, the headline of a season start, and
    // the week's private, finance and sports lines that are whole sentences.
    {News, "World Football", "Fútbol Mundial"},
    {News, "La nueva temporada comienza!", "¡Comienza la nueva temporada!"},
    {News, "tu astucia disminuye.", "y tu astucia disminuye."},
    {News, "tu esposa está cada vez más insatisfechar.", "y tu esposa está cada vez más insatisfecha."},
    {News, "pero tu condición física disminuye !", "¡pero tu condición física disminuye!"},
    {News, "Juegas fútbol con tu hijo ", "Juegas al fútbol con tu hijo "},
    {News, "tienes una fantástica idea para ejecutar un tiro libre.",
     "y tienes una idea fantástica para lanzar un tiro libre."},
    {News, "Ayudando permanentemente con la tarea ", "Ayudar siempre a tus hijos con los deberes "},
    {News, "Tu esposa cocina demasiado bien ", "Tu esposa cocina demasiado bien: "},
    {News, "y eso te hace mantenerte en forma.", "y eso te ayuda a mantenerte en forma."},
    {News, "los resuelves a costa de tu salud física y mental", "y los resuelves a costa de tu salud física y mental."},
    {News, "Serás papá!", "¡Serás papá!"},
    {News, "Tu esposa está más contenta", "Tu esposa está más contenta."},
    {News, " ellos piensan que te deberías concentrarte más en tu juego.",
     "y piensan que deberías centrarte más en el fútbol."},
    {News, " tus oportunidades en la selección nacional disminuyen!", "¡tienes menos opciones de ser convocado!"},
    {News, " y te lastimas haciendo esto. Tirar a gol te duele!", "y te haces daño. ¡Ahora te duele al chutar!"},
    {News, "Ves televisión todas las noches, ", "Ves la televisión todas las noches "},
    {News, "No te hastías de fútbol, ", "No te cansas del fútbol: "},
    {News, "juegas en otro equipo sólo por diversión, esto te ayuda a tu condición física.",
     "juegas en otro equipo solo por diversión, y eso mejora tu condición física."},
    {News, "juegas en otro equipo sólo por diversión, y eso ayuda a tu condición física.",
     "juegas en otro equipo solo por diversión, y eso mejora tu condición física."},
    {News, "Eres un bailador de disco nato, ", "Eres un bailarín de discoteca nato, "},
    {News, "eres excelente bailador en la pista, pero te vuelves lento en los entrenamientos.",
     "brillas en la pista, pero te vuelves lento en los entrenamientos."},
    {News, "el alcohol reperctue en tu intelecto negativamente.",
     "y el alcohol repercute negativamente en tu intelecto."},
    {News, "desarrollas algunos conceptos para una situación normal.",
     "y desarrollas algunas ideas para las jugadas a balón parado."},
    {News, "esto tiene malas consecuencias en tu salud.", "y eso tiene malas consecuencias para tu salud."},
    {News, "se quiere casar contigo !", "¡Quiere casarse contigo!"},
    {News, "¡se quiere casar contigo!", "¡Quiere casarse contigo!"},
    {News, "Tu equipo tiene problemas financieros. El consejo del equipo acuerda donar 2.000 por jugador.",
     "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000."},
    {News, "El consejo del equipo acuerda dar un donativo para caridad de 2.000 por jugador.",
     "La plantilla acuerda donar 2.000 por jugador a una causa benéfica."},
    {News, "Especulas con inversiones de bienes raíces y pierdes 1/4 de tu dinero. Mala suerte!",
     "Especulas con inmuebles y pierdes la cuarta parte de tu dinero. ¡Mala suerte!"},
    {News, "Especulas con jugo de naranja (Término de la Bolsa de valores) y pierdes 3000- mala suerte!",
     "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000. ¡Mala suerte!"},
    {News, "Tu esposa recibió una pequeña herencia. Recibes 10.000 pero está triste por la muerte de su pariente.",
     "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000, pero ella está triste por la muerte "
     "de su familiar."},
    {News, "Tuviste una gran noche de copas. A la siguiente mañana tu reloj, dinero y ropa ya no están. Costo: 5000.",
     "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han "
     "desaparecido. Te cuesta 5.000."},
    {News, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta es alrededor de 1000.",
     "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1.000."},
    {News, "Tu excesivo estilo de vida repercute en tu cuenta bancaria. Costo: 7.000. Te deberías de buscar esposa!",
     "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000. ¡Deberías buscarte una esposa!"},
    {News, "Un amigo te ayudo con tu delcaración fiscal. Te costó 10.000.",
     "Un amigo te hace la declaración de la renta. Te cuesta 10.000."},
    {News, "Le agradas a tu equipo, esto te ayuda en el desempeño de tu entrenamiento. (Bono de entrenamiento +1)",
     "Caes bien en el vestuario y eso te ayuda a rendir en los entrenamientos. (Bono de entrenamiento +1)"},
    {News, "Estás teniendo una agradable conversación con un espectador. Tu motivación aumenta. (Bono de entrenamiento +1)",
     "Tienes una agradable conversación con un aficionado. Tu motivación aumenta. (Bono de entrenamiento +1)"},
    {News,
     "Un periódico lo ha designado como la esperanza del campeonato munidal, Su motivación aumenta (Bonus de "
     "Entrenamiento + 1)",
     "Un periódico te señala como la gran esperanza para el Mundial. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)"},
    {News,
     "Estás en la lista de los mejores anotadores de la primera división. Tu motivación incrementa (Bono de "
     "entrenamiento +1)",
     "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)"},
    {News, "Tu jugador clave anticipa tus jugadas con exactitud, eso incrementa tus oportunidades de gol.",
     "El cerebro de tu equipo lee tus desmarques a la perfección: eso aumenta tus ocasiones de gol."},
    {News, "Te llevas muy bien con los volantes laterales. Eso incrementa tus oportunidades de gol.",
     "Te entiendes muy bien con los extremos. Eso aumenta tus ocasiones de gol."},
    {News, "Te sientes muy cansado. Esperemos que dentro de poco llegue la pausa.",
     "Te sientes muy cansado. Ojalá llegue pronto el parón."},
    {News, "Tu estuviste sobremotivado hoy. Necesitas una infusion después del partido. Tu condición disminuye.",
     "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu condición física "
     "disminuye."},
    {News, "Te has entregado totalmente. Sentirás este partido en la médula por el siguiente par de días.",
     "Lo has dado todo. Notarás este partido en las piernas durante los próximos días."},
    {News, "El capitán de tu equipo quisiera cuidarte más (Bono de entrenamiento +1).",
     "El capitán de tu equipo te toma bajo su protección. (Bono de entrenamiento +1)"},
    {News, "Tu equipo te acepta como un jugador líder (Bono de entrenamiento +1)",
     "El vestuario te reconoce como un líder. (Bono de entrenamiento +1)"},
    {News, "Tu equipo te acepta como un jugador importante (Bono de entrenamiento +1)",
     "El vestuario te reconoce como un jugador importante. (Bono de entrenamiento +1)"},
    {News, "Tu equipo tiene un entrenador nuevo. Se tienen que conocer uno al otro primero.",
     "Tu equipo tiene un entrenador nuevo. Primero tenéis que conoceros."},
    {News,
     "Los reportes negativos del periódico Arcoiris te sacan de quicio. No das más entrevistas hasta la siguiente "
     "pausa de temporada.",
     "Las críticas del periódico Arcoíris te sacan de quicio. No darás más entrevistas hasta el próximo "
     "parón de la temporada."},
    {News, "No puedes jugar en el siguiente partido porque tienes demasiadas tarjetas amarillas.",
     "Te pierdes el próximo partido por acumulación de tarjetas amarillas."},

    // The news lines the game fills with names, scores, weeks and amounts.
    // Match reports: the own side, the other side, the score.
    {News, "Gran Victoria para {} contra {} con  {}", "Gran victoria de {} contra {} por {}"},
    {News, "Clara vicotria para {} contra {} con  {}", "Clara victoria de {} contra {} por {}"},
    {News, "Victoria reñida para {} contra {} con  {}", "Victoria reñida de {} contra {} por {}"},
    {News, "{} y {} Termina empatado  {}.", "{} y {} empatan {}."},
    {News, "{} es burlado por {} con {}. ", "{} es humillado por {} por {}. "},
    {News, "{} perdido contra {} con {}", "{} pierde contra {} por {}"},
    {News, "Gran partido. Gran victoria para {} contra {} con  {}",
     "Gran partido. Gran victoria de {} contra {} por {}"},
    {News, "{} gana contra {} con  {}", "{} vence a {} por {}"},
    {News, "{} termina el marcador empatado en contra de {} con {}", "{} y {} empatan {}"},
    {News, "{} se avergüenzan a sí mismos en un partido intrenacional. Clara derrota contra {} con {}",
     "{} hace el ridículo en un partido internacional. Clara derrota ante {} por {}"},
    {News, "{} mala suerte para. Derrota cerrada en contra de {} con {}",
     "{} no tuvo suerte. Derrota ajustada ante {} por {}"},
    {News, "Victoria evidente en la lucha por el Campeonato de {} en contra de {} con  {}.",
     "Victoria contundente de {} en la copa ante {} por {}."},
    {News, "Victoria evidente en la lucha por la Copa de {} en contra de {} con  {}.",
     "Victoria clara de {} en la copa ante {} por {}."},
    {News, "{} entra en la siguiente ronda contra {} con  {}.",
     "{} pasa a la siguiente ronda tras vencer a {} por {}."},
    {News, "{} está fuera de la batalla por la copa. Reñida derrota contra {} con {}.",
     "{} queda fuera de la copa. Derrota ajustada ante {} por {}."},
    {News, "{} se averguenzan a si mismos en la lucha por la copa. Clara derrota contra {} con {}.",
     "{} hace el ridículo en la copa. Clara derrota ante {} por {}."},
    {News, "{} muestra un desempeño mágico en la final de la copa y gana con {} con  {}.",
     "{} tiene un desempeño mágico en la final de la copa y vence a {} por {}."},
    {News, "{} gana el campeonato. Gran desempeño y victoria contra {} con  {}.",
     "{} gana la copa. Gran desempeño y victoria ante {} por {}."},
    {News, "{} gana la copa contra{} con  {}.", "{} gana la copa ante {} por {}."},
    {News, "Victoria evidente de {} contra {} con  {}", "Victoria contundente de {} contra {} por {}"},
    {News, "{} se averguenzan a sí mismos internacionalmente. Clara derrota contra {} con {}",
     "{} hace el ridículo a nivel internacional. Clara derrota ante {} por {}"},
    {News, "{} en una mala racha. Derrota cerrada contra {} con {}",
     "{} atraviesa una mala racha. Derrota ajustada ante {} por {}"},
    {News, "{} gana la copa contra {} con  {}", "{} gana la copa ante {} por {}"},
    // The player's week: his name first, then what became of him.
    // (a wording before any wording it ends with)
    {News, "{} no fué sustituido.", "{} se quedó en la banca sin jugar."},
    {News, "{} fue remplazado. {}", "{} fue reemplazado. {}"},
    {News, "{} fue remplazado. ", "{} fue reemplazado. "},
    {News, "{} fué sustituido.", "{} fue sustituido."},
    {News, "{} no fué llamado para el equipo. ", "{} no fue convocado para el equipo. "},
    {News, "{} no fué llamado para el equipo.", "{} no fue convocado para el equipo."},
    {News, "{} desafortunadamente está lesionado todavía. ", "{} desafortunadamente sigue lesionado. "},
    {News, "{} desafortunadamente está lesionado todavía.", "{} desafortunadamente sigue lesionado."},
    // A red card's weeks and a suspension's: one week and none are said
    // otherwise. The league's paper ends them with a blank and may go on
    // with the scorer list; the other papers end them with the stop.
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas. {}",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana. {}"},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas. ",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana. "},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas.",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana."},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas. {}", "{} vio la tarjeta roja. {}"},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas. ", "{} vio la tarjeta roja. "},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas.", "{} vio la tarjeta roja."},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas. {}",
     "{} vio la tarjeta roja. Ha sido suspendido por {} semanas. {}"},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas. ",
     "{} vio la tarjeta roja. Ha sido suspendido por {} semanas. "},
    {News, "{} le sacaron la tarjeta roja. Ha sido suspendido por {} semanas.",
     "{} vio la tarjeta roja. Ha sido suspendido por {} semanas."},
    {News, "{} será todavía suspendido por las siguientes 1 semanas. ",
     "{} seguirá suspendido durante la próxima semana. "},
    {News, "{} será todavía suspendido por las siguientes 1 semanas.",
     "{} seguirá suspendido durante la próxima semana."},
    {News, "{} será todavía suspendido por las siguientes 0 semanas. ", "{} cumplió su suspensión. "},
    {News, "{} será todavía suspendido por las siguientes 0 semanas.", "{} cumplió su suspensión."},
    {News, "{} será todavía suspendido por las siguientes {} semanas. ",
     "{} seguirá suspendido durante las próximas {} semanas. "},
    {News, "{} será todavía suspendido por las siguientes {} semanas.",
     "{} seguirá suspendido durante las próximas {} semanas."},
    {News, "{} no obtuvo la oportunidad de jugar.", "{} no tuvo la oportunidad de jugar."},
    {News, "{} con gran desempeño y dos goles. ", "{} tuvo un gran desempeño y marcó dos goles. "},
    {News, "{} con gran desempeño y dos goles.", "{} tuvo un gran desempeño y marcó dos goles."},
    {News, "En la lista de goleadores, el continua anotado con {} .",
     "En la lista de goleadores, su cuenta sigue en {}."},
    {News, "En la lista de goleadores, el está ahora anotado con {} .",
     "En la lista de goleadores, su cuenta sube a {}."},
    {News, "Eso lo ubica en la lista de goleadores {} aciertos.", "Con eso suma {} goles en la lista de goleadores."},
    {News, "En la lucha por ser el principal anotador, ahora tiene {} goles en su favor.",
     "En la lucha por ser el máximo goleador, ahora suma {} goles."},
    {News, "{} está ansioso para la nueva temporada.", "{} espera con ansias la nueva temporada."},
    // Sports and finance news around a number of weeks, a club or an amount.
    {News, "Después del partido te das cuenta que estás lasitmado. (Tiempo fuera de acción después del partido: 1 semanas)",
     "Después del partido notas que estás lesionado. (De baja: 1 semana)"},
    {News, "Después del partido te das cuenta que estás lasitmado. (Tiempo fuera de acción después del partido: {} semanas)",
     "Después del partido notas que estás lesionado. (De baja: {} semanas)"},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes 1 semanas.",
     "Jugaste muy sucio en el último partido. Tras verlo en la TV, te suspenden durante las siguientes 1 semana."},
    {News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes {} semanas.",
     "Jugaste muy sucio en el último partido. Tras verlo en la TV, te suspenden durante las siguientes {} semanas."},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: 1 semanas)",
     "Un fuerte resfriado te manda a la cama. (De baja: 1 semana)"},
    {News, "Un fuerte resfriado te manda a la cama (Fuera de juego: {} semanas)",
     "Un fuerte resfriado te manda a la cama. (De baja: {} semanas)"},
    {News, "En una entrevista muestras agrado por {} Tu espectadores se preguntan porqué.",
     "En una entrevista muestras simpatía por {}. Tus aficionados se preguntan por qué."},
    {News,
     "En una entrevista , comentas que te has convertido en un verdadero hombre {}. Eso es lo que tu entrenador y tus "
     "seguidores quieren escuchar.",
     "En una entrevista dices que ya te sientes parte de {}. Es justo lo que tu entrenador y tu afición "
     "querían oír."},
    {News, "{} No puedes jugar en el siguiente partido porque tienes demasiadas tarjetas amarillas. ",
     "{} Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
    {News, "Bono especial del patrocinador {} .", "Prima especial del patrocinador: {}."},
    {News, "Firmas un contrato privado de publicidad. Único pago de: {}.",
     "Firmas un contrato publicitario con un pago único de {}."},
    {News, "Especulas con inversiones de bienes raíces y ganas. Quien lo hubiera pensado - {}.",
     "Especulas con inmuebles y, ¿quién lo iba a decir?, ganas {}."},
    {News, "Especulas con panzas de cochino (Término de la bolsa de valores) y ganas - Sorpresa {}.",
     "Especulas en bolsa con futuros de panceta y, para tu sorpresa, ganas {}."},
    // Wordings of the game before its texts were read again for register,
    // capitals, amounts and counts at one.
    {NationalCoach, "Al entrenador le gustan los jugadores de su clase.",
     "Al entrenador le gustan los jugadores de tu clase."},
    {NationalCoach, "Al entrenador le gusta cómo juega usted al fútbol.",
     "Al entrenador le gusta cómo juegas al fútbol."},
    {NationalCoach, "El entrenador lo apoya a usted.", "El entrenador te apoya."},
    {NationalCoach, "El entrenador difícilmente lo toma en cuenta a usted.",
     "El entrenador apenas te tiene en cuenta."},
    {NationalCoach, "Al entrenador no le gusta cómo juega usted al fútbol.",
     "Al entrenador no le gusta cómo juegas al fútbol."},
    {PartnerMood, "Enojada", "enojada"},
    {PartnerMood, "Contenta", "contenta"},
    {PartnerMood, "Feliz", "feliz"},
    {MatchKind, "Partido del C. europeo", "Partido del C. Europeo"},
    {MatchKind, "Partido del C. mundial", "Partido del C. Mundial"},
    {Venue, "partido fuera de casa", "Partido fuera de casa"},
    {Venue, "Estadio del C. europeo", "Estadio del C. Europeo"},
    {Venue, "Estadio del C. mundial", "Estadio del C. Mundial"},
    {News, "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3000. ¡Mala suerte!",
     "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000. ¡Mala suerte!"},
    {News, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5000.",
     "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000."},
    {News, "Tu esposa está celosa y no aguanta tu popularidad. Se tranquiliza al ir de compras: 3000.",
     "Tu esposa está celosa de tu fama. Se consuela yéndose de compras: 3.000."},
    {News, "Tuviste una gran noche de copas. A la mañana siguiente, tu reloj, tu dinero y tu ropa ya no están. Costo: 5000.",
     "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han "
     "desaparecido. Te cuesta 5.000."},
    {News, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1000.",
     "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1.000."},
    {News, "Nuevo jugador con {}", "Nuevo fichaje de {}"},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas. {}",
     "{} está lesionado. Se recuperará aproximadamente en 1 semana. {}"},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas. ",
     "{} está lesionado. Se recuperará aproximadamente en 1 semana. "},
    {News, "{} está lesionado. Se recuperará aproximadamente en 1 semanas.",
     "{} está lesionado. Se recuperará aproximadamente en 1 semana."},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas. {}",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana. {}"},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas. ",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana. "},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 1 semanas.",
     "{} vio la tarjeta roja. Ha sido suspendido por 1 semana."},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas. {}", "{} vio la tarjeta roja. {}"},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas. ", "{} vio la tarjeta roja. "},
    {News, "{} vio la tarjeta roja. Ha sido suspendido por 0 semanas.", "{} vio la tarjeta roja."},
    {News, "{} seguirá suspendido durante las próximas 1 semanas. ",
     "{} seguirá suspendido durante la próxima semana. "},
    {News, "{} seguirá suspendido durante las próximas 1 semanas.", "{} seguirá suspendido durante la próxima semana."},
    {News, "{} seguirá suspendido durante las próximas 0 semanas. ", "{} cumplió su suspensión. "},
    {News, "{} seguirá suspendido durante las próximas 0 semanas.", "{} cumplió su suspensión."},

    // Wording of the frame, the private life and the career in Spain's Spanish.
    {News, "Haces muy feliz a tu esposa", "Haces muy feliz a tu esposa,"},
    {News, "Ayudar siempre con las tareas ", "Ayudar siempre a tus hijos con los deberes "},
    {News, "es bueno para ti. Te vuelves más astuto.", "te sienta bien: te vuelves más astuto."},
    {News, "Tus seguidores ven que vas a bares todas las noches,", "Tus aficionados te ven de bares todas las noches "},
    {News, " y piensan que deberías concentrarte más en tu juego.",
     "y piensan que deberías centrarte más en el fútbol."},
    {News, "Al entrenador no le gustan los solteros en el equipo nacional,",
     "Al entrenador nacional no le gustan los solteros en la selección:"},
    {News, " ¡tus oportunidades en la selección nacional disminuyen!", "¡tienes menos opciones de ser convocado!"},
    {News, "Tu loción de afeitar se cae. La salvas elegantemente con el pie",
     "Se te cae el frasco de loción de afeitar. Lo salvas con un elegante toque de pie"},
    {News, " y te lastimas al hacerlo. ¡Tirar a gol te duele!", "y te haces daño. ¡Ahora te duele al chutar!"},
    {News, "Ves televisión todas las noches ", "Ves la televisión todas las noches "},
    {News, "Te involucras en una riña, ", "Te metes en una pelea "},
    {News, "por supuesto que les das una paliza, pero eso no te hace estar más en forma.",
     "y, claro, ganas tú, pero sales magullado y pierdes forma física."},
    {News, "juegas en otro equipo solo por diversión, y eso ayuda a tu condición física.",
     "juegas en otro equipo solo por diversión, y eso mejora tu condición física."},
    {News, "Todas las noches vas a bares ", "Todas las noches sales de copas "},
    {News, "Bono especial del patrocinador: {}.", "Prima especial del patrocinador: {}."},
    {News, "Firmas un contrato privado de publicidad. Pago único de: {}.",
     "Firmas un contrato publicitario con un pago único de {}."},
    {News, "Tu equipo tiene problemas financieros. El consejo del equipo acuerda que cada jugador done 2.000.",
     "Tu club tiene problemas económicos. La plantilla acuerda que cada jugador aporte 2.000."},
    {News, "El consejo del equipo acuerda donar a la caridad 2.000 por jugador.",
     "La plantilla acuerda donar 2.000 por jugador a una causa benéfica."},
    {News, "Especulas con inversiones de bienes raíces y pierdes 1/4 de tu dinero. ¡Mala suerte!",
     "Especulas con inmuebles y pierdes la cuarta parte de tu dinero. ¡Mala suerte!"},
    {News, "Especulas con inversiones de bienes raíces y, ¿quién lo hubiera pensado?, ganas {}.",
     "Especulas con inmuebles y, ¿quién lo iba a decir?, ganas {}."},
    {News, "Especulas con panzas de cerdo (término de la bolsa de valores) y, para tu sorpresa, ganas {}.",
     "Especulas en bolsa con futuros de panceta y, para tu sorpresa, ganas {}."},
    {News, "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3.000. ¡Mala suerte!",
     "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000. ¡Mala suerte!"},
    {News, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5.000.",
     "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000."},
    {News, "Tu esposa recibió una pequeña herencia. Recibes 10.000, pero ella está triste por la muerte de su "
     "pariente.",
     "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000, pero ella está triste por la muerte "
     "de su familiar."},
    {News, "Tu esposa está celosa y no aguanta tu popularidad. Se tranquiliza al ir de compras: 3.000.",
     "Tu esposa está celosa de tu fama. Se consuela yéndose de compras: 3.000."},
    {News, "Tuviste una gran noche de copas. A la mañana siguiente, tu reloj, tu dinero y tu ropa ya no están. "
     "Costo: 5.000.",
     "Te vas de juerga a lo grande. A la mañana siguiente, tu reloj, tu dinero y tu ropa han "
     "desaparecido. Te cuesta 5.000."},
    {News, "Tu excesivo estilo de vida repercute en tu cuenta bancaria. Costo: 7.000. ¡Deberías buscarte una "
     "esposa!",
     "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000. ¡Deberías buscarte una esposa!"},
    {News, "Un amigo te ayudó con tu declaración de impuestos. Te costó 10.000.",
     "Un amigo te hace la declaración de la renta. Te cuesta 10.000."},
    {News, "Estás pensando en tu seguridad financiera después de tu carrera. Un pésimo seguro de vida te costó "
     "10.000.",
     "Piensas en tu futuro después del fútbol. Un pésimo seguro de vida te cuesta 10.000."},
    {News, "Después del partido te das cuenta de que estás lastimado. (Tiempo fuera de acción: {})",
     "Después del partido notas que estás lesionado. (De baja: {})"},
    {News, "Le caes bien a tu equipo y eso te ayuda a rendir en el entrenamiento. (Bono de entrenamiento +1)",
     "Caes bien en el vestuario y eso te ayuda a rendir en los entrenamientos. (Bono de entrenamiento +1)"},
    {News, "Un periódico te nombra la gran esperanza para el campeonato mundial. Tu motivación aumenta. (Bono "
     "de entrenamiento +1)",
     "Un periódico te señala como la gran esperanza para el Mundial. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)"},
    {News, "Estás en la lista de los mejores goleadores de la primera división. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)",
     "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bono de "
     "entrenamiento +1)"},
    {News, "El organizador de tu equipo anticipa tus jugadas con exactitud; eso aumenta tus oportunidades de "
     "gol.",
     "El cerebro de tu equipo lee tus desmarques a la perfección: eso aumenta tus ocasiones de gol."},
    {News, "Te entiendes muy bien con los volantes laterales. Eso aumenta tus oportunidades de gol.",
     "Te entiendes muy bien con los extremos. Eso aumenta tus ocasiones de gol."},
    {News, "Te sientes muy cansado. Esperemos que pronto llegue el receso.",
     "Te sientes muy cansado. Ojalá llegue pronto el parón."},
    {News, "Tú estuviste demasiado motivado hoy. Necesitas un suero después del partido. Tu condición disminuye.",
     "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu condición física "
     "disminuye."},
    {News, "Lo has dado todo. Sentirás este partido en los huesos durante los próximos días.",
     "Lo has dado todo. Notarás este partido en las piernas durante los próximos días."},
    {News, "El capitán de tu equipo quiere cuidar de ti. (Bono de entrenamiento +1)",
     "El capitán de tu equipo te toma bajo su protección. (Bono de entrenamiento +1)"},
    {News, "Tu equipo te acepta como un líder. (Bono de entrenamiento +1)",
     "El vestuario te reconoce como un líder. (Bono de entrenamiento +1)"},
    {News, "Tu equipo te acepta como un jugador importante. (Bono de entrenamiento +1)",
     "El vestuario te reconoce como un jugador importante. (Bono de entrenamiento +1)"},
    {News, "En una entrevista comentas que te has convertido en un verdadero hombre de {}. Eso es lo que tu "
     "entrenador y tus seguidores quieren escuchar.",
     "En una entrevista dices que ya te sientes parte de {}. Es justo lo que tu entrenador y tu afición "
     "querían oír."},
    {News, "Un fuerte resfriado te manda a la cama. (Fuera de acción: {})",
     "Un fuerte resfriado te manda a la cama. (De baja: {})"},
    {News, "Tu equipo tiene un entrenador nuevo. Primero tienen que conocerse el uno al otro.",
     "Tu equipo tiene un entrenador nuevo. Primero tenéis que conoceros."},
    {News, "Los reportajes negativos del periódico Arcoíris te sacan de quicio. No das más entrevistas hasta el "
     "siguiente receso de la temporada.",
     "Las críticas del periódico Arcoíris te sacan de quicio. No darás más entrevistas hasta el próximo "
     "parón de la temporada."},
    {News, "No puedes jugar el siguiente partido porque tienes demasiadas tarjetas amarillas.",
     "Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
    {News, "{} No puedes jugar el siguiente partido porque tienes demasiadas tarjetas amarillas.",
     "{} Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
    // Wording of match, chance and training in Spain's Spanish.
    {PressReport,
     " El entrenador se toma la crítica en serio. Le complace que luches por el equipo. Tu popularidad con "
     "tu entrenador y los aficionados aumenta.",
     "El entrenador se toma la crítica en serio y valora que luches por el equipo. Tu popularidad con el "
     "entrenador y la afición sube."},
    {PressReport,
     " El entrenador está enojado contigo; la prensa, feliz. Tu popularidad con el entrenador baja, pero "
     "con la prensa sube.",
     "El entrenador está enfadado contigo; la prensa, encantada. Tu popularidad con el entrenador baja, "
     "pero con la prensa sube."},
    {PressReport,
     " Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador cae, pero sube con la "
     "prensa.",
     "Al entrenador no le gustan los aduladores. Tu popularidad con el entrenador baja, pero con la prensa "
     "sube."},
    {PressReport,
     " El entrenador está contento de que reconozcas su buen trabajo. Tu popularidad con él aumenta, pero "
     "baja con la prensa.",
     "Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la "
     "prensa baja."},
    {PressReport,
     " A los aficionados les extraña que un tipo arrogante como tú dé semejantes entrevistas. La prensa "
     "tiene mucho material para escribir chismes. Tu popularidad con los aficionados cae, pero aumenta con "
     "la prensa.",
     "A la afición le extraña que alguien tan arrogante como tú hable así. La prensa tiene material de "
     "sobra para sus cotilleos. Tu popularidad con la afición baja, pero con la prensa sube."},
    {PressReport,
     " Los aficionados sienten que eres uno de ellos. Los periódicos lo publican en primera plana. Tu "
     "popularidad con los aficionados y la prensa aumenta.",
     "La afición siente que eres uno de los suyos, y los periódicos lo llevan a portada. Tu popularidad "
     "con la afición y la prensa sube."},
    {PressReport,
     " Tus seguidores están enojados contigo. Más te vale mostrar un buen desempeño en la cancha. La prensa "
     "ha encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye "
     "considerablemente.",
     "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo "
     "enemigo. Tu popularidad con la afición y la prensa baja mucho."},
    {PressReport,
     " Los aficionados prometen apoyar más al equipo después de que los criticaste. Los representantes de "
     "la prensa toman nota. Tu popularidad con los aficionados y la prensa aumenta.",
     "Tras tus críticas, la afición promete apoyar más al equipo, y la prensa toma nota. Tu popularidad "
     "con la afición y la prensa sube."},
    {CoachComment, "¡Estoy esperando tu desempeño en el entrenamiento!", "¡A ver qué tal rindes en el entrenamiento!"},
    {CoachComment, "Eres el indicado para mí. ¡Gran entrenamiento!", "¡Así me gusta! ¡Gran entrenamiento!"},
    {CoachComment, "Mal entrenamiento, amigo.", "Mal entrenamiento, chaval."},
    // The career score's verdicts.
    {Anywhere, "Pie de hierro", "Paquete"},
    {Anywhere, "Profesional promedio", "Profesional del montón"},
};

// A wording's holes, "{}": the names and numbers the game filled in.
constexpr std::string_view kHole = "{}";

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

std::string Filled(std::string_view wording, const std::vector<std::string>& holes)
{
    std::string out;
    std::size_t from = 0;
    for (const std::string& text : holes) {
        const std::size_t hole = wording.find(kHole, from);
        out.append(wording.substr(from, hole - from)).append(text);
        from = hole + kHole.size();
    }
    return out.append(wording.substr(from));
}

bool Applies(const OldWords& w, Stored at) { return w.at == at || w.at == Stored::Anywhere; }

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
        return Filled(w.now, now);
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
