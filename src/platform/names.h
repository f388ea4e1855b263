#pragma once
// Names in running Spanish: a club with its article as a sports paper writes
// it ("el Real Almadrén", "del Kingsmoor City", "ante la UD Marisal"), and
// two names joined with the conjunction Spanish wants before the second
// ("Austria e Italia", "Holanda u Otago").

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The article a club takes where it stands in the sentence.
enum class ClubCase {
    Plain,  // el / la       «el Real Almadrén», «la UD Marisal»
    Of,     // del / de la   «del Real Almadrén», «de la UD Marisal»
    To,     // al / a la     «al Real Almadrén», «a la UD Marisal»
};

// Whether a club's name takes «la»: the Spanish clubs named after a
// feminine noun (Unión Deportiva, Sociedad Deportiva, Real Sociedad, Unión,
// Juventud, …). Every other club takes «el».
bool isFeminineClub(std::string_view club);

// The club with its article in the given case, in lower case:
// «del Real Almadrén». Sentence starts take capitalFirst() of it.
std::string clubNamed(std::string_view club, ClubCase c = ClubCase::Plain);

// The text with its first letter in capitals («el …» -> «El …»).
std::string capitalFirst(std::string_view text);

// «y» or «e», «o» or «u»: the conjunction before the word that follows it.
// «e» before the sound «i» (Italia, Hinojosa, but not «hie»/«hia»), «u»
// before the sound «o» (Otago, Holanda); a foreign name's «h» is sounded
// («y Hickory», «o Hollowmere»).
std::string_view andBefore(std::string_view next);
std::string_view orBefore(std::string_view next);

// «a y b», «a e b»; «a o b», «a u b».
std::string joinedAnd(std::string_view a, std::string_view b);
std::string joinedOr(std::string_view a, std::string_view b);
// Names listed as running Spanish lists them: commas between, the last two
// joined as joinedAnd joins them («Ana, Luis e Iker»); one name stands alone.
std::string listedAnd(std::span<const std::string> names);

// A score in running text, «3-0», from one written with a colon («3 : 0»)
// or already in that form.
std::string scoreSaid(std::string_view score);

// What the names in a sentence's holes are: clubs take an article, countries
// none («de España», «a Italia») but those named by a common noun («ante la
// República Dominicana», «a las Bermudas»).
enum class NameKind { Club, Country };

// A sentence with its holes filled in order: «{}» takes the name as it
// stands, «{el}», «{del}» and «{al}» a club with its article in that case
// (a country with «de», «a» or nothing, and its article where it takes one), «{-}» a score,
// «{uno}» and «{una}» a count said in words before a masculine or feminine
// noun («dos partidos», «una semana»; countWord()). A club the line
// already gives with an article (a line in today's words read again) is
// named anew without it. A «y» or «o» before a hole becomes «e» or «u»
// where the name asks for it, and a sentence that opens with a club opens with a capital.
// Holes past the last name stay empty.
std::string filledNames(std::string_view text, std::span<const std::string> names, NameKind kind = NameKind::Club);

}  // namespace platform
