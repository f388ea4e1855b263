// The main window's help topics: a fixed text each, shown in the message box.

#include "frame/message_box.h"
#include "game/game.h"
#include "top/main_window.h"

namespace quindaro {

namespace {
// Each topic's entry is both its menu label and the end of its message-box title, and the third
// field picks the box's picture. The array order is the menu order from top to bottom, because
// MainWindow's constructor and design index helpEntries and this table alike by position. Several
// texts quote captions that main_window.cpp's design sets, such as «Tirar contra la pared» and
// «Segundos de espera tras cada ocasión», and others name buttons by their captions. Renaming any
// of those captions means changing the matching text here too.
constexpr HelpTopic kHelpTopics[] = {
    {"Estadísticas",
     "Aquí ves tu carrera en números: los goles y los partidos jugados. Arriba a la izquierda están los "
     "máximos goleadores. A la derecha ves tu popularidad entre la afición, el entrenador, el "
     "seleccionador y la prensa: de ella depende si juegas, si te sustituyen y si te invitan a "
     "entrevistas. Esa popularidad crece con buenos partidos y con una buena relación con la prensa. Abajo están las "
     "cifras de la temporada y de toda la carrera.",
     MessagePicture::OnePlayer},
    {"Puntuación",
     "A la izquierda ves tu puntuación actual y, debajo, el resumen de tu carrera. A la derecha está la "
     "lista de los mejores de todos los tiempos. Con el botón «Entrar en la lista de los mejores» "
     "entras en la lista; después de usarlo, vuelve a estar disponible cuando tu puntuación suba otros "
     "50 puntos.",
     MessagePicture::ThreePlayers},
    {"Vida privada",
     "Aquí están tu sueldo, tu patrimonio, tu estado civil y tu edad. Con «Ir al casino» apuestas al "
     "rojo o al negro. Con «Ir a la bolsa» compras y vendes acciones de cuatro empresas de sectores distintos; su "
     "cotización cambia cada semana. Con «Cuidar tu imagen» pagas recepciones, regalos y fiestas que "
     "mejoran tu popularidad, o pides consejo a leyendas del fútbol. Un entrenador personal, contratado por semanas, mejora tu estado físico. Los coches, las "
     "casas, el avión, las joyas y el reloj alegran a tu esposa y conservan todo su valor en tu patrimonio.",
     MessagePicture::OnePlayer},
    {"Periódico",
     "El periódico trae los resultados de la semana y lo que te ha pasado en los últimos días. De vez "
     "en cuando tienes la oportunidad de casarte: pulsa «Contraer matrimonio». El matrimonio sube "
     "tu puntuación y trae buenas noticias.",
     MessagePicture::OnePlayer},
    {"Prensa",
     "Tus declaraciones cambian tu popularidad entre la afición, el entrenador, el "
     "seleccionador y la prensa. Aquí puedes renunciar a la selección y también retirar la renuncia. Si la "
     "prensa te aprecia y marcas goles en la liga, te invitan a la televisión.",
     MessagePicture::OnePlayer},
    {"Selección nacional",
     "Aquí ves el próximo partido de la selección. El recuadro «Situación en la selección» te dice a qué distancia "
     "estás de la convocatoria. Tienes que ganarte el favor del seleccionador y jugar bien. Con "
     "los botones de abajo, como «Llamar al seleccionador», te pones en contacto con él; cada "
     "botón sirve una vez por temporada. Los grandes torneos solo aparecen si la selección se clasifica.",
     MessagePicture::FlagsBall},
    {"Clasificación",
     "Esta pantalla muestra la marcha de la temporada: tu próximo partido, la clasificación, la fuerza "
     "de cada equipo, la copa y las competiciones internacionales. Con «Ver el calendario» ves "
     "los partidos de las dos vueltas.",
     MessagePicture::OnePlayer},
    {"Entrenamiento",
     "Tus habilidades crecen con el entrenamiento, los partidos y lo que te pasa fuera del campo. Los "
     "puntos de entrenamiento salen de tu estado físico y de alguna bonificación ocasional; tú los repartes "
     "entre las habilidades y entrenas con el botón «Empezar el entrenamiento semanal». El entrenador "
     "ve tu esfuerzo y eso te ayuda a ser titular. Las habilidades deciden tus ocasiones "
     "de gol. Si te tiras en el área, puedes conseguir un penalti o ver la tarjeta roja.",
     MessagePicture::ThreePlayers},
    {"Partido",
     "Antes del partido ves la jornada, la competición, los equipos y su fuerza, tu situación y dónde "
     "se juega. El botón «Jugar» pone en marcha el partido, que se sigue en la parte inferior de "
     "la pantalla. En «Opciones» ajustas los «Segundos de espera tras cada ocasión».",
     MessagePicture::ThreePlayers},
    {"Ocasión de gol",
     "Un pase a un compañero no suma goles a tu cuenta, pero alegra a la afición y al entrenador. Que el disparo acabe en gol "
     "depende de las habilidades que la ocasión marca en rojo en tu lista, de la suerte, del tipo de disparo "
     "y de su fuerza, que ajustas manteniendo pulsado el botón del ratón: lo ideal es llenar la "
     "barra hasta la mitad. Lo practicas en «Opciones», en «Práctica de tiro»: pulsa «Tirar contra la pared».",
     MessagePicture::ThreePlayers},
    {"Parón y fin de temporada",
     "En el parón de invierno y al final de la temporada, la directiva revisa tu sueldo y ves qué clubes se "
     "interesan por ti. Eliges entre "
     "«Entrenador personal», que mejora todas tus habilidades durante el parón o las vacaciones, y «Sin entrenamiento», un descanso que mejora tu "
     "estado físico. Al final de la temporada llegan las ofertas de fichaje: para cambiar de club, pulsa "
     "«Fichar»; si antes pulsas una bandera, la oferta te la hace un club de ese país.",
     MessagePicture::OnePlayer},
};
}  // namespace

// kHelpTopicCount also sizes MainWindow::helpEntries, so adding a topic without raising the count,
// and with it the number of labels, stops the build. Without this check an entry could be left
// without text or a label without a topic.
static_assert(std::size(kHelpTopics) == kHelpTopicCount);  // one menu entry per topic

// The span views the static table, so it stays valid for the whole run and design can keep reading
// entry labels from it.
std::span<const HelpTopic> HelpTopics() { return kHelpTopics; }

// topic is the index the constructor bound into each help entry's click handler, so from the menu
// it runs from 0 to kHelpTopicCount − 1 and indexes the table directly.
void MainWindow::ShowHelp(std::size_t topic)
{
    const HelpTopic& t = kHelpTopics[topic];
    // The title puts «Ayuda: » before the entry label, so the fifth topic shows as «Ayuda: Prensa»
    // with its own picture.
    ShowMessage(g_, t.text, std::string("Ayuda: ") + t.entry, t.picture);
}

}  // namespace quindaro
