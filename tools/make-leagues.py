#!/usr/bin/env python3
"""Writes the league and scorer files of the ten league countries into assets/.

League file: pairs of lines, club name then strength (whole number 0..200).
Pairs 0..N are the first division (strongest first), N+1..29 the lower
division, 30..44 the small clubs that only play in the national cup. The
German file goes on with the international pools (pairs 45..277).
Scorer file: the twelve computer scorers of the league.

All names are invented (national teams carry their country's name).
Files are Windows-1252 with CRLF line ends. Run from anywhere:

    python3 tools/make-leagues.py [output-dir]
"""

import os
import sys
from collections import namedtuple

# A club of one of the ten leagues, by league file and pair index.
Ref = namedtuple("Ref", "file index")

# --------------------------------------------------------------------------
# Leagues: file extension, scorer file extension, clubs in first division,
# strength ranges (high, low) of first division, lower division, cup clubs,
# then the 45 club names in file order.
# --------------------------------------------------------------------------

LEAGUES = [
    {
        "file": "verein", "scorers": "deutschland", "first": 18,
        "ranges": ((80, 52), (50, 40), (38, 24)),
        "clubs": [
            # first division
            "Rot-Weiß Lindenhag", "SV Eichenfeld 07", "FC Hollerau 1905",
            "Eintracht Mühlenbrück", "VfB Steinhöfen", "TSV Rotenbach 1862",
            "Fortuna Kranichsee", "SpVgg Ulmenhorst", "1. FC Falkenried",
            "Viktoria Talberg", "VfL Wiesenbrunn", "FSV Ahrenkamp",
            "SC Hafenstedt 04", "Union Kaltenmoor", "Germania Birkenhain",
            "SG Dornhagen", "Alemannia Ostertal", "Kickers Morgenroth",
            # lower division
            "Blau-Weiß Feldhausen", "SV Lerchenau", "TuS Grauweiler",
            "Preußen Eschenrode", "VfR Sandhügel", "FC Wolfsgraben",
            "SpVgg Haselbach 09", "Sportfreunde Tannried", "Arminia Kesselberg",
            "TSG Brunnhagen", "SC Moorwalde", "Concordia Nebelstein",
            # cup only
            "TSV Auenhof", "SV Glockenwies", "FC Schilfingen", "VfB Krähenfeld",
            "SG Waldkirchhain", "TuS Ottersheide", "FV Lohmühle",
            "SC Rabenstedt", "SV Weidenthal 1921", "FC Bärenbrück",
            "TSV Heckenried", "DJK Sonnfeld", "SpVgg Fichtenau",
            "SV Kupferhütte", "FC Storchenweiler",
        ],
    },
    {
        "file": "england", "scorers": "england", "first": 20,
        "ranges": ((82, 52), (50, 42), (38, 25)),
        "clubs": [
            "Kingsmoor City", "Ashbridge United", "Hollowmere Rovers",
            "Redcastle Albion", "Marlbury Town", "Fenwick Athletic",
            "Stonegate Wanderers", "Oakhurst Rangers", "Thornwick County",
            "Brackenford United", "Westmere City", "Harrowdale Town",
            "Cobbleton Athletic", "Larkmoor Rovers", "Saltmarsh Borough",
            "Eastwater United", "Ravensby City", "Millbrook Albion",
            "Copperfield Town", "Highbarrow Wanderers",
            "Dunmore Athletic", "Ferncliffe United", "Blackmead Rangers",
            "Wickham Vale", "Hartsfield Town", "Northcombe City",
            "Amblethorpe Rovers", "Sandgate Albion", "Kestrelby Town",
            "Gorsebrook United",
            "Tillingham Town", "Marshgate Athletic", "Cresswold United",
            "Brindle Rovers", "Oxmead Town", "Little Haverton",
            "Pelham Heath", "Stokeley Albion", "Quarry Lane",
            "Heathcote Borough", "Winterbourne Vale", "Cranmoor Athletic",
            "Yarrowby Town", "Ashworth Corinthians", "Netherwick Rovers",
        ],
    },
    {
        "file": "frankreich", "scorers": "frankreich", "first": 20,
        "ranges": ((77, 49), (47, 39), (36, 24)),
        "clubs": [
            "Olympique Valmereux", "AS Saint-Aubrac", "Stade Lorvignac",
            "FC Montreval", "RC Bellecombe", "SC Bastières", "US Coutrelle",
            "AJ Villaroche", "En Avant Kermadec", "Stade Rochemaure",
            "Olympique Castelbrune", "FC Saint-Vérand", "AS Pontvernay",
            "Étoile de Valbrune", "SCO Marvejac", "US Ferrandière",
            "Stade Lamballan", "FC Haut-Sorel", "AC Brévannes", "SC Lunerac",
            "AS Belleroche", "FC Vaudrinville", "US Mortagnac",
            "Stade Quimvern", "ES Tourville-la-Forêt", "AS Champlevert",
            "FC Rivesalle", "CS Montbrunel", "Olympique Saint-Jorand",
            "Entente Valcourtois",
            "US Boisjoly", "AS Pradelles-Neuves", "FC Lautrémont",
            "ES Villecombe", "AS Mirabelle", "Stade Aurivel",
            "CS Pierrefeu-Haut", "US Saint-Clarens", "FC Marvaux",
            "AS Rochebeaulieu", "JS Fontclaire", "US Courvalin",
            "FC Sablières", "Olympique Mervignac", "AS Grandpierre",
        ],
    },
    {
        "file": "spanien", "scorers": "spanien", "first": 20,
        "ranges": ((82, 50), (48, 40), (37, 24)),
        "clubs": [
            "Atlético Valdemora", "Real Almadrén", "Deportivo Peñaclara",
            "UD Sotoblanco", "CD Montelobos", "Real Castrovierna",
            "Sporting de Arenales", "SD Villabrava", "CF Puertolargo",
            "Atlético Torremora", "RC Navalsierra", "UD Almedral",
            "CD Fuenteclara", "Deportivo Alcorvo", "Real Peñafría",
            "SD Castromar", "CF Benialmar", "Atlético Sierrablanca",
            "CD Riosol", "UD Marisal",
            "CD Villaseca del Monte", "Recreativo Lagunillas",
            "Arenas de Valdoncel", "UD Campoalto", "CF Montejurado",
            "SD Ribaluenga", "CD Torremelgar", "Real Olivaral",
            "CP Sierramar", "UD Cantoalto",
            "CD Pinarejo", "UD Lomaverde", "CF Aldeahermosa",
            "SD Valdecarros", "CD Ribagorda", "Atlético Fuentealba",
            "CD Hontanar", "UD Miraflor", "CF Castilmora", "SD Robledal",
            "CD Villanueva de la Peña", "UD Peñalisa", "CD Tejadillo",
            "CF Encinar del Río", "SD Almazuela",
        ],
    },
    {
        "file": "italien", "scorers": "italien", "first": 18,
        "ranges": ((80, 51), (49, 40), (37, 25)),
        "clubs": [
            "AC Valdorno", "Sporting Montecalvo", "US Castelverde",
            "AS Roccabella", "FC Pietrarossa", "Virtus Lagoverde",
            "Calcio Fontemaggiore", "Unione Borgoterra", "AC Serralonga",
            "Polisportiva Campobruno", "FC Acquachiara", "US Torremare",
            "AS Montevasco", "Pro Valbruna", "SS Castellarso", "FC Ripalonga",
            "US Collefiorito", "AC Lucemonte",
            "AS Pontebasso", "US Vallescura", "FC Fiumechiaro",
            "SS Poggiolungo", "AC Borgonero", "US Rivasecca",
            "Virtus Castelnevoso", "AS Sassofermo", "FC Marebello",
            "Polisportiva Orsanera", "US Trepini", "AC Valcupa",
            "ASD Pratoverde", "US Campolungo", "SS Montegrasso",
            "AC Rocchetta Alta", "FC Lagoscuro", "US Belvedere Nuovo",
            "ASD Cerrofino", "SC Ponteferro", "US Villaserena",
            "AC Castelgiglio", "ASD Fontebella", "US Boscoalto",
            "FC San Lucillo", "SS Colleverde", "AC Terranova Bassa",
        ],
    },
    {
        "file": "holland", "scorers": "holland", "first": 18,
        "ranges": ((74, 47), (45, 37), (34, 23)),
        "clubs": [
            "FC Zuidermeer", "SV Dijkhoven", "Sparta Waalburg",
            "VV Brederwijk", "Fortuna Dalwijk", "SC Heerenveld",
            "RKSV Meerhuizen", "FC Lindendam", "HVV Zandvoorde",
            "Quick Eemsbergen", "VV Oosterkamp", "SC Hoogveldt",
            "FC Molenrijk", "Velocitas Kampervaart", "SV Westerduin",
            "VV De Meeuwen", "FC Rijnmonde", "Eendracht Polderwijk",
            "VV Slootwijk", "SV Heidevenne", "FC Kanaalzicht",
            "HSV Noorderhaven", "VV Graafstede", "SC Duinrand",
            "Victoria Klaverdijk", "FC Turfhoven", "SV Schelpenburg",
            "RKVV Kerkeveld", "VV Dijkzicht", "SC Veenmolen",
            "VV Ganzenhoek", "SV Hollerwijk", "FC Zeedorp", "VV Wilgenrode",
            "SC Beukenlaan", "RKSV Klimop", "VV Dorpsweide",
            "SV Hazelhorst", "FC Maasmonde", "VV Zwanenkamp",
            "SC Lindenwaard", "VV Reigersveld", "SV Boerhaven",
            "FC Kolkwijk", "VV Vlasakker",
        ],
    },
    {
        "file": "aust", "scorers": "aust", "first": 10,
        "ranges": ((65, 47), (45, 33), (31, 20)),
        "clubs": [
            "SK Hollenau", "SV Grünalm", "FC Steinbrucken",
            "Union Hochkirchen", "SC Bergfelden", "ASK Donauried",
            "SV Almfelden", "FC Kärntnerau", "Union Gamsbach",
            "SC Rosenhaldau",
            "SV Enzersheim", "FC Tannwald", "USV Kogelbach",
            "ATSV Schlossberg", "SC Wolfsried", "SV Marchtal",
            "FC Zirbenhof", "Union Lärchenstein", "SV Stubenau",
            "SK Pfarrkirchl", "ASV Murfeld", "SC Innhag", "FC Hohenfurtach",
            "SV Seewinkl", "Union Gaisried", "ATSV Kohlbrunn", "SV Weinau",
            "FC Drauhofen", "SC Ennsbichl", "SV Lavantried",
            "SV Edelweißgrund", "USV Almrausch", "FC Sonnleiten",
            "SC Kaiserau", "SV Bachwinkl", "Union Raabfeld",
            "ASK Krummholz", "SV Birkenhof", "FC Gletschertal",
            "USV Salzried", "SV Tauernblick", "SC Hafnerau", "SV Moosbichl",
            "Union Zillerau", "FC Eibenau",
        ],
    },
    {
        "file": "schweiz", "scorers": "schweiz", "first": 10,
        "ranges": ((64, 46), (44, 32), (30, 20)),
        "clubs": [
            "FC Seewil", "FC Talmatt", "SC Bergdorf", "FC Lutzenwil",
            "FC Lac-Vert", "AC Castagnetta", "FC Obermatt",
            "SC Sankt Felden", "FC Valdesse", "US Monteronco",
            "FC Rüttiwil", "SC Brunnmatt", "FC Schwarzwil", "FC Aarhalden",
            "Étoile Sarnaux", "FC Hünenried", "SC Wiesenmatt",
            "FC Bellerivaz", "AC Rovagno", "FC Dornegg", "SC Ländli",
            "FC Mattenthal", "CS Vallon-Clair", "FC Stockalp",
            "FC Linthwil", "SC Emmenegg", "FC Rheinhalden",
            "US Porte-Neuve", "FC Grünmatt", "FC Tobelhof",
            "FC Sennwil", "SC Alpenrösli", "FC Chräbach", "FC Gletschwil",
            "AS Val Mora", "FC Hohlweg", "SC Chapelle-Neuve", "FC Eichmatt",
            "FC Bachtelwil", "AC Pedecolle", "FC Mooswil", "SC Riedhalde",
            "FC Tannenmatt", "CS Prés-Verts", "FC Weissenegg",
        ],
    },
    {
        "file": "usa", "scorers": "usa", "first": 10,
        "ranges": ((62, 46), (44, 33), (31, 20)),
        "clubs": [
            "Bayport Mariners", "Redwood Valley SC", "Harbor City FC",
            "Silver Lake Rovers", "Prairie Hill FC", "Mesa Grande United",
            "Coldwater Athletic", "Stonebridge Strikers", "Pine Ridge FC",
            "Granite Bluff City",
            "Cedar Hollow SC", "Maple Crest United", "Lakeshore Stallions",
            "Ironhaven FC", "Blue Mesa Rangers", "Copper Canyon SC",
            "River Bend Athletic", "Summit Valley FC", "Eagle Harbor United",
            "Clearbay FC", "Sandstone City", "Northhollow Rovers",
            "Tidewater SC", "Sagebrush FC", "Lone Pine Athletic",
            "Thunder Creek United", "Willow Springs FC", "Golden Plains SC",
            "Badger Hollow FC", "Riverton Pioneers",
            "Oak Meadow SC", "Bluegill Bay FC", "Foxrun United",
            "Harvest Moon SC", "Red Mesa FC", "Hickory Lane United",
            "Kettle River SC", "Crescent Shore FC", "Pinecrest Athletic",
            "Deer Hollow Rangers", "Shady Grove FC", "Brookstone United",
            "Prairie Dog SC", "Wolf Creek FC", "Lighthouse Point SC",
        ],
    },
    {
        "file": "ar", "scorers": "ar", "first": 18,
        "ranges": ((74, 48), (46, 38), (35, 23)),
        "clubs": [
            "Atlético Villa Serrano", "Deportivo Laguna Brava",
            "Sportivo Cerro Alto", "Unión Santa Rosita",
            "Defensores de Río Seco", "Club Social Las Tunas",
            "Juventud de Pampa Honda", "Atlético Monte Dorado",
            "Deportivo Villa Alcira", "Ferroviarios de Punta Mora",
            "Sportivo Barrancas del Sur", "Atlético Los Ceibos",
            "Unión Colonia Serena", "Defensores de Villa Tala",
            "Atlético Paso Hondo", "Deportivo Cañada Larga",
            "Sportivo Loma Verde", "Club Obras de Valle Chico",
            "Atlético Puerto Lindo", "Deportivo Arroyo Claro",
            "Juventud de Tres Lomas", "Sportivo Villa Aurora",
            "Defensores de Laguna Seca", "Atlético Médanos Blancos",
            "Club Progreso del Norte", "Unión de Paso Ancho",
            "Deportivo Sierra Chata", "Atlético Cuatro Vientos",
            "Club Alianza Ribereña", "Sportivo Bella Costa",
            "Club Fortín Chañar", "Atlético Pozo Dulce",
            "Deportivo Las Palmeras", "Sportivo Quebrada Honda",
            "Club Estrella del Sur", "Unión Vecinal Mirasol",
            "Defensores de Bajo Verde", "Atlético Agua Clara",
            "Club Juventud Serrana", "Deportivo El Algarrobo",
            "Sportivo Campo Largo", "Club Social Cinco Sauces",
            "Atlético Villa Parque", "Club Unión y Fe",
            "Deportivo Lomas del Río",
        ],
    },
]

