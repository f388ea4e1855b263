// Words the screens once showed in another form: a save made before still
// loads, shows the words as the game says them now, and saves them that way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "career/national_team.h"
#include "career/season_screen.h"
#include "career/season_words.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "state/league.h"
#include "state/match_sheet.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/season_runs.h"
#include "support/match_parts.h"
#include "platform/names.h"
#include "platform/text.h"
#include "savegame/career_rig.h"
#include "savegame/old_words.h"
#include "savegame/old_words_check.h"
#include "savegame/saved_game.h"
#include "support/control_texts.h"
#include "support/national_words.h"
#include "support/shown_texts.h"
#include "support/source_paths.h"
#include "top/career_setup.h"
#include "training/training.h"
#include "week/match_sentences.h"
#include "life/health_countdown.h"
#include "life/private_life.h"
#include "state/world.h"

namespace {

using savegame_test::CareerRig;
using savegame_test::HoldsOldWords;
using savegame_test::ReadBytes;
using savegame_test::WriteBytes;

const std::filesystem::path kSaves = std::filesystem::path(testing_support::FixturesDir()) / "saves";

// A line of the save and the caption it is put back into.
struct Place {
    const char* name;
    int offset;
    enum From { P, Q, File } from;  // counted from the next match, the match block or the file's start
    std::string (*shown)(quindaro::Game&);
};
const Place kMatchday{"matchday box", 147, Place::P, [](quindaro::Game& g) { return quindaro::MatchdayText(g.career.nextMatch->matchday); }};
const Place kOwnName{"own side's box", 142, Place::P, [](quindaro::Game& g) { return g.career.nextMatch->ownSide; }};
const Place kEuropeanCup{"season's European cup", 150, Place::P,
                         [](quindaro::Game& g) { return std::string(quindaro::EuropeanRunWord(g.career.runs->european)); }};
const Place kHeaderKind{"match header's competition", 141, Place::Q,
                        [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetCompetition(); }};
const Place kNextKind{"next match's competition", 146, Place::P,
                      [](quindaro::Game& g) { return std::string(quindaro::NextMatchKindWord(g.career.nextMatch->kind)); }};
// The name of the fourth country of the world's leagues.
const Place kSpain{"fourth country", 2 + 63 * 3, Place::File,
                   [](quindaro::Game& g) { return g.career.world->leagues[3].name; }};
const Place kLand{"country of the league", 1, Place::P, [](quindaro::Game& g) { return g.career.league->country; }};
const Place kHeaderStrength{"match header's own strength", 146, Place::Q,
                            [](quindaro::Game& g) { return quindaro::StrengthText(g.career.sheet->ownStrength); }};
const Place kPlayer{"player's name", 3, Place::P, [](quindaro::Game& g) { return g.career.profile->name; }};
const Place kCoach{"coach's comment", 127, Place::Q, [](quindaro::Game& g) { return quindaro::Training(g.career).coachComment; }};
const Place kMood{"partner's mood", 180, Place::Q, [](quindaro::Game& g) { return std::string(quindaro::MoodWord(g.career.life->mood)); }};
const Place kTeam{"national team", 11, Place::P, [](quindaro::Game& g) { return g.career.nationalTeam->standing.value_or(quindaro::words::kNotYetJudged); }};
const Place kCompetition{"national competition", 13, Place::P,
                         [](quindaro::Game& g) { return testing_support::Said(g.career.nationalTeam->competition); }};
const Place kNationalAnswer{"national coach's answer", 15, Place::P,
                            [](quindaro::Game& g) { return g.career.nationalTeam->coachAnswer; }};
const Place kNationalCoach{"national coach's opinion", 19, Place::P,
                           [](quindaro::Game& g) {
                               return g.career.nationalTeam->coachOpinion.value_or(quindaro::kFirstNationalCoachOpinion);
                           }};
const Place kPaper{"paper's name", 23, Place::P, [](quindaro::Game& g) { return g.career.news->paper; }};
const Place kHeadline{"headline", 24, Place::P, [](quindaro::Game& g) { return g.career.news->headline; }};
const Place kPrivate{"private news", 28, Place::P, [](quindaro::Game& g) { return g.career.news->privateOpening; }};
const Place kPrivateEnd{"private news, second line", 29, Place::P,
                        [](quindaro::Game& g) { return g.career.news->privateNews; }};
const Place kFinance{"finance news", 30, Place::P, [](quindaro::Game& g) { return g.newsPage->financeNews.caption(); }};
const Place kSports{"sports news", 31, Place::P, [](quindaro::Game& g) { return g.newsPage->sportNews.caption(); }};
const Place kPress{"press report", 38, Place::P, [](quindaro::Game& g) { return g.career.press->report; }};
const Place kCupRun{"cup run", 151, Place::P, [](quindaro::Game& g) { return std::string(quindaro::CupRunWord(g.career.runs->cup)); }};
const Place kLineUp{"line-up status", 150, Place::Q, [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetLineUp(); }};
const Place kRivalHeading{"next rival's heading", 140, Place::P,
                          // A fixed line: the next save writes the game's own word.
                          [](quindaro::Game&) { return std::string(quindaro::words::kNextRivalHeading); }};
const Place kTableHeading{"table's heading", 141, Place::P, [](quindaro::Game& g) { return g.seasonScreen->Label1[1].caption(); }};
const Place kRival{"next rival", 144, Place::P, [](quindaro::Game& g) { return g.career.nextMatch->opponent; }};
const Place kHeaderRival{"match header's rival", 144, Place::Q,
                         [](quindaro::Game& g) { return testing_support::MatchParts(g).sheetOpponent(); }};
const Place kQualification{"qualification", 12, Place::P, [](quindaro::Game& g) { return testing_support::Said(g.career.nationalTeam->qualification); }};
const Place kNation{"nation", 10, Place::P, [](quindaro::Game& g) { return g.career.nationalTeam->nation; }};
const Place kHeaderNation{"header's nation", 5, Place::P, [](quindaro::Game& g) { return g.career.profile->nation; }};
const Place kHealth{"health", 178, Place::Q, [](quindaro::Game& g) { return std::string(quindaro::HealthWord(g.career.life->health)); }};

TEST(OldSavedWords, WordsOfAnOlderSaveComeBackAsTheGameSaysThemNow)
{
    const struct {
        const char* fixture;
        int clubs;
        const Place& place;
        const char* saved;  // the line as an older game wrote it
        const char* shown;  // the caption after the load, and the line of the next save
    } cases[] = {
        {"clubs18.kvq", 18, kMatchday, "frei", "libre"},
        {"clubs10.kvq", 10, kMatchday, "frei", "libre"},
        {"clubs20.kvq", 20, kMatchday, "frei", "libre"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken", "Equipo"},
        {"clubs20.kvq", 20, kHeaderStrength, "Spielstärken", "-"},
        {"clubs20.kvq", 20, kEuropeanCup, "Champions league", "Liga de Campeones"},
        {"clubs20.kvq", 20, kHeaderKind, "Champions league", "Liga de Campeones"},
        {"clubs10.kvq", 10, kSpain, "Espana", "España"},
        {"clubs20.kvq", 20, kLand, "Espana", "España"},
        {"clubs20.kvq", 20, kNextKind, "Partido Internacional", "Partido amistoso"},  // a European week
        {"clubs20.kvq", 20, kNextKind, "Partido internacional", "Partido amistoso"},
        {"clubs18.kvq", 18, kCoach, "Estoy esperando  tu desempeño en el entrenamiento!",
         "¡A ver qué tal rindes en el entrenamiento!"},
        {"clubs18.kvq", 18, kCoach, "No puede ser cierto, quieres jugar en nuestro equipo?",
         "No puede ser. ¿De verdad quieres jugar en nuestro equipo?"},
        {"clubs10.kvq", 10, kMood, "absolutamente felíz", "radiante"},
        {"clubs10.kvq", 10, kMood, "Contento", "contenta"},
        {"clubs18.kvq", 18, kTeam, "jugador no nacional", "Fuera de la selección"},
        {"clubs10.kvq", 10, kTeam, "No hay jóvenes valores", "Aún sin valorar"},
        {"clubs20.kvq", 20, kTeam, "No hay jovenes valores", "Aún sin valorar"},
        {"clubs18.kvq", 18, kCompetition, "Copa America", "Copa América"},
        {"clubs18.kvq", 18, kNationalAnswer, "El entrandor nacional no se deja meter las mano de parte de entrenadores advenedizos.",
         "El seleccionador no deja que otros entrenadores se metan en su trabajo."},
        {"clubs18.kvq", 18, kNationalCoach, "Al entrenador le gusta como juega usted futbol.",
         "Al seleccionador le gusta cómo juegas al fútbol."},
        {"clubs18.kvq", 18, kNationalCoach, "El entrenador nacional te considera un jugador mediano dentro de la liga nacional.",
         "El seleccionador te considera un jugador del montón en la liga."},
        {"clubs18.kvq", 18, kPaper, "World Football", "Diario Gol — Selección"},
        {"clubs10.kvq", 10, kPaper, "Gol - Revista Deportiva", "Diario Gol"},
        {"clubs20.kvq", 20, kPaper, "Gol - Noticias de la Copa", "Diario Gol — Copa"},
        {"clubs18.kvq", 18, kHeadline, "La nueva temporada comienza!", "¡Comienza la nueva temporada!"},
        // a headline before clubs took their article and scores their dash
        {"clubs18.kvq", 18, kHeadline, "Gran victoria de Real Almadrén contra UD Marisal por 3 : 0",
         "Gran victoria del Real Almadrén ante la UD Marisal por 3-0"},
        {"clubs10.kvq", 10, kHeadline, "UD Marisal queda fuera de la copa. Derrota ajustada ante Real Almadrén por 0 : 2.",
         "La UD Marisal queda fuera de la copa tras perder ante el Real Almadrén por 0-2"},
        {"clubs18.kvq", 18, kPrivate, "Juegas fútbol con tu hijo ", "Juegas al fútbol con tu hijo "},
        // one name for each thing: «estado físico», «Primera División», «selección», «Jornada»
        {"clubs18.kvq", 18, kPrivate, "Tus aficionados te ven de bares todas las noches ",
         "Tus aficionados te ven de copas todas las noches "},
        {"clubs10.kvq", 10, kPrivate, "¡Serás papá!", "¡Has sido padre!"},
        {"clubs18.kvq", 18, kPrivate, "¡Vas a ser padre!", "¡Has sido padre!"},
        {"clubs18.kvq", 18, kPrivate, "Se te cae el frasco de loción de afeitar. Lo salvas con un elegante toque de pie",
         "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,"},
        {"clubs18.kvq", 18, kPrivate, "Se te cae el frasco de colonia. Lo salvas con un elegante toque de pie",
         "Se te cae el frasco de colonia. Lo salvas con un elegante toque con el pie,"},
        {"clubs20.kvq", 20, kPrivate, "Eres un bailarín de discoteca nato, ", "Eres un bailarín de discoteca nato: "},
        {"clubs10.kvq", 10, kFinance, "Tu esposa está celosa de tu fama. Se consuela yéndose de compras: 3.000.",
         "Tu esposa está celosa de tu fama. Se consuela yéndose de compras. Te cuesta 3.000 €."},
        {"clubs18.kvq", 18, kPrivateEnd, "¡pero tu condición física disminuye!", "¡pero tu estado físico se resiente!"},
        {"clubs20.kvq", 20, kPrivateEnd, "y, claro, ganas tú, pero sales magullado y pierdes forma física.",
         "y, claro, ganas tú, pero sales magullado y tu estado físico se resiente."},
        {"clubs18.kvq", 18, kPrivateEnd, "juegas en otro equipo solo por diversión, y eso mejora tu condición física.",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {"clubs18.kvq", 18, kPrivateEnd, "juegas en otro equipo solo por diversión, y eso mejora tu estado físico.",
         "echas pachangas con tus amigos solo por diversión, y eso mejora tu estado físico."},
        {"clubs18.kvq", 18, kSports,
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu condición física "
         "disminuye.",
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se "
         "resiente."},
        {"clubs10.kvq", 10, kSports,
         "Apareces entre los máximos goleadores de la primera división. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)"},
        {"clubs10.kvq", 10, kSports,
         "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1)"},
        {"clubs18.kvq", 18, kSports,
         "Apareces entre los máximos goleadores de Primera División. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1) Te pierdes el próximo partido por acumulación de tarjetas amarillas.",
         "Apareces entre los máximos goleadores de la liga. Tu motivación aumenta. (Bonificación de "
         "entrenamiento +1) Te pierdes el próximo partido por acumulación de tarjetas amarillas."},
        {"clubs18.kvq", 18, kFinance,
         "Tu ritmo de vida pasa factura a tu cuenta: te cuesta 7.000 €. ¡Deberías buscarte una esposa!",
         "Tanta vida de soltero te pasa factura: te cuesta 7.000 €. ¡Deberías buscarte una esposa!"},
        {"clubs18.kvq", 18, kLineUp, "alineado", "titular"},
        {"clubs20.kvq", 20, kFinance, "Firmas un contrato publicitario y cobras 2.250 € de una vez.",
         "Firmas un contrato publicitario y cobras 2.250 € de golpe."},
        {"clubs18.kvq", 18, kTeam, "Ningún equipo nacional", "Sin selección"},
        {"clubs20.kvq", 20, kTeam, "Sin selección nacional", "Sin selección"},
        {"clubs10.kvq", 10, kTeam, "Selección nacional sub-21", "Selección sub-21"},
        {"clubs18.kvq", 18, kTeam, "Selección nacional B", "Selección B"},
        {"clubs18.kvq", 18, kTeam, "En el equipo nacional", "En la selección"},
        {"clubs18.kvq", 18, kNextKind, "Partido", "Jornada"},
        {"clubs20.kvq", 20, kHeaderKind, "Partido", "Jornada"},
        {"clubs20.kvq", 20, kNextKind, "Partido de Copa", "Partido de copa"},
        {"clubs10.kvq", 10, kHeaderKind, "Partido de Copa", "Partido de copa"},
        {"clubs18.kvq", 18, kPrivateEnd, " ellos piensan que te deberías concentrarte más en tu juego.",
         "y piensan que deberías centrarte más en el fútbol."},
        {"clubs18.kvq", 18, kFinance, "Un amigo te ayudo con tu delcaración fiscal. Te costó 10.000.",
         "Un amigo te hace la declaración de la renta. Te cuesta 10.000 €."},
        {"clubs18.kvq", 18, kSports, "Tu equipo te acepta como un jugador líder (Bono de entrenamiento +1)",
         "El vestuario te reconoce como un líder. (Bonificación de entrenamiento +1)"},
        // the week's lines as the game wrote them before they were read in Spain's Spanish
        {"clubs18.kvq", 18, kPrivate, "Haces muy feliz a tu esposa", "Haces muy feliz a tu esposa,"},
        {"clubs10.kvq", 10, kPrivate, "Tus seguidores ven que vas a bares todas las noches,",
         "Tus aficionados te ven de copas todas las noches "},
        {"clubs18.kvq", 18, kPrivateEnd, " y piensan que deberías concentrarte más en tu juego.",
         "y piensan que deberías centrarte más en el fútbol."},
        {"clubs20.kvq", 20, kPrivateEnd, " ¡tus oportunidades en la selección nacional disminuyen!",
         "¡tienes menos opciones de ser convocado!"},
        {"clubs18.kvq", 18, kFinance,
         "Especulas con jugo de naranja (término de la bolsa de valores) y pierdes 3.000. ¡Mala suerte!",
         "Especulas en bolsa con futuros de zumo de naranja y pierdes 3.000 €. ¡Mala suerte!"},
        {"clubs18.kvq", 18, kFinance, "Tu esposa va de compras. Ella está feliz, pero tú no. Costo: 5.000.",
         "Tu esposa se va de compras. Ella está feliz; tú, no tanto. Te cuesta 5.000 €."},
        {"clubs18.kvq", 18, kSports,
         "Tú estuviste demasiado motivado hoy. Necesitas un suero después del partido. Tu condición disminuye.",
         "Hoy has salido pasado de revoluciones. Después del partido necesitas un gotero. Tu estado físico se "
         "resiente."},
        {"clubs10.kvq", 10, kSports, "Te sientes muy cansado. Esperemos que pronto llegue el receso.",
         "Te sientes muy cansado. Ojalá se acabe pronto la temporada."},
        {"clubs10.kvq", 10, kSports, "Te sientes muy cansado. Ojalá llegue pronto el parón.",
         "Te sientes muy cansado. Ojalá se acabe pronto la temporada."},
        {"clubs18.kvq", 18, kPress, "El entrenador nacional acepta tu renuncia!", "¡El seleccionador acepta tu renuncia!"},
        // The press report as it stood with a blank before it, and the coach's words before Spain's Spanish.
        {"clubs10.kvq", 10, kPress,
         " Tus seguidores están enojados contigo. Más te vale mostrar un buen desempeño en la cancha. La prensa ha "
         "encontrado un nuevo enemigo. Tu popularidad con tus seguidores y la prensa disminuye considerablemente.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        // the press report as it said «nuevo enemigo», and the player fell «Caes mucho»
        {"clubs10.kvq", 10, kPress,
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo enemigo. "
         "Bajas mucho en la estima de la afición y de la prensa.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        {"clubs10.kvq", 10, kPress,
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ha encontrado un nuevo enemigo. "
         "Caes mucho en la estima de la afición y de la prensa.",
         "La afición está enfadada contigo: más te vale rendir en el campo. La prensa ya tiene un nuevo blanco. "
         "Bajas mucho en la estima de la afición y de la prensa."},
        // the press report as it said the player's popularity «con» each side
        {"clubs18.kvq", 18, kPress,
         "Al entrenador le gusta que reconozcas su buen trabajo. Tu popularidad con él sube, pero con la prensa baja.",
         "Al entrenador le gusta que reconozcas su buen trabajo. Subes en su estima, pero bajas en la de la prensa."},
        {"clubs20.kvq", 20, kCoach, "Mal entrenamiento, amigo.", "Mal entrenamiento, chaval."},
        // the words the game keeps and compares, in Spain's words now
        {"clubs18.kvq", 18, kLineUp, "en la banca", "en el banquillo"},
        {"clubs10.kvq", 10, kLineUp, "suspendido", "sancionado"},
        {"clubs18.kvq", 18, kHealth, "lastimado", "lesionado"},
        {"clubs20.kvq", 20, kCupRun, "Aún en competencia", "Sigue en competición"},
        {"clubs18.kvq", 18, kCupRun, "fuera", "Eliminado"},
        {"clubs10.kvq", 10, kEuropeanCup, "No está dentro", "No clasificado"},
        {"clubs18.kvq", 18, kCompetition, "Calificación del C. Europeo", "Clasificación para la Eurocopa"},
        {"clubs18.kvq", 18, kCompetition, "Calificación del C. Mundial", "Clasificación para el Mundial"},
        {"clubs20.kvq", 20, kCompetition, "Copa-Clasificación", "Clasificación para la Copa América"},
        {"clubs18.kvq", 18, kHeaderKind, "Partido del C. Europeo", "Partido de la Eurocopa"},
        // the season screen's headings, the rival of a week without one, the
        // qualification's verdict and a nation as older games stored them
        {"clubs18.kvq", 18, kRivalHeading, "El próximo oponente", "Próximo rival"},
        {"clubs18.kvq", 18, kTableHeading, "Tabla", "Clasificación"},
        {"clubs10.kvq", 10, kRival, "Descanso", "-"},
        {"clubs20.kvq", 20, kRival, "en pausa", "-"},
        {"clubs18.kvq", 18, kHeaderRival, "en pausa", "-"},
        {"clubs18.kvq", 18, kRival, "en receso", "-"},
        {"clubs20.kvq", 20, kHeaderRival, "en receso", "-"},
        {"clubs18.kvq", 18, kQualification, " no conseguido", "no conseguida"},
        {"clubs20.kvq", 20, kQualification, "conseguido", "conseguida"},
        {"clubs18.kvq", 18, kNation, "USA", "Estados Unidos"},
        {"clubs18.kvq", 18, kHeaderNation, "USA", "Estados Unidos"},
        {"clubs18.kvq", 18, kPlayer, "Tabla", "Tabla"},
        // the paper's editions under its own masthead, the drink's toll and
        // the coach's first opinion in everyday words
        {"clubs20.kvq", 20, kPaper, "Diario Continental", "Diario Gol — Europa"},
        {"clubs18.kvq", 18, kPaper, "Fútbol Mundial", "Diario Gol — Selección"},
        {"clubs10.kvq", 10, kPrivateEnd, "y el alcohol repercute negativamente en tu intelecto.",
         "y el alcohol te nubla la cabeza."},
        {"clubs18.kvq", 18, kPrivateEnd, "y desarrollas algunas ideas para las jugadas a balón parado.",
         "y se te ocurren nuevas ideas para las jugadas a balón parado."},
        {"clubs18.kvq", 18, kFinance, "Llevas a tu esposa a un restaurante famoso. Ella está feliz. La cuenta ronda los 1.000.",
         "Llevas a tu esposa a cenar a un restaurante de lujo. Está encantada. La cuenta ronda los 1.000 €."},
        {"clubs10.kvq", 10, kMood, "absolutamente feliz", "radiante"},
        {"clubs18.kvq", 18, kTeam, "En las reservas de la selección", "Reserva de la selección"},
        {"clubs10.kvq", 10, kTeam, "En la órbita de la selección", "Reserva de la selección"},
        {"clubs18.kvq", 18, kNationalCoach, "El seleccionador te considera un jugador medio dentro de la liga nacional.",
         "El seleccionador te considera un jugador del montón en la liga."},
        // placeholders that are shown no more
        {"clubs18.kvq", 18, kPrivate, "Nada ocurre", "Semana tranquila en lo personal."},
        {"clubs18.kvq", 18, kPrivateEnd, "-", ""},
        {"clubs18.kvq", 18, kNationalAnswer, "-", ""},
        // the first saving game kept no national standing, verdict or answer
        {"clubs18.kvq", 18, kTeam, "", "Aún sin valorar"},
        {"clubs18.kvq", 18, kQualification, "", "*"},
        {"clubs18.kvq", 18, kNationalAnswer, "", ""},
        {"clubs18.kvq", 18, kPress, "-", ""},
        // what is no old word, or an old word of another place, stays as it was
        {"clubs18.kvq", 18, kMatchday, "libre", "libre"},
        {"clubs18.kvq", 18, kMatchday, "12", "12"},
        {"clubs18.kvq", 18, kOwnName, "Spielstärken FC", "Spielstärken FC"},
        {"clubs18.kvq", 18, kPlayer, "frei", "frei"},
        {"clubs18.kvq", 18, kPlayer, "Contento", "Contento"},
        {"clubs18.kvq", 18, kCoach, "Contento", "Contento"},
        {"clubs18.kvq", 18, kTeam, "Mal entrenamiento amigo.", "Mal entrenamiento amigo."},
        {"clubs18.kvq", 18, kPlayer, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.place.name + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        const int first = c.place.from == Place::P   ? quindaro::SavedP(c.clubs)
                          : c.place.from == Place::Q ? quindaro::SavedQ(c.clubs)
                                                     : 0;
        const auto at = static_cast<std::size_t>(first + c.place.offset - 1);
        ASSERT_LT(at, lines.size());
        lines[at] = platform::utf8ToCp1252(c.saved);
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";  // the file's own bytes
        WriteBytes(old, bytes);

        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        EXPECT_EQ(c.place.shown(rig.g()), c.shown);

        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const std::string written = ReadBytes(again);
        ASSERT_EQ(platform::splitLines(written).at(at), platform::utf8ToCp1252(c.shown));
        // nothing else moves, but for the fixture's own old words
        lines[at] = platform::utf8ToCp1252(c.shown);
        bytes.clear();
        for (const auto& line : lines) bytes += line + "\r\n";
        savegame_test::ExpectSameButTodaysWords(bytes, written);
    }
}

// A headline an older game wrote in the same words for clubs and for
// countries names clubs with their article in a club paper (the league's,
// the cup's, the European edition) and countries without one in the
// national team's paper. An older European final names the cup of the
// season the file is in: clubs18.kvq's is the Copa UEFA, clubs10.kvq's the
// Champions League.
TEST(OldSavedWords, AHeadlineSharedByThePapersNamesClubsOrCountriesByItsPaper)
{
    const struct {
        const char* paper;  // as the older game wrote it
        const char* saved;
        const char* shown;
        const char* fixture = "clubs18.kvq";
        int clubs = 18;
    } cases[] = {
        {"Gol - Revista Deportiva", "Clara victoria de Real Almadrén contra UD Marisal por 3 : 1",
         "Clara victoria del Real Almadrén ante la UD Marisal por 3-1"},
        {"Diario Gol", "Clara victoria de Real Almadrén contra UD Marisal por 2 : 0",
         "Clara victoria del Real Almadrén ante la UD Marisal por 2-0"},
        {"Diario Continental", "Clara victoria de UD Marisal contra Real Almadrén por 2 : 0",
         "Clara victoria de la UD Marisal ante el Real Almadrén por 2-0"},
        {"Diario Continental", "Real Almadrén vence a UD Marisal por 2 : 1", "El Real Almadrén vence a la UD Marisal por 2-1"},
        {"Diario Continental", "UD Marisal y Real Almadrén empatan 1 : 1", "La UD Marisal y el Real Almadrén empatan 1-1"},
        {"Fútbol Mundial", "Clara victoria de España contra Italia por 2 : 0", "Clara victoria de España ante Italia por 2-0"},
        {"World Football", "España vence a Italia por 2 : 1", "España vence a Italia por 2-1"},
        {"Fútbol Mundial", "Holanda y Italia empatan 0 : 0", "Holanda e Italia empatan 0-0"},
        {"Fútbol Mundial", "Gran partido. Gran victoria de España contra Italia por 3 : 0",
         "Gran victoria de España ante Italia por 3-0"},
        {"Diario Gol — Selección", "Gran partido y gran victoria de España ante Italia por 4-1",
         "Gran victoria de España ante Italia por 4-1"},
        {"Diario Gol — Selección", "Gran victoria de España ante Italia por 4-1", "Gran victoria de España ante Italia por 4-1"},
        {"Diario Gol — Selección", "Clara victoria de España ante República Dominicana por 2-0",
         "Clara victoria de España ante la República Dominicana por 2-0"},
        {"Fútbol Mundial", "España vence a Bermudas por 2 : 1", "España vence a las Bermudas por 2-1"},
        {"Diario Gol — Europa", "La UD Marisal gana la final europea ante el Real Almadrén por 2-1",
         "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 2-1"},
        {"Diario Gol — Europa", "La UD Marisal gana la final europea ante el Real Almadrén por 2-1",
         "La UD Marisal gana la final de la Liga de Campeones ante el Real Almadrén con un global de 2-1", "clubs10.kvq", 10},
        {"Diario Continental", "UD Marisal gana la copa contra Real Almadrén con  3 : 1",
         "La UD Marisal gana la final de la Copa UEFA ante el Real Almadrén con un global de 3-1"},
        {"Diario Gol — Europa", "El Real Almadrén gana la final europea en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Liga de Campeones en los penaltis ante la UD Marisal", "clubs10.kvq", 10},
        {"Diario Gol — Europa", "El Real Almadrén gana la final europea en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal"},
        {"Diario Gol — Europa", "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal",
         "El Real Almadrén gana la final de la Copa UEFA en los penaltis ante la UD Marisal", "clubs10.kvq", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.paper + " " + c.saved);
        CareerRig rig;
        const auto old = rig.dir() / "old.kvq";
        auto lines = platform::splitLines(ReadBytes(kSaves / c.fixture));
        const auto paper = static_cast<std::size_t>(quindaro::SavedP(c.clubs) + kPaper.offset - 1);
        const auto headline = static_cast<std::size_t>(quindaro::SavedP(c.clubs) + kHeadline.offset - 1);
        lines.at(paper) = platform::utf8ToCp1252(c.paper);
        lines.at(headline) = platform::utf8ToCp1252(c.saved);
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        WriteBytes(old, bytes);

        rig.loadAtSetup(old);
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        EXPECT_EQ(kHeadline.shown(rig.g()), c.shown);
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        EXPECT_EQ(platform::cp1252ToUtf8(platform::splitLines(ReadBytes(again)).at(headline)), c.shown);
    }
}

// Every saved-game fixture loads into today's words: no screen's control
// holds an old wording, and the save written next holds none.
TEST(OldSavedWords, EveryFixtureLoadsIntoTodaysWordsOnEveryScreen)
{
    for (const auto& entry : std::filesystem::directory_iterator(kSaves)) {
        const std::string fixture = entry.path().filename().string();
        SCOPED_TRACE(fixture);
        CareerRig rig;
        rig.loadAtSetup(entry.path());
        ASSERT_FALSE(rig.messages.empty());
        ASSERT_EQ(rig.messages[0].title, "Cargar partida") << rig.messages[0].text;
        for (platform::Form* form : rig.g().stage().forms()) {
            form->ensureLoaded();
            for (platform::Control* c : form->controls()) {
                for (const auto& text : testing_support::TextsOf(*c)) {
                    EXPECT_FALSE(HoldsOldWords(text, c->fullName())) << c->fullName() << " «" << text << "»";
                }
            }
        }
        const auto again = rig.dir() / "again.kvq";
        rig.save(again);
        const auto lines = platform::splitLines(ReadBytes(again));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string line = platform::cp1252ToUtf8(lines[i]);
            EXPECT_FALSE(HoldsOldWords(line)) << "line " << i + 1 << " «" << line << "»";
        }
    }
}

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
