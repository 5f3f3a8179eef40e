// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A word list's boards played as on the desktop: tick a term, then its definition.
// Every text of the list goes into the page as text (textContent), never as markup.
"use strict";
(function () {
  const datos = JSON.parse(document.getElementById("datos").textContent);
  const $ = (id) => document.getElementById(id);
  const EQUIPO = "página web";
  const LETRAS = "abcdefghijklmnopqrstuvwxyz";

  // One element with its class and its text.
  function elemento(etiqueta, clase, texto) {
    const e = document.createElement(etiqueta);
    if (clase) e.className = clase;
    if (texto !== undefined) e.textContent = texto;
    return e;
  }
  const letra = (i) => LETRAS[i % 26].repeat(Math.floor(i / 26) + 1);
  const pareja = (t, d) => "«" + t + "» → «" + d + "»";

  // The pupil's answers, in the class results' line format.
  const sesion = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0")).join("");
  let alumno = "";
  let correctas = 0;
  let respondidas = 0;
  const lineas = [];

  function fecha(d) {
    const dos = (n) => String(n).padStart(2, "0");
    const desfase = -d.getTimezoneOffset();
    const signo = desfase < 0 ? "-" : "+";
    const a = Math.abs(desfase);
    return d.getFullYear() + "-" + dos(d.getMonth() + 1) + "-" + dos(d.getDate()) + "T" + dos(d.getHours()) + ":" +
      dos(d.getMinutes()) + ":" + dos(d.getSeconds()) + signo + dos(Math.floor(a / 60)) + ":" + dos(a % 60);
  }
  // Text in double quotes with inner quotes doubled; the counters and the number bare.
  // As the desktop's writer does, a text a spreadsheet would take for a formula gets a
  // leading apostrophe, and so does one that already starts with it: the class-results
  // reader drops one and reads the text as typed.
  const neutralizado = (t) => (/^[=+\-@\t\r\n']/.test(t) ? "'" + t : t);
  const campo = (t) => '"' + neutralizado(String(t)).replace(/"/g, '""') + '"';
  const NUMEROS = new Set([6, 13, 14]);
  function linea(evento, cuestionario, respuesta) {
    const campos = [fecha(new Date()), sesion, alumno, EQUIPO, evento]
      .concat(cuestionario || ["", "", "", ""], respuesta || ["", "", "", "", "", ""]);
    return campos.map((c, i) => (NUMEROS.has(i) ? String(c) : campo(c))).join(";") + "\r\n";
  }
  const registrar = (evento, cuestionario, respuesta) => lineas.push(linea(evento, cuestionario, respuesta));
  const CABECERA = "\ufefffecha;sesion;alumno;equipo;evento;categoria;numero;titulo;huella;terminos;esperadas;" +
    "definicion;resultado;correctas;respondidas\r\n";

  function trozo(t) {
    let s = "";
    for (const c of t.normalize("NFD").toLowerCase()) {
      if (s.length >= 32) break;
      if (/[a-z0-9]/.test(c)) s += c;
      else if (/[\s._-]/.test(c) && s && !s.endsWith("-")) s += "-";
    }
    s = s.replace(/-+$/, "");
    return s || "x";
  }
  function descargar() {
    const ahora = new Date();
    const todas = [CABECERA].concat(lineas, [linea("fin")]);
    const dos = (n) => String(n).padStart(2, "0");
    const nombre = ahora.getFullYear() + "-" + dos(ahora.getMonth() + 1) + "-" + dos(ahora.getDate()) + "_" +
      dos(ahora.getHours()) + dos(ahora.getMinutes()) + dos(ahora.getSeconds()) + "_pagina-web_" + trozo(alumno) +
      "_" + sesion.slice(0, 8) + ".csv";
    const url = URL.createObjectURL(new Blob(todas, { type: "text/csv;charset=utf-8" }));
    const a = elemento("a");
    a.href = url;
    a.download = nombre;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // The board in play: the list's own, or a review of its misses.
  let indice = 0; // of the list's board in play or reviewed
  let tablero = null;
  let elegido = -1; // the term ticked, waiting for its definition
  let resultados = []; // per term: undefined, true (right) or false (missed)
  const botonesT = [];
  const botonesD = [];

  function mostrarAviso(texto, clase) {
    const aviso = $("aviso");
    aviso.className = "aviso " + (clase || "");
    aviso.textContent = texto;
  }
  function marca(boton, simbolo, leido) {
    boton.querySelector(".marca").textContent = simbolo;
    boton.querySelector(".sr").textContent = leido;
  }
  function boton(rotulo, texto) {
    const b = elemento("button");
    b.type = "button";
    b.append(elemento("span", "rotulo", rotulo), elemento("span", "texto", texto));
    const m = elemento("span", "marca");
    m.setAttribute("aria-hidden", "true");
    b.append(m, elemento("span", "sr"));
    return b;
  }
  function puntaje() {
    const r = resultados.filter((x) => x !== undefined);
    $("puntaje").textContent = "Correctas: " + r.filter((x) => x).length + " de " + r.length;
  }
  // The marks a miss leaves on the definitions go with the next tick.
  function limpiarDefiniciones() {
    for (const b of botonesD) {
      b.classList.remove("pareja", "equivocada");
      marca(b, "", "");
    }
  }

  function jugar(t) {
    tablero = t;
    elegido = -1;
    resultados = new Array(t.terminos.length).fill(undefined);
    botonesT.length = 0;
    botonesD.length = 0;
    $("tituloTablero").textContent = t.titulo;
    const terminos = $("terminos");
    const definiciones = $("definiciones");
    terminos.replaceChildren();
    definiciones.replaceChildren();
    t.terminos.forEach((texto, i) => {
      const b = boton(i + 1 + ".", texto);
      b.setAttribute("aria-pressed", "false");
      b.addEventListener("click", () => elegirTermino(i));
      botonesT.push(b);
      const li = elemento("li");
      li.append(b);
      terminos.append(li);
    });
    t.definiciones.forEach((texto, j) => {
      const b = boton(letra(j) + ")", texto);
      b.addEventListener("click", () => elegirDefinicion(j));
      botonesD.push(b);
      const li = elemento("li");
      li.append(b);
      definiciones.append(li);
    });
    mostrarAviso("");
    puntaje();
    $("fin").hidden = true;
    $("tablero").hidden = false;
  }

  function elegirTermino(i) {
    limpiarDefiniciones();
    if (resultados[i] !== undefined) {
      mostrarAviso("Esta pregunta no se puede volver a realizar", "mal");
      return;
    }
    elegido = elegido === i ? -1 : i;
    botonesT.forEach((b, k) => b.setAttribute("aria-pressed", String(k === elegido)));
    mostrarAviso(elegido < 0 ? "" : "Elegido: «" + tablero.terminos[i] + "». Ahora elija su definición.");
  }

  function elegirDefinicion(j) {
    limpiarDefiniciones();
    if (elegido < 0) {
      mostrarAviso("Elija primero un término.");
      return;
    }
    const i = elegido;
    elegido = -1;
    const t = tablero;
    const bien = t.acepta[j].includes(i);
    const esperadas = t.definiciones.filter((_, d) => t.acepta[d].includes(i));
    resultados[i] = bien;
    respondidas += 1;
    if (bien) correctas += 1;
    registrar("respuesta", [t.categoria, t.numero ? String(t.numero) : "", t.titulo, t.huella],
      [t.terminos[i], esperadas.join("\n"), t.definiciones[j], bien ? "correcta" : "incorrecta", correctas, respondidas]);
    const b = botonesT[i];
    b.setAttribute("aria-pressed", "false");
    b.classList.add(bien ? "correcta" : "incorrecta");
    marca(b, bien ? "✓" : "✗", bien ? ", respondido: correcto" : ", respondido: incorrecto");
    if (bien) {
      mostrarAviso("¡Correcto!", "bien");
    } else {
      botonesD[j].classList.add("equivocada");
      marca(botonesD[j], "✗", ", elegida");
      t.acepta.forEach((filas, d) => {
        if (filas.includes(i)) {
          botonesD[d].classList.add("pareja");
          marca(botonesD[d], "✓", ", pareja correcta");
        }
      });
      mostrarAviso("¡Incorrecto! " + (esperadas.length
        ? "Era: " + pareja(t.terminos[i], esperadas[0]) + "."
        : "«" + t.terminos[i] + "» no tiene pareja en este tablero."), "mal");
    }
    puntaje();
    if (resultados.every((x) => x !== undefined)) terminar();
  }

  // The end of a board: its score, the pairs missed with their right definitions.
  function terminar() {
    const t = tablero;
    const bien = resultados.filter((x) => x).length;
    $("resumen").textContent = bien + " de " + resultados.length + " correctas." +
      (indice + 1 >= datos.tableros.length && !t.repaso ? " Terminó todos los tableros." : "");
    const fallados = $("fallados");
    fallados.replaceChildren();
    resultados.forEach((r, i) => {
      if (r) return;
      const d = t.definiciones.find((_, k) => t.acepta[k].includes(i));
      fallados.append(elemento("li", "", d === undefined
        ? "«" + t.terminos[i] + "» no tiene pareja en este tablero."
        : pareja(t.terminos[i], d)));
    });
    $("repasar").hidden = bien === resultados.length;
    const proximo = datos.tableros[indice + 1];
    $("siguiente").hidden = !proximo;
    if (proximo) $("siguiente").textContent = "Siguiente tablero: " + proximo.titulo;
    $("fin").hidden = false;
    $("tituloFin").focus();
  }

  // A board of the pairs just missed, each with the definitions that accept it.
  function repaso() {
    const t = tablero;
    const filas = [];
    resultados.forEach((r, i) => { if (!r) filas.push(i); });
    // Each missed term's definitions, in the terms' order, then shuffled so that they do
    // not line up with their terms.
    const nuevas = [];
    for (const i of filas)
      t.acepta.forEach((f, d) => { if (f.includes(i) && !nuevas.includes(d)) nuevas.push(d); });
    const alineadas = nuevas.slice();
    do {
      for (let k = nuevas.length - 1; k > 0; --k) {
        const j = crypto.getRandomValues(new Uint32Array(1))[0] % (k + 1);
        [nuevas[k], nuevas[j]] = [nuevas[j], nuevas[k]];
      }
    } while (nuevas.length > 1 && nuevas.every((d, k) => d === alineadas[k]));
    return {
      titulo: "Repaso: lo fallado", categoria: t.categoria, numero: t.numero, huella: t.huella, repaso: true,
      terminos: filas.map((i) => t.terminos[i]),
      definiciones: nuevas.map((d) => t.definiciones[d]),
      acepta: nuevas.map((d) => filas.flatMap((i, k) => (t.acepta[d].includes(i) ? [k] : []))),
    };
  }
  function primerBoton() {
    const b = botonesT[0];
    if (b) b.focus();
  }

  // The worksheet the browser prints: every board, terms numbered with a blank for the
  // answer's letter, definitions lettered, no answers.
  function hoja() {
    const hoja = $("hoja");
    for (const t of datos.tableros) {
      const s = elemento("section");
      s.append(elemento("h2", "", t.titulo), elemento("p", "alumno", "Nombre: ______________________________"));
      const columnas = elemento("div", "columnas");
      const izq = elemento("ol");
      t.terminos.forEach((texto, i) => {
        const li = elemento("li");
        li.append(elemento("span", "blanco"), elemento("span", "rotulo", i + 1 + "."), elemento("span", "", texto));
        izq.append(li);
      });
      const der = elemento("ol");
      t.definiciones.forEach((texto, j) => {
        const li = elemento("li");
        li.append(elemento("span", "rotulo", letra(j) + ")"), elemento("span", "", texto));
        der.append(li);
      });
      columnas.append(izq, der);
      s.append(columnas);
      hoja.append(s);
    }
  }

  document.title = datos.titulo;
  $("titulo").textContent = datos.titulo;
  $("nombre").addEventListener("submit", (e) => {
    e.preventDefault();
    alumno = $("alumno").value.trim().slice(0, 80) || "(sin nombre)";
    $("nombre").hidden = true;
    const quien = $("quien");
    quien.textContent = "Juega: " + alumno;
    quien.hidden = false;
    registrar("inicio");
    indice = 0;
    jugar(datos.tableros[0]);
    primerBoton();
  });
  $("repasar").addEventListener("click", () => { jugar(repaso()); primerBoton(); });
  $("siguiente").addEventListener("click", () => {
    indice += 1;
    jugar(datos.tableros[indice]);
    primerBoton();
  });
  $("descargar").addEventListener("click", descargar);
  hoja();
  $("alumno").focus();
  document.documentElement.dataset.listo = "1";
  performance.mark("listo");
})();
