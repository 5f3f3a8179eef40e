// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mitología: the gods of seven mythologies and their domains.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario mitologia[10] = {

// Mitología 1: "Dioses de la mitología romana I"
{
    .numero = 1,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 3495},
    .filas = {
        {"Venus", "Dios de la medicina", {5}},
        {"Febo", "Dios de la agricultura", {7}},
        {"Marte", "Diosa de la luna y de la caza", {4}},
        {"Diana", "Diosa de los jardines y de los campos", {1}},
        {"Esculapio", "Dios de la guerra", {3}},
        {"Minerva", "Dios del vino", {9}},
        {"Saturno", "Dios de la profecía la medicina y la arquería", {2}},
        {"Ceres", "Diosa de la sabiduría", {6}},
        {"Baco", "Dios del amor", {10}},
        {"Cupido", "Diosa de la agricultura", {8}},
    },
},

// Mitología 2: "Dioses de la mitología romana II"
{
    .numero = 2,
    .primerTop = 480, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 3135},
    .filas = {
        {"Tierra", "Diosa madre", {9}},
        {"Vulcano", "Diosa del hogar", {5}},
        {"Juno", "Madre tierra", {1}},
        {"Mercurio", "Dios de la lluvia, el rayo y el relámpago", {11}},
        {"Vesta", "Diosa del matrimonio y de la fertilidad", {3}},
        {"Sueño", "Dios del mar", {8}},
        {"Plutón", "Dios de los mercaderes y del comercio", {4}},
        {"Neptuno", "Dios de los cielos", {10}},
        {"Ops", "Dios del fuego", {2}},
        {"Urano", "Dios de los muertos", {7}},
        {"Júpiter", "Dios del sueño", {6}},
    },
},

// Mitología 3: "Dioses de la mitología griega I"
{
    .numero = 3,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 3495},
    .filas = {
        {"Afrodita", "Dios de la medicina", {5}},
        {"Apolo", "Dios de la agricultura", {7}},
        {"Ares", "Diosa de la luna y de la caza", {4}},
        {"Ártemis", "Diosa del amor y la belleza", {1}},
        {"Asclepio", "Dios de la guerra", {3}},
        {"Atenea", "Dios del vino", {9}},
        {"Cronos", "Dios de la profecía la medicina y la arquería", {2}},
        {"Démeter", "Diosa de la sabiduría", {6}},
        {"Dioniso", "Dios del amor", {10}},
        {"Eros", "Diosa de la agricultura", {8}},
    },
},

// Mitología 4: "Dioses de la mitología griega II"
{
    .numero = 4,
    .primerTop = 480, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 3135},
    .filas = {
        {"Gaya", "Diosa madre", {9}},
        {"Hefesto", "Diosa del hogar", {5}},
        {"Hera", "Madre tierra", {1}},
        {"Hermes", "Dios de la lluvia, el rayo y el relámpago", {11}},
        {"Hestia", "Diosa del matrimonio y de la fertilidad", {3}},
        {"Hipnos", "Dios del mar", {8}},
        {"Hades", "Dios de los mercaderes y del comercio", {4}},
        {"Poseidón", "Dios de los cielos", {10}},
        {"Rea", "Dios del fuego", {2}},
        {"Urano", "Dios de los muertos", {7}},
        {"Zeus", "Dios del sueño", {6}},
    },
},

// Mitología 5: "Dioses de la mitología egipcia I"
{
    .numero = 5,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 3135},
    .filas = {
        {"Ra", "Diosa cielo", {5}},
        {"Isis", "Dios tierra", {4}},
        {"Horus", "Dios de la oscuridad y del mal", {7}},
        {"Keb", "Diosa de la fertilidad y de la maternidad", {2}},
        {"Nut", "Dios de los muertos", {6}},
        {"Osiris", "Dios del cielo, la luz y la bondad", {3}},
        {"Set", "Dios de la luna", {9}},
        {"Amón", "Dios sol", {1}},
        {"Khon", "Dios padre", {10}},
        {"Ptah", "Dios de las fuerzas reproductoras", {8}},
    },
},

// Mitología 6: "Dioses de la mitología egipcia II"
{
    .numero = 6,
    .alto = 495,
    .tops = {1560, 3120, 4680, 6360},
    .terminos = {240, 1215},
    .definiciones = {3600, 2415},
    .filas = {
        {"Bastet", "Diosa de la caza", {4}},
        {"Anubis", "Diosa del cielo", {3}},
        {"Hator", "Dios de los muertos", {2}},
        {"Eluro", "Diosa del amor y la fertilidad", {1}},
    },
},

// Mitología 7: "Dioses de la mitología germánica y escandinava"
{
    .numero = 7,
    .primerTop = 240, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {2760, 4215},
    .anchos = {{1, 4335}, {2, 4335}, {3, 4335}},
    .filas = {
        {"Odín", "Dios de la luz y la alegría", {6}},
        {"Frigg", "Dios de la guerra", {1}},
        {"Thor", "Diosa de la fertilidad", {5}},
        {"Frey", "Diosa del hogar", {2}},
        {"Freya", "Diosa de los muertos", {7}},
        {"Baldo", "Diosa de la prosperidad", {4}},
        {"Hel", "Dios del fuego", {8}},
        {"Loki", "Diosa de la naturaleza", {9}},
        {"Nerta", "Dios del trueno", {3}},
        {"Niord", "Dios de las costas, del mar, de la pesca y del comercio", {10}},
    },
},

// Mitología 8: "Dioses de la mitología maya"
{
    .numero = 8,
    .primerTop = 600, .separacion = 465,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {1800, 5175},
    .filas = {
        {"Itzamná", "Dios del fuego", {1}},
        {"Kinich Ahau", "Diosa luna", {3}},
        {"Ixchel", "Dios sol", {2}},
        {"Chac", "Dios de la muerte", {6}},
        {"Ah Mun", "Diosa de los suicidios", {8}},
        {"Ah Puch", "Dios del maíz", {5}},
        {"Ek Chuah", "Dios de la guerra, de los mercaderes y de las plantaciones de cacao", {7}},
        {"Ixtab", "Dios de la lluvia", {4}},
    },
},

// Mitología 9: "Dioses de la mitología inca"
{
    .numero = 9,
    .primerTop = 960, .separacion = 705,
    .alto = 495,
    .terminos = {240, 1335},
    .definiciones = {3600, 1455},
    .filas = {
        {"Viracocha", "Dios de la lluvia", {4}},
        {"Inti", "Dios sol", {2}},
        {"Mama-Kilya", "Madre tierra", {5}},
        {"Apu Illapu", "Diosa luna", {3}},
        {"Pachamama", "Dios del fuego", {6}},
        {"Pachacamac", "Dios del cielo", {1}},
    },
},

// Mitología 10: "Dioses de la mitología sumeria"
{
    .numero = 10,
    .primerTop = 720, .separacion = 345,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3480, 3495},
    .filas = {
        {"An", "Dios de la luna", {5}},
        {"Ki", "Dios del aire", {3}},
        {"Enlil", "Dios del cielo", {1}},
        {"Enki", "Dios del agua", {4}},
        {"Nanna", "Dios sol", {6}},
        {"Utu", "Dios pastor", {9}},
        {"Inanna", "Diosa del amor, la procreación y la guerra", {7}},
        {"Ninurta", "Diosa de la tierra", {2}},
        {"Dumuzi", "Dios del violento y destructivo viento del sur", {8}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
