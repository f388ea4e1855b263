// What a load refuses, as the rule reads the file (LoadSavedCareer): every
// number the game reads later is checked at its line, with the reason the
// player is told, and the career stays as it was. The message box that
// tells a refusal, and what a loaded career shows and saves: load_checks_test.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/career.h"
#include "platform/text.h"
#include "savegame/career_loading.h"
#include "savegame/career_state.h"
#include "savegame/rules_saves.h"
#include "savegame/saved_files.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_checks.h"
#include "state/match.h"
#include "support/rules_rig.h"

namespace {

using Outcome = quindaro::CareerLoaded::Outcome;
using savegame_test::Changed;
using savegame_test::kSavedFixtures;
using savegame_test::ReadBytes;
using testing_support::RulesRig;

// Loading `file` over the career `before` is refused at the line with the
// reason, and the career stays as it was.
void ExpectRefused(RulesRig& rig, const std::filesystem::path& file, int line, const std::string& reason,
                   const quindaro::Career& before)
{
    // Each row loads the damaged file over the rig's current career. That lets the check below
    // compare the career against the one taken before the first row.
    const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
    EXPECT_EQ(loaded.outcome, Outcome::Refused);
    // The reason is streamed on a line mismatch, so a refusal at the wrong line shows the message
    // the player would have read there.
    EXPECT_EQ(loaded.refusal.line, line) << loaded.refusal.reason;
    // The expected reason only needs to appear somewhere in the full message. Rows can give a
    // short fragment such as "no es un número" or the whole sentence with its quoted text. A
    // reason that does not contain the fragment gives npos and fails.
    EXPECT_NE(loaded.refusal.reason.find(reason), std::string::npos) << loaded.refusal.reason;
    // The whole career is compared with ==. A refused load must leave every field as it was before
    // the call, not just the ones the damaged line would have set.
    EXPECT_TRUE(rig.career == before);
}

// Each row replaces one line of a saved fixture with text that is not an acceptable number for
// that field. The load must stop at exactly that line with the matching reason, and the career
// must stay unchanged.
TEST(LoadChecks, NumbersHeldAsTextAreRefusedAtTheirLineAndNothingChanges)
{
    // Fields after the league table are addressed as q plus a fixed offset in the 18-club file. So
    // q + 205 names the same field, the shares' value, in every row that uses it.
    constexpr int q = 928;  // 18 clubs
    // The same offsets from the 10-club file's own start. The q10 + 205 row checks that the
    // shares' value is refused in that file size too.
    constexpr int q10 = 872;
    // Twenty ones are too long for any money field. The rows expect them refused as "no es un
    // número" rather than as a value out of range.
    const std::string digits20(20, '1');
    // Each row has the fixture to damage and the (saved-file line, new text) pairs to write. It
    // also has the line the refusal must name and a fragment of its reason.
    struct Row {
        const char* fixture;
        std::vector<std::pair<int, std::string>> changes;
        int refusedAt;
        const char* reason;
    } rows[] = {
        // the shares' value: money within its bounds
        {"clubs18.kvq", {{q + 205, "abc"}}, q + 205, "no es un número"},
        {"clubs18.kvq", {{q + 205, digits20}}, q + 205, "no es un número"},
        {"clubs18.kvq", {{q + 205, "1e20"}}, q + 205, "no es un número"},
        {"clubs18.kvq", {{q + 205, "-5"}}, q + 205, "el valor de las acciones del jugador no es válido"},
        {"clubs18.kvq", {{q + 205, "1000000000001"}}, q + 205, "el valor de las acciones del jugador no es válido"},
        // holdings: whole, not negative
        {"clubs18.kvq", {{q + 206, "-5"}}, q + 206, "no está entre 0 y 2.500.000"},
        {"clubs18.kvq", {{q + 210, "2.5"}}, q + 210, "el número de acciones del jugador en una empresa no puede tener decimales"},
        {"clubs18.kvq", {{q + 218, ""}}, q + 218, "el número de acciones del jugador en una empresa no es una cifra válida (la línea está vacía)"},
        // prices: whole and above 0
        {"clubs18.kvq", {{q + 207, "abc"}}, q + 207, "no es un número"},
        {"clubs18.kvq", {{q + 211, "0"}}, q + 211, "el precio de una acción de la bolsa no es válido"},
        {"clubs18.kvq", {{q + 216, "100001"}}, q + 216, "el precio de una acción de la bolsa no es válido"},
        {"clubs18.kvq", {{q + 220, "-14"}}, q + 220, "el precio de una acción de la bolsa no es válido"},
        {"clubs18.kvq", {{q + 221, "12.5"}}, q + 221, "el precio de una acción de la bolsa no puede tener decimales"},
        // children, yellow cards, weeks out: whole counters
        {"clubs18.kvq", {{q + 175, "dos"}}, q + 175, "el número de hijos del jugador no es una cifra válida (dice «dos»)"},
        {"clubs18.kvq", {{q + 175, "-1"}}, q + 175, "el número de hijos del jugador no es válido"},
        {"clubs18.kvq", {{q + 177, "1.5"}}, q + 177, "el número de tarjetas amarillas del jugador no puede tener decimales (dice «1.5»)"},
        {"clubs18.kvq", {{q + 179, "40000"}}, q + 179, "el número de semanas de baja no es válido"},
        {"clubs18-gen1.kvq", {{q + 179, "x"}}, q + 179, "el número de semanas de baja no es una cifra válida"},
        // the private coach's charge: money
        {"clubs18.kvq", {{q + 189, "-2000000000000"}}, q + 189, "el coste del entrenador personal no es válido"},
        // a country whose league has another size than the file's tables
        {"clubs10.kvq", {{654 + 1, "Alemania"}}, 654 + 1, "la liga de Alemania tiene 18 equipos, pero la partida guarda diez"},
        {"clubs18.kvq", {{670 + 1, "USA"}}, 670 + 1, "tiene diez equipos, pero la partida guarda 18"},
        {"clubs10.kvq", {{q10 + 205, "abc"}}, q10 + 205, "no es un número"},
        // numbers on text lines: the age, the strength, the week's training points
        {"clubs18.kvq", {{670 + 4, "nan"}}, 670 + 4, "la edad del jugador no es un número (dice «nan»)"},
        {"clubs18.kvq", {{q + 174, "1e308"}}, q + 174, "la edad del jugador no es un número (dice «1e308»)"},
        {"clubs18.kvq", {{670 + 7, "inf"}}, 670 + 7, "no es un número"},
        {"clubs18.kvq", {{q + 126, "1e308"}}, q + 126, "no son válidos"},
        {"clubs18.kvq", {{q + 126, "-2"}}, q + 126, "los puntos del entrenamiento de la semana no son válidos"},
        {"clubs10.kvq", {{654 + 173, "99999"}}, 654 + 173, "la fuerza de un equipo de la liga no es válida"},
    };
    // The rig holds the rules the loader checks against and the career a successful load would
    // replace.
    RulesRig rig;
    // A career is loaded from clubs20.kvq first, so every refusal is checked against a real loaded
    // career rather than an empty one. ASSERT stops the test if this baseline cannot be loaded.
    ASSERT_EQ(quindaro::LoadSavedCareer(rig.rules(), kSavedFixtures / "clubs20.kvq").outcome, Outcome::Loaded);
    // Taken once: each row must leave the career exactly as this first load left it.
    const quindaro::Career before = rig.career;
    for (const auto& r : rows) {
        // Changed writes a copy of the fixture with the row's lines replaced. The same damaged.kvq
        // path is reused and rewritten for every row.
        const auto file = Changed(rig.userDir.path() / "damaged.kvq", r.fixture, r.changes);
        // SCOPED_TRACE labels each failure with the fixture and the first edited line. The tables
        // repeat the same offsets, so this label is what tells their rows apart.
        SCOPED_TRACE(std::string(r.fixture) + " line " + std::to_string(r.changes[0].first));
        ExpectRefused(rig, file, r.refusedAt, r.reason, before);
    }
}

// clubs18.kvq (P = 670, Q = 928) brought back to the first matchday: every
// club on 0 points and no European tie come yet; then `more`.
std::vector<std::pair<int, std::string>> AtFirstMatchday(std::vector<std::pair<int, std::string>> more)
{
    // The offsets of clubs18.kvq, as the comment above gives them.
    constexpr int p = 670;
    constexpr int q = 928;
    // From the rows of the next test, q + 153 is the matchday, set here to 1. The other three
    // lines are the European ties drawn, the European round and the opponents met, all set to 0.
    // The spaces around the numbers match how those lines appear in the rows below.
    std::vector<std::pair<int, std::string>> changes{{q + 153, " 1 "}, {q + 165, " 0 "}, {q + 159, " 0 "}, {q + 164, " 0 "}};
    // Each club's table row takes five lines starting at p + 170. Its first two lines are the
    // points in table order and in season order. For the third club (i = 2), that means lines p +
    // 180 and p + 181.
    for (int i = 0; i < 18; ++i) {
        changes.emplace_back(p + 170 + 5 * i, "0");
        changes.emplace_back(p + 171 + 5 * i, "0");
    }
    // The caller's extra changes go after the reset ones. A row can then add its own edit to a
    // file already brought back to the first matchday.
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

// Each row edits clubs18.kvq into a state play could never produce, even though every number is
// well formed. The refusal must name the line where the contradiction shows, which can differ from
// the line edited. For example, a matchday of 35 is refused at p + 151, the cup line.
TEST(LoadChecks, ValuesPlayCannotReachAreRefusedAtTheirLineAndNothingChanges)
{
    // clubs18.kvq: 18 clubs (P = 670, Q = 928), matchday 5, one cup round
    // won, one European tie played.
    constexpr int p = 670;
    // Same offsets as above. Every row here edits clubs18.kvq, which sits at matchday 5 with one
    // cup round won and one European tie played.
    constexpr int q = 928;
    // `what` only labels the row in failures. `refusedAt` need not be any of the edited lines,
    // because several checks compare one field with another.
    struct Row {
        const char* what;
        std::vector<std::pair<int, std::string>> changes;
        int refusedAt;
        const char* reason;
    } rows[] = {
        // the table: no club more than three points a matchday
        {"a club on 200 points", {{p + 170, "200"}}, p + 170,
         "tras la jornada 4, ningún equipo puede tener más de 12 puntos (dice «200»)"},
        {"200 points in season order", {{p + 171 + 5 * 4, "200"}}, p + 171 + 5 * 4,
         "tras la jornada 4, ningún equipo puede tener más de 12 puntos"},
        {"16 points by matchday 5", {{p + 170 + 5 * 17, "16"}}, p + 170 + 5 * 17, "más de 12 puntos (dice «16»)"},
        {"points by matchday 0", {{q + 153, " 0 "}}, p + 170, "antes de la primera jornada, ningún equipo puede tener puntos"},
        // the table by points, most first (12, 10, 10, 9, ...)
        {"second above first", {{p + 175, "13"}}, p + 175, 
         "un equipo de la clasificación tiene más puntos que el de delante, que tiene 12 (dice «13»)"},
        {"fourth above third", {{p + 185, "11"}}, p + 185, "más puntos que el de delante, que tiene diez (dice «11»)"},
        {"above one with a point", {{p + 170 + 5 * 16, "2"}}, p + 170 + 5 * 16, "más puntos que el de delante, que tiene uno (dice «2»)"},
        {"last above the one before", {{p + 170 + 5 * 17, "1"}}, p + 170 + 5 * 17,
         "más puntos que el de delante, que no tiene ningún punto (dice «1»)"},
        // the nation's number: 6 names none
        {"the number no country has", {{p + 8, "6"}}, p + 8, "el país de la liga tiene un valor que el juego no admite (dice «6»)"},
        // matchdays and rounds within the season
        {"matchday 32767", {{q + 153, " 32767 "}}, q + 153, "la jornada no es válida"},
        {"matchday -5", {{q + 153, "-5 "}}, q + 153, "la jornada no es válida"},
        {"matchday past the season", {{q + 153, " 36 "}}, q + 153, "la jornada no es válida"},
        {"seventh cup round", {{q + 158, " 7 "}}, q + 158, "la ronda de copa no es válida"},
        {"cup round not yet drawn", {{q + 158, " 3 "}, {q + 163, " 0 "}}, q + 158, "en la jornada 5, la ronda de copa no puede pasar de la segunda (dice «3»)"},
        {"more cup wins than rounds", {{q + 163, " 2 "}}, q + 163, "no puede haber más de una ronda de copa ganada si solo se ha jugado una (dice «2»)"},
        {"a cup win for every place", {{q + 163, " 7 "}}, q + 163, "el número de rondas de copa ganadas no es válido"},
        {"European tie not yet come", {{q + 165, " 2 "}, {q + 159, " 2 "}, {q + 164, " 2 "}}, q + 165,
         "en la jornada 5, no puede haber más de una eliminatoria europea sorteada"},
        {"more European rounds than ties", {{q + 159, " 2 "}}, q + 159,
         "la ronda europea no puede pasar de la primera si solo se ha sorteado una eliminatoria europea (dice «2»)"},
        {"more opponents met than ties", {{q + 164, " 2 "}}, q + 164,
         "no puede haber más de una eliminatoria europea jugada si solo se ha sorteado una"},
        {"eighth European tie", {{q + 165, " 8 "}}, q + 165, "el número de eliminatorias europeas sorteadas no es válido"},
        // the season's last matchday: every competition played out
        {"the cup running at the last matchday", {{q + 153, " 35 "}}, p + 151,
         "ya se han jugado las 34 jornadas de la temporada, pero el equipo del jugador sigue en la copa con una ronda "
         "ganada y no le queda ninguna ronda por jugar (dice «Aún en competencia»; la línea 1091 dice «1»)"},
        {"the cup final still to come", {{q + 153, " 35 "}, {q + 158, " 6 "}, {q + 163, " 5 "}}, p + 151,
         "sigue en la copa con cinco rondas ganadas y no le queda ninguna ronda por jugar"},
        {"a European tie open at the last matchday", {{q + 153, " 35 "}, {p + 151, "fuera"}}, p + 150,
         "ya se han jugado las 34 jornadas de la temporada, pero el equipo del jugador sigue en Europa con una "
         "eliminatoria jugada y no le queda ninguna eliminatoria por jugar (dice «Copa UEFA»; la línea 1092 dice «1»)"},
        {"the European final still to come",
         {{q + 153, " 35 "}, {p + 151, "fuera"}, {q + 165, " 7 "}, {q + 159, " 7 "}, {q + 164, " 6 "}}, p + 150,
         "sigue en Europa con seis eliminatorias jugadas y no le queda ninguna eliminatoria por jugar"},
        {"the Champions league in older words", {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "Champions league"}},
         p + 150, "(dice «Champions league»; la línea 1092 dice «1»)"},
        {"the world qualification without a verdict",
         {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "No está dentro"}, {p + 13, "Calificación del C. Mundial"},
          {p + 12, "*"}},
         p + 12,
         "ya se han jugado las 34 jornadas de la temporada, pero la clasificación de la selección sigue "
         "sin decidirse (dice «*»)"},
        {"the American qualification without a verdict",
         {{q + 153, " 35 "}, {p + 151, "fuera"}, {p + 150, "No está dentro"}, {p + 13, "Copa-Clasificación"},
          {p + 12, "*"}},
         p + 12, "la clasificación de la selección sigue sin decidirse"},
        {"a European match to play after the seventh tie",
         {{q + 153, " 33 "}, {q + 165, " 7 "}, {q + 159, " 7 "}, {q + 164, " 7 "}, {q + 157, " 2 "}}, q + 157,
         "el partido de esta semana es europeo, pero ya se han jugado las siete eliminatorias de la temporada (dice «2»)"},
        // a European week whose tie is not drawn: the next week's draw would bring one too many
        {"a European match after its only tie", {{q + 157, " 2 "}}, q + 157,
         "el partido de esta semana es europeo, pero la única eliminatoria sorteada ya se ha jugado y aún no se ha sorteado la siguiente "
         "(dice «2»; la línea 1093 dice «1»)"},
        {"a European match before any draw", {{q + 157, " 2 "}, {q + 165, " 0 "}, {q + 164, " 0 "}, {q + 159, " 0 "}}, q + 157,
         "el partido de esta semana es europeo, pero aún no se ha sorteado ninguna eliminatoria (dice «2»; la línea 1093 dice «0»)"},
        {"a club cup match after the first matchday", {{q + 157, " 4 "}}, q + 157,
         "el partido de esta semana es de la Copa Intertoto, que se juega antes de la primera jornada, pero la partida está en "
         "la jornada 5 (dice «4»)"},
        {"a club cup match at the first matchday", AtFirstMatchday({{q + 157, " 4 "}}), q + 157,
         "el partido de esta semana es de la Copa Intertoto, que se juega antes de la primera jornada, pero la partida está en "
         "la jornada 1"},
        {"a league week whose next match is the cup's", {{p + 146, "Partido de copa"}}, q + 157,
         "la partida está en una semana de liga, pero el próximo partido es de copa (dice «0»; la línea 816 dice "
         "«Partido de copa»)"},
        // yes-or-no numbers and small counters
        {"second chance 2", {{p + 2, " 2 "}}, p + 2, "el valor que indica si el jugador está ante su última oportunidad no es válido"},
        {"round flag 2", {{q + 154, " 2 "}}, q + 154, "el valor que indica si el calendario va con una semana de desfase no es válido"},
        {"resignation -1", {{q + 156, "-1 "}}, q + 156, "el valor que indica si el jugador ha renunciado a la selección no es válido"},
        {"cup run 2", {{q + 160, " 2 "}}, q + 160, "el valor que indica si el equipo sigue en la copa no es válido"},
        {"European run 5", {{q + 166, " 5 "}}, q + 166, "el valor que indica si el equipo sigue en Europa no es válido"},
        {"tournament run -3", {{q + 168, "-3 "}}, q + 168, "el valor que indica si la selección sigue en el torneo no es válido"},
        {"weeks out 32767", {{q + 161, " 32767 "}}, q + 161, "el número de semanas de baja no es válido (dice «32767»)"},
        {"weeks out -2", {{q + 161, "-2 "}}, q + 161, "el número de semanas de baja no es válido"},
        {"satisfaction 32767", {{q + 187, " 32767 "}}, q + 187, "la satisfacción de la pareja no es válida"},
        {"start fitness 200", {{q + 91, " 200 "}}, q + 91, "el estado físico del jugador al empezar la carrera no es válido"},
        {"training points -1", {{q + 92, "-1 "}}, q + 92, "los puntos del entrenamiento de la semana no son válidos"},
        {"training gain 5000", {{q + 100, " 5000 "}}, q + 100, "la mejora del entrenamiento de la semana no es válida"},
        // the country tables: as the game keeps them
        {"a league's number", {{3, " 5 "}}, 3, "la liga de Alemania lleva un número que no es el suyo (dice «5»)"},
        {"a league's size", {{4, " 9 "}}, 4, "el tamaño de la liga de Alemania está mal guardado (dice «9»)"},
        // the United States' league is named as the player reads it
        {"the United States' league name", {{2 + 63 * 8, "Canadá"}}, 2 + 63 * 8,
         "la lista de ligas del mundo debería tener aquí la de Estados Unidos (dice «Canadá»)"},
        {"the United States' league size", {{4 + 63 * 8, " 19 "}}, 4 + 63 * 8,
         "el tamaño de la liga de Estados Unidos está mal guardado (dice «19»)"},
        {"a league's size out of range", {{4 + 63, " 30 "}}, 4 + 63,
         "el tamaño de la liga de Inglaterra está mal guardado (dice «30»)"},
        {"a club's strength", {{6 + 63 * 2, " 5000 "}}, 6 + 63 * 2, "la fuerza de un equipo de una liga del mundo no es válida"},
        // words only where the game writes them, and only its own
        {"nan for the own strength", {{p + 143, "nan"}}, p + 143,
         "la fuerza del equipo del jugador en el próximo partido no es un número (dice «nan»)"},
        {"x for the matchday", {{p + 147, "x"}}, p + 147, "la jornada del próximo partido no es un número (dice «x»)"},
        {"inf for the opponent's strength", {{p + 148, "inf"}}, p + 148,
         "la fuerza del rival del próximo partido no es un número (dice «inf»)"},
        {"nan in the match header", {{q + 146, "nan"}}, q + 146, "no es un número"},
        {"Inf in the match header", {{q + 147, "Inf"}}, q + 147, "no es un número"},
        {"x for the national opponent", {{p + 17, "x"}}, p + 17, "la fuerza del rival de la selección no es un número"},
        {"frei for a strength", {{p + 148, "frei"}}, p + 148, "no es un número"},
        {"a line-up word for the health", {{q + 178, "en la banca"}}, q + 178,
         "el estado del jugador tiene un valor que el juego no admite (dice «en la banca»)"},
        {"a marital status the game never writes", {{q + 173, "divorciado"}}, q + 173,
         "el estado civil del jugador tiene un valor que el juego no admite"},
        {"a mood the game never writes", {{q + 180, "eufórica"}}, q + 180, "el estado de ánimo de la pareja tiene un valor que el juego no admite"},
        {"a line-up status in another case", {{q + 150, "Titular"}}, q + 150,
         "el papel del jugador en el partido tiene un valor que el juego no admite (dice «Titular»)"},
        {"the health of a fit player for the line-up", {{q + 150, "sano"}}, q + 150, "el papel del jugador en el partido tiene un valor que el juego no admite"},
        {"an empty line-up status", {{q + 150, ""}}, q + 150, "el papel del jugador en el partido tiene un valor que el juego no admite (la línea está vacía)"},
        {"a venue the game never writes", {{q + 145, "Estadio Municipal"}}, q + 145,
         "el campo del partido tiene un valor que el juego no admite (dice «Estadio Municipal»)"},
        {"the season screen's word for no match as the venue", {{q + 145, "No hay partido esta semana"}}, q + 145,
         "el campo del partido tiene un valor que el juego no admite"},
        {"a competition the game never writes", {{q + 141, "Supercopa"}}, q + 141,
         "la competición del partido tiene un valor que el juego no admite (dice «Supercopa»)"},
        {"an empty competition", {{q + 141, ""}}, q + 141, "la competición del partido tiene un valor que el juego no admite"},
        // shares: their value must fit the money fields at any price
        {"10^12 shares", {{q + 206, "1000000000000"}, {q + 207, "100000"}}, q + 206, "entre 0 y 2.500.000"},
        {"2500001 shares", {{q + 214, "2500001"}}, q + 214, "entre 0 y 2.500.000"},
    };
    // A fresh rig for this table, so nothing loaded by the previous test carries over.
    RulesRig rig;
    // As in the previous test, the baseline is a loaded clubs20.kvq career. The 18-club file in
    // each row is therefore loaded over a career of another league size.
    ASSERT_EQ(quindaro::LoadSavedCareer(rig.rules(), kSavedFixtures / "clubs20.kvq").outcome, Outcome::Loaded);
    const quindaro::Career before = rig.career;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Only the changes vary per row; the fixture is always clubs18.kvq. That is why the
        // offsets in the rows above can be written against p and q directly.
        const auto file = Changed(rig.userDir.path() / "edited.kvq", "clubs18.kvq", r.changes);
        // A row whose contradiction is caught earlier in the file than intended would fail here on
        // the line number, even if the reason matched.
        ExpectRefused(rig, file, r.refusedAt, r.reason, before);
    }
}