# Twelve computer scorers per league.
SCORERS = {
    "deutschland": [
        "Jonas Kettenberger", "Lukas Brandtner", "Felix Oberhauser",
        "Timo Wendlandt", "Matthias Kolbinger", "Dennis Haberkorn",
        "Sebastian Rauchfuß", "Kevin Lindemeyer", "Marco Steinhilber",
        "Jan Ostendorf", "Florian Dachsberger", "Niklas Feuerstein",
    ],
    "england": [
        "Danny Ashcombe", "Lee Whitmarsh", "Jamie Thornbury",
        "Ryan Hollingworth", "Craig Merriweather", "Tom Bramhall",
        "Steve Kettleby", "Mark Fensham", "Gary Tollerton", "Liam Brackley",
        "Joe Stainforth", "Chris Oddington",
    ],
    "frankreich": [
        "Julien Marchetaud", "Kévin Lebrasseur", "Yannick Fontenelle",
        "Mathieu Dubreuil", "Nicolas Beauséjour", "Sébastien Clervaux",
        "Romain Lavergnat", "Thierry Bonnevialle", "Loïc Perrichon",
        "Anthony Mazargues", "Damien Roquebrune", "Bastien Carrouge",
    ],
    "spanien": [
        "Sergio Montalbán", "Rubén Olmedilla", "Álvaro Peñarrubia",
        "Adrián Villaescusa", "Diego Sotomonte", "Óscar Valdepeñas",
        "Iván Carrasquilla", "Jorge Arribillaga", "Raúl Cebrecos",
        "Marcos Trujillano", "Daniel Escobosa", "Alberto Quintanar",
    ],
    "italien": [
        "Alessandro Brunacci", "Matteo Cavalleri", "Davide Lunardini",
        "Simone Pellegrotti", "Andrea Castagnoli", "Stefano Morandotti",
        "Fabio Zanchetta", "Giorgio Tamburrini", "Marco Fiorentelli",
        "Lorenzo Bottarelli", "Riccardo Venturoli", "Daniele Spadaccini",
    ],
    "holland": [
        "Jeroen van Dalsum", "Bram Hoogeveen", "Sander de Wijnhove",
        "Thijs Verboekel", "Niels Kortekaas", "Dirk-Jan Mulderink",
        "Joost Ravesteijn", "Wesley van Oordt", "Martijn Schouwink",
        "Ruben Groenevelt", "Rick Tammenga", "Stijn Hofstede",
    ],
    "aust": [
        "Lukas Hinterbichler", "Florian Pichlmayr", "Stefan Obermoser",
        "Manuel Gschwendtner", "Christoph Zauchner", "Dominik Stoiberer",
        "Thomas Aigenbauer", "Patrick Wimmersberger", "Michael Kranawetter",
        "Andreas Lechthaler", "Bernhard Feichtlbauer", "Daniel Moosleitner",
    ],
    "schweiz": [
        "Reto Brunnschweiler", "Fabian Ammeter", "Cédric Pittier",
        "Luca Vanoletti", "Marco Tschudin", "Yves Marmillod",
        "Simon Gygaxer", "Pascal Hunziger", "Nicola Pedrazzini",
        "Urs Bachmeier", "Jérôme Favrod", "Dario Lanzendörfer",
    ],
    "usa": [
        "Tyler Brennaman", "Cody Whitfield", "Brandon Kessler",
        "Jordan Ashby", "Kyle Pemberton", "Austin Delacourt",
        "Chase Hollister", "Trevor McAllen", "Logan Tisdale",
        "Bryce Vandermeer", "Derek Lindqvist", "Justin Rowlandson",
    ],
    "ar": [
        "Facundo Iturralde", "Gonzalo Berraondo", "Matías Echeverrigaray",
        "Nicolás Larrazábal", "Ezequiel Pontoriero", "Leandro Santoiani",
        "Maximiliano Cerdeiro", "Franco Mastrángelo", "Agustín Tolosano",
        "Emiliano Garbarino", "Cristian Villafañe", "Diego Scagliotti",
    ],
}

