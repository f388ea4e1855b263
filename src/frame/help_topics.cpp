// The main window's help topics: a fixed text each, shown in the message box.

#include "frame/main_window.h"
#include "frame/message_box.h"
#include "game/game.h"

namespace quindaro {

namespace {
// The array order is the topic number. showHelp(i) reads entry i, and HelpTopics() hands out the
// same array, so moving or inserting an entry changes what every label click and every
// HelpTopics() reader gets. Each entry holds the name used in the title, the help text and a
// picture number. MessageBox::icon throws GameError unless that number is 1..9.
constexpr HelpTopic kHelpTopics[] = {
    {"Estadísticas",
     "Aquí ve usted su carrera en números: los goles y los partidos jugados. Arriba a la izquierda "
     "está la tabla actual de goleadores. A la derecha están sus valores de popularidad con el "
     "entrenador, los aficionados, el entrenador nacional y la prensa; de ellos depende si juega, si "
     "lo cambian y si lo invitan a entrevistas. Suben con buenos partidos y con un buen trabajo con la "
     "prensa. Abajo están los números de la temporada y de toda la carrera.",
     9},
    {"Puntuación",
     "A la izquierda ve usted su puntuación actual y debajo el resumen de su carrera. A la derecha está "
     "la tabla de los mejores de todos los tiempos. Con el botón \"Entrar en la tabla de los mejores\" "
     "entra usted en la tabla; después de usarlo queda bloqueado durante algunas jornadas.",
     8},
    {"Vida privada",
     "Aquí están su salario, su fortuna, su estado civil y su edad. En el casino puede apostar a rojo o "
     "negro. En el depósito compra acciones de cuatro empresas de cuatro ramos, cuyos precios cambian "
     "cada semana. Con \"Imagen y consejos\" paga eventos que aumentan su popularidad o consejos de "
     "celebridades del fútbol. Un entrenador privado mejora su condición física. Autos, casas y "
     "aviones alegran a su esposa y conservan su valor mejor que otras inversiones.",
     9},
    {"Periódico",
     "El periódico trae las noticias de los partidos de la semana y los sucesos de la semana pasada. "
     "De vez en cuando tiene usted la oportunidad de casarse: el matrimonio le da puntos y trae "
     "sucesos favorables.",
     9},
    {"Prensa",
     "Sus declaraciones a la prensa cambian su popularidad con la prensa, los entrenadores, los "
     "aficionados y el entrenador nacional. Aquí puede renunciar a la Selección Nacional y también "
     "retirar la renuncia. Con una alta popularidad en la prensa y buen juego lo invitan a la "
     "televisión.",
     9},
    {"Selección nacional",
     "Aquí ve los próximos partidos de la Selección. El campo \"condición\" le dice cuán lejos está "
     "usted del equipo nacional. Tiene que ganarse el favor del entrenador nacional y jugar bien. Los "
     "botones abajo a la derecha sirven para el contacto con él. Los grandes torneos solo aparecen "
     "después de una clasificación exitosa.",
     6},
    {"Tabla",
     "La tabla muestra el curso de la temporada actual: las posiciones, los trofeos y los partidos "
     "internacionales.",
     9},
    {"Entrenamiento",
     "Sus habilidades crecen con el entrenamiento, los partidos y los sucesos. Los puntos de "
     "entrenamiento vienen de su condición física y de puntos de bono ocasionales; usted los reparte "
     "entre las habilidades. El entrenador nota su esfuerzo, y eso le ayuda a entrar en la "
     "alineación. Las habilidades deciden sus ocasiones de gol. Si se tira en el partido puede ganar "
     "un penal o recibir una tarjeta amarilla o roja.",
     8},
    {"Partido",
     "Antes del partido ve usted la información: la jornada, la competición, los equipos, sus fuerzas, "
     "su condición y dónde se juega. El botón \"¡Vamos!\" empieza el partido; el juego se sigue en la "
     "parte de abajo de la pantalla. El tiempo de espera después de cada ocasión se ajusta en el menú "
     "principal.",
     8},
    {"Ocasión de gol",
     "Un pase a un compañero no le da goles, pero alegra a los aficionados y al entrenador. El éxito "
     "depende de las habilidades que nombra la descripción de la ocasión, de la fuerza del tiro que "
     "usted mantiene con el botón del ratón (lo mejor es la mitad de la barra; puede practicar tirando a "
     "la pared), del tipo de tiro y de la suerte.",
     8},
    {"Fin de la temporada",
     "En la pausa de la temporada hay traspasos y cambios de salario. En el receso de invierno elige "
     "entre mantenerse en forma y descansar. Al final de la temporada puede cambiar de club o de país: "
     "haga clic en una bandera y después en \"cambiar\".",
     9},
};
}  // namespace

// The span covers all eleven entries in array order. The array has static storage, so the span
// stays valid for the whole run.
std::span<const HelpTopic> HelpTopics() { return kHelpTopics; }

// Precondition: topic is 0..10, one of the eleven entries. The call returns only after the player
// closes the message, because ShowMessage shows the box modally.
void MainWindow::showHelp(std::size_t topic)
{
    // This is a reference into the static table, so the long text is not copied before
    // ShowMessage.
    const HelpTopic& t = kHelpTopics[topic];
    // The box title is the entry name after "Ayuda: ". For example, topic 6 gives "Ayuda: Tabla"
    // with picture 9, and that entry's text fills the body.
    ShowMessage(g_, t.text, std::string("Ayuda: ") + t.entry, t.picture);
}

// Each label opens one fixed topic, and the label numbers do not follow topic order: Label5 opens
// "Estadísticas" (0) and Label14 opens "Puntuación" (1). These indices must stay in step with
// kHelpTopics.
void MainWindow::Label5_Click() { showHelp(0); }
void MainWindow::Label14_Click() { showHelp(1); }
void MainWindow::Label12_Click() { showHelp(2); }
void MainWindow::Label23_Click() { showHelp(3); }
void MainWindow::Label11_Click() { showHelp(4); }
// Label7 opens "Selección nacional", the only topic shown with picture 6.
void MainWindow::Label7_Click() { showHelp(5); }
void MainWindow::Label19_Click() { showHelp(6); }
void MainWindow::Label20_Click() { showHelp(7); }
void MainWindow::Label16_Click() { showHelp(8); }
void MainWindow::Label18_Click() { showHelp(9); }
// Label22 opens the last entry, "Fin de la temporada", at index 10, the highest valid topic.
void MainWindow::Label22_Click() { showHelp(10); }

}  // namespace quindaro
