// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Miscelánias: great inventions and their inventors, and emoticons.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario miscelanias[31] = {

// Miscelánia 1: "Grandes invenciones y descubrimientos I"
{
    .numero = 1,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2415},
    .definiciones = {3840, 1815},
    .filas = {
        {"Sistema circulatorio pulmonar", "Jean Baptiste Denis", {5}},
        {"Microscopio compuesto", "Blaise Pascal", {7}},
        {"Termómetro de agua", "Galileo", {3}},
        {"Telescopio", "Zacharias Janssen", {2}},
        {"Transfusión de sangre", "Giovanni Branca", {6}},
        {"Turbina de vapor", "Hans Lippershey", {4}},
        {"Máquina de sumar", "Miguel Servet", {1}},
        {"Barómetro", "Evangelista Torricelli", {8}},
        {"Bomba de aire", "Christiaan Huygens", {10}},
        {"Reloj de péndulo", "Otto von Guericke", {9}},
    },
},

// Miscelánia 2: "Grandes invenciones y descubrimientos II"
{
    .numero = 2,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {3840, 2175},
    .filas = {
        {"Telescopio reflector", "Bartolomeo Cristofori", {6}},
        {"Máquina de calcular", "Gottfried Wilhelm Leibniz", {2}},
        {"Bomba de vapor", "Jethro Tull", {4}},
        {"Barrena sembradora", "Thomas Savery", {3}},
        {"Motor de vapor", "Thomas Newcomen", {5}},
        {"Piano", "Isaac Newton", {1}},
        {"Termómetro de mercurio", "Edmund Halley", {8}},
        {"Campana de buceo", "Daniel Gabriel Fahrenheit", {7}},
        {"Estereotipia", "Ewald Georg von Kleist", {10}},
        {"Botella de Leyden (condensador)", "William Ged", {9}},
    },
},

// Miscelánia 3: "Grandes invenciones y descubrimientos III"
{
    .numero = 3,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3495},
    .definiciones = {4440, 2055},
    .filas = {
        {"Pararrayos", "Richard Arkwright", {5}},
        {"Lente acromática", "Benjamin Franklin", {1, 10}},
        {"Cronómetro marino", "James Hargreaves", {4}},
        {"Máquina de hilar", "John Harrison", {3}},
        {"Máquina de tejer", "James Watt", {6}},
        {"Motor de vapor (con condensador separado)", "John Dollond", {2}},
        {"Automóvil", "David Bushnell", {8}},
        {"Submarino", "Paul Kant", {}},
        {"Pluma de acero", "Nicholas Joseph Cugnot", {7}},
        {"Lente bifocal", "Samuel Harrison", {9}},
    },
},

// Miscelánia 4: "Grandes invenciones y descubrimientos IV"
{
    .numero = 4,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {3600, 3015},
    .filas = {
        {"Globo aerostático", "Joseph Michel Montgolfier y Jacques Etienne Montgolfier", {1}},
        {"Trilladora mecánica", "John Fitch", {4}},
        {"Telar mecánico", "Andrew Meikle", {2}},
        {"Barco de vapor", "Edmund Cartwright", {3}},
        {"Regulador centrífugo o de bolas", "William Murdock", {7}},
        {"Turbina de gas", "John Barber", {6}},
        {"Gas de alumbrado", "James Watt", {5}},
        {"Desmotadora de algodón", "Eli Whitney", {8}},
        {"Prensa hidráulica", "Edward Jenner", {10}},
        {"Vacuna contra la viruela", "Joseph Bramah", {9}},
    },
},

// Miscelánia 5: "Grandes invenciones y descubrimientos V"
{
    .numero = 5,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {4200, 2055},
    .filas = {
        {"Litografía", "William Congreve", {7}},
        {"Cinta sin fin de tela metálica (fabricación de papel)", "George Halminton", {5}},
        {"Telar Jacquard", "Conde Alessandro Volta", {4}},
        {"Batería eléctrica", "John Stevens", {6}},
        {"Telar de patrones", "Louis Robert", {2}},
        {"Propulsor de hélice", "Nicolas Appert", {9}},
        {"Cohete de carburante sólido", "Aloys Senefelder", {1}},
        {"Locomotora de vapor", "Richard Trevithick", {8}},
        {"Conservación de alimentos (mediante esterilización y vacío)", "Frederick Koenig", {10}},
        {"Prensa de imprimir", "Joseph Marie Jacquard", {3, 5}},
    },
},

