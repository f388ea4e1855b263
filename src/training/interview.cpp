// The studio's interview: three questions, each with two answers that move
// the ratings; the third answer opens the shooting wall.

#include "training/tv_studio_screen.h"

#include <string>

#include "game/game.h"
#include "game/label_numbers.h"
#include "platform/text.h"

namespace quindaro {

namespace {

// The label's caption holds the rating itself. It is read through floorOf, moved by the change,
// and written back as text.
void Move(platform::Label& rating, int change) { rating.setCaption(std::to_string(floorOf(rating) + change)); }

// One question with the captions of its two answer buttons.
struct Asked {
    std::string question, first, second;
};

// Picks the text by question number. The name, club and age come from captions on Form10's labels.
// Cases 7, 11 and 12 choose between two wordings by whether a rating on Form4 is at least 5. Any
// number past 14 falls to the default question.
Asked Question(Game& g, int q)
{
    const std::string name = g.Form10->Label41.caption();
    const std::string club = g.Form10->Label101.caption();
    const std::string age = g.Form10->Label51.caption();
    auto& rec = *g.Form4;
    switch (q) {
    case 0:
        return {"Sr. " + name + ", , juega la posición de atacante para " + club + ". Se siente bien en el equipo?",
                club + " es actualmente el mejor equipo para mi!",
                club + " es un buen equipo. Para mi desarrollo personal, sin embargo, un cambio siempre es interesante!"};
    case 1:
        return {"Sr. " + name + ", qué piensas de los objetivos de temporada de " + club + " este año?",
                "Este año tuvimos un gran equipo. Esoy convencido que cumplimos con las expectativas de los "
                "espectadores.",
                "En este año estamos en una etapa de transcisión. Necesitamos ajustar nuestras expectativas."};
    case 2:
        return {"Sr. " + name + ", juega para " + club + ". Que piensa de la ciuadad?",
                "Es una ciudad hermosa ya la siento como mi segundo hogar.", "Me siento muy contento con mi equipo."};
    case 3:
        return {"Sr. " + name + ", " + club + " no es como Madrid. Cómo se siente jugando en el extranjero?",
                "No necesito jugar en el extranjero. Es importante para mi jugar en un ambiente favorable, que se "
                "aplica para " + club + " .",
                "Por supuesto que me siento contento con mi equipo actual. Pero jugar en un equipo como ése es el "
                "sueño de todo jugador."};
    case 4:
        return {"Sr. " + name + ", años tiene ahora. " + age + " Cómo ve su futuro en la liga profesional de fútbol?",
                "Me gustaria llevar a mi actual equipo a un gran éxito!",
                "Es importante para mi hacer lo mejor para mi carrera. Quiero ir al Mundial!"};
    case 5:
        return {"Sr. " + name + ", cómo se siente después del partido de hoy?",
                "No estoy muy satisfecho con mi desempeño.",
                "Estoy un poco cansado, ya que he dado todo - como siempre"};
    case 6:
        return {"Esta temporada los arbitros no están haciendo un buen trabajo. Cuál es su opinión sobre el "
                "desempeño de hoy del arbitro?",
                "Los arbitros sólo están haciendo su trabajo, hacen lo mejor que pueden.",
                "Estoy harto con los grandes errores de los arbitros."};
    case 7:
        // A rating of 5 or more gives the admiring wording; anything lower gives the doubtful one.
        return {floorOf(rec.fabo) >= 5
                    ? "Usted es uno de los jugadores favoritos de los fanáticos de " + club +
                          ". De dónde viene esta popularidad?"
                    : std::string("No es muy famoso con los espectadores. Qué piensa al respecto?"),
                "Nuestros fanáticos son los mejores de toda la liga, ellos saben que yo soy como ellos.",
                "Me agradan mucho nuestros fans. Ellos nos apoyan mucho."};
    case 8:
        return {"Como jugador de fútbol profesional, gana mucho dinero. Cree que los salarios son apropiados?",
                "Claro que hago dinero más fácil que otros, pero por el otro lado, cada quien toma lo que puede.",
                "Los salarios son extremadamente altos. Yo cedería una parte de mi salario inmediatamente, para asi "
                "bajar el precio de los boletos. Pero sólo si la administración quiere."};
    case 9:
        return {"Hoy en día muchos de los partidos se transmiten por TV. Cree que esto es bueno para la liga?",
                "Para mi, nunca tendré demasiado fútbol en TV.",
                "Claro! Los espectadores están saturados con las transmisiones de fútbol. Quien tiene el tiempo para "
                "verlos todos?"};
    case 10:
        return {"Se le conoce por evitar la tristeza. Cómo se lleva eso con el futbol profesional?",
                "También yo soy solo un hombre, al que a veces se les salen las cosas de las manos.",
                "De ahora en adelante me concentrare en el fútbol."};
    case 11:
        return {floorOf(rec.nabo) >= 5 ? "El entrenador de la selección nacional habla muy bien sobre usted. Cuáles "
                                         "son sus metas en el ámbito internacional?"
                                       : "El entrenador de la selección nacional le ha estado ignorando. Sabe de "
                                         "alguna razón en especial del porqué?",
                "Me concentro en el equipo, lo demás ya vendrá!",
                "La selección nacional es increíble. Daría lo que fuese para estar ahí algún día."};
    case 12:
        return {floorOf(rec.trbo) >= 5
                    ? "Su entrenador está muy seguro sobre usted. De dónde viene esta seguridad?"
                    : "Su relación con el entrenador parece un poco tensa, cuáles son las razones de esto?",
                "Nuestro entrenador es uno de los mejores que hay, trato de seguir sus consejos.",
                "Tenermos un muy buen entrenador, también nos llevamos muy bien en lo personal."};
    case 13:
        return {"Como prevee el desarrollo del equipo nacional en los próximos años?",
                "Seremos campeones de Europa y del mundo, quien más podría?",
                "Conmigo como atacante, cualquier país sería campeón!"};
    case 14:
        return {"Hay rumores de que no tiene mucho interés en la selección nacional.",
                "Para mi, el equipo viene primero!", "La selección nacional es lo más importante para mi.!"};
    default:
        return {"Usted tiene " + age + " años ahora, qué hará cuando tenga 42?",
                "Jugaré fútbol a nivel profesional, qué más podría hacer?", "Me puedo ver como entrenador."};
    }
}

}  // namespace

void TvStudioScreen::frage()
{
    // The generator is reseeded before each draw.
    g_.random().randomize();
    const double r = g_.random().next();
    // The draw is scaled by five, rounded half to even, and offset by five for each answered
    // question. For example, with questionCounter 1 and a draw of 0.55, 2.75 rounds to 3 and q is
    // 8.
    const int q = static_cast<int>(platform::roundHalfEven(r * 5)) + 5 * questionCounter;
    lastQuestion = q;
    const Asked asked = Question(g_, q);
    Label2.setCaption(asked.question);
    Command1[0].setCaption(asked.first);
    Command1[1].setCaption(asked.second);
    // Questions 11 and 14 raise nabo by one as soon as they are asked, before any answer is given.
    if (q == 11 || q == 14) Move(g_.Form4->nabo, 1);
    if (q == 12) Label1.setCaption("Muchas gracias por la entrevista");
}

void TvStudioScreen::Answer(int index)
{
    // The counter is checked before it goes up, so this branch runs on the third answer. It sets
    // up the wall, shows Command1[2] disabled, and disables both answer buttons.
    if (questionCounter == 2) {
        Label1.setCaption("Muchas gracias por la entrevista");
        SetUpWall();
        Command1[2].show();
        Command1[2].setEnabled(false);
        Command1[0].setEnabled(false);
        Command1[1].setEnabled(false);
    }
    // After the third answer the counter is 3, so no further question is asked.
    ++questionCounter;
    auto& rec = *g_.Form4;
    // The first answer lowers prbo by one, and the second raises it.
    Move(rec.prbo, index == 0 ? -1 : 1);
    g_.random().randomize();
    // The draw minus 0.1 must round to 1. A draw of 0.7 gives 0.6, which rounds to 1, while 0.6
    // gives exactly 0.5, which rounds half to even to 0, so nothing moves.
    if (platform::roundHalfEven(g_.random().next() - 0.1) == 1) {
        // On a hit, the first answer raises fabo and trbo and the second lowers them. The second
        // also raises nabo.
        const int change = index == 0 ? 1 : -1;
        Move(rec.fabo, change);
        Move(rec.trbo, change);
        if (index == 1) Move(rec.nabo, 1);
    }
    if (questionCounter < 3) frage();
}

}  // namespace quindaro
