// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Geografía: the capitals of the world and geographical concepts.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario geografia[22] = {

// Geografía 1: "Capitales de los países del mundo I"
{
    .numero = 1,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1335},
    .definiciones = {3600, 1455},
    .filas = {
        {"Afganistán", "Berlín", {3}},
        {"Albania", "Argel", {7}},
        {"Alemania", "Luanda", {5}},
        {"Andorra", "Canberra", {10}},
        {"Angola", "Tirana", {2}},
        {"Arabia Saudí", "Yerevan", {9}},
        {"Argelia", "Buenos Aires", {8}},
        {"Argentina", "Kabul", {1}},
        {"Armenia", "Riyadh", {6}},
        {"Australia", "Andorra la Vella", {4}},
    },
},

// Geografía 2: "Capitales de los países del mundo II"
{
    .numero = 2,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"Austria", "Bridgetown", {6}},
        {"Azerbaiyán", "Manama", {4}},
        {"Bahamas", "Dhaka", {5}},
        {"Bahrein", "Bakú", {2}},
        {"Bangla Desh", "Nassau", {3}},
        {"Barbados", "Viena", {1}},
        {"Bélgica", "Porto Novo", {9}},
        {"Belice", "Minsk", {10}},
        {"Benín", "Bruselas", {7}},
        {"Bielorrusia", "Belmopan", {8}},
    },
},

// Geografía 3: "Capitales de los países del mundo III"
{
    .numero = 3,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1815},
    .definiciones = {3600, 1935},
    .filas = {
        {"Birmania", "Gaborone", {4}},
        {"Bolivia", "Bandar Seri Begawan", {6}},
        {"Bosnia-Herzegovina", "Brasilia", {5}},
        {"Botswana", "Rangún", {1}},
        {"Brasil", "Sofía", {7}},
        {"Brunei", "Thimbu", {10}},
        {"Bulgaria", "Ouagadougou", {8}},
        {"Burkina Faso", "Bujumbura", {9}},
        {"Burundi", "Sucre", {2}},
        {"Bhután", "Sarajevo", {3}},
    },
},

// Geografía 4: "Capitales de los países del mundo IV"
{
    .numero = 4,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1455},
    .definiciones = {3600, 1815},
    .filas = {
        {"Cabo verde", "N'Djamena", {5}},
        {"Camboya", "Praga", {6}},
        {"Camerún", "Pekín", {8}},
        {"Canadá", "Phnom Penh", {2}},
        {"Chad", "Santiago", {7}},
        {"Checoslovaquia", "Yaunde", {3}},
        {"Chile", "Nicosia", {9}},
        {"China", "Santa Fé de Bogotá", {10}},
        {"Chipre", "Praia", {1}},
        {"Colombia", "Ottawa", {4}},
    },
},

// Geografía 5: "Capitales de los países del mundo V"
{
    .numero = 5,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1455},
    .definiciones = {3600, 1455},
    .filas = {
        {"Comores", "San José", {6}},
        {"Congo", "Pyongyang", {3}},
        {"Corea del Norte", "Yamoussoukro", {5}},
        {"Corea del Sur", "Roseau", {10}},
        {"Costa de Marfil", "Zagreb", {7}},
        {"Costa Rica", "La Habana", {8}},
        {"Croacia", "Copenhague", {9}},
        {"Cuba", "Brazzaville", {2}},
        {"Dinamarca", "Seúl", {4}},
        {"Dominica", "Moroni", {1}},
    },
},

// Geografía 6: "Capitales de los países del mundo VI"
{
    .numero = 6,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2295},
    .definiciones = {3600, 1452},
    .anchos = {{1, 1455}, {2, 1455}, {8, 1215}, {9, 1215}, {10, 1215}},
    .filas = {
        {"Ecuador", "San Salvador", {3}},
        {"Egipto", "Liubliana", {7}},
        {"El Salvador", "Quito", {1}},
        {"Emiratos Árabes Unidos", "Washington", {9}},
        {"Eritrea", "El Cairo", {2}},
        {"Eslovaquia", "Tallinn", {10}},
        {"Eslovenia", "Asmara", {5}},
        {"España", "Abu Zabi", {4}},
        {"Estados Unidos de América", "Bratislava", {6}},
        {"Estonia", "Madrid", {8}},
    },
},

// Geografía 7: "Capitales de los países del mundo VII"
{
    .numero = 7,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1335},
    .filas = {
        {"Etiopía", "Suva", {2}},
        {"Fiji", "Banjul", {7}},
        {"Filipinas", "Helsinki", {4}},
        {"Finlandia", "Tbilisi", {8}},
        {"Francia", "Libreville", {6}},
        {"Gabón", "Saint George's", {10}},
        {"Gambia", "Accra", {9}},
        {"Georgia", "Addis Abeba", {1}},
        {"Ghana", "Manila", {3}},
        {"Granada", "París", {5}},
    },
},