// Miscelánia 6: "Grandes invenciones y descubrimientos VI"
{
    .numero = 6,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2295},
    .definiciones = {3600, 3015},
    .filas = {
        {"Locomotora ferroviaria", "Johann Salomon Cristoph Schweigger", {6}},
        {"Lámpara de seguridad", "George Stephenson", {1}},
        {"Bicicleta", "René Théophile Hyacinthe Laennec", {4}},
        {"Estetoscopio", "Michael Faraday", {7}},
        {"Higrómetro", "Sir Humphry Davy", {2}},
        {"Galvanómetro", "J.F. Daniell", {5}},
        {"Motor eléctrico", "William Sturgeon", {8}},
        {"Electroimán", "John Walker", {10}},
        {"Cemento portland", "Karl D. Sauerbronn", {3}},
        {"Cerillas o cerillos de fricción", "Joseph Aspdin", {9}},
    },
},

// Miscelánia 7: "Grandes invenciones y descubrimientos VII"
{
    .numero = 7,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1695},
    .definiciones = {2880, 4215},
    .filas = {
        {"Máquina de escribir", "Thaddeus Fairbanks", {4}},
        {"Sistema Braille", "Cyrus Hall McCormick", {6}},
        {"Máquina de coser", "Barthélemy Thimonnier", {3}},
        {"Báscula de romana", "W.A. Burt", {1}},
        {"Fósforos", "Michael Faraday", {7}},
        {"Segadora", "Louis Braille", {2}},
        {"Dinamo", "Charles Sauria", {5}},
        {"Tranvía eléctrico", "Samuel Finley, Breese Morse y Sir Charles Wheatstone", {10}},
        {"Revólver", "Thomas Davenport", {8}},
        {"Telégrafo", "Samuel Colt", {9}},
    },
},

// Miscelánia 8: "Grandes invenciones y descubrimientos VIII"
{
    .numero = 8,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1935},
    .definiciones = {3480, 3615},
    .filas = {
        {"Código Morse", "Kirkpatrick MacMillan", {5}},
        {"Fotografía", "Charles Goodyear", {3}},
        {"Caucho vulcanizado", "Samuel Finley Breese Morse", {1}},
        {"Martillo pilón de vapor", "Guillermo González Camarena", {6}},
        {"Bicicleta", "James Nasmyth", {4}},
        {"Televisión en colores", "Louis Jacques Mandé Daguerre, Joseph Nicéphore Niepce, William y Henry Fox Talbot", {2}},
        {"Llanta neumática", "Richard March Hoe", {8}},
        {"Imprenta rotativa", "Crawford Williamson Long", {10}},
        {"Algodón pólvora", "Robert William Thompson", {7}},
        {"Éter (anestésico)", "Christian Friedrich Schönbein", {9}},
    },
},

// Miscelánia 9: "Grandes invenciones y descubrimientos IX"
{
    .numero = 9,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1935},
    .definiciones = {3600, 3375},
    .filas = {
        {"Hormigón armado", "Hermann Ludwig Ferdinand von Helmholtz", {6}},
        {"Pasador de seguridad", "John Mercer", {4}},
        {"Turbina de agua", "F.J. Monier", {1}},
        {"Algodón mercerizado", "Edward Maynard", {5}},
        {"Rifle de retrocarga", "Elisha Graves Otis", {9}},
        {"Oftalmoscopio", "Henri Giffard", {7}},
        {"Dirigible no rígido", "James Bicheno Francis", {3}},
        {"Giróscopo", "Alexander Wood", {10}},
        {"Ascensor (con freno)", "Jean Bernard Léon Foucault", {8}},
        {"Jeringa hipodérmica", "Walter Hunt", {2}},
    },
},

