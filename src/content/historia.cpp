// Historia: historical figures, each with a sentence that describes them.

#include "content/Categorias.h"

namespace tavirindo::contenido {

// clang-format off
const Contenido_Cuestionario historia[14] = {

// Historia 1: "Personajes de la historia I"
{
    .numero = 1,
    .primerTop = 240, .separacion = 225,
    .alturas = {855, 615, 855, 495, 615, 495, 495, 615, 615, 495},
    .terminos = {120, 2775},
    .definiciones = {3120, 4095},
    .filas = {
        {"Abd al-Rahman I", "General y político cartaginés,cuya marcha sobre Roma desde Hispania a través de los Alpes entre el 218 y el 217 a.C. sigue siendo una de las hazañas más grandiosas de la historia militar", {6}},
        {"Abd al-Rahman III", "Político y general ateniense, sus actos oportunistas y su influencia negativa contribuyeron a la derrota de Atenas en la guerra del Peloponeso", {4}},
        {"Adenauer Konrad", "Político y general romano que derrotó a los asesinos de Julio César y junto a Cayo Octavio y Marco Emilio Lépido, formó el segundo triunvirato, con el que concluyó la República romana", {7}},
        {"Alcibíades", "Emir y fundador del califato de Córdoba", {2}},
        {"Alejandro III, el Magno", "Rey de Macedonia, conquistador del Imperio persa, y uno de los líderes militares más importantes del mundo antiguo", {5}},
        {"Aníbal", "Fundador del emirato independiente Omeya de al-Andalus", {1}},
        {"Antonio Marco", "Primer canciller federal (jefe del gobierno) de la República Federal de Alemania", {3}},
        {"Atahualpa", "Primer emperador de Roma, restauró la unidad y puso en orden el gobierno romano tras casi un siglo de guerras civiles", {10}},
        {"Atila", "Rey de los hunos, conocido en Occidente como el 'azote de Dios', llamado Etzel por los alemanes y Ethele por los húngaros", {9}},
        {"Cayo Julio César Octavio Augusto", "Último soberano del Imperio inca", {8}},
    },
},

// Historia 2: "Personajes de la historia II"
{
    .numero = 2,
    .primerTop = 120, .separacion = 225,
    .alturas = {855, 375, 615, 855, 255, 855, 615, 735, 615, 495},
    .terminos = {120, 2655},
    .definiciones = {3000, 4215},
    .filas = {
        {"José Batlle y Ordóñez", "", {7}},
        {"Manuel Belgrano", "", {3}},
        {"Otto von Bismarck-Schönhausen", "", {5}},
        {"Simón Bolívar", "", {1}},
        {"Aristide Briand", "", {2}},
        {"Antonio Cánovas del Castillo", "", {6}},
        {"Carlomagno", "", {4}},
        {"Fidel Castro", "", {10}},
        {"Catalina II la Grande", "", {9}},
        {"Reyes Católicos", "", {8}},
    },
},

// Historia 3: "Personajes de la historia III"
{
    .numero = 3,
    .primerTop = 120, .separacion = 225,
    .alturas = {855, 375, 855, 615, 495, 495, 735, 735, 615, 495},
    .terminos = {120, 2655},
    .definiciones = {3000, 4215},
    .filas = {
        {"Conde de Cavour, Camillo Benso", "", {6}},
        {"Cayo Julio César", "", {4}},
        {"Sir Winston Churchill", "", {7}},
        {"Cleopatra VII", "", {10}},
        {"Clístenes", "", {5}},
        {"Constantino I el Grande", "", {1}},
        {"Oliver Cromwell", "", {9}},
        {"Porfirio Díaz", "", {3}},
        {"Dwight David Eisenhower", "", {8}},
        {"Enrique VIII", "", {2}},
    },
},

// Historia 4: "Personajes de la historia IV"
{
    .numero = 4,
    .primerTop = 120, .separacion = 225,
    .alturas = {375, 375, 615, 615, 255, 1215, 975, 375, 615, 855},
    .terminos = {120, 2895},
    .definiciones = {3240, 3975},
    .filas = {
        {"Escipión el Africano, Publio Cornelio", "", {1}},
        {"Espartaco", "", {5}},
        {"Federico II el Grande", "", {9}},
        {"Felipe III", "", {6}},
        {"Fernando VII", "", {2}},
        {"Juan José Flores", "", {4}},
        {"Francisco I de Francia", "", {7}},
        {"Francisco Franco Bahamonde", "", {10}},
        {"Léon Gambetta", "", {3}},
        {"Mohandas Karamchand Gandhi", "", {8}},
    },
},

// Historia 5: "Personajes de la historia V"
{
    .numero = 5,
    .primerTop = 120, .separacion = 225,
    .alturas = {495, 615, 615, 495, 375, 975, 615, 735, 735, 615},
    .terminos = {120, 2055},
    .definiciones = {2400, 4695},
    .filas = {
        {"Giuseppe Garibaldi", "", {7}},
        {"Charles de Gaulle", "", {4}},
        {"Gengis Kan", "", {3}},
        {"William Ewart Gladstone", "", {2}},
        {"Mijaíl Gorbachov", "", {9}},
        {"Ernesto Che Guevara", "", {5}},
        {"Guillermo de Orange-Nassau, el Taciturno", "", {1}},
        {"Guillermo I de Alemania", "", {10}},
        {"Guillermo II de Alemania", "", {6}},
        {"Guillermo III de Orange", "", {8}},
    },
},

// Historia 6: "Personajes de la historia VI"
{
    .numero = 6,
    .primerTop = 120, .separacion = 225,
    .alturas = {1215, 495, 1215, 495, 495, 375, 495, 495, 495, 495},
    .terminos = {120, 1935},
    .definiciones = {2280, 4935},
    .anchos = {{6, 5175}},
    .filas = {
        {"Hailé Selassié I", "", {4}},
        {"Hammurabi", "", {10}},
        {"Hiro-Hito", "", {6}},
        {"Adolf Hitler", "", {7}},
        {"Ho Chi Minh", "", {5}},
        {"Huayna Cápac", "", {1}},
        {"Isabel I de Inglaterra", "", {3}},
        {"Agustín de Iturbide", "", {9}},
        {"Jaime I el Conquistador", "", {2}},
        {"Jiang Jieshi", "", {8}},
    },
},

// Historia 7: "Personajes de la historia VII"
{
    .numero = 7,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 615, 615, 735, 615, 615, 615, 615, 615},
    .terminos = {120, 2295},
    .definiciones = {2640, 4575},
    .filas = {
        {"Juana de Arco", "", {3}},
        {"Benito Juárez", "", {5}},
        {"Keops", "", {2}},
        {"Helmut Kohl", "", {4}},
        {"Lautaro", "", {6}},
        {"Vladímir Ilich Uliánov, Lenin", "", {8}},
        {"Leonardo da Vinci", "", {1}},
        {"Abraham Lincoln", "", {9}},
        {"David Lloyd George", "", {7}},
        {"Carlos Antonio López", "", {10}},
    },
},

// Historia 8: "Personajes de la historia VIII"
{
    .numero = 8,
    .primerTop = 240, .separacion = 225,
    .alturas = {495, 735, 615, 615, 495, 615, 975, 615, 495, 495},
    .terminos = {120, 2055},
    .definiciones = {2400, 4815},
    .filas = {
        {"Luis XIV", "", {7}},
        {"Luis XVI", "", {4}},
        {"Martín Lutero", "", {2}},
        {"Nelson Mandela", "", {5}},
        {"Mao Zedong", "", {3}},
        {"Marco Aurelio Antonino", "", {8}},
        {"Santiago Mariño", "", {1}},
        {"Jules Mazarin", "", {10}},
        {"Francisco de Miranda", "", {6}},
        {"Joseph-Desiré Mobutu Sese Seko", "", {9}},
    },
},

// Historia 9: "Personajes de la historia IX"
{
    .numero = 9,
    .primerTop = 480, .separacion = 225,
    .alturas = {375, 615, 495, 495, 495, 735, 615, 495, 495, 735},
    .terminos = {120, 2415},
    .definiciones = {2760, 4455},
    .filas = {
        {"Moctezuma II", "", {5}},
        {"Francisco Morazán", "", {3}},
        {"José María Morelos y Pavón", "", {6}},
        {"Mariano Moreno", "", {10}},
        {"Robert Gabriel Mugabe", "", {4}},
        {"Musa", "", {8}},
        {"Benito Mussolini", "", {2}},
        {"Nabucodonosor II", "", {7}},
        {"Dadabhai Naoroji", "", {9}},
        {"Napoleón I Bonaparte", "", {1}},
    },
},

// Historia 10: "Personajes de la historia X"
{
    .numero = 10,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 615, 615, 615, 495, 855, 615, 615, 615},
    .terminos = {120, 2295},
    .definiciones = {2640, 4575},
    .filas = {
        {"Napoleón III", "", {3}},
        {"Nefertiti", "", {5}},
        {"Sri Pandit Jawaharlal Nehru", "", {2}},
        {"Nicolás II", "", {7}},
        {"Richard Milhous Nixon", "", {4}},
        {"Bernardo O'Higgins", "", {10}},
        {"Otón I el Grande", "", {6}},
        {"José Antonio Páez", "", {9}},
        {"Pedro I el Grande", "", {1}},
        {"Pedro IV el Ceremonioso", "", {8}},
    },
},

