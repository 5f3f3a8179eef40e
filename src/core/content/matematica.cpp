// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Matemática: the multiplication tables of 0 to 10, squares and cubes.
// Each definition accepts the terms whose value is its number.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario matematica[13] = {

// Matemática 1: "Tabla de multiplicar del cero"
{
    .numero = 1,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"0 X 0", "4", {}},
        {"0 X 1", "1", {}},
        {"0 X 2", "5", {}},
        {"0 X 3", "3", {}},
        {"0 X 4", "10", {}},
        {"0 X 5", "2", {}},
        {"0 X 6", "6", {}},
        {"0 X 7", "0", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"0 X 8", "7", {}},
        {"0 X 9", "9", {}},
        {"0 X 10", "8", {}},
    },
},

// Matemática 2: "Tabla de multiplicar del uno"
{
    .numero = 2,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"1 X 0", "10", {11}},
        {"1 X 1", "2", {3}},
        {"1 X 2", "4", {5}},
        {"1 X 3", "0", {1}},
        {"1 X 4", "5", {6}},
        {"1 X 5", "1", {2}},
        {"1 X 6", "7", {8}},
        {"1 X 7", "3", {4}},
        {"1 X 8", "9", {10}},
        {"1 X 9", "8", {9}},
        {"1 X 10", "6", {7}},
    },
},

// Matemática 3: "Tabla de multiplicar del dos"
{
    .numero = 3,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"2 X 0", "4", {3}},
        {"2 X 1", "20", {11}},
        {"2 X 2", "0", {1}},
        {"2 X 3", "8", {5}},
        {"2 X 4", "10", {6}},
        {"2 X 5", "2", {2}},
        {"2 X 6", "16", {9}},
        {"2 X 7", "12", {7}},
        {"2 X 8", "18", {10}},
        {"2 X 9", "6", {4}},
        {"2 X 10", "14", {8}},
    },
},

// Matemática 4: "Tabla de multiplicar del tres"
{
    .numero = 4,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"3 X 0", "30", {11}},
        {"3 X 1", "12", {5}},
        {"3 X 2", "3", {2}},
        {"3 X 3", "15", {6}},
        {"3 X 4", "0", {1}},
        {"3 X 5", "24", {9}},
        {"3 X 6", "6", {3}},
        {"3 X 7", "21", {8}},
        {"3 X 8", "27", {10}},
        {"3 X 9", "18", {7}},
        {"3 X 10", "9", {4}},
    },
},

// Matemática 5: "Tabla de multiplicar del cuatro"
{
    .numero = 5,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"4 X 0", "8", {3}},
        {"4 X 1", "40", {11}},
        {"4 X 2", "0", {1}},
        {"4 X 3", "16", {5}},
        {"4 X 4", "20", {6}},
        {"4 X 5", "4", {2}},
        {"4 X 6", "32", {9}},
        {"4 X 7", "24", {7}},
        {"4 X 8", "36", {10}},
        {"4 X 9", "12", {4}},
        {"4 X 10", "28", {8}},
    },
},

// Matemática 6: "Tabla de multiplicar del cinco"
{
    .numero = 6,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"5 X 0", "10", {3}},
        {"5 X 1", "0", {1}},
        {"5 X 2", "50", {11}},
        {"5 X 3", "25", {6}},
        {"5 X 4", "20", {5}},
        {"5 X 5", "40", {9}},
        {"5 X 6", "5", {2}},
        {"5 X 7", "15", {4}},
        {"5 X 8", "45", {10}},
        {"5 X 9", "30", {7}},
        {"5 X 10", "35", {8}},
    },
},

// Matemática 7: "Tabla de multiplicar del seis"
{
    .numero = 7,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"6 X 0", "12", {3}},
        {"6 X 1", "24", {5}},
        {"6 X 2", "60", {11}},
        {"6 X 3", "6", {2}},
        {"6 X 4", "30", {6}},
        {"6 X 5", "48", {9}},
        {"6 X 6", "0", {1}},
        {"6 X 7", "36", {7}},
        {"6 X 8", "18", {4}},
        {"6 X 9", "54", {10}},
        {"6 X 10", "42", {8}},
    },
},

// Matemática 8: "Tabla de multiplicar del siete"
{
    .numero = 8,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"7 X 0", "14", {3}},
        {"7 X 1", "0", {1}},
        {"7 X 2", "35", {6}},
        {"7 X 3", "70", {11}},
        {"7 X 4", "28", {5}},
        {"7 X 5", "42", {7}},
        {"7 X 6", "7", {2}},
        {"7 X 7", "56", {9}},
        {"7 X 8", "21", {4}},
        {"7 X 9", "49", {8}},
        {"7 X 10", "63", {10}},
    },
},

// Matemática 9: "Tabla de multiplicar del ocho"
{
    .numero = 9,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"8 X 0", "16", {3}},
        {"8 X 1", "64", {9}},
        {"8 X 2", "0", {1}},
        {"8 X 3", "80", {11}},
        {"8 X 4", "32", {5}},
        {"8 X 5", "56", {8}},
        {"8 X 6", "72", {10}},
        {"8 X 7", "8", {2}},
        {"8 X 8", "40", {6}},
        {"8 X 9", "24", {4}},
        {"8 X 10", "48", {7}},
    },
},

// Matemática 10: "Tabla de multiplicar del nueve"
{
    .numero = 10,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"9 X 0", "54", {7}},
        {"9 X 1", "18", {3}},
        {"9 X 2", "0", {1}},
        {"9 X 3", "45", {6}},
        {"9 X 4", "72", {9}},
        {"9 X 5", "9", {2}},
        {"9 X 6", "63", {8}},
        {"9 X 7", "36", {5}},
        {"9 X 8", "90", {11}},
        {"9 X 9", "27", {4}},
        {"9 X 10", "81", {10}},
    },
},

// Matemática 11: "Tabla de multiplicar del diez"
{
    .numero = 11,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"10 X 0", "20", {3}},
        {"10 X 1", "60", {7}},
        {"10 X 2", "0", {1}},
        {"10 X 3", "50", {6}},
        {"10 X 4", "100", {11}},
        {"10 X 5", "10", {2}},
        {"10 X 6", "80", {9}},
        {"10 X 7", "30", {4}},
        {"10 X 8", "70", {8}},
        {"10 X 9", "40", {5}},
        {"10 X 10", "90", {10}},
    },
},

// Matemática 12: "Potencias I"
{
    .numero = 12,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"0 ²", "100", {11}},
        {"1 ²", "4", {3}},
        {"2 ²", "16", {5}},
        {"3 ²", "0", {1}},
        {"4 ²", "25", {6}},
        {"5 ²", "1", {2}},
        {"6 ²", "49", {8}},
        {"7 ²", "9", {4}},
        {"8 ²", "81", {10}},
        {"9 ²", "64", {9}},
        {"10 ²", "36", {7}},
    },
},

// Matemática 13: "Potencias II"
{
    .numero = 13,
    .primerTop = 360, .separacion = 225,
    .alto = 495,
    .terminos = {240, 1215},
    .definiciones = {3600, 1215},
    .filas = {
        {"0 ³", "8", {3}},
        {"1 ³", "64", {5}},
        {"2 ³", "0", {1}},
        {"3 ³", "27", {4}},
        {"4 ³", "125", {6}},
        {"5 ³", "1000", {11}},
        {"6 ³", "343", {8}},
        {"7 ³", "1", {2}},
        {"8 ³", "729", {10}},
        {"9 ³", "512", {9}},
        {"10 ³", "216", {7}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