// Geografía 8: "Capitales de los países del mundo VIII"
{
    .numero = 8,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1575},
    .definiciones = {3600, 1935},
    .filas = {
        {"Grecia", "Conakry", {5}},
        {"Guatemala", "Malabo", {3}},
        {"Guinea Ecuatorial", "Ciudad de Guatemala", {2}},
        {"Guinea-Bissau", "Puerto Príncipe", {7}},
        {"Guinea-Conakry", "Atenas", {1}},
        {"Guyana", "Bissau", {4}},
        {"Haití", "Budapest", {9}},
        {"Honduras", "Nueva Delhi", {10}},
        {"Hungría", "Georgetown", {6}},
        {"India", "Tegucigalpa", {8}},
    },
},

// Geografía 9: "Capitales de los países del mundo IX"
{
    .numero = 9,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"Indonesia", "Reykjavík", {5}},
        {"Irak", "Teherán", {3}},
        {"Irán", "Yakarta", {1}},
        {"Irlanda", "Jerusalén", {6}},
        {"Islandia", "Bagdad", {2}},
        {"Israel", "Dublín", {4}},
        {"Italia", "Tokio", {9}},
        {"Jamaica", "Ammán", {10}},
        {"Japón", "Roma", {7}},
        {"Jordania", "Kingston", {8}},
    },
},

// Geografía 10: "Capitales de los países del mundo X"
{
    .numero = 10,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1575},
    .filas = {
        {"Kazajstán", "Vientiane", {6}},
        {"Kenia", "Bishkek", {3}},
        {"Kirguizistán", "Ciudad de Kuwait", {5}},
        {"Kiribati", "Maseru", {7}},
        {"Kuwait", "Beirut", {9}},
        {"Laos", "Bairiki", {4}},
        {"Lesotho", "Nairobi", {2}},
        {"Letonia", "Monrovia", {10}},
        {"Líbano", "Alma Atá", {1}},
        {"Liberia", "Riga", {8}},
    },
},

// Geografía 11: "Capitales de los países del mundo XI"
{
    .numero = 11,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1335},
    .definiciones = {3600, 1935},
    .filas = {
        {"Libia", "Ciudad de Luxemburgo", {4}},
        {"Liechtenstein", "Lilongwe", {7}},
        {"Lituania", "Antananarivo", {6}},
        {"Luxemburgo", "Trípoli", {1}},
        {"Macedonia", "Bamako", {10}},
        {"Madagascar", "Male", {9}},
        {"Malawi", "Kuala Lumpur", {8}},
        {"Malaysia", "Vilna", {3}},
        {"Maldivas", "Skopje", {5}},
        {"Malí", "Vaduz", {2}},
    },
},

// Geografía 12: "Capitales de los países del mundo XII"
{
    .numero = 12,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2775},
    .definiciones = {3600, 1695},
    .filas = {
        {"Malta", "Palikir", {7}},
        {"Marruecos", "Port Louis", {4}},
        {"Islas Marshall", "Rabat", {2}},
        {"Mauricio", "Ulan-Bator", {10}},
        {"Mauritania", "La Valetta", {1}},
        {"México", "Kishinev", {8}},
        {"Estados Federados de Micronesia", "Nouakchott", {5}},
        {"Moldavia", "Ciudad de Mónaco", {9}},
        {"Mónaco", "Majuro", {3}},
        {"Mongolia", "Ciudad de México", {6}},
    },
},

// Geografía 13: "Capitales de los países del mundo XIII"
{
    .numero = 13,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"Montenegro", "Katmandu", {6}},
        {"Mozambique", "Windhoek", {4}},
        {"Birmania", "Oslo", {10}},
        {"Namibia", "Maputo", {2}},
        {"Nauru", "Managua", {7}},
        {"Nepal", "Abuja", {9}},
        {"Nicaragua", "Niamey", {8}},
        {"Níger", "Yaren", {5}},
        {"Nigeria", "Podgorica", {1}},
        {"Noruega", "Rangún", {3}},
    },
},

// Geografía 14: "Capitales de los países del mundo XIV"
{
    .numero = 14,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1935},
    .definiciones = {3600, 1695},
    .filas = {
        {"Nueva Zelanda", "Islamabad", {4}},
        {"Omán", "Mascate", {2}},
        {"Países Bajos", "Ciudad de Panamá", {6}},
        {"Pakistán", "Asunción", {8}},
        {"Palau", "Lima", {9}},
        {"Panamá", "Port Moresby", {7}},
        {"Papúa-Nueva Guinea", "Varsovia", {10}},
        {"Paraguay", "Wellington", {1}},
        {"Perú", "Amsterdam", {3}},
        {"Polonia", "Koror", {5}},
    },
},

