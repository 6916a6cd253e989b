#include "vocanto/core/pronunciation/CompoundStems.h"

#include <iterator>

namespace vocanto {

// Frequent Dutch stems that make compounds: nouns, verb stems, adjectives and particles. Only
// stems of three letters or more (and the particles), none that is also a frequent ending or
// suffix (-ster, -el, -en, -ing, -heid, -lijk, -baar, -ig, -isch, -aar, -erij) or a frequent
// unstressed syllable (der, ten, gen), and no compounds of two stems the table has, so a split
// is seldom wrong and each part is said as a morpheme of its own.
const std::string_view CompoundStems[] = {
    // people and the body
    "man", "vrouw", "kind", "jongen", "meisje", "vader", "moeder", "broer", "zus", "zoon",
    "dochter", "oom", "tante", "mens", "volk", "leger", "koning", "prins", "heer", "boer", "vriend",
    "buur", "gast", "baas", "dokter", "arts", "aarts", "hoofd", "hand", "voet", "been", "neus",
    "mond", "tand", "haar", "hart", "bloed", "huid", "buik", "rug", "nek", "hals", "borst",
    "vinger", "knie", "lijf", "ziel", "geest",
    // nature, time
    "boom", "bos", "bloem", "blad", "gras", "veld", "berg", "dal", "rivier", "zee", "meer",
    "strand", "zand", "steen", "rots", "sneeuw", "regen", "wind", "storm", "zon", "maan", "lucht",
    "wolk", "vuur", "licht", "nacht", "avond", "ochtend", "morgen", "middag", "week", "maand",
    "jaar", "eeuw", "middeleeuw", "tijd", "dag", "lente", "zomer", "herfst", "winter", "water",
    "aarde", "grond", "modder", "golf", "stroom", "bron", "tuin", "park", "akker", "weide",
    // animals, food
    "hond", "kat", "paard", "koe", "varken", "schaap", "geit", "kip", "vogel", "vis", "muis",
    "wolf", "beer", "leeuw", "vlieg", "bij", "brood", "kaas", "melk", "boter", "vlees", "soep",
    "koffie", "thee", "bier", "wijn", "appel", "peer", "fruit", "suiker", "zout", "graan", "meel",
    "koek", "taart", "room", "eten", "drank", "ei",
    // places and buildings
    "huis", "school", "kerk", "toren", "straat", "plein", "dorp", "stad", "land", "weg", "brug",
    "haven", "markt", "winkel", "fabriek", "bank", "kantoor", "station", "hotel", "zaal", "kamer",
    "keuken", "deur", "raam", "muur", "vloer", "dak", "trap", "gang", "hal", "poort", "hoek",
    "rand", "kant", "plaats", "plek", "oord", "wijk", "laan", "pad", "spoor", "molen", "schuur",
    "stal", "tent", "kust", "grens", "rijk", "staat",
    // things
    "auto", "fiets", "trein", "bus", "boot", "schip", "tuig", "wagen", "wiel", "motor", "sleutel",
    "slot", "lamp", "stoel", "bed", "kast", "tafel", "klok", "boek", "brief", "krant", "papier",
    "pen", "foto", "beeld", "film", "spel", "bal", "doos", "zak", "tas", "doek", "kleed", "jas",
    "hoed", "schoen", "broek", "glas", "hout", "ijzer", "staal", "goud", "zilver", "koper", "stof",
    "olie", "gas", "draad", "net", "buis", "kaart", "pijp", "bord", "mes", "vork", "lepel", "pot",
    "pan", "kist", "mand", "fles", "kop", "schaal", "plaat", "blik", "zwaard", "bom", "vlag",
    "steen", "telefoon", "computer",
    // work, society, the mind
    "werk", "les", "taal", "woord", "naam", "vraag", "deel", "stuk", "punt", "lijn", "vorm",
    "kleur", "stem", "lied", "muziek", "kunst", "sport", "recht", "wet", "plan", "doel", "rol",
    "zaak", "handel", "dienst", "hulp", "zorg", "kracht", "macht", "raad", "bond", "partij",
    "groep", "club", "team", "lid", "geld", "prijs", "kost", "koop", "loon", "post", "lijst",
    "regel", "tekst", "zin", "nieuws", "leven", "dood", "ziekte", "reis", "vlucht", "vaart",
    "tocht", "stand", "staat", "oorlog", "vrede", "strijd", "slag", "kamp", "wacht", "dief",
    "moord", "straf", "feest", "kerst", "vak", "klas", "studie", "examen", "product", "systeem",
    "wereld", "orde", "ploeg", "zicht", "kennis", "angst", "liefde", "vreugde", "droom", "verder",
    "doe", "bied", "dacht", "luid", "weer", "last", "leid", "tel", "drijf", "rekening", "kern",
    "mening", "idee", "keus", "schuld", "kans", "beurt", "minister", "politie", "leraar", "soldaat",
    "provincie",
    // qualities, verbs, particles
    "groot", "klein", "lang", "kort", "hoog", "laag", "oud", "nieuw", "jong", "goed", "slecht",
    "mooi", "wit", "zwart", "rood", "groen", "blauw", "geel", "grijs", "bruin", "warm", "koud",
    "heet", "nat", "droog", "vol", "leeg", "vrij", "snel", "zwaar", "dik", "dun", "sterk", "zwak",
    "ziek", "hard", "zacht", "half", "heel", "vast", "los", "eigen", "dubbel", "vals", "speel",
    "loop", "kijk", "maak", "breek", "bouw", "draag", "drink", "slaap", "spreek", "schrijf", "lees",
    "leer", "help", "houd", "geef", "neem", "zet", "trek", "sluit", "draai", "rijd", "zwem", "vaar",
    "stoot", "denk", "zoek", "vind", "ken", "hoor", "zie", "kom", "ga", "sta", "zit", "leg", "lig",
    "hang", "val", "rust", "woon", "werk", "aan", "af", "bij", "door", "in", "mee", "na", "om",
    "onder", "op", "over", "toe", "uit", "voor", "samen", "tegen", "achter", "neer", "rond", "mis",
    "boven", "buiten", "binnen", "midden", "on", "open", "daar", "hier", "waar", "elk", "ieder",
    "niet", "alle", "bijeen", "aaneen", "uiteen", "opeen", "ineen", "vooruit", "vooraf",
    "achterover", "achteraf",
    // second parts that behave as stems in a compound
    "heid", "schap", "dom", "loos", "baar", "zaam", "achtig", "waardig", "vol", "rijk", "wijs",
    "weg", "man", "vrouw",
    // more nouns, frequent parts of compounds
    "zaterdag", "zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "januari",
    "februari", "merk", "bloes", "jurk", "rok", "hemd", "sok", "muts", "sjaal", "bril", "horloge",
    "ketting", "deken", "kussen", "laken", "matras", "spiegel", "kaars", "vaas", "schaar", "naald",
    "zeep", "borstel", "kam", "balk", "plank", "paal", "spijker", "schroef", "hamer", "zaag",
    "bijl", "beitel", "lijm", "verf", "kwast", "emmer", "ladder", "hek", "schutting", "tegel",
    "cement", "asfalt", "grind", "wagon", "rails", "perron", "halte", "loket", "kaartje", "ticket",
    "vlinder", "mier", "spin", "wesp", "slang", "kikker", "gans", "zwaan", "duif", "kraai", "haan",
    "hen", "kuiken", "konijn", "vos", "hert", "egel", "otter", "bever", "walvis", "haai", "zalm",
    "paling", "haring", "kreeft", "krab", "mossel", "oester", "wortel", "tomaat", "sla", "kool",
    "boon", "erwt", "prei", "peper", "kruid", "rijst", "pasta", "deeg", "honing", "jam", "saus",
    "azijn", "mosterd", "citroen", "banaan", "druif", "pruim", "perzik", "buurt", "baai", "kaap",
    "duin", "heide", "moeras", "vijver", "sloot", "kanaal", "dijk", "polder", "kasteel", "paleis",
    "burcht", "ru\xEFne", "museum", "theater", "bioscoop", "kapel", "klooster", "apotheek",
    "college", "universiteit", "bibliotheek", "bakker", "slager", "kapper", "kok", "ober", "visser",
    "jager", "rechter", "advocaat", "agent", "schrijver", "dichter", "schilder", "zanger", "speler",
    "trainer", "leider", "chef", "directeur", "werker", "klant", "burger", "tabel", "schema",
    "tekening", "prent", "toon", "klank", "dans", "munt", "biljet", "cheque", "lening", "rente",
    "winst", "verlies", "korting", "premie", "salaris", "pensioen", "brand", "rook", "hitte",
    "jeugd", "snelheid", "richting", "afstand", "lengte", "breedte", "hoogte", "diepte", "cirkel",
    "vierkant", "pijn", "wond", "koorts", "griep", "kanker", "god", "bijbel", "radio", "televisie",
    "internet", "wapen", "geweer", "kanon", "pistool", "raket", "vloot", "anker", "zeil", "roer",
    "kroon", "troon", "route", "baan", "beroep", "steun", "plant", "struik", "karton", "metaal",
    "lood", "klei", "kolen", "beek", "hagel", "mist", "planeet", "natie", "woning", "flat", "villa",
    "heuvel", "dier", "vrucht", "vonk", "stok", "touw", "band", "riem", "schotel", "ketel",
    "kachel", "oven", "tunnel", "sluis", "pomp", "kraan", "kabel", "haak", "teken", "reken",
    "schepen", "bodem", "schat", "klap", "was", "keten", "schade", "test", "sap", "stede", "stel",
    "stelsel", "distel", "streek", "sprong", "oog", "oor", "rit", "uur", "soort", "zool", "vee",
    "herberg", "shop", "roep", "blok", "letter", "schrift", "pas", "patroon", "vet", "raadsel",
    "expert", "concert", "bel", "kap", "plicht", "web", "vlam", "genoot", "congres", "bliksem",
    "orkest", "uniform", "voort", "werf", "record", "duur", "pension", "depot", "orgel", "domein",
    "ballon", "terrein", "tempel", "evenement", "mantel", "ere", "klimaat", "start", "lokaal",
    "kinder", "document", "syndroom", "debat", "advies", "actie", "bundel", "belofte", "beender",
    "code", "lezer", "bad", "vat", "figuur", "structuur", "teelt", "reus", "acteur", "sluier",
    "zaad", "lel", "scan", "shirt", "site",
    // loanwords, said as the engine's lexicon has them (machine|model, kruid|cake)
    "machine", "milieu", "programma", "video", "gitaar", "douche", "cake", "budget", "training",
    "festival", "interview", "software", "manager", "business", "design", "artikel", "dossier",
    "college", "energie", "bagage", "garage", "niveau", "bureau", "cadeau", "passage", "ensemble",
    "hausse", "diner",
    // English and French loans the lexicon says, as members and under Dutch endings
    // (management|lid, lounge|ge|deelte, cash|t, freak|t, aids|remmer, retour|kaartje)
    "management", "lounge", "charter", "newage", "premix", "cash", "freak", "screen", "speed",
    "claim", "rail", "counter", "terminal", "survival", "bachelor", "spoiler", "aids", "cross",
    "bridge", "punch", "lynch", "jury", "campagne", "scene", "retour", "asperge", "massage",
    "spionage", "sabotage", "fuchsia", "pion", "ski", "drumband", "deal", "avontuur", "wedstrijd",
    "typ", "fanfare", "opticien", "technicien", "audicien", "bike", "mountainbike", "kite",
    "rating", "coaching", "logeer", "regisseur", "ambassadeur", "garderobe", "enveloppe", "check",
    "food", "tape", "chill", "juice", "switch", "manoeuvre", "backpack", "bootleg", "coulomb",
    "pullman", "royalty", "producer", "sauteer", "drainage", "sage", "loge", "lekkage", "tatoeage",
    "persiflage", "privacy", "stylist", "sc\xE8ne",
    "cr\xE8"
    "che",
    // the body and health
    "arm", "schouder", "elleboog", "pols", "vuist", "duim", "nagel", "heup", "kuit", "teen",
    "schedel", "brein", "keel", "tong", "lip", "wang", "wimper", "wenkbrauw", "long", "maag",
    "darm", "spier", "pees", "zenuw", "ader", "rib", "gebit", "lichaam", "adem", "zweet", "traan",
    "honger", "dorst", "hoest", "zalf", "pil", "medicijn", "vaccin", "virus", "bacterie", "kliniek",
    "therapie", "operatie", "diagnose", "allergie", "infectie", "hormoon", "vitamine", "gehoor",
    "smaak", "reuk", "geur", "tast",
    // people, kin and roles
    "opa", "oma", "neef", "nicht", "baby", "peuter", "kleuter", "tiener", "puber", "weduwe",
    "bruid", "gezin", "familie", "clan", "senator", "keizer", "hertog", "ridder", "adel", "pastoor",
    "dominee", "priester", "paus", "bisschop", "monnik", "engel", "duivel", "profeet", "boef",
    "rover", "schurk", "spion", "held", "dwerg", "heks", "meester", "leerling", "student", "docent",
    "professor", "rector", "decaan", "collega", "directie", "commissie", "kabinet", "regering",
    "parlement", "senaat", "koor", "menigte", "publiek", "atleet", "renner", "loper", "schaatser",
    "zwemmer", "roeier", "keeper", "piloot", "kapitein", "matroos", "passagier", "reiziger",
    "toerist", "chauffeur", "conducteur", "broeder", "zuster",
    // nature and landscape
    "klif", "grot", "krater", "vulkaan", "gletsjer", "dooi", "vorst", "dauw", "donder", "onweer",
    "orkaan", "tornado", "eiland", "oceaan", "kreek", "delta", "veen", "klip", "fjord", "vallei",
    "kloof", "helling", "piek", "woestijn", "oase", "savanne", "steppe", "prairie", "jungle",
    "woud", "heg", "haag", "kei", "kiezel", "turf", "kalk", "graniet", "marmer", "kwarts",
    "kristal", "diamant", "robijn", "parel", "brons", "zink", "nikkel", "chroom", "platina",
    "uranium", "erts", "benzine", "diesel", "hars", "rubber",
    // plants
    "roos", "tulp", "lelie", "narcis", "krokus", "viool", "klaver", "schimmel", "wier", "tarwe",
    "rogge", "gerst", "haver", "vlas", "hennep", "katoen", "wol", "zijde", "linnen", "eik", "beuk",
    "berk", "ceder", "cipres", "wilg", "populier", "kastanje", "linde", "plataan", "palm", "knop",
    "bloesem", "stengel", "steel", "doorn", "knol", "pit", "schil", "schors", "tak", "twijg",
    // animals
    "tijger", "panter", "jaguar", "olifant", "giraf", "zebra", "kameel", "aap", "gorilla",
    "eekhoorn", "haas", "hamster", "eland", "zwijn", "stier", "kalf", "veulen", "ezel", "poes",
    "kater", "teckel", "herder", "adelaar", "arend", "valk", "havik", "uil", "ekster", "merel",
    "lijster", "vink", "spreeuw", "zwaluw", "meeuw", "reiger", "ooievaar", "eend", "kalkoen",
    "fazant", "patrijs", "pauw", "papegaai", "specht", "dolfijn", "kabeljauw", "schol", "makreel",
    "tonijn", "forel", "karper", "snoek", "baars", "sardine", "ansjovis", "garnaal", "kwal", "slak",
    "worm", "rups", "hommel", "mug", "kever", "teek", "adder", "krokodil", "hagedis", "salamander",
    "draak", "vacht", "staart", "poot", "klauw", "snavel", "vleugel", "schub", "hoorn", "gewei",
    "ivoor", "nest", "kooi", "hok",
    // food and drink
    "beschuit", "gebak", "snoep", "chocola", "drop", "pudding", "yoghurt", "kwark", "spek", "worst",
    "gehakt", "kotelet", "mayonaise", "stroop", "friet", "patat", "groente", "spinazie", "andijvie",
    "spruit", "knoflook", "selderij", "komkommer", "paprika", "courgette", "linze", "champignon",
    "framboos", "braam", "ananas", "meloen", "abrikoos", "vijg", "dadel", "noot", "pinda",
    "amandel", "kokos", "cacao", "limonade", "jenever", "likeur", "lunch", "snack", "menu",
    // the house
    "kelder", "zolder", "balkon", "terras", "veranda", "serre", "toilet", "venster", "luik", "goot",
    "wand", "plafond", "lift", "kozijn", "drempel", "gordijn", "tapijt", "behang", "parket",
    "fauteuil", "wieg", "wekker", "fornuis", "droger", "dweil", "spons", "beker", "karaf",
    // town and buildings
    "gemeente", "regio", "gehucht", "kade", "steiger", "dam", "viaduct", "gracht", "kathedraal",
    "abdij", "moskee", "synagoge", "fort", "vesting", "kazerne", "gevangenis", "academie",
    "stadion", "bakkerij", "slagerij", "restaurant", "kroeg", "atelier", "loods", "hangar",
    "magazijn", "beurs",
    // transport
    "tram", "metro", "taxi", "brommer", "scooter", "jacht", "kano", "vlot", "tanker", "helikopter",
    "zeppelin", "wissel", "abonnement", "berm", "stoep", "trottoir", "rotonde", "file", "parkeer",
    "velg", "stuur", "rem", "pedaal", "zadel", "koffer", "accu", "claxon", "gordel", "mast", "boeg",
    "kiel", "romp", "hut", "kajuit", "kombuis",
    // work, trade and money
    "ambacht", "bedrijf", "firma", "export", "import", "levering", "order", "bestelling", "factuur",
    "kassa", "betaling", "krediet", "hypotheek", "belasting", "accijns", "heffing", "subsidie",
    "inkomen", "uitkering", "toeslag", "polis", "verzekering", "kapitaal", "vermogen", "obligatie",
    "effect", "dividend", "koers", "valuta", "euro", "gulden", "dollar", "miljoen", "miljard",
    "begroting", "balans", "omzet", "bezit", "eigendom", "erfenis", "contract", "akte", "notaris",
    "makelaar", "accountant", "kassier", "bankier", "handelaar", "winkelier", "consument",
    "leverancier", "fabrikant", "producent", "personeel", "vakbond", "staking", "sollicitatie",
    "vacature", "functie", "taak", "project", "archief", "agenda", "vergadering", "strategie",
    "rapport", "verslag", "kwaliteit", "kwantiteit", "pakket", "zending", "vracht", "lading",
    "container", "pallet",
    // state, law and administration
    "hof", "proces", "vonnis", "boete", "getuige", "verdachte", "dader", "diefstal", "fraude",
    "geweld", "marechaussee", "marine", "officier", "generaal", "kolonel", "majoor", "sergeant",
    "tank", "granaat", "mijn", "alliantie", "douane", "visum", "vergunning", "licentie", "register",
    "inwoner", "kiezer", "verkiezing", "stemming", "referendum", "fractie", "coalitie", "oppositie",
    "ministerie", "departement", "balie", "formulier", "ambtenaar", "democratie", "republiek",
    "monarchie", "dictatuur", "revolutie", "evolutie",
    // school and science
    "juf", "cursus", "toets", "proef", "diploma", "cijfer", "atlas", "gum", "liniaal", "krijt",
    "biologie", "economie", "filosofie", "psychologie", "sociologie", "theologie", "theorie",
    "hypothese", "experiment", "laboratorium", "methode", "model", "analyse", "statistiek",
    "formule", "getal", "graad", "procent", "atoom", "molecuul", "elektron", "proton", "neutron",
    "deeltje", "weefsel", "orgaan", "eiwit", "zuur", "base", "oxide", "massa", "volume",
    "dichtheid", "druk", "temperatuur", "versnelling", "straling", "frequentie", "spanning",
    "magneet", "komeet", "satelliet", "ruimte",
    // techniques and machines
    "apparaat", "turbine", "generator", "batterij", "stekker", "schakelaar", "scherm", "monitor",
    "printer", "kopieer", "laptop", "tablet", "mobiel", "antenne", "zender", "signaal", "server",
    "pagina", "bestand", "data", "chip", "processor", "geheugen", "schijf", "opslag", "installatie",
    "reparatie", "storing", "defect", "bout", "moer", "hendel", "leiding", "klep", "ventiel",
    "filter", "koeling", "verwarming", "techniek", "technologie", "industrie", "productie",
    "fabricage", "montage", "constructie",
    // the arts, media and sport
    "schilderij", "toneel", "opera", "ballet", "musical", "song", "melodie", "ritme", "akkoord",
    "piano", "fluit", "trompet", "drum", "harp", "cello", "roman", "gedicht", "verhaal", "sprookje",
    "column", "bericht", "reportage", "documentaire", "serie", "omroep", "toernooi", "competitie",
    "kampioen", "titel", "medaille", "hockey", "tennis", "atletiek", "judo", "schaak", "goal",
    "racket", "stick", "knuppel", "sprint", "race", "etappe", "ronde", "coach", "selectie",
    // more nouns, frequent members of compounds
    "probleem", "termijn", "boord", "sponsor", "geboorte", "trommel", "breuk", "jasmijn", "spil",
    "vennoot", "stilte",
    // plural stems of the -eren plurals, as members (kalver|vlees, runder|pest)
    "kalver", "runder", "hoender", "lammer", "blader", "volker", "mest", "pand", "maatschappij",
    "groet", "salpeter", "hengst", "expres", "duet", "violet",
    // members the gold lists showed missing
    "carbon", "vezel", "cricket", "norm", "breng", "geheim", "keuze", "koraal", "gehalte", "naaf",
    "voedsel", "positie", "seizoen", "gravel", "patriot", "barok", "lymfe", "leef", "vlok",
    "lantaarn", "lantaren", "angel", "datum", "noord", "zuid", "oost", "west", "barbershop",
    // verbs: stems that make compounds (rij|bewijs, zwem|bad, spaar|geld)
    "bak", "duw", "giet", "hijs", "jaag", "kauw", "klim", "knip", "kook", "kras", "kruip", "kweek",
    "laad", "meet", "naai", "pers", "pluk", "poets", "prik", "ruil", "schaaf", "scheer", "schiet",
    "schuif", "schud", "sleep", "slijp", "sluip", "smeer", "smelt", "snij", "spaar", "speur",
    "spoel", "spring", "spuit", "steek", "stook", "stort", "strijk", "vang", "vlecht", "voed",
    "volg", "vouw", "vries", "weef", "weeg", "werp", "zaai", "zeef", "zing", "zuig", "zweef",
    "klop", "knoei", "lok", "maai", "meng", "plak", "plooi", "sier", "snoei", "sorteer", "spat",
    "spijt", "stap", "stik", "stop", "strooi", "stuw", "tap", "teel", "tik", "tolk", "vecht",
    "verhuis", "voer", "vrees", "wandel", "wis", "zoen",
    // adjectives and numbers that make compounds (hoog|bouw, drie|hoek, vrij|willig)
    "breed", "smal", "diep", "plat", "scherp", "stomp", "zoet", "bitter", "mager", "rijp", "rauw",
    "gaar", "stil", "blind", "doof", "stom", "kaal", "naakt", "bloot", "goedkoop", "schoon", "vuil",
    "fris", "helder", "donker", "bleek", "bont", "paars", "roze", "lila", "beige", "dicht",
    // administration, law and trade
    "aanbod", "afval", "basis", "begin", "beslag", "bewijs", "borg", "centrum", "criterium",
    "definitie", "dekking", "factor", "fase", "fonds", "formaat", "gebied", "gebruik", "geval",
    "groei", "index", "inzet", "kader", "kalender", "kwartaal", "maatregel", "mandaat", "marge",
    "object", "periode", "praktijk", "principe", "procedure", "prognose", "regeling", "reglement",
    "resultaat", "risico", "sector", "situatie", "status", "tarief", "traject", "verdeling",
    "vereniging", "vervoer", "voorwaarde", "wijziging", "zetel", "zitting", "stichting",
    "instelling", "instantie", "instituut", "organisatie", "koepel", "portefeuille",
    // technique and science, more
    "alarm", "apparatuur", "automaat", "chemie", "circuit", "component", "controle", "elektrode",
    "element", "fysica", "genetica", "grafiek", "impuls", "ionen", "isolatie", "katalysator",
    "laser", "logica", "magnetisme", "materiaal", "mechanica", "module", "optica", "parameter",
    "pixel", "plasma", "polymeer", "protocol", "reactor", "robot", "schakel", "sensor", "simulatie",
    "spectrum", "synthese", "thermometer", "transistor", "vacuum", "ventilator", "volt", "watt",
    // loans that Dutch uses as members, said as the rules say them
    "basket", "squash", "polo", "rugby", "finish", "spurt", "dope", "doping", "supporter",
    "hooligan", "jeans", "sweater", "party", "show", "quiz", "hit", "single", "album", "studio",
    "podium", "disco", "rock", "jazz", "blues", "soul", "punk", "reggae",
    // clothing and textiles
    "kostuum", "colbert", "blouse", "pyjama", "sandaal", "pantoffel", "slipper", "kraag", "mouw",
    "zoom", "knoop", "veter", "capuchon", "fluweel", "vilt", "garen",
    // the house and garden, more
    "gazon", "schop", "hark", "gieter", "maaier", "riool", "radiator", "haard", "boiler",
    "thermostaat", "ventilatie", "bezem", "stoffer", "zeem", "shampoo",
    // weather and sky
    "ijzel", "nevel", "bries", "droogte", "hemel", "horizon", "meteoor",
    // materials and substances
    "plastic", "aluminium", "beton", "mortel", "gips", "porselein", "keramiek", "textiel", "lak",
    "inkt", "damp", "roet",
    // office, computers and administration
    "ordner", "envelop", "stempel", "kopie", "print", "adres", "nummer", "account", "profiel",
    "icoon", "applicatie", "update", "diagram", "notitie", "planning", "rooster", "deadline",
    "offerte", "nota", "kwitantie",
    // medicine and care, more
    "specialist", "chirurg", "apotheker", "fysiotherapeut", "ambulance", "spoed", "brancard",
    "kruk", "verband", "pleister", "injectie", "infuus", "capsule", "siroop", "druppel", "dosis",
    // farming, food production
    "silo", "tractor", "oogst", "biet", "hooi", "kas",
    // religion, feasts and calendar
    "geloof", "gebed", "koran", "pasen", "carnaval", "sinterklaas", "bruiloft", "doop", "viering",
    "jubileum", "vakantie",
    // music and arts, more
    "maat", "zang", "kwartet", "trio", "klarinet", "hobo", "fagot", "trombone", "tuba", "saxofoon",
    "pauk", "xylofoon", "accordeon", "penseel", "palet", "decor", "regie", "actrice", "danser",
    "muzikant",
    // sport, more
    "karate", "tribune", "verdediger", "aanvaller", "finale", "score",
    // verbs, more (stems of their compounds)
    "huur", "eet", "braad",
    // adjectives and nouns of quality, more
    "top", "eind",
    // the mind, feelings and social life
    "pech", "verdriet", "woede", "schaamte", "trots", "hoop", "wanhoop", "twijfel", "moed",
    "jaloezie", "humor", "grap", "zucht", "kus", "knuffel", "ruzie", "haat", "welkom", "gewoonte",
    "karakter", "gedachte",
    // time and order
    "seconde", "minuut", "kwartier", "moment", "reeks", "paragraaf", "alinea",
    // language, school and knowledge
    "spelling", "grammatica", "dialect", "accent", "auteur", "drukker", "oplage", "scriptie",
    "thesis", "ervaring", "talent", "moraal",
    // people, more
    "piraat",
    // shops and trade, more
    "kraam", "etalage", "verkoper", "reclame", "folder", "logo", "drogist",
    // military and security
    "luitenant", "korporaal", "kogel", "munitie", "bunker", "front", "linie", "camera",
    "patrouille", "inspectie",
    // nature, more
    "lariks", "esdoorn",
    // traffic and infrastructure, more
    "kruising", "gemaal",
    // technique, more
    "katrol", "soldeer", "elektronica", "schakeling",
    // professions, more
    "elektricien", "stukadoor", "hovenier", "stewardess", "curator", "conci\xEBrge", "journalist",
    "redacteur", "fotograaf", "presentator",
    // more frequent members: society and work (mede|werker, mede|auteur)
    "arbeid", "ouder", "gewicht", "bevolking", "mede",
    // nature and animals, more
    "schildpad",
    // numerals and the middle as first members (zeven|tal, middel|punt)
    "zeven", "negen", "middel",
    // members a wrong cut hid (dames|enkel|spel, bonds|elftal, vloot|eskader, achter|erf)
    "enkel", "elftal", "eskader", "erf", "erven", "lap", "alsem", "kledij", "dame", "blaadje",
    "boerderij",
    // English and French loans of computing, sport, music, food and business, and learned
    // nouns whose plural the stems must not cut (bouw|sector|en, rouw|ritu|elen)
    "download", "upload", "chat", "team", "mail", "game", "gamer", "blog", "stream", "skate",
    "spray", "jazz", "standard", "lunch", "shag", "industrie", "boycot", "body", "board",
    "barbershop", "coupe", "circuit", "drugs", "higgs", "marge", "regime", "service", "office",
    "website", "laptop", "smartphone", "coach", "fitness", "hockey", "snack", "steak", "pizza",
    "cocktail", "whisky", "sales", "marketing", "meeting", "deadline", "workshop", "startup",
    "jeans", "sneaker", "song", "show", "popcorn", "hiphop", "party", "hobby", "baby", "stress",
    "camping", "race", "goal", "keeper", "kick", "podcast", "selfie", "hashtag", "cloud", "wifi",
    "router", "server", "browser", "printer", "scanner", "sector", "factor", "motor", "match",
    "crash", "flash", "essay", "sandwich", "light", "ritueel", "barok", "weekend", "stage",
    "dealer", "advent",
    // left and right, and the lanes of a road, as first members (linker|hand, rijbaan|breedte)
    "linker", "rechter", "rijbaan", "rijstrook",
    // learned and loaned first members with a stress of their own (fre'gat|kapitein,
    // dia'loog|model, 'volleybal|ploeg)
    "fregat", "dialoog", "spektakel", "product", "cabriolet", "gymnastiek", "chloor", "kolom",
    "coating", "volleybal", "cyber", "transit", "record", "contact", "bordeel", "fanfare",
    "asperge", "senior", "senioren", "pion", "ressort", "incident", "dipool",
    // members that compounds are made with, in front or behind (eind|evaluatie, wild|avontuur,
    // bank|optie, straat|bende, klapper|tand, voor|stam, uit|zend|en, ham|lap, pop|groep); ster
    // only after the nouns the splitter lists for it (zee|ster, not werk|ster)
    "evaluatie", "avontuur", "optie", "bende", "klapper", "stam", "ski", "dop", "lens", "stroper",
    "ster", "zend", "ham", "pop", "duizend",
    // learned and loaned members, most of them stressed late (bot|fragment, zen|meditatie,
    // product|categorie, kwaliteits|symmetrie, markt|opinie, melk|chocolade, bloem|arrangement)
    "fragment", "initiatief", "meditatie", "plateau", "categorie", "symmetrie", "opinie",
    "chocolade", "arrangement", "dispuut", "pastel", "spionage", "cafe\xEFne", "centra",
    // native members (rouw|kleder|en, pekel|haring,
    // knipper|licht, achter|dek)
    "kleder", "pekel", "knipper", "dek", "verkeer", "reflex", "geluk", "bejaard", "excuus", "cel",
    "hef", "ijs", "kegel", "letsel", "kuur", "elite", "discussie", "marihuana", "symptoom",
    "totaal", "vlakte", "specie", "instructie", "fijn",
    // the body and fruit, more (lever|traan, rozijnen|brood, aardbei|en|jam)
    "lever", "rozijn", "aardbei",
    // learned and loaned members stressed late (ta'bak|plant, suc'ces|formule, poli'tiek|debat,
    // infor'matie|punt, e'tage|bed)
    "tabak", "buffet", "ravijn", "salade", "marmelade", "sigaret", "sigaar", "inspecteur", "succes",
    "respect", "debuut", "kritiek", "politiek", "alcohol", "elektriciteit", "informatie",
    "communicatie", "brigade", "parade", "etage", "administratie", "presentatie", "demonstratie",
    "sessie", "ambitie", "traditie", "conditie", "capaciteit", "activiteit", "identiteit",
    "mentaliteit", "autoriteit", "realiteit", "prioriteit", "cultuur", "natuur", "literatuur",
    "secretariaat", "potentieel", "journaal", "thema", "kandidaat", "certificaat", "concept",
    "aspect", "protest", "interesse", "crisis", "chirurgie", "fantasie", "harmonie", "garantie",
    "concurrent", "pati\xEBnt", "president", "assistent",
    // tools, clothing and the farm, more (klem|toon, rits|sluiting, trui|tje, kiem|kracht,
    // boor|machine)
    "klem", "rits", "handschoen", "trui", "schort", "kuil", "kiem", "bast", "lont", "zeis",
    "sikkel", "boor",
    // a few more native first members (roof|dier, steil|oor, fuif|nummer)
    "roof", "steil", "fuif",
    // loans the lexicon says, as members and stems of endings (politie|jargon, kantoor|suite,
    // milieu|box, kite|surf|les, gym|leraar, weg|bonjour|de), and the schans of
    // ski|schans
    "jargon", "salon", "tango", "suite", "tabloid", "bouillon", "medaillon", "bonjour", "headbang",
    "gym", "box", "surf", "road", "shuttle", "sticker", "format", "building", "cartoon", "house",
    "cr\xE8me", "kantine", "console", "entree", "frame", "signeer", "unit", "sample", "template",
    "play", "toast", "research", "break", "detachering", "schans",
    // members a wrong cut or a missing stem hid (donor|nier|en, glad|akker|s, pak|ezel|s,
    // andries|kruis, be|lommer|en), and learned words of the lexicon under a plural -s
    // (gamander|s, trapezoide|s; \357 is the i with a diaeresis: a hex escape would take the d
    // and e as its digits)
    "nier", "glad", "pak", "kruis", "andries", "lommer", "gamander", "trapezo\357de", "assisen",
    "conflict", "concern", "asbest", "koala", "donor", "tepel",
    // second members that begin with s and a consonant, which a linking s before a part the
    // stems lack would steal (magneet|strook, blind|staren, eind|stadium,
    // appel|sloffen, rond|slingerend)
    "strook", "staar", "stadium", "slof", "slinger",
    // native and learned members the cuts missed (meeuwen|plaag, zij|gevel, zonde|vergeving,
    // pop|lief|hebber, rug|vinnen, ver|beter|actie, ver|edel|t, wezens|kenmerk,
    // personen|bus, stencil|inkt, virus|epidemie, kantine|aanbod, indianen|talen)
    "plaag", "gevel", "zonde", "stoppel", "mispel", "lief", "vin", "beter", "edel", "wezen",
    "persoon", "stencil", "epidemie", "kantine", "indiaan", "madelief",
    // frequent members the table lacked, first or second (zelf|bestuur, stijl|evolutie,
    // tel|fout, tekst|eenheid, mode|show, nood|tempo, ambts|leer, gym|schoen, drugs|vangst,
    // ether|sfeer, schutters|korps, poker|avond, meubel|afdeling, smeed|ijzer)
    "zelf", "stijl", "fout", "eenheid", "mode", "tempo", "ambt", "gym", "vangst", "sfeer", "korps",
    "poker", "meubel", "smeed", "heil", "nies", "lijden", "wending", "portier", "doctor", "cabine",
    "scenario", "aversie", "dieet", "kanton", "priv\xE9",
    // members a prefix or a linking s hid (hersen|inhoud, verlof|aanvraag, weer|staan,
    // een|dracht|ig, prullen|bak)
    "hersen", "verlof", "staan", "dracht", "prul",
    // members the cuts missed (walrus|tanden, retro|trend, infra|rood)
    "walrus", "trend", "infra",
    // learned first members stressed on their first syllable ('retro|trend)
    "retro",
    // first members the cuts missed, each keeping its own stress and vowels (wonder|kind,
    // resus|factor, staaf|magneet, moslim|gemeenschap, amateur|club)
    "wonder", "resus", "staaf", "moslim", "amateur",
    // stems whose ends or beginnings are stems too, so no cut hides them (on|be|grijp|elijk, not
    // onbeg|rijp; vroeg|rijp, not vroe|grijp)
    "grijp", "vroeg",
    // a stem in -er whose verb takes Dutch endings (nader|en, be|nader|ing, not a learned
    // -eren), and info, short for informatie, as a first member (info|avond, info|center)
    "nader", "info",
    // English loan stems the lexicon says, as members and under Dutch endings (job|dienst,
    // bungalow|park, carpool|strook, lead|zanger, lease|auto, center|speaker, talkshow|host,
    // research|master)
    "job", "bungalow", "carpool", "lead", "leader", "lease", "leasing", "release", "league", "seal",
    "sneak", "preview", "clearing", "head", "spread", "relax", "speaker", "talkshow", "master",
    "sheet", "retail", "snooker", "boost", "booster", "goodwill", "shoot", "shooter", "cool",
    "cooler", "jeep", "jetset", "jetlag", "joker", "jumper", "jockey", "jogging", "joint", "junk",
    "junkie", "jacket", "jack", "freestyle", "freelance", "freelancer", "keeper", "drive", "driver",
    "bypass", "flyer", "hotline", "skyline", "database", "case", "space", "escape", "fairtrade",
    "shaker", "facelift", "fiction", "position", "direction", "science", "hardware",
    // French ones stressed late (rayon|leider, tank|bataljon, champagne|kurk)
    "rayon", "bataljon", "champagne", "reservoir", "coupon", "souvenir", "coulisse", "couvert",
    // learned verbs whose nouns in -ering make compounds (rebellen|groepering, milieu|groepering)
    "groepeer",
    // learned nouns of many compounds that a cut before a stem at their end would break
    // (kleur|combinatie, not kleurcombi|natie; ring|vaccinatie, sperma|donatie, berg|klassement)
    "combinatie", "co\366rdinatie", "discriminatie", "vaccinatie", "nominatie", "donatie",
    "predikant", "ledikant", "klassement",
    // learned verbs made of a Dutch stem, which a cut after that stem would break
    // (waard|eren, kamp|eren, in|stal|leren are waarderen, kamperen, installeren)
    "waardeer", "kampeer", "installeer",
    // a compound of two stems whose first the stems lack, stressed on its first member
    // ('aard|appel, not aard|appel as two members; aardappel|sla)
    "aardappel",
    // a verb stem that a Dutch stem and uur hid (borduur|de, borduur|werk, not bord|uur)
    "borduur",
    // a stem with ge- that be- precedes, which a cut allows one prefix at a time
    // (stage|be|ge|leider, not stagebe|ge|leider)
    "geleid", "geleiding",
    // stems after a prefix or vol that begin with a vowel the cuts missed (be|ijver|en,
    // vol|ijver|ig)
    "ijver",
    // numerals, which make adjectives of a phrase with a noun and -ig stressed on that noun
    // (zes|jarig, vijf|en|twintig|jarig, honderd|voudig, tien|arm|ig)
    // (those of two syllables and more: drie, vier, tien and tachtig are parts of other words,
    // bedriegen, bouvier, clandestien, vergeetachtig)
    "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien",
    "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "negentig", "honderd",
    // the home: furniture, rooms and household (dressoir|kast, ruit|wisser, snoer|loos)
    "sofa", "markies", "kruit", "dressoir", "commode", "sprei", "plaid", "mixer", "blender",
    "toaster", "magnetron", "koel", "vriezer", "servies", "bestek", "kopje", "servet", "placemat",
    "zonwering", "leuning", "portaal", "vliering", "schoorsteen", "ruit", "snoer", "knijper",
    "zuiger", "vuilnis", "compost", "pendule", "carport", "schoffel", "spade", "sproeier",
    "barbecue", "parasol", "hangmat", "lucifer", "klink",
    // food and drink (bloemkool|soep, havermout|pap, karn|e|melk, kroket|ten|broodje)
    "aardappel", "spruitje", "sjalot", "bieslook", "peterselie", "dille", "basilicum", "tijm",
    "rozemarijn", "oregano", "kaneel", "nootmuskaat", "vanille", "gember", "curry", "saffraan",
    "chili", "olijf", "margarine", "vla", "pap", "griesmeel", "havermout", "muesli", "ontbijt",
    "hapje", "toetje", "dessert", "sorbet", "koekje", "wafel", "poffertje", "beignet", "croissant",
    "broodje", "chocopasta", "ketchup", "bami", "nasi", "spaghetti", "macaroni", "lasagne",
    "noedel", "couscous", "biefstuk", "frikandel", "kroket", "schnitzel", "karbonade", "rollade",
    "karn", "cognac", "wodka", "champagne", "cider", "sinaasappel", "mandarijn", "limoen", "kiwi",
    "mango", "nectarine", "cola",
    // the body, health and care (heup|gewricht, kaak|chirurg, blaas|ontsteking)
    "navel", "streng", "wervel", "bekken", "gezicht", "kies", "kaak", "blaas", "oksel", "slijm",
    "bult", "wrat", "blaar", "schram", "kneuzing", "verstuiking", "kramp", "verkoudheid",
    "migraine", "diabetes", "tumor", "infarct", "beroerte", "ontsteking", "eczeem", "acne", "puist",
    "mazelen", "pokken", "polio", "tetanus", "tuberculose", "vaccinatie", "recept", "psychiater",
    "psycholoog", "depressie", "zwangerschap", "bevalling", "sperma", "foetus", "luier", "speen",
    "rammelaar", "verpleger", "gewricht",
    // work and the office (ontslag|brief, notulen|boek, pauze|ruimte, spraak|gebrek)
    "ontslag", "notulen", "memo", "perforator", "paperclip", "whiteboard", "spraak", "investering",
    "inkomst", "pauze", "stagiair", "secretaresse", "receptie",
    // trades and their tools (timmer|werk, metsel|werk, vijl|sel, lint|meter)
    "timmer", "metsel", "metselaar", "monteur", "smid", "draaier", "lint", "vijl", "rasp", "priem",
    "plug", "krik", "gereedschap", "compressor", "dynamo", "fundering", "fundament", "triplex",
    "multiplex", "messing", "leder", "nylon", "polyester", "viscose", "acryl", "vernis", "beits",
    "brouw", "dors", "voeder",
    // transport and the car (camper|plaats, locomotief|loods, pont|veer, carburateur|s)
    "truck", "busje", "camper", "caravan", "locomotief", "machinist", "steward", "pont", "sloep",
    "botsing", "bumper", "koppeling", "carburateur", "cilinder", "radiateur", "chassis",
    "carrosserie", "navigatie", "airbag",
    // technology and computing (modem|kabel, microfoon|standaard, paneel|deur)
    "oplader", "modem", "hardware", "gebruiker", "resolutie", "microfoon", "paneel", "vervuiling",
    "recycling",
    // nature: plants, land and water (netel|doek, oever|zwaluw, leem|grond)
    "netel", "straal", "stang", "klier", "koets", "splinter", "hulst", "lavendel", "hortensia",
    "geranium", "begonia", "orchidee", "cactus", "bamboe", "heester", "poel", "greppel", "monding",
    "oever", "lawine", "lava", "magma", "leem", "mergel", "basalt", "fossiel", "dinosaurus",
    "mammoet",
    // animals (libel|larve, wezel|achtig, merrie|melk, kievit|s|ei)
    "insect", "kluis", "sprinkhaan", "libel", "horzel", "termiet", "octopus", "wezel", "marter",
    "bunzing", "hermelijn", "lynx", "cheeta", "hyena", "buffel", "bizon", "antilope", "gazelle",
    "kangoeroe", "panda", "lama", "alpaca", "dromedaris", "pony", "merrie", "rund", "zeug",
    "leeuwerik", "kievit", "grutto", "tureluur", "kluut", "aalscholver", "fuut", "kwartel",
    "buizerd", "sperwer", "condor", "albatros", "pelikaan", "flamingo", "kolibrie", "kanarie",
    "parkiet", "brasem", "wijting", "schelp", "kokkel",
    // farming (zuivel|fabriek, gaard, kudde|dier, korf|bal)
    "weiland", "zuivel", "gaard", "irrigatie", "kudde", "hoeve", "korf", "imker",
    // the sea and shipping (getij|de|stroom, vloed|lijn, reling, boei)
    "getij", "vloed", "stroming", "ruim", "reling", "boei", "baken", "reder", "kotter", "trawler",
    "fuik", "koopvaardij", "konvooi", "torpedo", "wrak", "sextant", "mijl",
    // the church and faith (altaar|stuk, preek|stoel, biecht|vader, psalm|boek)
    "kardinaal", "diaken", "koster", "altaar", "preek", "communie", "biecht", "genade", "zegen",
    "gebod", "psalm", "hymne", "evangelie", "apostel", "katholiek", "protestant", "islam",
    "pelgrim", "processie", "relikwie", "wierook", "pinksteren", "ramadan", "offer", "sacrament",
    "missie", "zendeling",
    // the army and war (helm|gras, schild|pad, pijl|koker, boog|schutter, dolk|stoot)
    "rekruut", "helm", "schild", "speer", "pijl", "boog", "dolk", "harnas", "verdediging",
    "overwinning", "bezetting", "bataljon", "compagnie", "regiment", "divisie", "peloton",
    "commando",
    // law, crime and the courts (cassatie|beroep, daad|kracht, inbraak|preventie, voogdij|zaak)
    "beklaagde", "klacht", "cassatie", "arrest", "hechtenis", "daad", "braak", "delict", "smokkel",
    "corruptie", "chantage", "ontvoering", "gijzeling", "mishandeling", "verkrachting",
    "rechercheur", "commissaris", "alibi", "motief", "slacht", "clausule", "verdrag", "testament",
    "voogd", "voogdij", "curatele", "faillissement", "deurwaarder", "griffie", "griffier",
    "tribunaal", "justitie",
    // government, politics and the state (motie|tekst, asiel|zoeker, ambassade|personeel)
    "premier", "gedeputeerde", "gouverneur", "bestuur", "beleid", "motie", "amendement", "asiel",
    "vluchteling", "migrant", "immigratie", "emigratie", "integratie", "discriminatie", "diplomaat",
    "diplomatie", "ambassade", "consulaat", "sanctie", "embargo",
    // school, learning and science (tentamen|rooster, faculteit|s|raad, kubus|vorm)
    "mentor", "aula", "faculteit", "tentamen", "master", "promotie", "kunde", "algebra",
    "geschiedenis", "encyclopedie", "etui", "kubus", "piramide", "vlak", "chromosoom", "enzym",
    "telescoop", "microscoop", "prisma", "geleider", "isolator", "kwantum", "relativiteit",
    "thermodynamica", "akoestiek", "geologie", "astronomie", "meteorologie", "ecologie", "anatomie",
    "fysiologie", "neurologie", "farmacologie", "informatica", "ethiek", "retoriek",
    // money and business (inflatie|cijfer, fooi|en|pot, filiaal|houder, veiling|huis)
    "creditcard", "portemonnee", "inflatie", "deflatie", "recessie", "fooi", "trust", "holding",
    "filiaal", "vestiging", "bonus", "veiling", "investeerder", "schenking", "donatie", "lotto",
    // sport, games and leisure (schaats|baan, wieler|ronde, marathon|loper, kermis|attractie)
    "snowboard", "schaats", "wieler", "turn", "marathon", "estafette", "horde", "boks", "worstel",
    "roei", "duik", "kampeer", "manege", "spits", "penalty", "corner", "puzzel", "knikker",
    "kermis", "circus", "attractie", "excursie", "souvenir", "picknick",
    // verb stems that make compounds (bind|weefsel, glij|baan, praat|paal, zwerf|kat)
    "bind", "lachebek", "kruik", "blus", "buig", "eis", "glij", "huil", "juich", "kerf", "kleef",
    "knaag", "kneed", "knik", "lach", "loer", "luister", "peil", "pleit", "praat", "ruik", "scheur",
    "schep", "schraap", "schrob", "schuil", "sjouw", "slik", "snuif", "snurk", "splijt", "spreid",
    "spuug", "spuw", "stamp", "stijg", "strik", "stuit", "tril", "troost", "tuimel", "veeg",
    "vloek", "voeg", "waai", "wrijf", "zeur", "zwerf", "zwoeg", "gloei",
    // adjectives that make compounds (strak|blauw, schuin|schrift, gaaf|heid)
    "stijf", "strak", "krom", "schuin", "puur", "boos", "bang", "dwaas", "knap", "vies", "gratis",
    "ruw", "blond", "grauw", "lauw", "gaaf", "kapot", "wrang", "flauw", "mild", "woest", "wreed",
    "zuiver", "trouw", "gezond", "kreupel", "nuchter", "wakker",
    // society, the mind and abstract members (kwestie|s, gevaar|zone, houding|s|probleem,
    // visie|stuk)
    "kwestie", "gebeurtenis", "verschil", "gevolg", "manier", "houding", "gedrag", "waarde",
    "gezag", "belang", "gevaar", "veiligheid", "zekerheid", "bescherming", "belangstelling",
    "visie", "opvatting", "overtuiging", "continent",
    // people and their roles (bewoner|s|vereniging, eigenaar|s|verklaring, knecht|je)
    "individu", "bewoner", "bezoeker", "deskundige", "adviseur", "verzorger", "echtgenoot",
    "echtgenote", "partner", "vriendin", "eigenaar", "huurder", "verhuurder", "arbeider",
    "ingenieur", "technicus", "wetenschapper", "uitvinder", "strijder", "krijger", "heldin",
    "moordenaar", "crimineel", "gevangene", "koningin", "prinses", "keizerin", "gravin", "baron",
    "hertogin", "bediende", "knecht", "kelner", "bewaker", "wachter", "astronaut",
    // things people carry, wear and give (paraplu|bak, speld|en|kussen, sieraad|doos,
    // fakkel|optocht)
    "instrument", "goederen", "krat", "paraplu", "speld", "sieraad", "juweel", "poster", "affiche",
    "geschenk", "fakkel", "toorts", "wimpel", "symbool", "embleem", "etiket", "label", "zegel",
    "legitimatie",
    // events and disasters (ceremonie|meester, ramp|gebied, pest|epidemie, cholera|patient)
    "ceremonie", "derving", "lieder", "premiere", "conferentie", "symposium", "seminar", "lezing",
    "ramp", "pandemie", "pest", "cholera", "malaria", "ebola", "corona",
    // time and the course of life (semester|rooster, scheiding|s|papieren, begrafenis|kosten)
    "semester", "trimester", "decennium", "scheiding", "begrafenis", "crematie",
    // buildings, land and town (gebouw|en|complex, appartement|s|gebouw, steeg)
    "gebouw", "appartement", "bungalow", "monument", "fontein", "perceel", "plantsoen", "zerk",
    "steeg", "groeve", "wetering",
    // learned and loaned nouns that make compounds, most stressed on a late syllable, which they
    // keep as first members (applaus|golf, collectie|stuk, commentaar|stem)
    "applaus", "arena", "attitude", "ballade", "bandiet", "banket", "baret", "bastion", "bazaar",
    "blessure", "boetiek", "bonbon", "bordes", "brochure", "bulletin", "cabaret", "cadet", "campus",
    "cantate", "casino", "catalogus", "chaos", "charme", "citaat", "collectie", "colonne",
    "combinatie", "comfort", "commentaar", "complex", "compliment", "compositie", "concours",
    "concurrentie", "confectie", "consensus", "contour", "conventie", "correspondentie", "corridor",
    "coupon", "couplet", "criticus", "cultus", "curriculum", "defensie", "delegatie", "democraat",
    "dictee", "dilemma", "discipline", "distributie", "domino", "duel", "dynastie", "editie",
    "educatie", "emotie", "emancipatie", "episode", "essentie", "expeditie", "expositie", "fabel",
    "facet", "favoriet", "festijn", "fiscus", "fortuin", "forum", "galerie", "garnizoen", "gravure",
    "hectare", "ideaal", "idool", "illusie", "imago", "infanterie", "innovatie", "inspiratie",
    "integriteit", "intentie", "interieur", "interval", "intrige", "invasie", "kameraad",
    "karavaan", "kerosine", "kolonie", "komedie", "kopij", "labyrint", "legende", "legioen",
    "liturgie", "logistiek", "magazine", "majesteit", "manifest", "manuscript", "materie",
    "mechanisme", "medicatie", "memorie", "metafoor", "miljonair", "mineraal", "missionaris",
    "monopolie", "mysterie", "mythe", "neutraliteit", "novelle", "observatie", "offensief",
    "orakel", "ornament", "panorama", "paradijs", "parochie", "participatie", "pastorie", "patent",
    "paviljoen", "pedagogiek", "personage", "perspectief", "plantage", "polemiek", "populatie",
    "portret", "precisie", "prestatie", "prestige", "privilege", "propaganda", "publicatie",
    "quotum", "rantsoen", "relatie", "religie", "reputatie", "reservaat", "reserve", "residentie",
    "restant", "revue", "rivaal", "saldo", "silhouet", "solidariteit", "sonate", "spiraal",
    "statuut", "stimulans", "suggestie", "territorium", "tirade", "tractaat", "tragedie",
    "transactie", "transport", "trofee", "variatie", "vitrine",
    // native nouns, frequent members the table lacked (beest|en|boel, bocht|en|werk, dwang|buis,
    // gids|hond, helft, klomp|en|dans, kous|band, krans|slagader, schaduw|kabinet, zweep|slag)
    "lustrum", "stoornis", "beest", "bocht", "buit", "biljart", "beslissing", "bestemming", "drift",
    "dwang", "ernst", "gat", "gids", "gif", "gift", "gleuf", "gunst", "helft", "hengel", "hoef",
    "klomp", "koord", "korst", "kous", "kraal", "krans", "kreet", "kring", "kruimel", "kuip",
    "kwaal", "leugen", "naad", "pluim", "pruik", "puin", "rang", "drang", "schaduw", "schande",
    "scherf", "schets", "schijn", "schoot", "schot", "schouw", "schuim", "slee", "slijk", "spaan",
    "spreuk", "stapel", "stift", "stoom", "streep", "vijand", "waan", "warmte", "zuil", "zweep",
    // nouns made of a verb, as members (keuring|s|arts, voeding|s|middel, verlichting|s|paal)
    "keuring", "kleding", "voeding", "werking", "beweging", "bediening", "verpleging", "verzorging",
    "behandeling", "verhouding", "verbinding", "verdieping", "verlichting", "beveiliging",
    "bewaking", "vervanging", "verwerking",
    // media, computing and communication (redactie|raad, media|aandacht, boodschap|pen|tas,
    // melding|s|plicht, algoritme|s)
    "redactie", "media", "advertentie", "boodschap", "melding", "script", "luisteraar", "abonnee",
    "spam", "link", "backup", "algoritme", "interface",
    // money and sport, more (vergoeding|s|regeling, contributie|geld, tactiek|bespreking, worp)
    "vergoeding", "contributie", "tactiek", "worp",
    // food, more (augurk|en|pot, pompoen|soep, hotdog|kraam)
    "chips", "augurk", "aubergine", "pompoen", "cracker", "sushi", "hotdog", "dressing",
    // verb stems that make compounds (bloei|tijd, fluister|campagne, gooi|wedstrijd,
    // oefen|terrein, richt|lijn, schaam|rood, waak|hond, zwijg|geld, betaal|pas)
    "blaf", "bloei", "blijf", "brom", "brul", "fluister", "glim", "gooi", "grijns", "haal", "jeuk",
    "klaag", "kniel", "knijp", "kraak", "kreun", "krimp", "krul", "leun", "noem", "oefen", "rammel",
    "richt", "schaam", "schenk", "snuffel", "studeer", "waak", "wees", "zwaai", "zwijg", "betaal",
    "klik",
    // adjectives that make compounds (dapper|heid, duister|nis, flink|heid, kwaad|spreken,
    // nauw|keurig, netto|loon, schaars|te, vaag|heid, wijd|vertakt)
    "dapper", "wild", "nood", "duister", "flink", "fors", "jaloers", "juist", "klaar", "krap",
    "kwaad", "lekker", "nauw", "netto", "bruto", "nobel", "raar", "schaars", "scheef", "schraal",
    "sluw", "sober", "stoer", "stout", "stug", "taai", "teder", "vaag", "vroom", "wijd", "zeker",
    // clothing (panty|hose, laars|je, ceintuur|gesp, toga|dragers, overall|s)
    "panty", "laars", "ceintuur", "broche", "manchet", "toga", "kimono", "poncho", "overall",
    // household things and tools (teil, deksel|tje, kurk|droog, houweel)
    "teil", "deksel", "kurk", "barometer", "houweel",
    // plants and animals, more (zwam|vlok, cavia|hok, krekel|zang)
    "zwam", "cavia", "krekel",
    // feelings and the mind (wrok|gevoel, heimwee|lied, concentratie|kamp, roem|rijk)
    "wrok", "rancune", "heimwee", "begeerte", "verbeelding", "concentratie", "verwondering",
    "ontzag", "roem",
    // places, trades and travel (supermarkt|ketens, kiosk|houder, programmeur|s|taal,
    // koerier|s|dienst, touringcar|bedrijf)
    "supermarkt", "kiosk", "programmeur", "ontwerper", "designer", "politicus", "vertaler",
    "postbode", "koerier", "bezorger", "schoonmaker", "bloemist", "beul", "touringcar", "drukte",
    // the garden and its plants (patio|deur, pergola, schommel|stoel, kabouter|muts, buxus|haag,
    // anjer|rood)
    "patio", "pergola", "schommel", "kabouter", "conifeer", "buxus", "anjer",
    // sweets, herbs and vegetables (marsepein|en|varken, karamel|saus, anijs|melk,
    // laurier|blad, venkel|thee, witlof|salade, gort|pap)
    "marsepein", "eclair", "lolly", "praline", "truffel", "karamel", "nougat", "compote", "anijs",
    "laurier", "salie", "kervel", "koriander", "komijn", "sambal", "ketjap", "venkel", "broccoli",
    "witlof", "radijs", "kapucijner", "gort", "risotto", "tortilla",
    // the body and medicine, more (prostaat|kanker, insuline|spuit, verslaving|s|zorg,
    // narcose|middel, reuma|patient, dementie|zorg)
    "gehemelte", "prostaat", "penis", "anus", "rectum", "insuline", "adrenaline", "immuniteit",
    "antibioticum", "morfine", "nicotine", "verslaving", "ontwenning", "revalidatie", "bestraling",
    "transplantatie", "amputatie", "narcose", "verdoving", "hechting", "bloeding", "fractuur",
    "reuma", "jicht", "dementie", "epilepsie", "autisme", "dyslexie", "anorexia",
    // science and its substances (pipet|punt, isotoop, koolhydraat|arm, parasiet|vrij,
    // fosfaat|rijk, zwavel|zuur, calcium|tekort, kwik|thermometer)
    "globe", "pipet", "kolf", "isotoop", "foton", "legering", "koolhydraat", "organisme",
    "parasiet", "biotoop", "habitat", "ozon", "fosfaat", "nitraat", "zwavel", "titanium",
    "magnesium", "calcium", "kalium", "natrium", "lithium", "cadmium", "kwik", "plutonium",
    // the army and its weapons (cavalerie|paard, mortier|granaat, bajonet|aanval, radar|scherm,
    // commandant|s|post, hinderlaag, bombardement|s|vlucht)
    "infanterist", "cavalerie", "artillerie", "mortier", "mitrailleur", "karabijn", "bajonet",
    "knots", "vizier", "huls", "dynamiet", "kruiser", "radar", "sonar", "commandant", "adjudant",
    "admiraal", "maarschalk", "hospitaal", "versperring", "hinderlaag", "bombardement",
    "capitulatie", "deserteur",
    // ships and sailing (driemaster, botter|haven, galjoen, kajak|club, bolder, deining)
    "driemaster", "botter", "vlet", "galjoen", "karveel", "kajak", "catamaran", "bolder", "kluiver",
    "deining",
    // the church, more (kansel|rede, kelk|blad, hostie|schaal,
    // predikant|s|woning, rabbijn, martelaar|s|dood, vesper|dienst, doopsel|naam)
    "kansel", "kelk", "hostie", "tabernakel", "crypte", "abt", "novice", "pastor", "predikant",
    "ouderling", "rabbijn", "imam", "martelaar", "genesis", "exodus", "vesper", "zegening",
    "vormsel", "doopsel", "requiem",
    // the farm, more (vaars|kalf, luzerne|veld, zaailing|en|bak, pachter|s|woning)
    "vaars", "wals", "zaailing", "pachter",
    // the law, more (jurist|en|taal, pleidooi, dagvaarding, bekentenis,
    // amnestie|regeling, arrestatie|team, bekeuring)
    "jurist", "jurisprudentie", "executeur", "pleidooi", "dagvaarding", "getuigenis", "bekentenis",
    "verklaring", "reclassering", "amnestie", "verbanning", "arrestatie", "fouillering",
    "bekeuring",
    // electrical and electronic parts (condensator, transformator|huisje, zekering|kast,
    // diode, versterker, projector|lamp)
    "condensator", "transformator", "zekering", "diode", "ontvanger", "versterker", "projector",
    // work and careers (sollicitant|en|pool, secretaris|vogel, belegger|s|vertrouwen)
    "sollicitant", "trainee", "functionaris", "secretaris", "belegger", "speculant", "taxateur",
    "controleur", "carri\350re", "klus", "borrel",
    // weather and travel (hoos, moesson|regen, tandem|fiets,
    // forens|en|trein)
    "hoos", "cycloon", "tyfoon", "moesson", "limousine", "cabrio", "jeep", "tandem", "autoped",
    "skeeler", "gondel", "monorail", "intercity", "forens", "geiser", "intercom", "dimmer",
    // school and university (gymnasium|klas, mensa|kaart, herkansing|s|regeling, doctoraal)
    "gymnasium", "atheneum", "lyceum", "mensa", "herkansing", "propedeuse", "doctoraal",
    // the arts and music (fresco, operette|zanger, symfonie|orkest,
    // aria, dirigent|en|stok, pianist|e, componist|en|prijs)
    "fresco", "litho", "choreografie", "operette", "symfonie", "ouverture", "aria", "motet",
    "oratorium", "dirigent", "solist", "pianist", "violist", "cellist", "organist", "gitarist",
    "drummer", "bassist", "componist",
    // sportsmen and the game (bokser|s|neus, tennisser, golfer, toeschouwer|s|record,
    // degradatie|strijd, verlenging)
    "turner", "bokser", "worstelaar", "tennisser", "golfer", "masseur", "toeschouwer", "verlenging",
    "degradatie",
    // household, care and dwellings (deodorant|roller, elastiek|je,
    // chalet|s, iglo)
    "deodorant", "lotion", "elastiek", "chalet", "iglo",
    // birds and small animals (wulp|en, lepelaar|s|kolonie,
    // kakkerlak|ken|plaag, schorpioen|en|gif, anemoon)
    "wulp", "dodaars", "lepelaar", "toekan", "kakkerlak", "pissebed", "schorpioen", "tarantula",
    "anemoon",
    // sweets and fruit, more (sukade|koek,
    // kriek|en|bier, vlier|bes)
    "sukade", "kandij", "kriek", "vlier",
    // trades and offices (patissier, sommelier, notulist, archivaris,
    // bibliothecaris, douanier, correspondent|en|netwerk, columnist)
    "patissier", "sommelier", "adjunct", "notulist", "archivaris", "bibliothecaris", "douanier",
    "mediator", "correspondent", "columnist", "recensent",
    // the land, the sea and the sky (schemering|s|licht, evenaar, meridiaan,
    // toendra|gebied, lagune, permafrost, kwelder|gras, geul, priel)
    "schemering", "evenaar", "meridiaan", "toendra", "taiga", "lagune", "permafrost", "estuarium",
    "kwelder", "geul", "priel",
    // nouns made of verbs, as members (berekening|s|methode, bestrijding|s|middel,
    // bezuiniging|s|ronde, verhuizing|s|bedrijf, waarschuwing|s|bord, wandeling|en|gids)
    "berekening", "bespreking", "bestrijding", "betekenis", "bevordering", "bewerking",
    "bezuiniging", "verbouwing", "verhuizing", "verkenning", "vermindering", "vernieuwing",
    "verplaatsing", "verspreiding", "versterking", "verzending", "waarschuwing", "wandeling",
    "beschikking", "bepaling", "bevriezing", "beperking", "bevestiging", "beschadiging",
    "verwijdering", "verbetering", "verbranding", "vergiftiging", "vervolging", "verzameling",
    "scholing", "oefening", "toetsing", "meting", "peiling", "handeling", "sluiting", "ontdekking",
    "ontploffing", "ontruiming", "ontmoeting", "ontwikkeling", "ontvangst",
    // nouns in -ing of be-, ver- and ont- verbs and others, more (verwachting|s|patroon,
    // bemanning|s|lid, besmetting|s|gevaar, ontspanning|s|oord, redding|s|boot,
    // zuivering|s|installatie)
    "verwachting", "verandering", "verhoging", "verlaging", "verlening", "vermelding",
    "verordening", "verovering", "verstrekking", "vertegenwoordiging", "vertraging", "verwerving",
    "verwonding", "bebouwing", "behuizing", "bekendmaking", "belegering", "beloning", "bemanning",
    "bemiddeling", "benoeming", "beplanting", "beproeving", "berging", "beschrijving",
    "beschuldiging", "besluitvorming", "besmetting", "besturing", "bewapening", "bewaring",
    "bewondering", "bezinning", "bezorging", "ontbinding", "ontginning", "ontheffing", "ontlading",
    "ontsmetting", "ontspanning", "onttrekking", "ontwapening", "kleuring", "lozing", "landing",
    "paring", "redding", "schending", "schikking", "storting", "sturing", "vinding", "vorming",
    "vulling", "werving", "wisseling", "zuivering",
    // nouns in -ing of verbs, more (vernietiging|s|kamp, vergelding|s|actie, verrassing|s|aanval,
    // verzoening|s|poging, ontsnapping|s|weg, bevrijding|s|dag)
    "vernietiging", "verdwijning", "vergelding", "verlossing", "verwoesting", "vervalsing",
    "vergissing", "verleiding", "verrassing", "verrichting", "verschuiving", "vertaling",
    "vertoning", "vervaardiging", "verwerping", "verzoening", "bedreiging", "belediging",
    "bemesting", "berisping", "bestraffing", "betoging", "bevrijding", "bewatering", "bezinking",
    "ontbossing", "ontdooiing", "ontgroening", "ontsnapping", "ontvlechting", "bundeling",
    // nouns in -ing, -atie and -isering of verbs, more (vergroting|s|glas, verpakking|s|materiaal,
    // verstopping|s|gevaar, bekleding|s|stof, renovatie|plan, restauratie|werk)
    "verdraaiing", "verduidelijking", "vereenvoudiging", "verfijning", "vergroting", "verkleining",
    "verkorting", "verlamming", "vermenging", "vernedering", "verpakking", "verrijking",
    "versiering", "verstoring", "versoepeling", "verspilling", "verstopping", "vertolking",
    "vervreemding", "verwaarlozing", "verwijzing", "verzadiging", "verzuiling", "verzwakking",
    "bebossing", "bedekking", "begrenzing", "bekisting", "bekleding", "belichting", "bemonstering",
    "beoefening", "bestuiving", "betrekking", "bewustwording", "bezichtiging", "ontbering",
    "ontgifting", "ontkenning", "ontkoppeling", "ontlasting", "ontplooiing", "ontscheping",
    "ontzetting", "bekostiging", "renovatie", "restauratie", "reconstructie", "rehabilitatie",
    "reorganisatie", "privatisering", "digitalisering", "modernisering", "globalisering",
    "industrialisatie", "urbanisatie", "polarisatie", "harmonisatie", "normalisatie",
    "stabilisatie",
    // the noun gevoelen, whose plural is the gevoelens of compounds (geluk|s|gevoelens), in
    // place of the verb stem voel, after which gevoel|s|matig took the stress on matig
    "gevoelen",
    // strip, a noun of its own (strip|album, film|strip, magneet|strip)
    "strip",
    // tune, an English loan the lexicon says, as a last member (openings|tune, eind|tune)
    "tune",
    // cahier, French in the lexicon, as a last member (dictaat|cahier, eisen|cahier)
    "cahier",
    // words that begin as a short stem before r or l and are first members whole (natron|zout,
    // hitler|snor), not dak|riet
    "natron", "kaproen", "saprofyt", "hitler",
    // plezier, a frequent last member also after a short stem (ski|plezier, eet|plezier)
    "plezier",
    // wording, the verbal noun of worden, a last member after an adjective (bewust|wording)
    "wording",
    // the verb prediken, whose agent prediker is a last member (boete|prediker, haat|prediker)
    "predik", "prediker",
    // terrier, a last member after the breed (bul|terrier, fox|terrier)
    "terri\353r",
    // veteraan, which the particle aan after veter would cut (oorlogs|veteraan, veteran|en)
    "veteraan",
    // nouns of verbs of an inseparable particle, stressed after it as the lexicon has them, also
    // as first members (omgeving|s|recht, overleg|orgaan, overbrugging|s|krediet)
    "omgeving", "overleg", "overbrugging", "onderdrukking", "ondersteuning", "omwenteling",
    "overtreding", "onderbreking",
    // eindig, the verb of vol|eindig|en; zes, before the en of zes|en|twintig|duizend
    "eindig", "zes",
    // eighth round: the arts, leisure and society (schandaal|pers, horror|film, sauna|bad,
    // loterij|lot, toerisme|sector, armoede|grens, terrorisme|bestrijding)
    "artiest", "catering", "gala", "horror", "huwelijks", "internaat", "klerk", "sauna",
    "schandaal", "skelet", "tapas", "terrorisme", "toerisme", "amusement", "argument", "cantine",
    "cassette", "juwelier", "kosmos", "magie", "mechaniek", "migratie", "olympiade", "paniek",
    "reptiel", "solo", "syndicaat", "triomf", "bingo", "armoede", "loterij", "winnaar", "dosering",
    "promenade", "emballage", "telegram", "branche", "abortus", "calorie", "catechismus",
    "cannabis", "erfpacht", "boedel", "drost", "hulde", "folter", "balalaika", "tamboerijn",
    "banjo", "corso", "luxe", "molenaar", "kruidenier", "madam", "barak", "spelonk", "discotheek",
    "sirene", "safari", "seminarie", "bazooka", "houwitser", "echo",
    // eighth round: food, plants and animals (speculaas|pop, rabarber|taart, bokking|rokerij,
    // hyacint|bol, mahonie|hout, luipaard|vel, schelvis|filet)
    "speculaas", "rabarber", "paracetamol", "tamarinde", "cholesterol", "espresso", "cranberry",
    "loempia", "bokking", "schelvis", "tarbot", "steur", "dooier", "akelei", "azalea", "bonsai",
    "brem", "dahlia", "gerbera", "gladiool", "hyacint", "luzerne", "magnolia", "margriet",
    "valeriaan", "balsemien", "baobab", "mahonie", "muskus", "wisent", "luipaard", "gekko", "gaai",
    "buidel",
    // eighth round: materials, substances and things (mangaan|erts, barium|sulfaat, linoleum|vloer,
    // folie|zak, bubbel|bad, korrel|grootte, neon|licht, poeder|suiker)
    "acetaat", "ammonium", "mangaan", "sulfaat", "linoleum", "neon", "poeder", "folie", "bubbel",
    "vocht", "glans", "gaffel", "peddel", "schuit", "bramsteng", "ballast", "bagger", "avegaar",
    "blocnote", "kompas", "galg", "strop", "snede",
    // eighth round: verb stems, adjectives and nouns of the body and mind (schitter|glans,
    // zwijmel|roes, scharrel|ei, pronk|stuk, hekel|dicht, boezem|vriend, snipper|dag)
    "schitter", "zwijmel", "scharrel", "snipper", "wever", "redder", "dronken", "hekel", "boezem",
    "schijt", "flut", "bastaard", "bazuin", "alpen", "bassin", "boulevard",
    // eighth round: learned and French nouns of history, religion and the arts (ameublement|stuk,
    // anekdote|boek, bisdom|grens, karikatuur|tekenaar, parodie|programma, pyramide|spel)
    "ameublement", "amulet", "anarchie", "anekdote", "animatie", "aquarium", "areaal", "arsenaal",
    "aspirine", "biljoen", "bisdom", "blazoen", "bokaal", "bolide", "botanie", "boutique",
    "bronchitis", "chauvinisme", "chimpansee", "chloride", "cipier", "citadel", "collier",
    "condoom", "contingent", "corsage", "crematorium", "criminaliteit", "cyclus", "debutant",
    "diocees", "donateur", "emigrant", "epos", "erotiek", "etnografie", "eucalyptus", "facade",
    "fiasco", "foyer", "hiaat", "hysterie", "ideologie", "idioom", "insigne", "invalide", "kadaver",
    "kalief", "kannibaal", "kapucijn", "karaat", "karikatuur", "magnaat", "mausoleum", "minaret",
    "nomade", "octaaf", "opaal", "pagode", "papaver", "paradox", "parodie", "periscoop",
    "petroleum", "primaat", "proloog", "pygmee", "pyramide", "saffier", "safraan", "sopraan",
    "stethoscoop", "stratosfeer", "synode", "terracotta", "topaas", "trapeze", "vampier",
    "vaseline", "zigeuner", "zirkoon", "lazaret", "audit", "bariton", "canon", "crucifix", "engte",
    "ergometer", "exotisme", "fakir", "falanx", "gelatine", "griffel", "guerrilla", "gummi",
    "harem", "jonker", "kaviaar", "kobalt", "larve", "lepra", "lotus", "maharadja", "mummie",
    "nectar", "neuron", "oker", "opium", "operator", "rafel", "rodeo", "sfinx", "sherry", "sjeik",
    "sliert", "sultan", "talisman", "totem", "tsaar", "tulband", "yoga", "bobslee", "calvarie",
    "cameraman", "carillon", "daltonisme",
    // eighth round: the same, stressed as their lexicon entries have them (motel|kamer,
    // flanel|steek, revolver|schot, marionet|ten|theater, quarantaine|maatregel)
    "cocon", "cypres", "diameter", "diorama", "eclips", "elixer", "emir", "flanel", "gendarme",
    "klavecimbel", "lakei", "lancet", "majoraan", "marionet", "mascotte", "metropool", "monarch",
    "motel", "musket", "obelisk", "propeller", "quarantaine", "revolver", "scepter", "smaragd",
    "tiara", "trampoline", "turkoois", "bikini", "barricade", "brigadier", "confetti", "decibel",
    // eighth round: native nouns of the farm, the workshop, the body and nature (aambeeld|blok,
    // hazel|noot, schoof|tijd, spook|huis, zwerm|gedrag, spleet|oog)
    "aambeeld", "bochel", "boeket", "bolster", "branding", "bruidegom", "dobber", "dreun", "dwaal",
    "fluim", "gloed", "glooiing", "groef", "gruis", "gulp", "halm", "haspel", "hazel", "hesp",
    "hinde", "hindernis", "holte", "homp", "huif", "huig", "kavel", "klamp", "klodder", "klont",
    "kneep", "knoest", "knook", "kolk", "kommer", "kruin", "kwab", "lawaai", "merg", "prooi",
    "roede", "roest", "schacht", "schalm", "schoof", "slok", "slons", "smoel", "snoet", "spaak",
    "spant", "spijl", "spleet", "spook", "stolp", "striem", "stuif", "stulp", "uier", "vadem",
    "veest", "vlies", "wrong", "zeul", "zwerm", "blaffer", "knaap", "knal",
    "garf", // eighth round: verb stems of compounds (tover|stok, hink|stap,
            // woel|water, dreig|brief)
    "blink", "dreig", "pruttel", "tover", "woel", "hink",
    // eighth round: people, professions and the modern world (filosoof|opleiding, jongleur|act,
    // trailer|park, lobby|groep, omelet|pan, paella|pan, provocatie|golf)
    "analist", "atmosfeer", "autist", "benefiet", "biograaf", "bravoure", "briket", "celibaat",
    "cockpit", "compagnon", "conservatorium", "couturier", "cursor", "dessin", "dissident",
    "dopamine", "dozijn", "dressuur", "escalatie", "evacuatie", "examinator", "exporteur", "fauna",
    "feminisme", "figurant", "filosoof", "frituur", "gigant", "giraffe", "gladiator", "glucose",
    "groupie", "gynaecoloog", "harmonica", "hypnose", "illustratie", "imitatie", "immigrant",
    "implantaat", "influenza", "informant", "intellect", "jongleur", "jubilaris", "kwintet",
    "latex", "lobby", "mandoline", "manicure", "marmot", "medicus", "mineur", "monsoen", "nerts",
    "neuroloog", "observatorium", "odyssee", "omelet", "optimisme", "orthodontist", "ovatie",
    "paella", "partituur", "pathologie", "penicilline", "piccolo", "poedel", "porno", "potentie",
    "prehistorie", "prothese", "provocatie", "salami", "saxofonist", "seismograaf", "serenade",
    "slalom", "smoking", "tafereel", "tapir", "terrarium", "thriller", "topografie", "toupet",
    "trailer", "trekker", "trilogie", "turbo", "unicum", "velours", "vertigo", "vodka", "webcam",
    "wigwam", "zombie", "arbiter", "badminton", "bowling", "cinema", "comeback", "cornflakes",
    "drone", "editor", "flipper", "hacker", "hamburger", "limerick", "ninja", "rollator",
    "samoerai", "sheriff",
    // eighth round: the same, stressed as their lexicon entries have them (parachute|sprong,
    // veteraan|pas, planetarium|show, virtuoos|heid, troubadour|lied)
    "matador", "parachute", "ultimatum", "adept", "archipel", "burlesk", "centaur", "graffiti",
    "kameleon", "kozak", "leguaan", "mascara", "mastodont", "mecenas", "melancholie", "mikado",
    "pastei", "peperoni", "planetarium", "puberteit", "romantiek", "sculptuur", "stalactiet",
    "tsunami", "troubadour", "veteraan", "virtuoos", "balustrade", "kaketoe", "katapult", "fantast",
    "heraut", "autopsie", "barbier", "sjabloon",
    // eighth round: materials, stones, spices, plants and cloth (albast|wit, satijn|zacht,
    // kinine|pil, purper|rood, marjolein|olie, harpoen|kanon, damast|weverij)
    "abces", "afasie", "agaat", "agave", "akoliet", "albast", "alchemie", "alpinist", "ambrozijn",
    "amethist", "amfibie", "amfitheater", "amoebe", "antraciet", "apotheose", "arcade", "arduin",
    "aureool", "azuur", "bakeliet", "balein", "balsem", "banier", "barnsteen", "bitumen",
    "boekanier", "bombazijn", "borax", "bougie", "brokaat", "bronst", "calico", "cargo", "cassis",
    "citrus", "cobra", "cordon", "diadeem", "doedelzak", "dukaat", "ether", "fiool", "glazuur",
    "gramofoon", "harlekin", "harpoen", "jute", "kaper", "kapoen", "karwij", "kinine", "klavier",
    "lazuur", "lupine", "malachiet", "marjolein", "muskaat", "mirre", "oleander", "onyx",
    "pelargonium", "petunia", "popeline", "purper", "satijn", "sesam", "soja", "stearine",
    "terpentijn", "tragant", "velijn", "vermiljoen", "violier", "zuring", "wingerd", "bivak",
    "dolmen", "gardenia", "zinnia", "primula", "cerise", "kurkuma", "ebbenhout", "fenegriek",
    "myrte", "orchis", "weegbree",
    // eighth round: the same, stressed as their lexicon entries have them (tamboer|majoor,
    // lampion|optocht, papyrus|rol, artisjok|hart, caramel|saus)
    "damast", "tamboer", "toermalijn", "flacon", "galei", "guirlande", "lampion", "mimosa",
    "papyrus", "patchoeli", "reseda", "tapioca", "mangrove", "mandril", "kornoelje", "kasjmier",
    "scharlaken", "palissander", "caramel", "anagram", "aquaduct", "artisjok", "bazalt", "ammoniak",
    // eighth round: the state, the army, the church and the court (admiraliteit|raad,
    // magistraat|toga, inventaris|lijst, pionier|werk, guillotine|mes, militie|leider)
    "abattoir", "acrobaat", "admiraliteit", "anarchist", "antiquair", "arbitrage", "arrestant",
    "artilleur", "assurantie", "aubade", "auditorium", "autocraat", "baccalaureaat", "brevet",
    "cabaretier", "calamiteit", "camee", "camouflage", "cartograaf", "cavalerist", "censuur",
    "cervelaat", "cherubijn", "circulaire", "coiffure", "concessie", "concubine", "confederatie",
    "conglomeraat", "congregatie", "consortium", "constructeur", "convocatie", "corvee", "croupier",
    "decorateur", "delinquent", "dictator", "directrice", "doctoraat", "dresseur", "emeritaat",
    "equipe", "eremiet", "executie", "exorcist", "falsaris", "federatie", "filantroop", "firmament",
    "fixatie", "flottielje", "fourage", "fuselier", "gendarmerie", "gilde", "glossarium",
    "gouvernante", "guillotine", "hagiograaf", "harlekijn", "hermitage", "historicus", "inquisitie",
    "insolventie", "intendant", "interpellatie", "inventaris", "kalifaat", "kurassier", "lansier",
    "legatie", "magistraat", "militie", "musketier", "observator", "officiant", "paladijn",
    "palfrenier", "pionier", "prelaat", "procureur", "provoost", "retraite", "sacristie",
    "soeverein", "vicaris", "allee", "cantor", "clerus", "commies", "sjerp", "proost", "boemel",
    "charlatan", "contrabas", "nuntius",
    // eighth round: the same, stressed as their lexicon entries have them (kadaster|kaart,
    // kanselier|schap, escorte|schip, pantomime|speler, grenadier|muts)
    "bolero", "bodega", "ballerina", "catastrofe", "centurion", "cigarillo", "commandeur",
    "commune", "despoot", "escadron", "escorte", "grenadier", "kadaster", "kadet", "kanselier",
    "kapelaan", "kastelein", "kazemat", "maraboe", "metropoliet", "ordonnans", "pantomime",
    "patriarch", "kanonnier",
    // eighth round: medicine, science and culture, learned (hepatitis|patient, horoscoop|lezer,
    // explosie|gevaar, confituur|pot, collage|techniek, falafel|kraam, erosie|gevoelig)
    "accessoire", "accolade", "alcoholist", "ambrosia", "anemie", "anesthesie", "antipathie",
    "apartement", "aquarist", "aristocraat", "artritis", "astrologie", "basiliek", "bigamie",
    "blamage", "botanicus", "bourgeois", "bureaucratie", "caleidoscoop", "calvinist", "chlorofyl",
    "claustrofobie", "collage", "comedie", "confituur", "consulent", "cosmetica", "decoratie",
    "demagoog", "dentist", "deputatie", "derivaat", "diarree", "display", "duplicaat",
    "elasticiteit", "electoraat", "elegie", "endocrinoloog", "epiloog", "erosie", "escapade",
    "euforie", "evangelist", "explosie", "falafel", "fenomeen", "finesse", "galaxie", "gastronomie",
    "gobelin", "grillade", "gynaecologie", "hematoom", "hepatitis", "homeopaat", "horoscoop",
    "hydrant", "hyperbool", "acacia", "amber", "cadans", "chemicus", "climax", "deficit", "divan",
    "fetisj", "frictie", "gnoom", "gospel", "halter",
    // eighth round: the same, stressed as their lexicon entries have them (folklore|groep,
    // appendix|operatie, flamenco|danseres, fysiotherapie|praktijk)
    "absint", "acupunctuur", "amalgaam", "angina", "appendix", "asceet", "catacombe", "extase",
    "filatelie", "flamenco", "folklore", "fotosynthese", "fysiotherapie", "hernia", "affaire",
    // eighth round: learned members of medicine, science and the arts, more (meteoriet|inslag,
    // nostalgie|trip, pesticide|gebruik, kalligrafie|pen, marinier|korps, minimum|loon)
    "impressionist", "incubatie", "indicator", "inhalator", "interpretatie", "jamboree",
    "kakofonie", "kalligrafie", "kantate", "kinetiek", "kolonist", "kwadrant", "laminaat",
    "legionella", "manometer", "marinier", "meteoriet", "metronoom", "modulatie", "monografie",
    "monoloog", "narcolepsie", "navigator", "necrologie", "nepotisme", "neuralgie", "nomenclatuur",
    "nostalgie", "obsessie", "oligarchie", "orthopedie", "ovulatie", "paleontologie",
    "parasitologie", "pasteurisatie", "pediatrie", "pelgrimage", "percussie", "peristaltiek",
    "pesticide", "plaquette", "poliep", "presbyterium", "primeur", "mammografie", "matrix",
    "mantra", "minimum", "lakmoes", "jakhals", "pendel",
    // eighth round: writing and buildings (alfabet|boek, horeca|zaak, sanatorium|kuur)
    "alfabet", "apostrof", "carrousel", "cursist", "horeca", "portiek", "sanatorium", "strofe",
    "thesaurus", "rijm"};
const size_t CompoundStemCount = std::size(CompoundStems);

} // namespace vocanto
