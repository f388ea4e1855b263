// Words the screens once showed in another form: each old wording a save
// may hold is read into the words the game says today, around what the game
// filled in, and today's words stay as they are. (A save loaded in the game
// and shown: savegame/old_games_test.cpp.)

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/names.h"
#include "savegame/old_words.h"
#include "savegame/old_words_check.h"
#include "support/headline_texts.h"
#include "week/match_sentences.h"

namespace {

using savegame_test::HoldsOldWords;

TEST(OldSavedWords, AnOldWordingIsSeenAndTodaysWordsAreNot)
{
    const struct {
        const char* text;
        bool old;
    } cases[] = {
        {"El próximo oponente", true},   {"Tabla", true},           {"Próximo rival", false},
        {" no conseguido", true},        {"no conseguida", false},  {"Nico fue reemplazado. ", true},
        {"Nico fue sustituido. ", false}, {"USA", false},           {"Kingsmoor City", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HoldsOldWords(c.text), c.old) << c.text;
    EXPECT_FALSE(HoldsOldWords("Descanso", "HZ.Label5"));
    EXPECT_TRUE(HoldsOldWords("Descanso", "Form3.Label1(4)"));
}

// A wording the game filled with names and numbers comes back in today's
// words around the same names and numbers.
TEST(OldSavedWords, FilledInWordingsKeepWhatTheGameFilledIn)
{
    using quindaro::Stored;
    const struct {
        Stored at;
        const char* saved;
        const char* now;
    } cases[] = {
        {Stored::News, "Nico fué sustituido.", "Nico fue sustituido."},
        {Stored::PressReport, "El seleccionador ya sabe que retiras tu renuncia.",
         "El seleccionador ya sabe que has retirado tu renuncia."},
        {Stored::News, "Nico no fué sustituido.", "Nico se quedó en el banquillo sin jugar."},
        {Stored::News, "Nico Alcázar le sacaron la tarjeta roja. Ha sido suspendido por 2 semanas.",
         "Nico Alcázar vio la tarjeta roja y se perderá los próximos dos partidos por sanción."},
        {Stored::News, "Nico vio la tarjeta roja. Ha sido sancionado por 1 semana. En la lista de goleadores, su cuenta "
         "sigue en 3.",
         "Nico vio la tarjeta roja y se perderá el próximo partido por sanción. En la clasificación de goleadores, su "
         "cuenta se queda en tres goles."},
        {Stored::News, "Nico vio la tarjeta roja. Ha sido sancionado por 3 semanas.",
         "Nico vio la tarjeta roja y se perderá los próximos tres partidos por sanción."},
        {Stored::News, "Nico Alcázar espera con ansias la nueva temporada.",
         "Nico Alcázar afronta con ilusión el nuevo curso."},
        {Stored::News, "Nico Alcázar afronta con ilusión la nueva temporada.",
         "Nico Alcázar afronta con ilusión el nuevo curso."},
        {Stored::News, "Nico (19) firma el contrato", "Nico (19) firma su primer contrato profesional."},
        {Stored::News, "Pablo Gil (19) firmar el contrato", "Pablo Gil (19) firma su primer contrato profesional."},
        // the player's week in a sports paper's words: a squad left out of, an injury
        {Stored::News, "Nico no fue convocado para el equipo. ", "Nico no entró en la convocatoria. "},
        {Stored::News, "Nico Alcázar no fue convocado para el equipo.", "Nico Alcázar no entró en la convocatoria."},
        {Stored::News, "Nico desafortunadamente sigue lesionado. ", "Nico sigue de baja por lesión. "},
        {Stored::News, "Nico desafortunadamente sigue lesionado.", "Nico sigue de baja por lesión."},
        {Stored::News, "Nico no fué llamado para el equipo.", "Nico no entró en la convocatoria."},
        {Stored::News, "Nico está lesionado. Se recuperará aproximadamente en 3 semanas. ",
         "Nico se lesionó y estará de baja unas tres semanas. "},
        {Stored::News,
         "Nico está lesionado. Se recuperará aproximadamente en 1 semana. En la lista de goleadores, su cuenta sigue "
         "en 3.",
         "Nico se lesionó y estará una semana de baja. En la clasificación de goleadores, su cuenta se queda en tres goles."},
        {Stored::News, "Nico Alcázar está lesionado. Se recuperará aproximadamente en 1 semanas.",
         "Nico Alcázar se lesionó y estará una semana de baja."},
        {Stored::News,
         "Jugaste muy sucio en el último partido. Tras verlo en la TV, te sancionan durante las siguientes 2 semanas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos dos partidos."},
        {Stored::News, "Jugaste muy sucio en el último partido. Al ver esto en TV, te suspenden for las siguientes 1 semanas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "el próximo partido."},
        {Stored::News, "El capitán de tu equipo te toma bajo su protección. (Bonificación de entrenamiento +1)",
         "El capitán de tu equipo te acoge bajo su ala. (Bonificación de entrenamiento +1)"},
        {Stored::News, "El capitán de tu equipo quisiera cuidarte más (Bono de entrenamiento +1).",
         "El capitán de tu equipo te acoge bajo su ala. (Bonificación de entrenamiento +1)"},
        // a club whose name holds the words between the holes: the first
        // «y» parts the names, as the older line cannot tell
        {Stored::News, "Fe y Esperanza y Rayo Termina empatado  1 : 1.", "El Fe y el Esperanza y Rayo empatan 1-1"},
        {Stored::News, "Clara vicotria para Kingsmoor City contra Millbrook Albion con  2 : 0",
         "Clara victoria del Kingsmoor City ante el Millbrook Albion por 2-0"},
        // the headlines before clubs took their article and scores their
        // dash; a wording several papers shared keeps the names as they stand
        {Stored::News, "Real Almadrén pierde contra UD Marisal por 0 : 1",
         "El Real Almadrén pierde ante la UD Marisal por 0-1"},
        {Stored::News, "UD Marisal es humillado por Real Almadrén por 1 : 4. ",
         "Derrota humillante de la UD Marisal ante el Real Almadrén por 1-4"},
        {Stored::NationalHeadline, "España y Italia empatan 1 : 1", "España e Italia empatan 1-1"},
        {Stored::News, "Real Almadrén y UD Marisal empatan 1 : 1.", "El Real Almadrén y la UD Marisal empatan 1-1"},
        {Stored::NationalHeadline, "España no tuvo suerte. Derrota ajustada ante Italia por 0 : 2",
         "España no tiene suerte y cae ante Italia por 0-2"},
        // the cup's clear win in the league's word order
        {Stored::ClubHeadline, "Victoria clara del Kingsmoor City en la copa ante la UD Marisal por 2-0",
         "Clara victoria del Kingsmoor City en la copa ante la UD Marisal por 2-0"},
        {Stored::UefaCupHeadline, "Victoria clara de la UD Marisal en la copa ante el Real Almadrén por 3-1",
         "Clara victoria de la UD Marisal en la copa ante el Real Almadrén por 3-1"},
        {Stored::ClubHeadline, "Victoria clara de UD Marisal en la copa ante Real Almadrén por 2 : 0.",
         "Clara victoria de la UD Marisal en la copa ante el Real Almadrén por 2-0"},
        // a country named by a common noun takes its article in the national team's paper
        {Stored::NationalHeadline, "Clara victoria de España ante República Dominicana por 2-0",
         "Clara victoria de España ante la República Dominicana por 2-0"},
        {Stored::NationalHeadline, "España vence a Bermudas por 1-0", "España vence a las Bermudas por 1-0"},
        {Stored::NationalHeadline, "España y Bermudas empatan 2-2", "España y las Bermudas empatan 2-2"},
        {Stored::NationalHeadline, "España no tiene suerte y cae ante Bermudas por 0-1",
         "España no tiene suerte y cae ante las Bermudas por 0-1"},
        {Stored::NationalHeadline, "España hace el ridículo y cae ante República Dominicana por 0-4",
         "España hace el ridículo y cae ante la República Dominicana por 0-4"},
        {Stored::NationalHeadline, "España vence a las Bermudas por 1-0", "España vence a las Bermudas por 1-0"},
        {Stored::NationalHeadline, "Gran victoria de España ante Italia por 3-0", "Gran victoria de España ante Italia por 3-0"},
        {Stored::News, "UD Marisal gana la copa ante Real Almadrén por 1 : 0.",
         "La UD Marisal gana la copa ante el Real Almadrén por 1-0"},
        {Stored::News, "UD Marisal gana la copa ante Real Almadrén por 1 : 0",
         "La UD Marisal gana la copa ante el Real Almadrén por 1-0"},
        // the European final in the oldest words, its own; later ones read
        // as the cup final's and keep the cup's words
        {Stored::News, "Kingsmoor City gana la copa contra Millbrook Albion con  2 : 1",
         "El Kingsmoor City gana la final de la Liga de Campeones ante el Millbrook Albion con un global de 2-1"},
        {Stored::UefaCupHeadline, "Kingsmoor City gana la copa contra Millbrook Albion con  2 : 1",
         "El Kingsmoor City gana la final de la Copa UEFA ante el Millbrook Albion con un global de 2-1"},
        // the European final named by its cup, the Copa UEFA's in a season of it
        {Stored::ClubHeadline, "El Kingsmoor City gana la final europea ante el Millbrook Albion por 2-1",
         "El Kingsmoor City gana la final de la Liga de Campeones ante el Millbrook Albion con un global de 2-1"},
        {Stored::UefaCupHeadline, "El Kingsmoor City gana la final europea ante el Millbrook Albion por 2-1",
         "El Kingsmoor City gana la final de la Copa UEFA ante el Millbrook Albion con un global de 2-1"},
        // a final played over two legs is won on aggregate
        {Stored::ClubHeadline, "El Kingsmoor City gana la final de la Liga de Campeones ante el Millbrook Albion por 3-1",
         "El Kingsmoor City gana la final de la Liga de Campeones ante el Millbrook Albion con un global de 3-1"},
        {Stored::UefaCupHeadline, "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén por 4-2",
         "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 4-2"},
        {Stored::UefaCupHeadline, "La UD Marisal gana la final europea en los penaltis ante el Real Almadrén",
         "La UD Marisal gana la final de la Copa UEFA en los penaltis ante el Real Almadrén"},
        // a club paper's older wordings read in a Copa UEFA season too
        {Stored::UefaCupHeadline, "Clara victoria de Real Almadrén contra UD Marisal por 3 : 1",
         "Clara victoria del Real Almadrén ante la UD Marisal por 3-1"},
        {Stored::UefaCupHeadline, "Real Almadrén vence a UD Marisal por 2 : 1",
         "El Real Almadrén vence a la UD Marisal por 2-1"},
        {Stored::News, "Un fuerte resfriado te manda a la cama (Fuera de juego: 1 semanas)",
         "Un fuerte resfriado te manda a la cama. (De baja: 1 semana)"},
        {Stored::News, "Un fuerte resfriado te manda a la cama (Fuera de juego: 3 semanas)",
         "Un fuerte resfriado te manda a la cama. (De baja: 3 semanas)"},
        {Stored::News, "Un fuerte resfriado te manda a la cama. (Fuera de acción: 3 semanas)",
         "Un fuerte resfriado te manda a la cama. (De baja: 3 semanas)"},
        {Stored::News, "Después del partido te das cuenta de que estás lastimado. (Tiempo fuera de acción: 1 semana)",
         "Después del partido notas que estás lesionado. (De baja: 1 semana)"},
        {Stored::News, "Bono especial del patrocinador 1500 .", "Tu patrocinador te paga una prima especial de 1500 €."},
        {Stored::News, "Bono especial del patrocinador: 1.500.", "Tu patrocinador te paga una prima especial de 1.500 €."},
        {Stored::News, "Firmas un contrato privado de publicidad. Pago único de: 2.250.",
         "Firmas un contrato publicitario y cobras 2.250 € de golpe."},
        // a narrow European defeat without the «mala racha»
        {Stored::News, "La UD Marisal atraviesa una mala racha y cae ante el Real Almadrén por 1-2",
         "La UD Marisal cae ante el Real Almadrén por 1-2"},
        // the gutter press by Spain's name, the yellow cards' sentence after it
        {Stored::News,
         "Las críticas del periódico Arcoíris te sacan de quicio. No darás más entrevistas hasta el próximo parón de "
         "la temporada. Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Las críticas de la prensa sensacionalista te sacan de quicio. No harás más declaraciones a la prensa hasta "
         "el próximo parón de la temporada. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {Stored::News,
         "Las críticas de la prensa sensacionalista te sacan de quicio. No darás más entrevistas hasta el próximo "
         "parón de la temporada.",
         "Las críticas de la prensa sensacionalista te sacan de quicio. No harás más declaraciones a la prensa hasta "
         "el próximo parón de la temporada."},
        // a weak player's injury in a match, told as none: he misses the next week
        {Stored::News, "Nico se lesionó y estará de baja unas 0 semanas.", "Nico se lesionó y estará una semana de baja."},
        // amounts said without the euro sign, the inheritance of «su familiar»
        {Stored::News, "Prima especial del patrocinador: 1.500.", "Tu patrocinador te paga una prima especial de 1.500 €."},
        {Stored::News, "Firmas un contrato publicitario con un pago único de 378.",
         "Firmas un contrato publicitario y cobras 378 € de golpe."},
        // the single payment «de golpe»
        {Stored::News, "Firmas un contrato publicitario y cobras 1.378 € de una vez.",
         "Firmas un contrato publicitario y cobras 1.378 € de golpe."},
        {Stored::News, "Firmas un contrato publicitario y cobras 1.378 € de golpe.",
         "Firmas un contrato publicitario y cobras 1.378 € de golpe."},
        {Stored::News, "Especulas en bolsa con futuros de panceta y, para tu sorpresa, ganas 9.000.",
         "Especulas en bolsa con futuros de panceta y, para tu sorpresa, te embolsas 9.000 €."},
        {Stored::News,
         "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000, pero ella está triste por la muerte de su "
         "familiar.",
         "Tu esposa ha recibido una pequeña herencia. Te llegan 10.000 €, pero ella está triste por la muerte de un "
         "familiar."},
        {Stored::News, "El patrocinador te paga una prima especial de 1.500 €.",
         "Tu patrocinador te paga una prima especial de 1.500 €."},
        {Stored::News,
         "En una entrevista comentas que te has convertido en un verdadero hombre de Fe y Esperanza. Eso es lo que "
         "tu entrenador y tus seguidores quieren escuchar.",
         "En una entrevista dices que ya te sientes parte del Fe y Esperanza. Es justo lo que tu entrenador y tu "
         "afición querían oír."},
        // a club before clubs took their article, and one in today's words
        {Stored::News, "En una entrevista muestras simpatía por UD Marisal. Tus aficionados se preguntan por qué.",
         "En una entrevista muestras simpatía por la UD Marisal. Tus aficionados se preguntan por qué."},
        {Stored::News, "En una entrevista muestras simpatía por el Real Almadrén. Tus aficionados se preguntan por qué.",
         "En una entrevista muestras simpatía por el Real Almadrén. Tus aficionados se preguntan por qué."},
        // the yellow cards' sentence after a sport line, both in older words
        {Stored::News,
         "Tu equipo te acepta como un líder. (Bono de entrenamiento +1) No puedes jugar el siguiente partido porque "
         "tienes demasiadas tarjetas amarillas.",
         "El vestuario te reconoce como un líder. (Bonificación de entrenamiento +1) Te pierdes el próximo partido por "
         "acumulación de tarjetas amarillas."},
        {Stored::News, "No puedes jugar el siguiente partido porque tienes demasiadas tarjetas amarillas.",
         "Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        // a signing's line ended as a sentence, the foul play in the present
        // perfect with its weeks «próximas», a bench and an injury as a paper
        // says them
        {Stored::News, "Nico (19) firma su primer contrato profesional", "Nico (19) firma su primer contrato profesional."},
        {Stored::News,
         "Jugaste muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante las "
         "siguientes 2 semanas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos dos partidos."},
        {Stored::News,
         "Jugaste muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante la "
         "siguiente semana. Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "el próximo partido. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {Stored::News, "Nico no tuvo la oportunidad de jugar.", "Nico no llegó a saltar al campo."},
        // the scorers' list by its one name, on its own and with the status after it
        {Stored::News, "En la lista de goleadores, su cuenta sigue en 0.",
         "En la clasificación de goleadores, su cuenta sigue a cero."},
        {Stored::News, "En la lista de goleadores, su cuenta sube a 4. Nico fue sustituido. ",
         "En la clasificación de goleadores, su cuenta llega a cuatro goles. Nico fue sustituido. "},
        {Stored::News, "Con eso suma 7 goles en la lista de goleadores.",
         "Con ellos ya suma siete goles en la clasificación de goleadores."},
        // two goals of the week, what the count «ya suma» with
        {Stored::News, "Con eso suma 7 goles en la clasificación de goleadores.",
         "Con ellos ya suma siete goles en la clasificación de goleadores."},
        // two goals of the week, and two in all: his first
        {Stored::News, "Con eso suma 2 goles en la clasificación de goleadores. Nico fue sustituido. ",
         "Con ellos estrena su cuenta en la clasificación de goleadores. Nico fue sustituido. "},
        {Stored::News, "Con ellos ya suma 2 goles en la clasificación de goleadores.",
         "Con ellos estrena su cuenta en la clasificación de goleadores."},
        {Stored::News, "Con ellos ya suma dos goles en la clasificación de goleadores.",
         "Con ellos estrena su cuenta en la clasificación de goleadores."},
        // a count still at nought, in each wording it was said in
        {Stored::News, "En la clasificación de goleadores, su cuenta sigue en 0. Nico fue sustituido. ",
         "En la clasificación de goleadores, su cuenta sigue a cero. Nico fue sustituido. "},
        {Stored::News, "Nico tuvo pocas oportunidades y no anotó. En la lista de goleadores, el continua anotado con 0 .",
         "Nico tuvo pocas ocasiones y no marcó. En la clasificación de goleadores, su cuenta sigue a cero."},
        // a count said with its noun, one goal in words, «un gol», in each older wording
        {Stored::News, "En la clasificación de goleadores, su cuenta sube a 1. Nico fue sustituido. ",
         "Con él estrena su cuenta en la clasificación de goleadores. Nico fue sustituido. "},
        {Stored::News, "En la clasificación de goleadores, su cuenta sigue en 1.",
         "En la clasificación de goleadores, su cuenta se queda en un gol."},
        {Stored::News, "En la clasificación de goleadores, su cuenta sube a 12.",
         "En la clasificación de goleadores, su cuenta llega a 12 goles."},
        {Stored::News, "En la lista de goleadores, el está ahora anotado con 1 .",
         "Con él estrena su cuenta en la clasificación de goleadores."},
        {Stored::News, "Nico tuvo pocas oportunidades y no anotó. En la lista de goleadores, el continua anotado con 1 .",
         "Nico tuvo pocas ocasiones y no marcó. En la clasificación de goleadores, su cuenta se queda en un gol."},
        // one goal in figures, «1 gol», and in today's words
        {Stored::News, "En la clasificación de goleadores, su cuenta llega a 1 gol.",
         "Con él estrena su cuenta en la clasificación de goleadores."},
        {Stored::News, "En la clasificación de goleadores, su cuenta se queda en 1 gol. Nico fue sustituido. ",
         "En la clasificación de goleadores, su cuenta se queda en un gol. Nico fue sustituido. "},
        {Stored::News, "En la clasificación de goleadores, su cuenta llega a un gol.",
         "Con él estrena su cuenta en la clasificación de goleadores."},
        {Stored::News, "En la clasificación de goleadores, su cuenta llega a 10 goles.",
         "En la clasificación de goleadores, su cuenta llega a diez goles."},
        {Stored::News, "En la lista de goleadores, su cuenta sigue en 10.",
         "En la clasificación de goleadores, su cuenta se queda en diez goles."},
        {Stored::News,
         "En la lista de goleadores, su cuenta sigue en 3. Nico vio la tarjeta roja. Estará sancionado durante 1 semana. ",
         "En la clasificación de goleadores, su cuenta se queda en tres goles. Nico vio la tarjeta roja y se perderá el próximo "
         "partido por sanción. "},
        {Stored::News,
         "Nico está lesionado y estará de baja alrededor de 3 semanas. En la lista de goleadores, su cuenta sube a 4.",
         "Nico se lesionó y estará de baja unas tres semanas. En la clasificación de goleadores, su cuenta llega a cuatro goles."},
        {Stored::News, "Nico Alcázar está lesionado y estará de baja alrededor de 1 semana. ",
         "Nico Alcázar se lesionó y estará una semana de baja. "},
        // the summer's club cup and a career's verdict by their names in Spain
        {Stored::Anywhere, "Copa Inter", "Copa Intertoto"},
        {Stored::Anywhere, "Estrella regional", "Estrella nacional"},
        {Stored::Anywhere, "Clase mundial", "De clase mundial"},
        {Stored::Anywhere, "Novato", "Jugador discreto"},
        {Stored::Anywhere, "Copa Interamericana", "Copa Interamericana"},
        {Stored::Venue, "Estadio", "Campo neutral"},
        {Stored::Venue, "Estadio de la Eurocopa", "Estadio de la Eurocopa"},
        // the scorers' count in words, «dos goles», and three goals and more told with the goals
        {Stored::News, "En la clasificación de goleadores, su cuenta llega a cinco goles.",
         "En la clasificación de goleadores, su cuenta llega a cinco goles."},
        {Stored::News,
         "Nico firmó una actuación espectacular. En la lucha por ser el máximo goleador, ahora suma 9 goles.",
         "Nico firmó un partido espectacular y marcó tres goles. En la lucha por ser el máximo goleador, ahora suma "
         "nueve goles."},
        {Stored::News, "Nico firmó una actuación espectacular.", "Nico firmó un partido espectacular y marcó tres goles."},
        // weeks and matches in figures, before they were said in words up to ten
        {Stored::News, "Nico se lesionó y estará de baja unas 3 semanas.", "Nico se lesionó y estará de baja unas tres semanas."},
        {Stored::News, "Nico se lesionó y estará de baja 1 semana. En la clasificación de goleadores, su cuenta llega a 4 goles.",
         "Nico se lesionó y estará una semana de baja. En la clasificación de goleadores, su cuenta llega a cuatro goles."},
        {Stored::News, "Nico vio la tarjeta roja y se perderá los próximos 2 partidos por sanción. ",
         "Nico vio la tarjeta roja y se perderá los próximos dos partidos por sanción. "},
        {Stored::News, "Nico sigue sancionado y se perderá también los próximos 10 partidos.",
         "Nico sigue sancionado y se perderá también los próximos diez partidos."},
        {Stored::News, "Nico se lesionó y estará de baja unas 12 semanas.", "Nico se lesionó y estará de baja unas 12 semanas."},
        {Stored::News, "Nico se lesionó y estará de baja unas dos semanas.", "Nico se lesionó y estará de baja unas dos semanas."},
        {Stored::News,
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos 3 partidos. Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos tres partidos. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {Stored::News,
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos 2 partidos.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos dos partidos."},
        // a line that goes on with another older sentence
        {Stored::News,
         "Nico le sacaron la tarjeta roja. Ha sido suspendido por 1 semanas. En la lista de goleadores, el continua "
         "anotado con 3 .",
         "Nico vio la tarjeta roja y se perderá el próximo partido por sanción. En la clasificación de goleadores, su "
         "cuenta se queda en tres goles."},
        {Stored::News, "Nico le sacaron la tarjeta roja. Ha sido suspendido por 0 semanas. ", "Nico vio la tarjeta roja. "},
        {Stored::News, "Nico será todavía suspendido por las siguientes 2 semanas.",
         "Nico sigue sancionado y se perderá también los próximos dos partidos."},
        // a suspension told in weeks, before it was told in the matches it keeps the player out of
        {Stored::News, "Nico vio la tarjeta roja. Estará sancionado durante 1 semana. ",
         "Nico vio la tarjeta roja y se perderá el próximo partido por sanción. "},
        {Stored::News, "Nico Alcázar vio la tarjeta roja. Estará sancionado durante 2 semanas.",
         "Nico Alcázar vio la tarjeta roja y se perderá los próximos dos partidos por sanción."},
        {Stored::News, "Nico seguirá sancionado durante la próxima semana. En la clasificación de goleadores, su cuenta "
         "sigue en 3.",
         "Nico sigue sancionado y se perderá también el próximo partido. En la clasificación de goleadores, su cuenta "
         "se queda en tres goles."},
        {Stored::News, "Nico seguirá sancionado durante las próximas 3 semanas.",
         "Nico sigue sancionado y se perderá también los próximos tres partidos."},
        {Stored::News,
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante las "
         "próximas 2 semanas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "los próximos dos partidos."},
        {Stored::News,
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan durante la "
         "próxima semana. Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Has jugado muy sucio en el último partido. Tras revisar las imágenes de televisión, te sancionan: te perderás "
         "el próximo partido. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {Stored::News, "Hoy. No puedes jugar en el siguiente partido porque tienes demasiadas tarjetas amarillas. ",
         "Hoy. Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        // an empty hole, words after the wording's end, another place: no old wording
        {Stored::News, " y Rayo Termina empatado  1 : 1.", " y Rayo Termina empatado  1 : 1."},
        {Stored::News, "Bono especial del patrocinador .", "Bono especial del patrocinador ."},
        {Stored::News, "Bono especial del patrocinador  .", "Bono especial del patrocinador  ."},
        {Stored::News, "Clara vicotria para Kingsmoor City contra Millbrook Albion con  ",
         "Clara vicotria para Kingsmoor City contra Millbrook Albion con  "},
        {Stored::News, "Nico fué sustituido. Y nada más", "Nico fué sustituido. Y nada más"},
        {Stored::PressReport, "Nico fué sustituido.", "Nico fué sustituido."},
    };
    for (const auto& c : cases) EXPECT_EQ(quindaro::NowSaid(c.saved, c.at), c.now) << c.saved;
}

// A headline the game writes today is no older wording: it loads as it
// was saved, with every paper's clubs, masculine and feminine.
TEST(OldSavedWords, TodaysHeadlinesLoadAsTheyAre)
{
    const std::vector<std::string> sides[] = {{"Real Almadrén", "UD Marisal", "3 : 1"},
                                              {"UD Marisal", "Inter Ilerda", "1 : 0"},
                                              {"España", "Italia", "2 : 2"}};
    const std::vector<std::string> texts = shown_texts::HeadlineTexts();
    for (const auto& text : texts) {
        for (const auto& names : sides) {
            const std::string line = platform::filledNames(text, names);
            EXPECT_EQ(quindaro::NowSaid(line, quindaro::Stored::News), line);
        }
        // a club paper's, whose names take their article, in that paper too
        if (text.find("{el}") == std::string::npos) continue;
        for (const auto& names : {sides[0], sides[1]}) {
            const std::string line = platform::filledNames(text, names);
            EXPECT_EQ(quindaro::NowSaid(line, quindaro::Stored::ClubHeadline), line);
        }
    }
    // the national team's paper's, whose countries take an article only
    // when named by a common noun
    const std::vector<std::string> countries[] = {{"España", "Italia", "2 : 2"},
                                                  {"España", "República Dominicana", "3 : 0"},
                                                  {"Italia", "Bermudas", "0 : 1"}};
    for (const auto& row : quindaro::NationalHeadlines()) {
        for (const auto& names : countries) {
            const std::string line = platform::filledNames(row.text, names, platform::NameKind::Country);
            EXPECT_EQ(quindaro::NowSaid(line, quindaro::Stored::NationalHeadline), line);
        }
    }
}

// An edited file's line may repeat a wording as often as a file can hold
// it: the line loads, its first sentences in today's words, the rest as
// they stand.
TEST(OldSavedWords, ALineRepeatingAWordingLoads)
{
    std::string line;
    for (int i = 0; i < 50000; ++i) line += "Nico fue remplazado. ";  // about the largest file the reader takes
    const std::string now = quindaro::NowSaid(line, quindaro::Stored::News);
    EXPECT_EQ(now.size(), line.size());  // «remplazado» and «sustituido» are as long
    EXPECT_TRUE(now.starts_with("Nico fue sustituido. Nico fue sustituido. Nico fue remplazado. ")) << now.substr(0, 80);
}

// Each old wording leads to today's words by its own row: no row before it
// swallows it, the holes stay as many, and today's words load as they are.
TEST(OldSavedWords, EachOldWordingLeadsStraightToTodaysWords)
{
    // A hole of today's words: a name or number "{}", a club with its
    // article "{el}", "{del}", "{al}", a score "{-}", a count in words
    // "{uno}", "{una}".
    auto holes = [](std::string_view text) {
        int n = 0;
        for (const std::string_view hole : {"{}", "{el}", "{del}", "{al}", "{-}", "{uno}", "{una}"}) {
            for (auto at = text.find(hole); at != std::string_view::npos; at = text.find(hole, at + 1)) ++n;
        }
        return n;
    };
    for (const auto& w : quindaro::OldSavedWords()) {
        SCOPED_TRACE(std::string(w.old));
        EXPECT_NE(w.old, w.now);
        EXPECT_EQ(holes(w.old), holes(w.now));
        // the old wording's own holes, filled in today's words; the
        // national team's paper names countries
        const auto kind = w.at == quindaro::Stored::NationalHeadline ? platform::NameKind::Country : platform::NameKind::Club;
        const std::string now =
            platform::filledNames(w.now, std::vector<std::string>(static_cast<std::size_t>(holes(w.now)), "{}"), kind);
        EXPECT_EQ(quindaro::NowSaid(std::string(w.old), w.at), now);
        EXPECT_EQ(quindaro::NowSaid(now, w.at), now) << "today's words are an old wording again";
    }
}

// A wording written twice for one place leaves its second row unread: an
// edit there would load nothing.
TEST(OldSavedWords, NoWordingIsListedTwiceForOnePlace)
{
    const auto rows = quindaro::OldSavedWords();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const bool samePlace = rows[i].at == rows[j].at || rows[i].at == quindaro::Stored::Anywhere;
            EXPECT_FALSE(samePlace && rows[i].old == rows[j].old)
                << "«" << rows[j].old << "» is read by an earlier row, into «" << rows[i].now << "»";
        }
    }
}

}  // namespace