# --------------------------------------------------------------------------
# International pools of the German file. A club entry is either a Ref
# (that league's club with its strength) or a key of FOREIGN (a club from
# a country without a league of its own).
# Club pools are sorted strongest first when written (stable).
# --------------------------------------------------------------------------

# Clubs from countries outside the ten leagues.
FOREIGN = {
    "alvarelhos": ("Desportivo de Alvarelhos", 66),
    "vilanova": ("Académica de Vilanova Real", 62),
    "glenmorie": ("Glenmorie Thistle", 60),
    "vierbeke": ("Royal Sporting Vierbeke", 63),
    "karadeniz": ("Karadeniz Gücü", 61),
    "kalamitsa": ("Athlitikos Kalamitsa", 58),
    "verkhnyansk": ("Dinamo Verkhnyansk", 59),
    "hornibrod": ("Slavoj Horní Brod", 57),
    "serra_azul": ("Esporte Clube Serra Azul", 74),
    "vale_pardo": ("Atlético Vale do Pardo", 70),
    "ouro_velho": ("SE Ouro Velho", 66),
    "lagoa_funda": ("Esporte Clube Lagoa Funda", 63),
    "pedra_branca": ("AA Pedra Branca", 60),
    "piedra_alta": ("Club Atlético Piedra Alta", 64),
    "paso_largo": ("Club Atlético Paso Largo", 58),
    "tlacomulco": ("Club Deportivo Tlacomulco", 65),
    "sierra_madre": ("Atlético Sierra Madre", 62),
    "tepalcan": ("Mineros de Tepalcán", 59),
    "tuxcalco": ("Halcones de Tuxcalco", 57),
    "valle_nevado": ("Deportes Valle Nevado", 60),
    "bahia_azul": ("Deportes Bahía Azul", 56),
    "cafetal": ("Atlético Cafetal", 61),
    "altamira": ("Cóndores de Altamira", 58),
    "yvyraty": ("Sportivo Yvyraty", 55),
    "huaraca": ("Club Sport Huaraca", 55),
    "manglares": ("Deportivo Manglares", 56),
    "volcan_azul": ("Club Sport Volcán Azul", 53),
    "copan_viejo": ("Atlético Copán Viejo", 52),
    "maplewood": ("Maplewood FC", 54),
    "llanos_altos": ("Deportivo Llanos Altos", 52),
    "altiplano": ("Club Deportivo Altiplano", 51),
    "quetzaltan": ("Deportivo Quetzaltán", 50),
    "port_maroon": ("Port Maroon FC", 50),
    "istmeno": ("Club Deportivo Istmeño", 49),
    "hoshimura": ("Hoshimura FC", 58),
    "namgang": ("Namgang FC", 57),
    "kafr_zahra": ("Kafr Zahra SC", 58),
    "oued_zitoun": ("Chabab Oued Zitoun", 57),
    "lagoon_stars": ("Lagoon Stars FC", 55),
    "wadi_sahba": ("Wadi Sahba FC", 56),
}