// Miscelánia 10: "Grandes invenciones y descubrimientos X"
{
    .numero = 10,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2415},
    .definiciones = {3120, 3855},
    .filas = {
        {"Fósforos de seguridad", "Charles y William Marsh", {4}},
        {"Mechero de gas Bunsen", "Étienne Lenoir", {6}},
        {"Convertidor Bessemer (acero)", "J.E. Lundstrom", {1}},
        {"Cosechadora", "Sir Henry Bessemer", {3}},
        {"Espectroscopio", "William Siemens", {7}},
        {"Motor de gas", "Robert Wilhelm Bunsen", {2}},
        {"Horno eléctrico", "William A. Bullock", {10}},
        {"Ametralladora", "Richard Jordan Gatling", {8}},
        {"Kinematoscopio", "Gustav Robert Kirchhoff y Robert Wilhelm Bunsen", {5}},
        {"Prensa rotativa de bobinas", "Coleman Sellers", {9}},
    },
},

// Miscelánia 11: "Grandes invenciones y descubrimientos XI"
{
    .numero = 11,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2415},
    .definiciones = {3480, 3375},
    .filas = {
        {"Cirugía antiséptica", "John Wesley Hyatt e Isaiah Hyatt", {7}},
        {"Papel (de pasta de madera, proceso de sulfatación)", "Georges Leclanché", {4}},
        {"Dinamita", "George Westinghouse", {6}},
        {"Pila seca", "Joseph Lister", {1}},
        {"Máquina de escribir", "Alexander Graham Bell", {9}},
        {"Freno neumático", "Alfred Bernhard Nobel", {3}},
        {"Celuloide", "Thomas Alva Edison", {8}},
        {"Telégrafo cuadroplexo", "Benjamin Chew Tilghman", {2}},
        {"Teléfono", "Nikolaus August Otto", {10}},
        {"Motor de combustión interna (cuatro tiempos)", "Carlos Glidden y Christopher Latham Sholes", {5}},
    },
},

// Miscelánia 12: "Grandes invenciones y descubrimientos XII"
{
    .numero = 12,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {3240, 3735},
    .filas = {
        {"Gramófono (fonógrafo)", "James J. Ritty", {6}},
        {"Micrófono", "G.F. Swift", {4}},
        {"Soldadura eléctrica", "Thomas Alva Edison y Sir Joseph Wilson Swan", {7}},
        {"Vagón frigorífico", "Thomas Alva Edison", {1}},
        {"Tubo de rayos catódicos", "Sir William Crookes", {5}},
        {"Máquina registradora", "Charles Algernon Parsons", {10}},
        {"Lámpara de hilo incandescente", "Emile Berliner", {2}},
        {"Motor de automóvil (dos tiempos)", "Charles Francis Bush", {9}},
        {"Lámpara de arco", "Elihu Thomson", {3}},
        {"Turbina de vapor", "Karl Benz", {8}},
    },
},

// Miscelánia 13: "Grandes invenciones y descubrimientos XIII"
{
    .numero = 13,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3495},
    .definiciones = {4560, 2175},
    .filas = {
        {"Rayón (nitrocelulosa)", "Charles Algernon Parsons", {2}},
        {"Turbina de vapor multieje", "William Stanley", {6}},
        {"Disco de Nipkow (dispositivo mecánico de exploración de televisión)", "Lewis Edson Waterman", {4}},
        {"Estilográfica", "Isaac Peral", {7}},
        {"Grafófono (máquina de dictar)", "Conde Hilaire Bernigaud de Chardonnet", {1}},
        {"Transformador de CA", "Emile Berliner", {10}},
        {"Submarino con propulsión eléctrica", "Chichester A. Bell y Charles Sumner Tainter", {5}},
        {"Linotipia", "J.B. Dunlop", {9}},
        {"Llanta neumática inflable", "Paul Gottlieb Nipkow", {3}},
        {"Gramófono (grabaciones en disco)", "Ottmar Mergenthaler", {8}},
    },
},

// Miscelánia 14: "Grandes invenciones y descubrimientos XIV"
{
    .numero = 14,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3135},
    .definiciones = {4200, 2535},
    .filas = {
        {"Manguito incandescente para gas", "George Eastman", {6}},
        {"Mimeógrafo", "Albert Blake Dick", {2}},
        {"Monotipia", "William Seward Burroughs", {5}},
        {"Morfología de las neuronas", "Barón Carl Auer von Welsbach", {1}},
        {"Máquina de sumar impresora por teclas", "William Kennedy Dickson y Thomas Alba Edison", {7}},
        {"Cámara Kodak", "Tolbert Lanston", {3}},
        {"Kinetoscopio", "Carl Gustaf de Laval", {8}},
        {"Turbina de vapor", "Otto Lilienthal", {10}},
        {"Rayón (cuproamonio)", "Santiago Ramón y Cajal", {4}},
        {"Planeador", "Louis Henri Despeissis", {9}},
    },
},