// Geografía 15: "Capitales de los países del mundo XV"
{
    .numero = 15,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1575},
    .definiciones = {3600, 1335},
    .filas = {
        {"Portugal", "Bucarest", {6}},
        {"Puerto Rico", "Londres", {4}},
        {"Qatar", "Apia", {10}},
        {"Reino Unido", "San Juan", {2}},
        {"Ruanda", "Moscú", {7}},
        {"Rumania", "Lisboa", {1}},
        {"Rusia", "Basseterre", {8}},
        {"Saint Kitts y Nevis", "Duha", {3}},
        {"Islas Salomón", "Kigali", {5}},
        {"Samoa", "Honiara", {9}},
    },
},

// Geografía 16: "Capitales de los países del mundo XVI"
{
    .numero = 16,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 2415},
    .definiciones = {3600, 1935},
    .filas = {
        {"San Marino", "Belgrado", {6}},
        {"San Vicente y las Granadinas", "Castries", {3}},
        {"Santa Lucía", "Dakar", {5}},
        {"Santo Tomé y Príncipe", "Damasco", {10}},
        {"Senegal", "Freetown", {8}},
        {"Serbia", "São Tomé", {4}},
        {"Seychelles", "Ciudad de San Marino", {1}},
        {"Sierra Leona", "Ciudad de Singapur", {9}},
        {"Singapur", "Kingstown", {2}},
        {"Siria", "Victoria", {7}},
    },
},

// Geografía 17: "Capitales de los países del mundo XVII"
{
    .numero = 17,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1935},
    .filas = {
        {"Somalia", "Estocolmo", {4}},
        {"Sri Lanka", "Paramaribo", {7}},
        {"Sudán", "Berna", {5}},
        {"Suecia", "Dar-es-salaam", {10}},
        {"Suiza", "Mbabane", {8}},
        {"Suráfrica", "Bangkok", {9}},
        {"Surinam", "Jartum", {3}},
        {"Swazilandia", "Mogadiscio", {1}},
        {"Tailandia", "Sri Jayavardhanapura", {2}},
        {"Tanzania", "Pretoria", {6}},
    },
},

// Geografía 18: "Capitales de los países del mundo XVIII"
{
    .numero = 18,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1815},
    .definiciones = {3600, 1215},
    .filas = {
        {"Tayikistán", "Túnez", {5}},
        {"Togo", "Lomé", {2}},
        {"Tonga", "Ashgabat", {6}},
        {"Trinidad y Tobago", "Kampala", {10}},
        {"Tunicia", "Fongafale", {8}},
        {"Turkmenistán", "Dushanbe", {1}},
        {"Turquía", "Port of Spain", {4}},
        {"Tuvalu", "Kíev", {9}},
        {"Ucrania", "Nuku'alofa", {3}},
        {"Uganda", "Ankara", {7}},
    },
},

// Geografía 19: "Capitales de los países del mundo XIX"
{
    .numero = 19,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"Uruguay", "Port-Vila", {3}},
        {"Uzbekistán", "Djibouti", {7}},
        {"Vanuatu", "Caracas", {4}},
        {"Venezuela", "San'a", {6}},
        {"Vietnam", "Harare", {10}},
        {"Yemen", "Kinshasa", {8}},
        {"Yibuti", "Montevideo", {1}},
        {"Zaire", "Hanoi", {5}},
        {"Zambia", "Tashkent", {2}},
        {"Zimbabwe", "Lusaka", {9}},
    },
},