# 30 European clubs (European cups).
POOL_EUROPE = (
    [Ref("england", i) for i in range(4)]
    + [Ref("spanien", i) for i in range(4)]
    + [Ref("italien", i) for i in range(4)]
    + [Ref("verein", i) for i in range(4)]
    + [Ref("frankreich", i) for i in range(3)]
    + [Ref("holland", i) for i in range(3)]
    + ["alvarelhos", "vilanova", "glenmorie", "vierbeke", "karadeniz",
       "kalamitsa", "verkhnyansk", "hornibrod"]
)

# 40 clubs of the "Copa Inter".
POOL_INTER = (
    [Ref("england", i) for i in range(3)]
    + [Ref("spanien", i) for i in range(3)]
    + [Ref("italien", i) for i in range(3)]
    + [Ref("verein", i) for i in range(3)]
    + [Ref("frankreich", i) for i in range(2)]
    + [Ref("holland", i) for i in range(2)]
    + [Ref("ar", i) for i in range(3)]
    + [Ref("usa", i) for i in range(2)]
    + [Ref("aust", 0), Ref("schweiz", 0)]
    + ["serra_azul", "vale_pardo", "ouro_velho", "piedra_alta",
       "tlacomulco", "sierra_madre", "hoshimura", "namgang", "kafr_zahra",
       "oued_zitoun", "lagoon_stars", "wadi_sahba", "alvarelhos",
       "glenmorie", "karadeniz", "valle_nevado", "cafetal"]
)

