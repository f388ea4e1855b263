#include "qt/spain_words.h"

#include <algorithm>

#include "qt/spelling.h"

namespace spain_words {

namespace {

// Words of other varieties and calques a Spanish sports paper would not print.
constexpr Rule kVariety[] = {
    // cars, homes and things the shop and the private life sell
    {"carro|carros", "coche"},
    {"auto|autos", "coche"},
    {"camioneta|camionetas", "furgoneta"},
    {"convertible|convertibles", "descapotable"},
    {"sedán", "berlina"},
    {"manejar|manejas|maneja|manejando|manejé", "conducir"},
    {"licencia de conducir", "carné de conducir"},
    {"llanta|llantas", "rueda"},
    {"cajuela", "maletero"},
    {"nafta", "gasolina"},
    {"estacionar|estacionas|estacionamiento", "aparcar, aparcamiento"},
    {"parquear", "aparcar"},
    {"departamento|departamentos", "piso"},
    {"condominio|condominios", "urbanización"},
    {"living", "salón"},
    {"recámara|recámaras", "dormitorio"},
    {"clóset|closet", "armario"},
    {"alberca|albercas|pileta|piletas", "piscina"},
    {"elevador|elevadores", "ascensor"},
    {"refrigerador|refrigeradora|heladera", "frigorífico"},
    {"cobija|cobijas|frazada|frazadas", "manta"},
    {"lavaplatos", "friegaplatos, lavavajillas"},
    {"computadora|computadoras|computador|computadores", "ordenador"},
    {"computación", "informática"},
    {"celular|celulares", "móvil"},
    {"lentes|anteojos", "gafas"},
    {"billetera|billeteras", "cartera"},
    {"chequera", "talonario"},
    {"boleto|boletos", "entrada, billete"},
    {"boletería|boleterías", "taquilla"},
    {"ómnibus|subte", "autobús, metro"},
    {"rentar|rentas|renta un|rentaste", "alquilar"},
    // food and drink
    {"jugo|jugos", "zumo"},
    {"durazno|duraznos", "melocotón"},
    {"frutilla|frutillas", "fresa"},
    {"maní", "cacahuete"},
    {"palta|paltas", "aguacate"},
    {"papas fritas", "patatas fritas"},
    {"mesero|mesera|meseros", "camarero"},
    // money and work
    {"bono|bonos", "bonificación, prima"},
    {"costo|costos", "coste"},
    {"bienes raíces", "inmuebles"},
    {"declaración de impuestos", "declaración de la renta"},
    {"contador|contadora", "contable"},
    {"mercadeo", "marketing"},
    {"chamba", "trabajo"},
    // feelings and talk
    {"enojad*|enojo|enojar*|enojas|enoja", "enfadado, enfado"},
    {"lindo|linda|lindos|lindas", "bonito"},
    {"chévere|bacán|chido|padrísimo", "estupendo, genial"},
    {"platicar|platicas|plática|pláticas", "charlar, charla"},
    {"ahorita", "ahora"},
    {"nomás", "solo"},
    {"pibe|pibes|chamaco|chamacos|chavo|chavos", "chaval"},
    {"cuate|cuates", "amigo"},
    {"lastimad*|lastimas|lastimarte|lastimarse", "lesionado, hacerse daño"},
    {"chequear|checar|chequeas|checas", "comprobar"},
    {"extrañas a|te extraño", "echar de menos"},
    {"jalar|jalas|aventar|avientas", "tirar, lanzar"},
    {"bailador|bailadores", "bailarín"},
    {"vacacionar", "ir de vacaciones"},
    {"aeromozo|aeromoza", "azafato, azafata"},
    // football
    {"anotó|anotar|anotas|anota|anotaron|anotado|anotando|anotador|anotadores", "marcar, goleador"},
    {"anotación|anotaciones", "gol"},
    {"desempeño|desempeños", "actuación, rendimiento"},
    {"cancha|canchas", "campo"},
    {"pasto|grama", "césped"},
    {"arco|arcos", "portería"},
    {"arquero|arqueros|golero|goleros", "portero"},
    {"volante|volantes", "centrocampista"},
    {"tiro de esquina|tiros de esquina", "córner, saque de esquina"},
    {"penal|penales", "penalti"},
    {"gambeta|gambetas|gambetear", "regate, regatear"},
    {"hinchada|fanaticada", "afición"},
    {"director técnico", "entrenador"},
    {"polera|playera|remera", "camiseta"},
    {"uniforme|uniformes", "equipación"},
    {"en la banca", "en el banquillo"},
    {"competencia|competencias", "competición"},
    {"promedio", "medio"},
    {"receso", "parón"},
    {"score", "marcador"},
    {"chance|chances", "ocasión"},
    {"televisora|televisoras", "cadena de televisión"},
    {"reportar|reporte|reportes|reportó", "informar, informe"},
    // calques
    {"jugar fútbol|juegas fútbol|juega fútbol|jugando fútbol|jugó fútbol", "jugar al fútbol"},
    {"en base a", "a partir de, según"},
    {"tomar lugar|toma lugar|tomó lugar", "tener lugar"},
    {"hacer sentido|hace sentido", "tener sentido"},
    {"aplicar para|aplicas para", "solicitar"},
    {"USA", "Estados Unidos"},
};

// One word for each thing of the game.
constexpr Rule kGlossary[] = {
    {"entrenador nacional|entrenador de la selección|entrenadores nacionales", "seleccionador"},
    {"suspendid*|suspensión|suspensiones|suspender|suspenden|suspende", "sancionado, sanción"},
    {"reemplaz*|remplaz*", "sustituido, sustitución"},
    {"^tabla|tabla de goleadores|tabla de posiciones|tabla de los mejores|tabla de clasificación", "clasificación"},
    {"entrenamiento privado|entrenamientos privados|preparador personal|preparador físico personal",
     "entrenador personal"},
    {"campeón mundial|campeones mundiales|campeona mundial", "campeón del mundo"},
    {"campeonato mundial|copa mundial|copa del mundo", "Mundial"},
    {"campeonato europeo", "Eurocopa"},
    {"principal anotador|mejor anotador|goleador principal", "máximo goleador"},
    {"medio tiempo|entretiempo", "descanso"},
};

// Lower case of ASCII and of the accented capitals of Latin-1 (Á → á, Ñ → ñ).
std::string Lower(const std::string& s)
{
    std::string out = s;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

std::vector<std::string> Split(std::string_view text, char by)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

bool WordMatches(const std::string& word, const std::string& form)
{
    if (!form.empty() && form.back() == '*') return word.starts_with(form.substr(0, form.size() - 1));
    return word == form;
}

}  // namespace

std::span<const Rule> Variety() { return kVariety; }
std::span<const Rule> Glossary() { return kGlossary; }

std::vector<Found> Find(std::span<const Rule> rules, const std::string& text)
{
    const std::vector<std::string> asWritten = spelling::Words(text);
    std::vector<std::string> lower;
    for (const auto& w : asWritten) lower.push_back(Lower(w));
    std::vector<Found> found;
    for (const Rule& rule : rules) {
        for (const std::string& form : Split(rule.forms, '|')) {
            // A form with a capital is a name and keeps its case: «USA», not the verb «usa».
            const bool name = Lower(form) != form;
            const auto& words = name ? asWritten : lower;
            // "^" holds the form to the whole text: a heading «Tabla», not «mitad de tabla».
            const bool whole = form.starts_with('^');
            const auto parts = Split(whole ? form.substr(1) : form, ' ');
            bool hit = false;
            for (std::size_t i = 0; !hit && i + parts.size() <= words.size() && (!whole || i == 0); ++i) {
                hit = std::equal(parts.begin(), parts.end(), words.begin() + static_cast<std::ptrdiff_t>(i),
                                 [](const std::string& p, const std::string& w) { return WordMatches(w, p); });
            }
            if (hit && (!whole || parts.size() == words.size())) found.push_back({form, &rule});
        }
    }
    return found;
}

std::string Report(std::span<const Rule> rules, const std::map<std::string, std::set<std::string>>& placesByText,
                   const std::string& what)
{
    std::map<std::string, std::pair<const Rule*, std::set<std::string>>> byForm;
    for (const auto& [text, places] : placesByText) {
        for (const Found& f : Find(rules, text)) {
            auto& entry = byForm[f.form];
            entry.first = f.rule;
            entry.second.insert(places.begin(), places.end());
        }
    }
    if (byForm.empty()) return "";
    std::string out = std::to_string(byForm.size()) + " " + what + ":\n";
    for (const auto& [form, entry] : byForm) {
        constexpr std::size_t kShownPlaces = 3;
        out += "  «" + form + "» -> «" + std::string(entry.first->say) + "» at ";
        std::size_t k = 0;
        for (const auto& p : entry.second) {
            if (k == kShownPlaces) break;
            out += (k++ ? "; " : "") + p;
        }
        if (entry.second.size() > kShownPlaces) out += "; and " + std::to_string(entry.second.size() - kShownPlaces) + " more";
        out += "\n";
    }
    return out;
}

}  // namespace spain_words