// A line play counts by, a repeat or a loop's length, at the most the game
// writes there and one past it, on clubs18.kvq (P = 670, Q = 928): the
// most loads, one past is refused at its line and the career stays.
TEST(LoadChecks, ALineCountedByPlayTakesAtMostWhatTheGameWrites)
{
    // Offsets of clubs18.kvq, as in the tests above.
    constexpr int p = 670;
    constexpr int q = 928;
    // For each counted field, `most` is the highest text the game itself writes there and must
    // load. `past` is one step beyond and must be refused with `reason`. Either can be the low
    // end, as in the rows running down to 0 and -1.
    const struct {
        const char* what;
        int line;
        const char* most;
        const char* past;
        const char* reason;
    } rows[] = {
        {"the second legs due", q + 222, " 1 ", " 2 ", "el número de partidos de vuelta pendientes no es válido"},
        {"no second leg below none", q + 222, " 0 ", "-1 ", "el número de partidos de vuelta pendientes no es válido"},
        {"the weeks an injury still lasts", q + 179, "99", "100", "el número de semanas de baja no es válido"},
        {"the children", q + 175, "4", "5", "el número de hijos del jugador no es válido"},
        {"the yellow cards", q + 177, "99", "100", "el número de tarjetas amarillas del jugador no es válido"},
        {"the week's condition points", q + 124, "999", "1000", "los puntos del entrenamiento de la semana no son válidos"},
        {"the week's bonus points", q + 125, "999", "1000", "los puntos del entrenamiento de la semana no son válidos"},
        {"the week's training points", q + 126, "999", "1000", "los puntos del entrenamiento de la semana no son válidos"},
        {"the points allotted to a skill", q + 139, "999", "1000", "los puntos asignados a una habilidad no son válidos"},
        {"a skill", q + 128, "999", "1000", "una habilidad del jugador no es válida"},
        {"the skills' total", q + 134, "5994", "5995", "el total de las habilidades del jugador no es válido"},
        {"a trained value", q + 102, "999", "1000", "una habilidad tras entrenar no es válida"},
        {"a trained value below nothing", q + 112, "0", "-1", "una habilidad tras entrenar no es válida"},
        {"the trained total", q + 114, "5994", "5995", "el total de las habilidades tras entrenar no es válido"},
        {"the club's strength while the nation plays", q + 148, " 32767 ", " 32768 ", "la fuerza del club del jugador mientras juega la selección no es válida"},
        {"a club's strength below the league's", q + 148, "-32768 ", "-32769 ", "la fuerza del club del jugador mientras juega la selección no es válida"},
        {"the standing with the national coach", q + 167, " 923480 ", " 923481 ", "la situación del jugador en la selección no es válida"},
        {"the score last entered among the best", p + 65, " 2147483648 ", " 2147483649 ",
         "la puntuación registrada en la lista de los mejores no es válida"},
        {"the week's score", p + 66, "-2147483648 ", "-2147483649 ", "la puntuación de la semana no es válida"},
    };
    // Each row gets its own rig. When `most` loads at the end of a row, that career never becomes
    // the baseline of the next row.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        RulesRig rig;
        // The baseline here is whatever a new rig holds, not a loaded file. A refusal must leave
        // even that untouched.
        const quindaro::Career before = rig.career;
        // `past` is tried before `most`. The refused load is then compared with the untouched
        // career, before the successful load below replaces it.
        const auto past = Changed(rig.userDir.path() / "past.kvq", "clubs18.kvq", {{r.line, r.past}});
        // The expected reason is the row's fragment followed by " (dice …)", with the bad text
        // quoted by QuotedLine. The quoted part must therefore match the way the loader quotes the
        // same text.
        ExpectRefused(rig, past, r.line, std::string(r.reason) + " (dice " + quindaro::QuotedLine(r.past) + ")", before);
        const auto most = Changed(rig.userDir.path() / "most.kvq", "clubs18.kvq", {{r.line, r.most}});
        // Loading the highest value the game writes must succeed. Otherwise the refusal's reason
        // is printed to show which check rejected it.
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), most);
        EXPECT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
    }
}