# 40 clubs of the "Americano Copa".
POOL_AMERICAS = (
    [Ref("ar", i) for i in range(8)]
    + [Ref("usa", i) for i in range(6)]
    + ["serra_azul", "vale_pardo", "ouro_velho", "lagoa_funda",
       "pedra_branca", "tlacomulco", "sierra_madre", "tepalcan",
       "tuxcalco", "piedra_alta", "paso_largo", "valle_nevado",
       "bahia_azul", "cafetal", "altamira", "yvyraty", "huaraca",
       "manglares", "volcan_azul", "copan_viejo", "maplewood",
       "llanos_altos", "altiplano", "quetzaltan", "port_maroon",
       "istmeno"]
)

# National teams, strongest first. The twelve playable nations use the
# game's own nation texts and their start strengths.
NATIONS_WORLD = [
    ("Brasil", 70), ("Francia", 69), ("Argentina", 69), ("Alemania", 68),
    ("Inglaterra", 68), ("Italia", 68), ("España", 67), ("Holanda", 66),
    ("Bélgica", 66), ("Portugal", 65), ("Croacia", 65), ("Uruguay", 65),
    ("Colombia", 64), ("México", 64), ("Dinamarca", 64), ("USA", 63),
    ("Austria", 63), ("Suiza", 63), ("Marruecos", 63), ("Japón", 62),
    ("Senegal", 62), ("Suecia", 62), ("Polonia", 61), ("Serbia", 61),
    ("Chile", 61), ("Ucrania", 61), ("Corea del Sur", 60), ("Turquía", 60),
    ("Perú", 60), ("Ecuador", 60), ("Nigeria", 59), ("Camerún", 59),
    ("Chequia", 59), ("Escocia", 58), ("Noruega", 58), ("Gales", 58),
    ("Irán", 57), ("Australia", 57), ("Egipto", 57), ("Ghana", 56),
    ("Argelia", 56), ("Costa de Marfil", 56), ("Túnez", 55),
    ("Paraguay", 55), ("Hungría", 55), ("Grecia", 54), ("Rumanía", 54),
    ("Costa Rica", 53), ("Canadá", 53), ("Arabia Saudí", 52),
    ("Catar", 52), ("Sudáfrica", 51), ("Nueva Zelanda", 50),
    ("Jamaica", 50),
]

