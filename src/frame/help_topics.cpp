// The main window's help topics: a fixed text each, shown in the message box.

#include "frame/main_window.h"
#include "frame/message_box.h"
#include "game/game.h"

namespace quindaro {

void MainWindow::Label5_Click()
{
    ShowMessage(g_,
                "Aquí ve usted su carrera en números: los goles y los partidos jugados. Arriba a la izquierda "
                "está la tabla actual de goleadores. A la derecha están sus valores de popularidad con el "
                "entrenador, los aficionados, el entrenador nacional y la prensa; de ellos depende si juega, si "
                "lo cambian y si lo invitan a entrevistas. Suben con buenos partidos y con un buen trabajo con la "
                "prensa. Abajo están los números de la temporada y de toda la carrera.",
                "Ayudando para la Estadísticas", 9);
}

void MainWindow::Label14_Click()
{
    ShowMessage(g_,
                "A la izquierda ve usted su marcador actual y debajo el resumen de su carrera. A la derecha está "
                "la tabla de los mejores de todos los tiempos. Con el botón \"Actualización del mejor marcador\" "
                "entra usted en la tabla; después de usarlo queda bloqueado durante algunas jornadas.",
                "Ayudando para la Marcador más alto", 8);
}

void MainWindow::Label12_Click()
{
    ShowMessage(g_,
                "Aquí están su salario, su fortuna, su estado civil y su edad. En el casino puede apostar a rojo o "
                "negro. En el depósito compra acciones de cuatro empresas de cuatro ramos, cuyos precios cambian "
                "cada semana. Con \"Acciones\" paga eventos que aumentan su popularidad o consejos de "
                "celebridades del fútbol. Un entrenador privado mejora su condición física. Autos, casas y "
                "aviones alegran a su esposa y conservan su valor mejor que otras inversiones.",
                "Ayudando para la Privado", 9);
}

void MainWindow::Label23_Click()
{
    ShowMessage(g_,
                "El periódico trae las noticias de los partidos de la semana y los sucesos de la semana pasada. "
                "De vez en cuando tiene usted la oportunidad de casarse: el matrimonio le da puntos y trae "
                "sucesos favorables.",
                "Ayudando para la Periódico", 9);
}

void MainWindow::Label11_Click()
{
    ShowMessage(g_,
                "Sus declaraciones a la prensa cambian su popularidad con la prensa, los entrenadores, los "
                "aficionados y el entrenador nacional. Aquí puede renunciar a la Selección Nacional y también "
                "retirar la renuncia. Con una alta popularidad en la prensa y buen juego lo invitan a la "
                "televisión.",
                "Ayudando para la Prensa", 9);
}

void MainWindow::Label7_Click()
{
    ShowMessage(g_,
                "Aquí ve los próximos partidos de la Selección. El campo \"condición\" le dice cuán lejos está "
                "usted del equipo nacional. Tiene que ganarse el favor del entrenador nacional y jugar bien. Los "
                "botones abajo a la derecha sirven para el contacto con él. Los grandes torneos solo aparecen "
                "después de una clasificación exitosa.",
                "Ayudando para la Nacional", 6);
}

void MainWindow::Label19_Click()
{
    ShowMessage(g_,
                "La tabla muestra el curso de la temporada actual: las posiciones, los trofeos y los partidos "
                "internacionales.",
                "Ayudando para la Tabla", 9);
}

void MainWindow::Label20_Click()
{
    ShowMessage(g_,
                "Sus habilidades crecen con el entrenamiento, los partidos y los sucesos. Los puntos de "
                "entrenamiento vienen de su condición física y de puntos de bono ocasionales; usted los reparte "
                "entre las habilidades. El entrenador nota su esfuerzo, y eso le ayuda a entrar en la "
                "alineación. Las habilidades deciden sus ocasiones de gol. Si se tira en el partido puede ganar "
                "un penal o recibir una tarjeta amarilla o roja.",
                "Ayudando para la Entrenamiento", 8);
}

void MainWindow::Label16_Click()
{
    ShowMessage(g_,
                "Antes del partido ve usted la información: la jornada, la competición, los equipos, sus fuerzas, "
                "su condición y dónde se juega. El botón \"Vamos!\" empieza el partido; el juego se sigue en la "
                "parte de abajo de la pantalla. El tiempo de espera después de cada ocasión se ajusta en el menú "
                "principal.",
                "Ayudando para la Juego", 8);
}

void MainWindow::Label18_Click()
{
    ShowMessage(g_,
                "Un pase a un compañero no le da goles, pero alegra a los aficionados y al entrenador. El éxito "
                "depende de las habilidades que nombra la descripción de la ocasión, de la fuerza del tiro que "
                "usted mantiene con el botón del ratón (lo mejor es la mitad de la barra; practíquelo tirando a "
                "la pared), del tipo de tiro y de la suerte.",
                "Ayudando para la oportunidad de anotar", 8);
}

void MainWindow::Label22_Click()
{
    ShowMessage(g_,
                "En la pausa de la temporada hay traspasos y cambios de salario. En el receso de invierno elige "
                "entre mantenerse en forma y descansar. Al final de la temporada puede cambiar de club o de país: "
                "haga clic en una bandera y después en \"cambiar\".",
                "Ayudando para la Fin de la temporada", 9);
}

}  // namespace quindaro