// The second legs due at once, on line 1094 of clubs10-near-end.kvq (10
// clubs, Q = 872): a tie or a qualifier sets one and its first leg plays
// it. Taken, a file holding more started a second leg at every full time
// and the match never ended; it is refused in the game's words, and what
// play holds loads as the count it is.
TEST(LoadChecks, TheSecondLegsDueAreAtMostTheOneATieLeaves)
{
    // The second legs due field sits at the same offset, 222, as in the previous test, here
    // counted from the 10-club file's Q of 872.
    constexpr int kLine = 872 + 222;
    // `taken` says whether the text loads. `due` is the count the loaded match must then hold; it
    // is empty when the line gives no count.
    const struct {
        const char* text;
        bool taken;
        std::optional<int> due;
    } cases[] = {
        {"999999999999999", false, {}}, {"32767", false, {}}, {" 2 ", false, {}}, {"1.5", false, {}},
        {"-0.5", false, {}},            {" 1 ", true, 1},      {" 0 ", true, 0},   {"0.5", true, 1},
        {"", true, std::nullopt},
    };
    // As the table reads, "1.5", "-0.5" and anything above 1 are refused. "0.5" loads as one
    // second leg due. An empty line loads with no count at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("«") + c.text + "»");
        // A fresh rig per case, so a case that loads does not become the baseline a later refusal
        // is compared with.
        RulesRig rig;
        const quindaro::Career before = rig.career;
        const auto file = Changed(rig.userDir.path() / "legs.kvq", "clubs10-near-end.kvq", {{kLine, c.text}});
        // Refused texts must name the field's line with the full reason, including the quoted
        // text, and leave the career as the new rig had it.
        if (!c.taken) {
            ExpectRefused(rig, file, kLine,
                          "el número de partidos de vuelta pendientes no es válido (dice " + quindaro::QuotedLine(c.text) + ")",
                          before);
            // A refused case has nothing loaded to inspect, so it skips the checks below.
            continue;
        }
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
        // ASSERT rather than EXPECT, because the next check reads the loaded match.
        ASSERT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
        // std::optional compares both presence and value. So the empty line must give no count,
        // and "0.5" must give exactly 1.
        EXPECT_EQ(rig.career.match->secondLegsDue, c.due);
    }
}

