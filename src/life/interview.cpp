// The studio's interview: three questions, each with two answers that move
// the ratings; the third answer opens the shooting wall, whose six shots
// are judged once.

#include "life/interview.h"

#include <string>

#include "game/rules.h"
#include "game/session.h"
#include "game/sound_cue.h"
#include "game/stored_words.h"
#include "platform/counts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "state/league.h"
#include "state/profile.h"
#include "state/record.h"

namespace quindaro {

// Builds a question and its two answers from the facts alone, changing no state. Questions 7, 11
// and 12 pick between two wordings by whether a rating is at least 5, with the same answers either
// way.
InterviewQuestion AskInterviewQuestion(int q, const InterviewFacts& f)
{
    const std::string& name = f.name;
    // The club with its article, where the sentence names it and where it opens it.
    const std::string club = platform::clubNamed(f.club);
    // The club in its "of" form, for sentences that read "of the club".
    const std::string ofClub = platform::clubNamed(f.club, platform::ClubCase::Of);
    // The club phrase capitalised, for answers that open with it.
    const std::string Club = platform::capitalFirst(club);
    const std::string& age = f.age;
    switch (q) {
    case 0:
        return {name + ", juegas de delantero en " + club + ". ¿Estás a gusto en el equipo?",
                "¡" + Club + " es ahora mismo el mejor equipo para mí!",
                Club + " es un buen equipo. Pero, para crecer como jugador, ¡un cambio siempre es interesante!"};
    case 1:
        return {name + ", ¿qué piensas de los objetivos " + ofClub + " para esta temporada?",
                "Este año tenemos un gran equipo. Estoy convencido de que cumpliremos las expectativas de los "
                "aficionados.",
                "Este año estamos en una etapa de transición. Tenemos que rebajar las expectativas."};
    case 2:
        return {name + ", juegas en " + club + ". ¿Qué te parece la ciudad?",
                "Es una ciudad preciosa; ya la siento como mi segundo hogar.",
                "Todavía no la conozco mucho: entre entrenamientos y partidos, apenas tengo tiempo de verla."};
    case 3:
        // asked of a player at home and of one already abroad alike
        return {name + ", " + club + " no es uno de los grandes " + (f.americas ? "del mundo" : "de Europa") +
                    ". ¿Te gustaría dar el salto a un grande?",
                "No necesito cambiar de equipo. Para mí lo importante es jugar a gusto, y eso lo "
                "tengo en " + club + ".",
                "Por supuesto que estoy contento con mi equipo actual. Pero jugar en un grande de Europa es el sueño "
                "de todo jugador."};
    case 4:
        return {name + ", ahora tienes " + platform::counted(age, platform::nouns::kYear) +
                    ". ¿Cómo ves tu futuro en el fútbol profesional?",
                "¡Me gustaría ganar títulos con mi equipo actual!",
                "Para mí lo primero es mi carrera. ¡Quiero jugar un Mundial!"};
    case 5:
        return {name + ", ¿cómo te sientes después del partido de hoy?",
                "No estoy muy satisfecho con mi actuación.",
                "Estoy un poco cansado, porque lo he dado todo, como siempre."};
    case 6:
        return {"Esta temporada los árbitros no están haciendo un buen trabajo. ¿Qué opinas de la actuación del "
                "árbitro de hoy?",
                "Los árbitros hacen su trabajo lo mejor que pueden.",
                "Estoy harto de los grandes errores de los árbitros."};
    case 7:
        return {f.fans >= 5 ? "Eres uno de los jugadores favoritos de los aficionados " + ofClub +
                                  ". ¿De dónde viene esta popularidad?"
                            : std::string("Se dice que no eres muy popular entre los aficionados. ¿Es cierto?"),
                "Nuestros aficionados son los mejores de toda la liga; saben que soy uno de ellos.",
                "Aprecio mucho a nuestros aficionados. Nos apoyan muchísimo."};
    case 8:
        return {"Como futbolista profesional, ganas mucho dinero. ¿Crees que los sueldos son justos?",
                "Claro que gano dinero más fácilmente que otros, pero, por otro lado, cada uno se lleva lo que puede.",
                "Los sueldos son extremadamente altos. Yo cedería ahora mismo una parte de mi sueldo para "
                "bajar el precio de las entradas. Pero solo si la directiva quiere."};
    case 9:
        return {"Hoy en día muchos partidos se retransmiten por televisión. ¿Crees que esto es bueno para la liga?",
                "Para mí, nunca habrá demasiado fútbol en la tele.",
                "¡Claro que no! Los aficionados están saturados de retransmisiones de fútbol. ¿Quién tiene tiempo "
                "para verlas todas?"};
    case 10:
        return {"Tienes fama de no perderte ninguna fiesta. ¿Cómo encaja eso con el fútbol profesional?",
                "Yo también soy humano, y a veces las cosas se me van de las manos.",
                "De ahora en adelante me concentraré en el fútbol."};
    case 11:
        return {f.nationalCoach >= 5 ? "El seleccionador habla muy bien de ti. ¿Cuáles "
                                       "son tus metas en el ámbito internacional?"
                                     : "El seleccionador no cuenta contigo. ¿Sabes a qué "
                                       "se debe?",
                "Me concentro en el equipo; ¡lo demás ya vendrá!",
                "Jugar con la selección es un sueño. Daría lo que fuera por defender su camiseta."};
    case 12:
        return {f.coach >= 5 ? "Tu entrenador confía mucho en ti. ¿De dónde viene esa confianza?"
                             : "Se dice que tu relación con el entrenador es un poco tensa. ¿Es cierto?",
                "Nuestro entrenador es uno de los mejores que hay; trato de seguir sus consejos.",
                "Tenemos un entrenador muy bueno y también nos llevamos muy bien en lo personal."};
    case 13:
        return {"¿Cómo ves el futuro de la selección en los próximos años?",
                "Seremos campeones del mundo. ¿Quién, si no?",
                "¡Conmigo de delantero, cualquier país sería campeón!"};
    case 14:
        return {"Se dice que no tienes mucho interés en la selección. ¿Es cierto?",
                "¡Para mí, mi club es lo primero!", "¡La selección nacional es lo más importante para mí!"};
    // Covers question 15 and any other number.
    default:
        return {"Ahora tienes " + platform::counted(age, platform::nouns::kYear) +
                    ". ¿Qué harás cuando tengas 42 años?",
                "Seguiré jugando al fútbol. ¿Qué otra cosa podría hacer?", "Me veo como entrenador."};
    }
}

PutQuestion PutInterviewQuestion(Rules& r, int round)
{
    r.random.randomize();
    const double draw = r.random.next();
    // The round's base plus 0..5. For example, round 1 with a draw of 0.93 gives 5 + 5 = 10; a
    // draw of 0.1 rounds half-even from 0.5 to 0, giving 5. Questions 5 and 10 can therefore come
    // up in two different rounds.
    const int q = static_cast<int>(platform::roundHalfEven(draw * 5)) + 5 * round;
    auto& record = *r.career.record;
    // The facts are read before the national coach's bump below, so question 11 is worded with the
    // rating as it stood.
    const InterviewFacts facts{r.career.profile->name, r.career.profile->club, platform::numText(r.career.profile->age),
                               record.fans, record.nationalCoach, record.coach,
                               words::PlaysAmericasInterCup(r.career.league->country)};
    PutQuestion put{q, AskInterviewQuestion(q, facts)};
    // Both questions lie in 10..15, so only the third round can bring this bump.
    if (q == 11 || q == 14) record.nationalCoach += 1;
    return put;
}

void AnswerInterview(Rules& r, int answer)
{
    auto& record = *r.career.record;
    // Any answer other than 0 counts as the second one for the press.
    record.press += answer == 0 ? -1 : 1;
    r.random.randomize();
    // draw - 0.1 rounds to 1 only when it exceeds 0.5, so the fans and coach react only for draws
    // above 0.6.
    if (platform::roundHalfEven(r.random.next() - 0.1) == 1) {
        const int change = answer == 0 ? 1 : -1;
        record.fans += change;
        record.coach += change;
        // Only an answer of exactly 1 raises the national coach's rating.
        if (answer == 1) record.nationalCoach += 1;
    }
}

namespace {

// The wall's target that takes the shot after `attempts`.
WallTarget NextWallTarget(int attempts)
{
    // Attempts 0 to 2 go to the lower target, 3 to 5 to the upper, and 6 or more to none.
    return attempts < kShotsPerWallTarget ? WallTarget::Lower
           : attempts < kWallShots        ? WallTarget::Upper
                                          : WallTarget::None;
}

}  // namespace

StudioOpen WhatTheStudioOpens(const Session& s)
{
    const auto& visit = s.studioVisit;
    StudioOpen open;
    // The answers stay open until the third is given, and the wall opens at that point. Leaving is
    // allowed only once six shots have been counted.
    open.answers = visit.answered < kInterviewQuestions;
    open.wall = !open.answers;
    if (open.wall) {
        open.target = NextWallTarget(visit.wall.attempts);
        open.leave = visit.wall.attempts >= kWallShots;
    }
    return open;
}

WallVerdict JudgeWallShots(Career& c, const ShotCount& shots)
{
    WallVerdict verdict;
    verdict.next = NextWallTarget(shots.attempts);
    // Before the sixth shot only the next target is reported. The ratings move only when the
    // attempts are exactly six.
    if (shots.attempts != kWallShots) return verdict;
    const int hits = shots.hits;
    auto& record = *c.record;
    // 0 or 1 hits give -1, 2 hits give 0, 3 to 5 give +1, and 6 give +2. For example, 4 hits raise
    // the national coach, the fans and the coach by 1 each.
    const int change = hits <= 1 ? -1 : hits == 2 ? 0 : hits == 6 ? 2 : 1;
    record.nationalCoach += change;
    record.fans += change;
    // With a single hit the coach is spared the -1 that the other two ratings take.
    if (hits != 1) record.coach += change;
    verdict.judged = true;
    verdict.praised = hits > 2;
    return verdict;
}

TvVisit GoOnTelevision(Rules& r)
{
    TvVisit tv;
    // When the player is not invited, the visit, question and studio stay at their defaults.
    tv.invitation = AcceptTvInvitation(r.career);
    if (tv.invitation != TvInvitation::Invited) return tv;
    // However the studio was left, the visit starts afresh.
    r.session.studioVisit = {};
    // The first question is drawn from round 0, questions 0 to 5.
    tv.firstQuestion = PutInterviewQuestion(r, 0);
    tv.studio = WhatTheStudioOpens(r.session);
    return tv;
}

StudioAnswer AnswerInTheStudio(Rules& r, int answer)
{
    StudioAnswer given;
    int& answered = r.session.studioVisit.answered;
    // Once three answers are in, further answers move no rating and put no question; only the
    // studio's state is reported.
    if (answered < kInterviewQuestions) {
        AnswerInterview(r, answer);
        ++answered;
        given.ended = answered == kInterviewQuestions;
        // The count of answers so far is the round, 1 or 2, for the next question.
        if (!given.ended) given.next = PutInterviewQuestion(r, answered);
    }
    given.open = WhatTheStudioOpens(r.session);
    return given;
}

WallShot ShootAtTheWall(Rules& r, WallTarget target, int power)
{
    WallShot shot;
    ShotCount& count = r.session.studioVisit.wall;
    const StudioOpen open = WhatTheStudioOpens(r.session);
    // Shots at a target not open, including None and the lower one after three shots, are not
    // counted. The verdict only names the open target.
    if (target != WallTarget::None && target == open.target) {
        shot.taken = true;
        shot.hit = ShootAtTheTarget(count, power);
        if (shot.hit) r.port.play(SoundCue::TargetHit);
        shot.verdict = JudgeWallShots(r.career, count);
    } else {
        shot.verdict.next = open.target;
    }
    shot.count = count;
    // Recomputed after the shot, so that the sixth shot opens «Salir del estudio» in this same
    // reply.
    shot.open = WhatTheStudioOpens(r.session);
    return shot;
}

bool LeaveTheStudio(Session& s)
{
    // Refused until the wall has judged. Leaving resets the visit, so it never resumes part-way.
    if (!WhatTheStudioOpens(s).leave) return false;
    s.studioVisit = {};
    return true;
}

}  // namespace quindaro
