// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Astronomía: the planets and their satellites, and astronomical concepts.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario astronomia[4] = {

// Astronomía 1: "Satélites de los planetas de nuestro sistema solar"
{
    .numero = 1,
    .primerTop = 600, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3360, 3615},
    .filas = {
        {"Mercurio", "Ío, Europa, Ganimedes, Calisto y otros", {5}},
        {"Venus", "Luna", {3}},
        {"Tierra", "Oberon ,Titania, Umbriel, Ariel, Miranda y otros", {7}},
        {"Marte", "Caronte", {9}},
        {"Júpiter", "Ninguno", {1, 2}},
        {"Saturno", "Fobos y Deimos", {4}},
        {"Urano", "Mimas, Encélado, Tetis, Dione, Rea y otros", {6}},
        {"Neptuno", "Baco", {}},
        {"Plutón", "Tritón, Nereo y otros", {8}},
    },
},

// Astronomía 2: "Conceptos astronómicos I"
{
    .numero = 2,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 735, 615, 615, 615, 615, 615, 615, 615, 615},
    .terminos = {120, 1815},
    .definiciones = {2160, 5055},
    .filas = {
        {"Agujero negro", "Mezcla de gases que rodea un objeto celeste (como la Tierra) cuando éste cuenta con un campo gravitatorio suficiente para impedir que escapen", {3}},
        {"Asteroide", "Cuerpo celeste de aspecto nebuloso que gira alrededor del Sol. Se caracteriza por una cola larga y luminosa, aunque esto sólo se produce cuando el cometa se encuentra en las cercanías del Sol", {5}},
        {"Atmósfera", "Uno de los numerosos planetas pequeños o menores que giran en órbitas elípticas, sobre todo, entre las órbitas de Marte y Júpiter", {2}},
        {"Objetos BL Lacertae", "Esfera imaginaria del cielo que rodea la Tierra", {10}},
        {"Cometa", "Hipotético cuerpo celeste con un campo gravitatorio tan fuerte que ni siquiera la radiación electromagnética puede escapar de su proximidad", {1}},
        {"Constelación", "El círculo máximo de la trayectoria anual aparente del Sol en la esfera celeste, tal y como se ve desde la Tierra", {8}},
        {"Eclipse", "Objetos celestes que son potentes fuentes de radiación infrarroja que varía con rapidez y de ondas de radio", {4}},
        {"Eclíptica", "Cualquiera de las 88 agrupaciones de estrellas que aparecen en la esfera celeste y que toman su nombre de figuras religiosas o mitológicas, animales u objetos", {6}},
        {"Ecuador", "Oscurecimiento de un cuerpo celeste producido por otro cuerpo celeste", {7}},
        {"Esfera celeste", "El gran círculo en el que el plano del ecuador de la Tierra se cruza con la esfera celeste", {9}},
    },
},

// Astronomía 3: "Conceptos astronómicos II"
{
    .numero = 3,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 495, 615, 495, 735, 615, 855, 615, 615},
    .terminos = {120, 1695},
    .definiciones = {2040, 5175},
    .filas = {
        {"Estrella", "Fragmento de roca o metal procedente del espacio que atraviesa la atmósfera sin desintegrarse del todo y cae sobre la superficie terrestre", {7}},
        {"Éter", "Cuerpo celeste formado por una gran esfera de gas caliente que emite luz y energía propias gracias a la fusión nuclear de su interior", {1}},
        {"Galaxia", "Gas y polvo muy diluidos que llenan el espacio entre las estrellas de una galaxia", {5}},
        {"Luna", "Enorme conjunto de estrellas, de millones a muchos miles de millones, con gas y polvo, que se mantiene unido por la gravedad, como la Vía Láctea", {3}},
        {"Materia interestelar", "Único satélite natural de la Tierra, que gira a su alrededor en algo más de 27 días", {4}},
        {"Materia oscura", "Componente invisible del universo que no emite ni refleja luz y solo se detecta por los efectos de su gravedad sobre estrellas y galaxias", {6}},
        {"Meteorito", "Sustancia hipotética, hoy descartada, que según antiguas teorías llenaba todo el espacio y permitía que la luz se propagara por él", {2}},
        {"Meteoro", "Rastro luminoso, llamado popularmente estrella fugaz, que se ve en el cielo cuando un pequeño cuerpo del espacio entra a gran velocidad en la atmósfera y se pone incandescente", {8}},
        {"Meteoroide", "Nube enorme y muy tenue de gas y polvo que se distingue en el cielo como una mancha difusa, brillante u oscura, y en la que pueden nacer nuevas estrellas", {10}},
        {"Nebulosa", "Pequeño fragmento de roca o metal, mucho menor que un asteroide, que viaja por el espacio sin haber entrado aún en la atmósfera terrestre", {9}},
    },
},

// Astronomía 4: "Conceptos astronómicos III"
{
    .numero = 4,
    .primerTop = 240, .separacion = 225,
    .alto = 615,
    .terminos = {120, 1455},
    .definiciones = {1800, 5415},
    .filas = {
        {"Órbita", "Cuerpo que gira alrededor de un planeta, un planeta enano o un asteroide, retenido por su gravedad; puede ser natural, como la Luna, o artificial", {5}},
        {"Planeta", "Estrella en torno a la cual giran la Tierra y los demás planetas, y que les proporciona luz y calor", {7}},
        {"Polo", "Cada uno de los dos extremos del eje de rotación de un cuerpo celeste, como los puntos norte y sur de la Tierra", {3}},
        {"Quásar", "Núcleo muy lejano y brillantísimo de una galaxia, alimentado por un agujero negro gigante, que a través del telescopio parece una estrella", {4}},
        {"Satélite", "Trayectoria curva que describe un cuerpo celeste alrededor de otro por efecto de la gravedad", {1}},
        {"Sistema Solar", "Conjunto formado por nuestra estrella y todos los cuerpos que giran en torno a ella, como planetas, lunas, asteroides y cometas", {6}},
        {"Sol", "Cuerpo celeste de gran tamaño, sin luz propia, que gira directamente alrededor del Sol u otra estrella y brilla porque refleja su luz", {2}},
        {"Solsticio", "Cada uno de los dos momentos del año, hacia el 21 de junio y el 21 de diciembre, en que el día alcanza su duración máxima o mínima", {8}},
        {"Tránsito", "Paso de un cuerpo celeste por delante del disco de otro mayor, como el de Venus o Mercurio ante el Sol visto desde la Tierra", {9}},
        {"Universo", "Conjunto de todo lo que existe, incluidos el espacio, el tiempo, la materia y la energía, con todas sus galaxias", {10}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