// The first saving games kept a finished season's table until the next
// season's first round: at matchday 0 the clubs still had their points in
// table order, their points in season order started anew at 0. Such a file
// loads into the new season's table, every club on 0; points a season
// cannot give, or points in season order, are still refused.
TEST(LoadChecks, AFinishedSeasonsTableAtMatchdayZeroLoadsAsTheNewSeasonOnZero)
{
    // clubs18.kvq: 18 clubs (P = 670, Q = 928), 34 matches a season
    constexpr int p = 670;
    // Offsets of clubs18.kvq; with 34 matches a season and at most three points a match, no club
    // can end a season above 102.
    constexpr int q = 928;
    const struct {
        const char* what;
        // With a top of 80, the leader is on 80, the second on 78, and the eighteenth on 80 − 2 ×
        // 17 = 46. The table therefore stays ordered, most first.
        int top;                // the leader's points, each club below two fewer
        int seasonOrderPoints;  // every club's points in season order
        // Both refused rows expect p + 170, the leader's table points: 103 is over the 102 a
        // season allows there, and nonzero season-order points already show on the first club.
        int refusedAt;          // 0: loads
    } rows[] = {
        {"a season's table, as those games kept it", 80, 0, 0},
        {"the most points a season gives", 102, 0, 0},
        {"more points than a season gives", 103, 0, p + 170},
        {"the points in season order kept too", 80, 3, p + 170},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The file is set to matchday 0, with no cup round and no European tie drawn, round or
        // opponent met. That makes it look like the first saving games' state between seasons.
        std::vector<std::pair<int, std::string>> changes = {
            {q + 153, " 0 "}, {q + 158, " 0 "}, {q + 165, " 0 "}, {q + 159, " 0 "}};
        for (int i = 0; i < 18; ++i) {
            // platform::numText turns each computed number into the text written on that club's
            // table-points line.
            changes.push_back({p + 170 + 5 * i, platform::numText(r.top - 2 * i)});
            changes.push_back({p + 171 + 5 * i, platform::numText(r.seasonOrderPoints)});
        }
        RulesRig rig;
        // Here the load goes over a career begun by startCareer rather than one loaded from
        // clubs20.kvq.
        rig.startCareer();
        const auto file = Changed(rig.userDir.path() / "edited.kvq", "clubs18.kvq", changes);
        const quindaro::CareerLoaded loaded = quindaro::LoadSavedCareer(rig.rules(), file);
        // Refused rows check only the outcome and the line, not the reason or that the career
        // stayed unchanged.
        if (r.refusedAt != 0) {
            EXPECT_EQ(loaded.outcome, Outcome::Refused);
            EXPECT_EQ(loaded.refusal.line, r.refusedAt) << loaded.refusal.reason;
            continue;
        }
        ASSERT_EQ(loaded.outcome, Outcome::Loaded) << loaded.refusal.reason;
        // A loaded career is saved again to see what it now holds. The check is on the saved
        // lines, not the in-memory table.
        const auto again = rig.userDir.path() / "again.kvq";
        ASSERT_TRUE(savegame_test::SaveFrom(rig, again));
        // splitLines gives a zero-based vector, hence the − 1 when looking up a saved-file line.
        // at() throws if the saved file is shorter than expected.
        const auto lines = platform::splitLines(ReadBytes(again));
        for (int i = 0; i < 18; ++i) {
            // Even a table loaded with 80 down to 46 points, or with the full 102, must be saved
            // with every club on 0 in both orders: the new season's table.
            EXPECT_EQ(lines.at(static_cast<std::size_t>(p + 170 + 5 * i - 1)), "0") << "row " << i;
            EXPECT_EQ(lines.at(static_cast<std::size_t>(p + 171 + 5 * i - 1)), "0") << "row " << i;
        }
    }
}

