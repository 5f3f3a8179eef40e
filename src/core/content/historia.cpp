// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Historia: historical figures, each with a sentence that describes them.

#include "core/content/Categorias.h"

namespace tavirindo::tablas {

// clang-format off
const ContenidoCuestionario historia[14] = {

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
        {"José Batlle y Ordóñez", "Rey de los francos coronado emperador de Occidente por el papa León III en el año 800, impulsor del renacimiento cultural carolingio", {7}},
        {"Manuel Belgrano", "Canciller, artífice de la unificación alemana", {3}},
        {"Otto von Bismarck-Schönhausen", "Estadista francés, once veces jefe de gobierno y premio Nobel de la Paz en 1926 por los acuerdos de Locarno", {5}},
        {"Simón Bolívar", "Presidente de Uruguay entre 1903 y 1907 y entre 1911 y 1915, fundador del diario El Día e impulsor de un Estado laico y de amplias reformas sociales", {1}},
        {"Aristide Briand", "Prócer argentino, creador de la bandera", {2}},
        {"Antonio Cánovas del Castillo", "Político español, artífice de la Restauración borbónica y de la Constitución de 1876, jefe del Partido Conservador, asesinado por un anarquista en 1897", {6}},
        {"Carlomagno", "Militar venezolano, llamado el Libertador, que condujo la independencia de Venezuela, Colombia, Ecuador, Perú y Bolivia", {4}},
        {"Fidel Castro", "Matrimonio que unió las coronas de Castilla y Aragón, conquistó Granada en 1492 y patrocinó el primer viaje de Colón", {10}},
        {"Catalina II la Grande", "Emperatriz de Rusia de origen alemán, déspota ilustrada que extendió el imperio hasta el mar Negro y anexionó Crimea", {9}},
        {"Reyes Católicos", "Líder de la Revolución cubana de 1959, gobernó Cuba hasta 2008", {8}},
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
        {"Conde de Cavour, Camillo Benso", "Emperador romano que dio libertad de culto a los cristianos con el Edicto de Milán de 313 e hizo de la antigua Bizancio la nueva capital del imperio", {6}},
        {"Cayo Julio César", "Última reina de Egipto, amante de Marco Antonio", {4}},
        {"Sir Winston Churchill", "Militar y político inglés, uno de los jefes del ejército del Parlamento en la guerra civil, que impulsó la ejecución de Carlos I y gobernó como lord protector", {7}},
        {"Cleopatra VII", "Rey de Inglaterra que rompió con Roma y se proclamó jefe de la Iglesia de Inglaterra; se casó seis veces", {10}},
        {"Clístenes", "Legislador ateniense del siglo VI a.C., considerado el padre de la democracia", {5}},
        {"Constantino I el Grande", "Primer ministro piamontés, artífice político de la unidad italiana", {1}},
        {"Oliver Cromwell", "General estadounidense, comandante aliado del desembarco de Normandía y presidente de su país de 1953 a 1961", {9}},
        {"Porfirio Díaz", "Primer ministro británico durante la Segunda Guerra Mundial y premio Nobel de Literatura en 1953", {3}},
        {"Dwight David Eisenhower", "Militar y presidente de México durante más de treinta años, cuyo régimen fue derribado por la Revolución mexicana", {8}},
        {"Enrique VIII", "Conquistador de la Galia y dictador de Roma, asesinado en los idus de marzo", {2}},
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
        {"Escipión el Africano, Publio Cornelio", "General romano que venció a Aníbal en Zama", {1}},
        {"Espartaco", "Rey absolutista español, llamado el Deseado", {5}},
        {"Federico II el Grande", "Republicano francés que proclamó la Tercera República en 1870 y organizó la resistencia frente a Prusia", {9}},
        {"Felipe III", "Militar venezolano, primer presidente del Ecuador tras su separación de la Gran Colombia en 1830", {6}},
        {"Fernando VII", "Gladiador que sublevó a los esclavos", {2}},
        {"Juan José Flores", "Rey de España entre 1598 y 1621 que delegó el gobierno en su valido, el duque de Lerma, firmó la Tregua de los Doce Años y decretó la expulsión de los moriscos", {4}},
        {"Francisco I de Francia", "Rey renacentista, gran rival de Carlos V, que fue hecho prisionero en la batalla de Pavía en 1525 y acogió a Leonardo da Vinci en su corte", {7}},
        {"Francisco Franco Bahamonde", "Líder pacifista de la independencia india", {10}},
        {"Léon Gambetta", "Rey de Prusia, déspota ilustrado y amigo de Voltaire, que convirtió su reino en una gran potencia europea", {3}},
        {"Mohandas Karamchand Gandhi", "Militar español que encabezó el bando sublevado en la guerra civil y gobernó España como dictador desde 1939 hasta su muerte en 1975", {8}},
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
        {"Giuseppe Garibaldi", "Líder de la sublevación neerlandesa contra Felipe II, asesinado en Delft en 1584", {7}},
        {"Charles de Gaulle", "Político liberal británico, cuatro veces primer ministro en la época victoriana y defensor de la autonomía de Irlanda", {4}},
        {"Gengis Kan", "Caudillo que unificó a las tribus de las estepas y fundó en 1206 el Imperio mongol; conquistó Asia central e inició la conquista del norte de China", {3}},
        {"William Ewart Gladstone", "General que dirigió la Francia Libre desde Londres y fundó la Quinta República francesa", {2}},
        {"Mijaíl Gorbachov", "Último emperador alemán, que abdicó en 1918", {9}},
        {"Ernesto Che Guevara", "Último dirigente de la Unión Soviética, impulsor de la perestroika y la glasnost, que contribuyó al fin de la Guerra Fría y recibió el premio Nobel de la Paz en 1990", {5}},
        {"Guillermo de Orange-Nassau, el Taciturno", "Guerrillero italiano que conquistó Sicilia y Nápoles con la expedición de los Mil, héroe de la unificación italiana", {1}},
        {"Guillermo I de Alemania", "Estatúder neerlandés que subió al trono inglés con su esposa María II tras la Revolución Gloriosa de 1688", {10}},
        {"Guillermo II de Alemania", "Médico y guerrillero argentino, figura de la Revolución cubana, ejecutado en Bolivia en 1967", {6}},
        {"Guillermo III de Orange", "Rey de Prusia proclamado primer emperador alemán en el palacio de Versalles en 1871", {8}},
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
        {"Hailé Selassié I", "Político de origen austriaco, líder del partido nazi y canciller de Alemania desde 1933, que desencadenó la Segunda Guerra Mundial y fue responsable del Holocausto", {4}},
        {"Hammurabi", "Jefe del Kuomintang chino que, vencido por los comunistas en 1949, gobernó en Taiwán", {10}},
        {"Hiro-Hito", "Emperador inca que extendió el Tahuantinsuyo hacia el norte, hasta el actual Ecuador y el sur de Colombia; su muerte, poco antes de la llegada de los españoles, desató la guerra entre sus hijos Huáscar y Atahualpa", {6}},
        {"Adolf Hitler", "Reina de Inglaterra, última de los Tudor, cuya flota derrotó a la Armada Invencible en 1588", {7}},
        {"Ho Chi Minh", "Líder comunista que proclamó la independencia de Vietnam en 1945 y presidió Vietnam del Norte", {5}},
        {"Huayna Cápac", "Último emperador de Etiopía, depuesto en 1974", {1}},
        {"Isabel I de Inglaterra", "Emperador de Japón entre 1926 y 1989, que reinó durante la Segunda Guerra Mundial y anunció la rendición de su país en 1945", {3}},
        {"Agustín de Iturbide", "Rey de Aragón del siglo XIII que arrebató a los musulmanes Mallorca y el reino de Valencia", {9}},
        {"Jaime I el Conquistador", "Rey de Babilonia, autor de uno de los códigos de leyes más antiguos conocidos", {2}},
        {"Jiang Jieshi", "Militar que consumó la independencia de México y fue coronado emperador en 1822", {8}},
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
        {"Juana de Arco", "Faraón de la IV dinastía egipcia para quien se construyó la Gran Pirámide de Guiza", {3}},
        {"Benito Juárez", "Caudillo mapuche que venció en Tucapel en 1553 al conquistador Pedro de Valdivia, quien fue capturado y muerto tras la batalla", {5}},
        {"Keops", "Abogado zapoteca, presidente de México, que encabezó la Reforma liberal y la resistencia contra el Imperio de Maximiliano", {2}},
        {"Helmut Kohl", "Canciller de la República Federal de Alemania entre 1982 y 1998, artífice de la reunificación alemana de 1990", {4}},
        {"Lautaro", "Revolucionario ruso, líder de los bolcheviques, que dirigió la Revolución de Octubre de 1917 y fundó el Estado soviético", {6}},
        {"Vladímir Ilich Uliánov, Lenin", "Presidente de Estados Unidos durante la guerra de Secesión, proclamó la emancipación de los esclavos en 1863 y murió asesinado en 1865", {8}},
        {"Leonardo da Vinci", "Campesina francesa que levantó el sitio de Orleans en la guerra de los Cien Años y murió en la hoguera en Ruan", {1}},
        {"Abraham Lincoln", "Político liberal galés, primer ministro británico al final de la Primera Guerra Mundial y negociador del Tratado de Versalles", {9}},
        {"David Lloyd George", "Pintor, inventor y científico del Renacimiento italiano, autor de La Gioconda y La última cena", {7}},
        {"Carlos Antonio López", "Presidente de Paraguay desde 1844 hasta su muerte en 1862, que sacó al país de su aislamiento y lo modernizó", {10}},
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
        {"Luis XIV", "Prócer de la independencia venezolana, libertador del oriente del país en 1813", {7}},
        {"Luis XVI", "Líder de la lucha contra el apartheid, preso durante 27 años y primer presidente negro de Sudáfrica", {4}},
        {"Martín Lutero", "Rey de Francia derrocado por la Revolución francesa y guillotinado en 1793", {2}},
        {"Nelson Mandela", "Líder comunista que proclamó la República Popular China en 1949 y lanzó la Revolución Cultural", {5}},
        {"Mao Zedong", "Monje alemán que inició la Reforma protestante con sus 95 tesis en 1517", {3}},
        {"Marco Aurelio Antonino", "Cardenal de origen italiano, sucesor de Richelieu como primer ministro de Francia, que superó la rebelión de la Fronda", {8}},
        {"Santiago Mariño", "Rey de Francia conocido como el Rey Sol, símbolo de la monarquía absoluta, que reinó durante 72 años e hizo construir el palacio de Versalles", {1}},
        {"Jules Mazarin", "Dictador que gobernó el Congo durante más de tres décadas y rebautizó el país como Zaire", {10}},
        {"Francisco de Miranda", "Emperador romano y filósofo estoico, autor de las Meditaciones", {6}},
        {"Joseph-Desiré Mobutu Sese Seko", "Precursor de la independencia hispanoamericana, general de la Revolución francesa", {9}},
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
        {"Moctezuma II", "Primer ministro y luego presidente de Zimbabue", {5}},
        {"Francisco Morazán", "Sacerdote y caudillo de la independencia mexicana tras la muerte de Hidalgo, autor de los Sentimientos de la Nación", {3}},
        {"José María Morelos y Pavón", "Emperador de Malí, célebre por su riqueza y por su peregrinación a La Meca en 1324", {6}},
        {"Mariano Moreno", "Emperador de los franceses, derrotado definitivamente en Waterloo en 1815", {10}},
        {"Robert Gabriel Mugabe", "Abogado, secretario de la Primera Junta de Buenos Aires en 1810 y fundador de la Gazeta de Buenos Ayres", {4}},
        {"Musa", "Rey de Babilonia que destruyó Jerusalén, deportó a los judíos y, según la tradición, mandó construir los jardines colgantes", {8}},
        {"Benito Mussolini", "Militar hondureño, presidente de la República Federal de Centroamérica y defensor de la unión centroamericana", {2}},
        {"Nabucodonosor II", "Fundador del fascismo y dictador de Italia entre 1922 y 1943", {7}},
        {"Dadabhai Naoroji", "Pionero del nacionalismo indio, elegido diputado en el Parlamento británico en 1892", {9}},
        {"Napoleón I Bonaparte", "Emperador mexica que reinaba en Tenochtitlan a la llegada de Hernán Cortés en 1519", {1}},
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
        {"Napoleón III", "Primer jefe de gobierno de la India independiente, desde 1947 hasta su muerte en 1964", {3}},
        {"Nefertiti", "Presidente de Estados Unidos que dimitió en 1974 por el escándalo Watergate", {5}},
        {"Sri Pandit Jawaharlal Nehru", "Reina egipcia, gran esposa real de Akenatón, célebre por su busto conservado en Berlín", {2}},
        {"Nicolás II", "Rey de Germania que venció a los magiares en Lechfeld en 955 y fue coronado emperador en Roma en 962", {7}},
        {"Richard Milhous Nixon", "Último zar de Rusia, derrocado en 1917 y ejecutado con su familia por los bolcheviques en 1918", {4}},
        {"Bernardo O'Higgins", "Rey de Aragón del siglo XIV que reincorporó Mallorca a su corona", {10}},
        {"Otón I el Grande", "Prócer de la independencia de Chile que combatió junto a San Martín en Chacabuco en 1817 y fue director supremo del país hasta 1823", {6}},
        {"José Antonio Páez", "Zar que modernizó Rusia según el modelo occidental y fundó San Petersburgo en 1703", {9}},
        {"Pedro I el Grande", "Presidente de la Segunda República francesa y luego emperador, derrotado y capturado en Sedán en 1870", {1}},
        {"Pedro IV el Ceremonioso", "Caudillo llanero de la independencia de Venezuela y primer presidente del país tras separarse de la Gran Colombia", {8}},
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
        {"Pericles", "Primer emperador de la China unificada", {6}},
        {"Juan Domingo Perón", "General romano, miembro del primer triunvirato con César y Craso, derrotado por César en Farsalia", {4}},
        {"Marco Polo", "Clérigo y estadista francés, primer ministro de Luis XIII, que reforzó el poder absoluto de la monarquía", {7}},
        {"Cneo Pompeyo Magno", "Militar y político argentino, tres veces presidente de su país, fundador del movimiento justicialista y esposo de Eva Duarte", {2}},
        {"Qianlong", "Primer presidente constitucional de Uruguay", {9}},
        {"Qin Shi Huangdi", "Estadista ateniense del siglo V a.C., impulsor de la democracia y de la construcción del Partenón", {1}},
        {"Armand Jean du Plessis, cardenal de Richelieu", "Mercader veneciano que viajó a la China de Kublai Kan y relató su viaje en el Libro de las maravillas", {3}},
        {"Bernardino Rivadavia", "Primer presidente de Argentina, en 1826", {8}},
        {"José Fructuoso Rivera", "Líder jacobino de la Revolución francesa, figura principal del Terror, guillotinado en 1794", {10}},
        {"Maximilien de Robespierre", "Emperador chino de la dinastía Qing que reinó durante sesenta años en el siglo XVIII, época de máxima expansión del imperio", {5}},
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
        {"Práxedes Mateo Sagasta", "Guerrillero nicaragüense que combatió la ocupación de su país por los marines estadounidenses, asesinado en 1934", {4}},
        {"Saladino I", "General y dictador romano, rival de Mario, que marchó sobre Roma e impuso listas de proscripción", {9}},
        {"José de San Martín", "General argentino que cruzó los Andes en 1817 y dirigió la independencia de Chile y del Perú", {3}},
        {"Augusto César Sandino", "Político liberal español, varias veces jefe de gobierno durante la Restauración, en alternancia con Cánovas", {1}},
        {"Andrés Santa Cruz", "General romano partidario de Mario que resistió en Hispania con el apoyo de los lusitanos hasta morir asesinado por Perpenna", {8}},
        {"Pedro Santana", "Militar dominicano, primer presidente de la República Dominicana, que en 1861 devolvió el país a la soberanía española", {6}},
        {"José Eduardo dos Santos", "Sultán otomano del siglo XVI que llevó el imperio a su apogeo, conquistó Hungría y puso sitio a Viena en 1529", {10}},
        {"Quinto Sertorio", "Presidente de Angola entre 1979 y 2017, sucesor de Agostinho Neto al frente del MPLA", {7}},
        {"Lucio Cornelio Sila", "Sultán de Egipto y Siria que reconquistó Jerusalén a los cruzados en 1187", {2}},
        {"Solimán I el Magnífico", "Militar boliviano, presidente de Bolivia y protector de la Confederación Perú-Boliviana", {5}},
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
        {"Sonni Alí", "Fundador del Imperio de Malí en el siglo XIII", {7}},
        {"Iósiv Visariónovich Dzhugachvili, Stalin", "Presidente del Gobierno que condujo la Transición española, el primero elegido en las urnas tras la dictadura", {3}},
        {"Adolfo, duque de Suárez", "Primer presidente de Indonesia", {5}},
        {"Antonio José de Sucre", "Soberano del siglo XV que convirtió el reino songhai en un gran imperio a orillas del Níger, tras conquistar Tombuctú y Djenné", {1}},
        {"Achmed Sukarno", "Revolucionario chino, fundador del Kuomintang y primer presidente provisional de la República de China, proclamada en 1912 tras la revolución contra la dinastía Qing", {6}},
        {"Sun Yat-sen", "Mártir de la Inconfidencia Minera brasileña", {10}},
        {"Sundiata Keita", "Gran mariscal venezolano, vencedor en Pichincha y Ayacucho, y presidente de Bolivia", {4}},
        {"Tamerlán", "Segundo emperador romano, sucesor de Augusto", {9}},
        {"Tiberio Julio César", "Dirigente soviético de origen georgiano, sucesor de Lenin, que gobernó la URSS con mano de hierro hasta 1953, impuso la colectivización forzosa y las grandes purgas, y llevó al país a la victoria en la Segunda Guerra Mundial", {2}},
        {"Joaquim José da Silva Xavier,Tiradentes", "Conquistador turco-mongol del siglo XIV que fundó un imperio con capital en Samarcanda", {8}},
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
        {"Josip Broz,Tito", "Dominico, primer inquisidor general de España", {3}},
        {"Tolomeo I Sóter", "Caudillo lusitano que resistió a Roma", {7}},
        {"Tomás de Torquemada", "Líder de los partisanos yugoslavos y presidente de Yugoslavia hasta 1980, cofundador del Movimiento de Países No Alineados", {1}},
        {"Liev Davídovich Bronstein,Trotski", "Presidente de Brasil que instauró el Estado Novo en 1937 y se suicidó en 1954 durante su segundo mandato", {6}},
        {"Tut Anj Amón", "Caudillo campesino de la Revolución mexicana, autor del Plan de Ayala de 1911", {10}},
        {"Getúlio Vargas", "General de Alejandro que se hizo rey de Egipto", {2}},
        {"Viriato", "Líder de la Unión Cívica Radical y presidente de Argentina en dos mandatos, el primero ganado con el sufragio secreto y obligatorio de la ley Sáenz Peña; durante el segundo fue derrocado en 1930 por un golpe militar", {9}},
        {"George Washington", "Faraón niño de la XVIII dinastía egipcia, cuya tumba casi intacta fue descubierta por Howard Carter en el Valle de los Reyes en 1922", {5}},
        {"Hipólito Yrigoyen", "Comandante del Ejército Continental en la guerra de Independencia y primer presidente de los Estados Unidos", {8}},
        {"Emiliano Zapata", "Revolucionario ruso, fundador del Ejército Rojo, expulsado por Stalin y asesinado en México en 1940", {4}},
    },
},
};
// clang-format on

} // namespace tavirindo::tablas