// Geografía 20: "Conceptos geográficos I"
{
    .numero = 20,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 615, 495, 615, 495, 855, 735, 615, 615},
    .terminos = {120, 1215},
    .definiciones = {1560, 5535},
    .filas = {
        {"Arrecife", "Masa flotante de hielo que se forma por congelación del agua de la superficie de los mares y los océanos cuando su temperatura es inferior a -2 °C, sin dejar lugar al mar abierto o muy poco", {4}},
        {"Atolón", "Terraplén que flanquea el curso de un río por encima del nivel de la llanura de inundación", {3}},
        {"Bancal", "Isla de coral con forma de anillo, o varias islas pequeñas que forman parte de un arrecife de coral y que rodean a una laguna central de agua marina (lagoon), donde se deposita material detrítico", {2}},
        {"Banquisa", "Riachuelo de aguas de curso lento o estancadas", {5}},
        {"Bayou", "Línea de rocas situada en la zona de mareas costera que permanece sumergida durante la pleamar y parcialmente descubierta durante la bajamar", {1}},
        {"Cañón", "Área de la superficie terrestre drenada por un único sistema fluvial", {8}},
        {"Cordillera", "Extensa cadena montañosa que incluye no solo las cadenas, sierras o macizos paralelos, sino también los valles, mesetas, cuencas intermontanas y otros elementos del relieve, pertenecientes a una sola unidad orogénica", {7}},
        {"Cuenca", "Depósito de tierra o limo con forma de abanico que se origina, en el lugar donde una corriente fluvial desagua en el mar o en un lago, cuando la deposición de la carga que lleva el río en suspensión rebasa la tasa de evacuación", {10}},
        {"Cueva", "Garganta profunda, casi vertical, creada por la acción erosiva de un río de caudal fuerte", {6}},
        {"Delta", "Cavidad natural o artificial que se forma bajo la superficie de la tierra o en la ladera de una colina, acantilado o montaña", {9}},
    },
},

// Geografía 21: "Conceptos geográficos II"
{
    .numero = 21,
    .primerTop = 240, .separacion = 225,
    .alto = 615,
    .terminos = {120, 1455},
    .definiciones = {1800, 5415},
    .filas = {
        {"Duna", "Desembocadura amplia de un río en el mar, con forma de embudo, donde el agua dulce se mezcla con la salada por efecto de las mareas", {4}},
        {"Ensenada", "Fractura de la corteza terrestre a lo largo de la cual los bloques de roca de ambos lados se han desplazado uno respecto del otro", {5}},
        {"Esker", "Entrante del mar en la costa, de contorno curvo y por lo general más pequeño que una bahía, que sirve de abrigo natural a las embarcaciones", {2}},
        {"Estuario", "Colina de arena suelta acumulada por el viento en desiertos y playas, que puede desplazarse lentamente en la dirección en que este sopla", {1}},
        {"Falla", "Franja de tierra plana y baja situada junto al mar, que se extiende desde el litoral hasta las primeras elevaciones del interior", {10}},
        {"Fiordo", "Porción de tierra rodeada completamente de agua, más pequeña que un continente", {8}},
        {"Glaciar", "Valle excavado por un antiguo glaciar e invadido después por el mar, que forma un brazo de agua estrecho, largo y profundo entre montañas escarpadas", {6}},
        {"Isla", "Gran masa de agua, generalmente dulce, acumulada en una depresión del terreno y rodeada de tierra por todas partes", {9}},
        {"Lago", "Gran masa de hielo formada por la acumulación y compactación de la nieve, que se desplaza lentamente pendiente abajo por su propio peso", {7}},
        {"Llanura costera", "Cresta larga, estrecha y sinuosa de arena y grava depositada por las corrientes de agua que circulaban por debajo o por dentro de un glaciar", {3}},
    },
},

// Geografía 22: "Conceptos geográficos III"
{
    .numero = 22,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 615, 615, 615, 615, 735, 615, 615, 615},
    .terminos = {120, 2055},
    .definiciones = {2400, 4815},
    .filas = {
        {"Mar", "Ondulaciones de las capas de roca causadas por fuerzas de compresión en la corteza terrestre, que forman anticlinales y sinclinales", {7}},
        {"Mesa", "Masa de agua salada de menor extensión que un océano, a menudo rodeada en parte por tierra firme", {1}},
        {"Meseta", "Gran elevación natural del terreno, con laderas empinadas y una cumbre que sobresale mucho sobre las tierras que la rodean", {4}},
        {"Montaña", "Cada una de las grandes extensiones de agua salada que separan los continentes y cubren la mayor parte de la superficie terrestre", {5}},
        {"Océano", "Elevación aislada del terreno con la cima plana y las laderas muy abruptas, formada por la erosión en zonas de rocas horizontales", {2}},
        {"Plataforma continental", "Depresión alargada del terreno entre dos vertientes, por cuyo fondo suele discurrir un río", {9}},
        {"Pliegues y plegamientos", "Extensa llanura situada a considerable altitud sobre el nivel del mar, que puede abarcar buena parte de una región", {3}},
        {"Río", "Abertura de la corteza terrestre por la que salen lava, gases y cenizas, y relieve que forman estos materiales al acumularse", {10}},
        {"Valle", "Franja del fondo marino, de pendiente suave, que bordea las tierras emergidas desde la costa hasta unos 200 metros bajo el nivel del mar", {6}},
        {"Volcán", "Corriente natural de agua continua que fluye por un cauce y desemboca en otra corriente, en un lago o en el mar", {8}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