NATIONS_EUROPE = [
    ("Francia", 69), ("Alemania", 68), ("Inglaterra", 68), ("Italia", 68),
    ("España", 67), ("Holanda", 66), ("Bélgica", 66), ("Portugal", 65),
    ("Croacia", 65), ("Dinamarca", 64), ("Austria", 63), ("Suiza", 63),
    ("Suecia", 62), ("Polonia", 61), ("Serbia", 61), ("Ucrania", 61),
    ("Turquía", 60), ("Chequia", 59), ("Escocia", 58), ("Noruega", 58),
    ("Gales", 58), ("Hungría", 55), ("Grecia", 54), ("Rumanía", 54),
    ("Eslovaquia", 53), ("Irlanda", 53), ("Eslovenia", 52),
    ("Bulgaria", 51), ("Irlanda del Norte", 50), ("Finlandia", 50),
    ("Islandia", 49), ("Bosnia", 49), ("Albania", 48), ("Georgia", 47),
]

NATIONS_AMERICAS = [
    ("Brasil", 70), ("Argentina", 69), ("Uruguay", 65), ("Colombia", 64),
    ("México", 64), ("USA", 63), ("Chile", 61), ("Perú", 60),
    ("Ecuador", 60), ("Paraguay", 55), ("Costa Rica", 53), ("Canadá", 53),
    ("Venezuela", 52), ("Jamaica", 50), ("Panamá", 50), ("Bolivia", 49),
    ("Honduras", 49), ("El Salvador", 47), ("Trinidad y Tobago", 47),
    ("Haití", 46), ("Guatemala", 46), ("Curazao", 45), ("Cuba", 45),
    ("Nicaragua", 44), ("Surinam", 44), ("República Dominicana", 43),
    ("Guyana", 43), ("Barbados", 42), ("Bermudas", 42), ("Granada", 41),
    ("Belice", 41), ("Puerto Rico", 41), ("Santa Lucía", 40),
    ("San Cristóbal y Nieves", 40), ("Antigua y Barbuda", 40),
]