// Miscelánia 15: "Grandes invenciones y descubrimientos XV"
{
    .numero = 15,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2775},
    .definiciones = {3600, 3375},
    .filas = {
        {"Goma sintética", "Sir James Dewar", {5}},
        {"Motor de CA", "Frederick Eugene Ives", {3}},
        {"Cámara de tres colores", "Julius Elster y Hans F. Geitel", {7}},
        {"Rayón (viscosa)", "Sir William Augustus Tilden", {1}},
        {"Botella de vacío (vaso de Dewar)", "Rudolf Diesel", {6}},
        {"Motor diesel", "Charles Frederick Cross", {4}},
        {"Célula fotoeléctrica", "Nikola Tesla", {2}},
        {"Automóvil a gasolina", "Wilhelm Conrad Roentgen", {10}},
        {"Cinematógrafo", "Charles Edgar Duryea y J. Frank Duryea", {8}},
        {"Rayos X", "Louis Jean Lumière, Auguste Marie Lumière y Charles Francis Jenkins", {9}},
    },
},

// Miscelánia 16: "Grandes invenciones y descubrimientos XVI"
{
    .numero = 16,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {3240, 3735},
    .filas = {
        {"Rayón (acetato)", "Guglielmo Marconi", {2}},
        {"Telegrafía sin hilos", "Valdemar Poulsen y Reginald Aubrey Fessenden", {6}},
        {"Avión experimental", "Charles Frederick Cross", {1}},
        {"Papel fotográfico sensible", "Graf Ferdinand von Zeppelin", {5}},
        {"Dirigible rígido", "John Ambrose Fleming", {9}},
        {"Radioteléfono", "Wilbur Wright y Orville Wright", {7}},
        {"Aeroplano", "Hermann Anschütz-Kämpfe", {10}},
        {"Electrocardiógrafo", "Leo Hendrik Baekeland", {4}},
        {"Tubo rectificador de diodo (radio)", "Willem Einthoven", {8}},
        {"Girocompás", "Samuel Pierpont Langley", {3}},
    },
},

// Miscelánia 17: "Grandes invenciones y descubrimientos XVII"
{
    .numero = 17,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3135},
    .definiciones = {4200, 2535},
    .filas = {
        {"Baquelita", "Lee De Forest", {2}},
        {"Tubo amplificador de triodo (radio)", "Friedrich Bergius", {5}},
        {"Cámara cinematográfica de dos colores", "Leo Hendrik Baekeland", {1}},
        {"Salvarsán", "Jacques Edwin Brandenberger", {7}},
        {"Hidrogenación del carbón", "Paul Ehrlich", {4}},
        {"Brújula y estabilizador giroscópicos", "Elmer Ambrose Sperry", {6}},
        {"Celofán", "G. Albert Smith", {3}},
        {"Aire acondicionado", "Casimir Funk", {9}},
        {"Vitaminas", "Georges Claude", {10}},
        {"Lámpara de neón", "W.H. Carrier", {8}},
    },
},

// Miscelánia 18: "Grandes invenciones y descubrimientos XVIII"
{
    .numero = 18,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3135},
    .definiciones = {3840, 3255},
    .filas = {
        {"Lámpara de vapor mercúrico", "René Lorin", {2}},
        {"Estatorreactor", "William David Coolidge", {6}},
        {"Tubo de electrones multirrejilla", "Peter Cooper Hewitt", {1}},
        {"Gasolina craqueada", "John Moses Browning", {8}},
        {"Radiorreceptor heterodino", "Irving Langmuir", {3, 9}},
        {"Tubo de rayos X", "Sir Francis William Aston y Arthur Jeffrey Dempster", {10}},
        {"Arranque automático de automoción", "William Meriam Burton", {4}},
        {"Rifle Browning (automático)", "Charles Franklin Kettering", {7}},
        {"Lámpara incandescente rellena de gas", "Reginald Aubrey Fessenden", {5}},
        {"Espectrómetro de masa", "John Wilsson", {9}},
    },
},