// Historia 11: "Personajes de la historia XI"
{
    .numero = 11,
    .primerTop = 240, .separacion = 225,
    .alturas = {375, 615, 615, 975, 375, 615, 615, 375, 735, 735},
    .terminos = {120, 2175},
    .definiciones = {2520, 4695},
    .filas = {
        {"Pericles", "", {6}},
        {"Juan Domingo Perón", "", {4}},
        {"Marco Polo", "", {7}},
        {"Cneo Pompeyo Magno", "", {2}},
        {"Qianlong", "", {9}},
        {"Qin Shi Huangdi", "", {1}},
        {"Armand Jean du Plessis, cardenal de Richelieu", "", {3}},
        {"Bernardino Rivadavia", "", {8}},
        {"José Fructuoso Rivera", "", {10}},
        {"Maximilien de Robespierre", "", {5}},
    },
},

// Historia 12: "Personajes de la historia XII"
{
    .numero = 12,
    .primerTop = 120, .separacion = 225,
    .alturas = {615, 615, 615, 615, 615, 615, 615, 735, 615, 615},
    .terminos = {120, 2175},
    .definiciones = {2520, 4695},
    .filas = {
        {"Práxedes Mateo Sagasta", "", {4}},
        {"Saladino I", "", {9}},
        {"José de San Martín", "", {3}},
        {"Augusto César Sandino", "", {1}},
        {"Andrés Santa Cruz", "", {8}},
        {"Pedro Santana", "", {6}},
        {"José Eduardo dos Santos", "", {10}},
        {"Quinto Sertorio", "", {7}},
        {"Lucio Cornelio Sila", "", {2}},
        {"Solimán I el Magnífico", "", {5}},
    },
},