# Pool sizes in file order after the 45 league pairs.
POOLS = [
    ("European clubs", POOL_EUROPE, 30, True),
    ("world nations", NATIONS_WORLD, 54, False),
    ("European nations", NATIONS_EUROPE, 34, False),
    ("American nations", NATIONS_AMERICAS, 35, False),
    ("Copa Inter clubs", POOL_INTER, 40, True),
    ("Americano Copa clubs", POOL_AMERICAS, 40, True),
]

CLUBS_PER_FILE = 45
VEREIN_PAIRS = 278


def block_strengths(high, low, count):
    """Falling strengths from high to low; the gaps shrink towards the bottom."""
    if count == 1:
        return [high]
    return [high - round((high - low) * (i / (count - 1)) ** 0.8)
            for i in range(count)]


def league_pairs(league):
    first = league["first"]
    sizes = (first, 30 - first, CLUBS_PER_FILE - 30)
    strengths = []
    for (high, low), count in zip(league["ranges"], sizes):
        strengths += block_strengths(high, low, count)
    clubs = league["clubs"]
    if len(clubs) != CLUBS_PER_FILE:
        sys.exit("%s: %d clubs, want %d" % (league["file"], len(clubs),
                                             CLUBS_PER_FILE))
    if len(set(clubs)) != len(clubs):
        sys.exit("%s: a club name appears twice" % league["file"])
    if not all(0 <= x <= 200 for x in strengths):
        sys.exit("%s: strength outside 0..200" % league["file"])
    return list(zip(clubs, strengths))


