#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported web page of a 1,000-pair list: its size, and how soon it can be played
after it is opened, in headless Chromium on this machine (through Selenium, from file://).
Prints a Markdown section for bench/RESULTS.md.

    bench/pagina_web.py [build directory]      (default: build; needs its bin/ayudante_web)"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

VECES = 21
raiz = pathlib.Path(__file__).resolve().parent.parent
build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else raiz / "build").resolve()
ayudante = build / "bin" / "ayudante_web"

with tempfile.TemporaryDirectory(prefix="tavirindo-bench-web-") as tmp:
    lista = pathlib.Path(tmp) / "Lista de mil pares.csv"
    # Texts of an ordinary length: a word or two, and a definition of a line.
    filas = ["Término;Definición"] + [
        "término número %d;definición de un largo corriente para el término número %d de la lista" % (i, i)
        for i in range(1, 1001)]
    lista.write_text("\n".join(filas) + "\n", encoding="utf-8")
    pagina = pathlib.Path(tmp) / "mil.html"
    subprocess.run([str(ayudante), "pagina", str(pagina), "--lista", str(lista)], check=True)
    tamano = pagina.stat().st_size

    opciones = webdriver.ChromeOptions()
    opciones.binary_location = "/usr/bin/chromium"
    for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--window-size=1280,900", "--user-data-dir=" + os.path.join(tmp, "perfil")):
        opciones.add_argument(a)
    b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
    try:
        listo, carga, respuesta, tablero = [], [], [], []
        for _ in range(VECES):
            b.get(pagina.as_uri())
            t = b.execute_script("""
                const n = performance.getEntriesByType('navigation')[0];
                return [performance.getEntriesByName('listo')[0].startTime, n.loadEventEnd];""")
            listo.append(t[0])
            carga.append(t[1])
            # One answer and the next board, timed inside the page (the handlers run at once).
            t = b.execute_script("""
                document.querySelector('#nombre button').click();
                const d = JSON.parse(document.getElementById('datos').textContent).tableros[0];
                let t0 = performance.now();
                document.querySelector('#terminos button').click();
                document.querySelectorAll('#definiciones button')[d.acepta.findIndex(f => f.includes(0))].click();
                const r = performance.now() - t0;
                const botones = document.querySelectorAll('#terminos button');
                for (let i = 1; i < botones.length; ++i) {
                  botones[i].click();
                  document.querySelectorAll('#definiciones button')[d.acepta.findIndex(f => f.includes(i))].click();
                }
                t0 = performance.now();
                document.getElementById('siguiente').click();
                return [r, performance.now() - t0];""")
            respuesta.append(t[0])
            tablero.append(t[1])
    finally:
        b.quit()

version = subprocess.run(["/usr/bin/chromium", "--version"], capture_output=True, text=True).stdout.strip()
med = statistics.median
print("## The exported web page")
print()
print("A list of 1,000 pairs (100 boards) exported as one web page by the program's own writer")
print("(tests/web/ayudante_web) and opened from file:// in headless %s through Selenium" % version)
print("(bench/pagina_web.py), %d loads; times from the start of the navigation, as the page's own" % VECES)
print("Performance API gives them. \"Ready\" is the page's own mark once the list is read, the")
print("worksheet for printing built and the name field focused: from then on it answers input.")
print()
print("| What | Measured | Goal | |")
print("|---|---|---|---|")
print("| Size of the page | **%.1f KB** (%d bytes) | ≤ 250 KB | %s |" % (tamano / 1024, tamano, "met" if tamano <= 250 * 1024 else "missed"))
print("| Ready to play after it is opened (median; worst %.1f ms) | **%.1f ms** | ≤ 300 ms | %s |"
      % (max(listo), med(listo), "met" if med(listo) <= 300 else "missed"))
print("| The load event (median) | %.1f ms | | |" % med(carga))
print("| One answer: term and definition clicked, judged, marked, announced (median) | %.2f ms | | |" % med(respuesta))
print("| The next board shown (median) | %.2f ms | | |" % med(tablero))