// Historia 13: "Personajes de la historia XIII"
{
    .numero = 13,
    .primerTop = 360, .separacion = 225,
    .alturas = {375, 375, 375, 975, 855, 375, 615, 375, 975, 495},
    .terminos = {120, 2055},
    .definiciones = {2400, 4815},
    .filas = {
        {"Sonni Alí", "", {7}},
        {"Iósiv Visariónovich Dzhugachvili, Stalin", "", {3}},
        {"Adolfo, duque de Suárez", "", {5}},
        {"Antonio José de Sucre", "", {1}},
        {"Achmed Sukarno", "", {6}},
        {"Sun Yat-sen", "", {10}},
        {"Sundiata Keita", "", {4}},
        {"Tamerlán", "", {9}},
        {"Tiberio Julio César", "", {2}},
        {"Joaquim José da Silva Xavier,Tiradentes", "", {8}},
    },
},

// Historia 14: "Personajes de la historia XIV"
{
    .numero = 14,
    .primerTop = 120, .separacion = 225,
    .alturas = {375, 375, 735, 615, 495, 375, 1215, 855, 615, 615},
    .terminos = {120, 2055},
    .definiciones = {2400, 4815},
    .anchos = {{9, 4695}},
    .filas = {
        {"Josip Broz,Tito", "", {3}},
        {"Tolomeo I Sóter", "", {7}},
        {"Tomás de Torquemada", "", {1}},
        {"Liev Davídovich Bronstein,Trotski", "", {6}},
        {"Tut Anj Amón", "", {10}},
        {"Getúlio Vargas", "", {2}},
        {"Viriato", "", {9}},
        {"George Washington", "", {5}},
        {"Hipólito Yrigoyen", "", {8}},
        {"Emiliano Zapata", "", {4}},
    },
},
};
// clang-format on

} // namespace tavirindo::contenido