// Miscelánia 19: "Grandes invenciones y descubrimientos XIX"
{
    .numero = 19,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3255},
    .definiciones = {4080, 2895},
    .filas = {
        {"Insulina", "Philo Taylor Farnsworth", {6}},
        {"Películas cinematográficas con sonido", "Frederick Grant Banting, Charles Herbert Best y John James Rickard", {1}},
        {"Iconoscopio de televisión", "Clarence Birdseye", {5}},
        {"Autogiro", "T.W. Case", {2}},
        {"Congelación rápida de alimentos", "Robert Hutchings Goddard", {7}},
        {"Tubo disector de imágenes de televisión", "Juan de la Cierva", {4}},
        {"Cohete de carburante líquido", "Charles William Beebe", {10}},
        {"Penicilina", "Sir Alexander Fleming", {8}},
        {"Nailon (poliamidas sintéticas generadoras de fibras)", "Vladímir Kosma Zworykin", {3}},
        {"Batisfera", "Wallace Hume Carothers", {9}},
    },
},

// Miscelánia 20: "Grandes invenciones y descubrimientos XX"
{
    .numero = 20,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2775},
    .definiciones = {3600, 3255},
    .anchos = {{9, 3375}, {10, 3375}},
    .filas = {
        {"Freón (compuestos de flúor de baja temperatura de ebullición)", "Frank Whittle", {2}},
        {"Motor de turbina de gas moderno", "Thomas Midgley y colegas", {1}},
        {"Neopreno (goma sintética)", "Ernest Orlando Lawrence", {4}},
        {"Ciclotrón", "Vannevar Bush", {5}},
        {"Analizador diferencial (computadora analógica)", "Padre Julius Arthur Nieuwland y Wallace Hume Carothers", {3}},
        {"Generador de Van de Graaff", "Frits Zernike", {7}},
        {"Microscopio de contraste de fase", "Científicos alemanes", {10}},
        {"Sulfonamida", "Edwin Howard Armstrong", {9}},
        {"Modulación de frecuencia (FM)", "Robert Jemison Van de Graaff", {6}},
        {"Buna (caucho sintético)", "Gerhard Domagk", {8}},
    },
},

// Miscelánia 21: "Grandes invenciones y descubrimientos XXI"
{
    .numero = 21,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2895},
    .definiciones = {3600, 3495},
    .filas = {
        {"Radiolocalizador (radar)", "Heinrich Focke", {4}},
        {"Cortisona", "Paul Müller", {7}},
        {"Microscopio electrónico", "Sir Robert Watson Watt", {1}},
        {"Helicóptero de dos rotores", "Chester Carlson", {5}},
        {"Xerografía", "Frank Whittle", {10}},
        {"Nailon", "Wallace Hume Carothers", {6}},
        {"DDT", "Edward Calvin Kendall y Tadeus Reichstein", {2}},
        {"Helicóptero", "Donald William Kerst", {9}},
        {"Betatrón", "Científicos alemanes", {3}},
        {"Motor aeronáutico de turborreacción", "Igor Sikorski", {8}},
    },
},

// Miscelánia 22: "Grandes invenciones y descubrimientos XXII"
{
    .numero = 22,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2775},
    .definiciones = {3600, 3495},
    .filas = {
        {"Misil guiado", "Científicos del gobierno de EEUU", {5}},
        {"Reactor nuclear", "Wernher von Braun", {1}},
        {"Estreptomicina", "John Presper Eckert, Jr. y John W. Mauchly", {6}},
        {"V-2 (bomba impulsada por cohete)", "Edwin Herbert Land", {9}},
        {"Bomba atómica", "Enrico Fermi", {2}},
        {"Computadora digital electrónica", "Auguste Piccard", {10}},
        {"Holografía", "Científicos alemanes", {4}},
        {"Cloromicetina", "Dennis Gabor", {7}},
        {"Cámara Polaroid Land", "Selman A. Waksman", {3}},
        {"Batiscafo", "Mildred Rebstock", {8}},
    },
},