// The season's last matchday in each league size loads as play leaves a
// season there; the one after is refused, and so is the last matchday
// reached by changing only the matchday: the cup is still running.
TEST(LoadChecks, TheMatchdayStaysWithinTheSeasonOfEachLeagueSize)
{
    // Loading clubs20.kvq first gives a loaded career as a starting point, as in the earlier
    // tests.
    RulesRig rig;
    ASSERT_EQ(quindaro::LoadSavedCareer(rig.rules(), kSavedFixtures / "clubs20.kvq").outcome, Outcome::Loaded);
    // Each entry pairs a fixture and its club count with the last matchday of a season in that
    // league size.
    for (const auto& r : savegame_test::kLastMatchdays) {
        SCOPED_TRACE(r.fixture);
        // SavedQ gives the Q offset for the entry's club count, so q + 153, the matchday line, is
        // found for every league size.
        const int line = quindaro::SavedQ(r.clubs) + 153;
        // AtLastMatchday builds the changes that leave the fixture as play leaves a season. The
        // code below relies on its first change being the matchday line.
        auto changes = savegame_test::AtLastMatchday(r);
        const quindaro::CareerLoaded last = quindaro::LoadSavedCareer(rig.rules(), Changed(rig.userDir.path() / "last.kvq", r.fixture, changes));
        ASSERT_EQ(last.outcome, Outcome::Loaded) << last.refusal.reason;
        // The matchday a save would keep must equal the entry's matchday. This shows the edited
        // file was read as that matchday, not merely accepted.
        EXPECT_EQ(quindaro::CaptureCareer(rig.rules()).Spieltag, r.matchday);  // the matchday, as a save keeps it
        // Taken after the successful load, so the refusals below must keep the last-matchday
        // career that was just loaded.
        const quindaro::Career before = rig.career;
        // Only the matchday moves one past the season; every other change stays. The refusal must
        // then come at the matchday line itself.
        changes.front().second = " " + std::to_string(r.matchday + 1) + " ";
        ExpectRefused(rig, Changed(rig.userDir.path() / "past.kvq", r.fixture, changes), line,
                      "la jornada no es válida", before);
        // This time the untouched fixture gets only the last matchday. Its cup is still running,
        // so the load is refused at P + 151, the cup line, not at the matchday.
        const auto running = Changed(rig.userDir.path() / "running.kvq", r.fixture, {{line, " " + std::to_string(r.matchday) + " "}});
        // The message counts the matchdays played as one less than the saved matchday. For 18
        // clubs that gives matchday 35 and "las 34 jornadas", as in the earlier clubs18 row.
        ExpectRefused(rig, running, quindaro::SavedP(r.clubs) + 151,
                      "ya se han jugado las " + std::to_string(r.matchday - 1) +
                          " jornadas de la temporada, pero el equipo del jugador sigue en la copa",
                      before);
    }
}

}  // namespace
