// Astronomía: the planets and their satellites, and astronomical concepts.

#include "content/Categorias.h"

namespace tavirindo::contenido {

// clang-format off
const Contenido_Cuestionario astronomia[4] = {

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
        {"Estrella", "", {7}},
        {"Éter", "", {1}},
        {"Galaxia", "", {5}},
        {"Luna", "", {3}},
        {"Materia interestelar", "", {4}},
        {"Materia oscura", "", {6}},
        {"Meteorito", "", {2}},
        {"Meteoro", "", {8}},
        {"Meteoroide", "", {10}},
        {"Nebulosa", "", {9}},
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
        {"Órbita", "", {5}},
        {"Planeta", "", {7}},
        {"Polo", "", {3}},
        {"Quásar", "", {4}},
        {"Satélite", "", {1}},
        {"Sistema Solar", "", {6}},
        {"Sol", "", {2}},
        {"Solsticio", "", {8}},
        {"Tránsito", "", {9}},
        {"Universo", "", {10}},
    },
},
};
// clang-format on

} // namespace tavirindo::contenido