// Miscelánia 23: "Grandes invenciones y descubrimientos XXIII"
{
    .numero = 23,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2655},
    .definiciones = {3600, 3255},
    .filas = {
        {"Horno de microondas", "Benjamin Minge Duggar y Chandra Bose Subba Row", {3}},
        {"Contador de centelleo", "Percy L. Spencer", {1}},
        {"Aureomicina", "John Bardeen, Walter Houser Brattain y William Shockley", {4}},
        {"Transistor", "Hartmut Kallmann", {2}},
        {"Avión a chorro (estatorreactor)", "Peter Carl Goldmark", {6}},
        {"Televisión en color", "René Leduc", {5}},
        {"Bomba de hidrógeno", "Donald Arthur Glaser", {8}},
        {"Cámara de burbujas (detector de partículas nucleares)", "Científicos del gobierno de EEUU", {7}},
        {"Máser", "Científicos de Bell Telephone Laboratory", {10}},
        {"Batería solar", "Charles Townes", {9}},
    },
},

// Miscelánia 24: "Grandes invenciones y descubrimientos XXIV"
{
    .numero = 24,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2775},
    .definiciones = {3600, 2895},
    .filas = {
        {"Vacuna contra la poliomielitis", "Felix Wankel", {5}},
        {"Diamantes sintéticos", "W.F. Libby", {3}},
        {"Datación mediante carbono", "Jonas Salk", {1}},
        {"Aerodeslizador (hovercraft)", "Charles Ginsberg y Ray Dolby", {6}},
        {"Primer prototipo de motor rotatorio", "Científicos del gobierno de la URSS", {9}},
        {"Videocinta", "Científicos de General Electric", {2}},
        {"Fregona", "Científicos del gobierno de EEUU", {8, 10}},
        {"Reactor atómico enfriado por sodio", "Christopher Cockerell", {4}},
        {"Satélite terrestre artificial", "Manuel Jalón Corominas", {7}},
        {"Satélite de comunicaciones", "Científicos del gobierno de China", {}},
    },
},

// Miscelánia 25: "Grandes invenciones y descubrimientos XXV"
{
    .numero = 25,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 3015},
    .definiciones = {4080, 2535},
    .filas = {
        {"Circuitos integrados", "George Heilmeier", {6}},
        {"Láser", "Robert Burns Woodward", {3}},
        {"Síntesis de la clorofila", "Nick Holonyak Jr.", {5}},
        {"Píldora anticonceptiva", "Charles Hard Townes, Arthur L. Schawlow y Gordon Gould", {2}},
        {"Diodo emisor de luz (LED)", "Michael Ellis DeBakey", {7}},
        {"Pantalla de cristal líquido", "Har Gobind Khorana", {9}},
        {"Corazón artificial (ventrículo izquierdo)", "Jack Kilby y Robert Noyce", {1}},
        {"Transplante de corazón humano", "Ted Hoff", {10}},
        {"Primera síntesis completa de un gen", "Gregory Pincus, John Rock y Min chueh Chang", {4}},
        {"Microprocesador", "Christiaan Neethling Barnard", {8}},
    },
},

// Miscelánia 26: "Grandes invenciones y descubrimientos XXVI"
{
    .numero = 26,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {120, 3495},
    .definiciones = {4080, 3015},
    .filas = {
        {"Generación de imágenes por resonancia magnética nuclear", "Bell Laboratories", {7}},
        {"Calculadora electrónica de bolsillo", "Científicos del gobierno de EEUU", {4}},
        {"Primer generador de energía magnetohidrodinámico", "Paul Berg, Richard Mulligan y Bruce Howard", {10}},
        {"Laboratorio espacial orbital Skylab", "Godfrey N. Hounsfield", {6}},
        {"ADN recombinante (ingeniería genética)", "Raymond Damadian", {1}},
        {"TAC (tomografía axial computerizada)", "J.H. Van Tassel y Seymour Cray", {8}},
        {"Fibra óptica", "J.S. Kilby y J.D. Merryman", {2}},
        {"Supercomputadora", "Científicos estadounidenses", {5}},
        {"Síntesis de los genes de la insulina humana", "Científicos del gobierno de la URSS", {3}},
        {"Transplante de genes entre mamíferos", "Roberto Crea, Tadaaki Hirose, Adam Kraszewski y Keiichi Itakura", {9}},
    },
},