def resolve_pool(entries, by_file):
    pairs = []
    for entry in entries:
        if isinstance(entry, Ref):
            pairs.append(by_file[entry.file][entry.index])
        elif isinstance(entry, str):
            pairs.append(FOREIGN[entry])
        else:
            pairs.append(entry)
    return pairs


def verein_pairs(by_file):
    pairs = list(by_file["verein"])
    for label, entries, size, is_club_pool in POOLS:
        pool = resolve_pool(entries, by_file)
        if is_club_pool:
            pool = sorted(pool, key=lambda p: -p[1])
        if len(pool) != size:
            sys.exit("%s: %d entries, want %d" % (label, len(pool), size))
        if len({name for name, _ in pool}) != size:
            sys.exit("%s: a name appears twice" % label)
        pairs += pool
    if len(pairs) != VEREIN_PAIRS:
        sys.exit("fussball.verein: %d pairs, want %d" % (len(pairs),
                                                          VEREIN_PAIRS))
    return pairs


def write_lines(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..",
                                                              "assets")
    os.makedirs(out, exist_ok=True)

    by_file = {league["file"]: league_pairs(league) for league in LEAGUES}
    by_file_out = dict(by_file)
    by_file_out["verein"] = verein_pairs(by_file)

    for league in LEAGUES:
        lines = []
        for name, strength in by_file_out[league["file"]]:
            lines += [name, str(strength)]
        write_lines(os.path.join(out, "fussball." + league["file"]), lines)
        scorers = SCORERS[league["scorers"]]
        if len(scorers) != 12:
            sys.exit("torj.%s: %d names" % (league["scorers"], len(scorers)))
        write_lines(os.path.join(out, "torj." + league["scorers"]), scorers)


if __name__ == "__main__":
    main()