// Miscelánia 27: "Grandes invenciones y descubrimientos XXVII"
{
    .numero = 27,
    .primerTop = 480, .separacion = 225,
    .alturas = {495, 495, 495, 615, 495, 615, 495, 975, 495, 495},
    .terminos = {120, 3975},
    .definiciones = {4320, 2775},
    .filas = {
        {"Corazón artificial Jarvik 7", "Ingenieros de la NASA", {5}},
        {"Vacuna sintética contra la malaria", "Joop Sinjou y Toshi Tada Doi", {3}},
        {"Disco compacto", "Gerd Binnig y Heinrich Rohrer", {6}},
        {"Reparación de defectos genéticos en células de ratón mediante técnicas de ADN recombinante y micromanipulación", "Robert K. Jarvik", {1}},
        {"Sistema de transporte espacial (lanzadera espacial)", "J. Georg Bednorz y Karl A. Müller", {7}},
        {"Microscopio de túnel de barrido", "Universidad de California, California. Instituto de Tecnología", {9}},
        {"Superconductores hipertérmicos", "W. Francés Anderson y colegas", {4}},
        {"El Satélite Explorador de Fondo Cósmico (COBE) mostró que las irregularidades en la radiación de fondo de microondas son restos de regiones no uniformes presentes en el universo poco después del Big Bang", "Fermi National Accelerator Laboratory, Illinois (Fermilab)", {10}},
        {"Telescopio Keck, el mayor telescopio reflector del mundo", "Manuel Patarroyo", {2}},
        {"Pruebas de la existencia del quark top", "Equipo dirigido por George Smoot", {8}},
    },
},

// Miscelánia 28: "Emoticones I"
{
    .numero = 28,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1455},
    .fuenteVentana = {"Courier New", 8.25, false},
    .fuenteTerminos = {"Courier New", 15.75, true},
    .fuenteDefiniciones = {"MS Sans Serif", 8.25, false},
    .filas = {
        {":-x", "Contento", {4}},
        {":-O", "Gritar", {6}},
        {"%-)", "Beso", {1}},
        {":-)", "Llorar", {7}},
        {";-)", "Guiño", {5}},
        {":-@", "Bostezar", {2}},
        {":'-(", "Sacar la lengua", {9}},
        {":-))", "Confundido", {3}},
        {":-P", "Triste", {10}},
        {":-(", "Muy contento", {8}},
    },
},

// Miscelánia 29: "Emoticones II"
{
    .numero = 29,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1335},
    .definiciones = {3600, 1815},
    .fuenteTerminos = {"Courier New", 14.25, true},
    .filas = {
        {":-((", "Muy enojado", {6}},
        {"8-)", "Santo", {4}},
        {"P-)", "Enojado", {5}},
        {"0:-)", "Usando rush", {10}},
        {">:-(", "Muy triste", {1}},
        {">:-((", "Reirse a carcajadas", {8}},
        {"@--}--", "Hacker", {3}},
        {":-)))", "¡Qué noche!", {9}, {"Tahoma", 14.25, false}},
        {"#-)", "Rosa", {7}, {"Tahoma", 14.25, false}},
        {":-{}", "Uso gafas", {2}, {"Tahoma", 14.25, false}},
    },
},

// Miscelánia 30: "Emoticones III"
{
    .numero = 30,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1575},
    .fuenteTerminos = {"Courier New", 15.75, true},
    .filas = {
        {":-y", "Decilo sonriendo", {1}},
        {":-Q", "Punk", {4}},
        {"%-I", "Sorprendido", {6}},
        {"=:-)", "Fumador", {2}},
        {":+)", "Narigón", {5}},
        {":-C", "Borracho", {3}},
        {"[:-)", "Uso walkman", {7}},
        {":-/", "Uso turbante", {10}},
        {"8-#", "Muerto", {9}},
        {"@:-)", "Escéptico", {8}},
    },
},

// Miscelánia 31: "Emoticones IV"
{
    .numero = 31,
    .primerTop = 240, .separacion = 465,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3480, 1455},
    .fuenteTerminos = {"Courier New", 15.75, true},
    .filas = {
        {":-{)", "Diablo", {4}},
        {"/-O", "Aburrido", {2}},
        {":-?", "Uso bigotes", {1}},
        {"}:->", "Destruído", {6}},
        {":-D", "Gafas rotas", {7}},
        {"%-\\", "Sonreir", {5}},
        {"R-)", "Sonrisa forzada", {9}},
        {":-t", "Pensativo", {3}},
        {":-1", "Apenado", {8}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
