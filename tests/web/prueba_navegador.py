#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported web page in a real browser: headless Chromium through Selenium, pages
opened from file:// with the network off, played by mouse and by keyboard alone, the
downloaded results read back by the class-results reader, a hostile list, axe-core.

Environment: AYUDANTE_WEB (tests/web/ayudante_web), AXE_JS (axe.min.js), DATOS_WEB
(the lists of tests/web/datos)."""
import csv
import io
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

AYUDANTE = os.environ["AYUDANTE_WEB"]
AXE = pathlib.Path(os.environ["AXE_JS"]).read_text(encoding="utf-8")
DATOS = pathlib.Path(os.environ["DATOS_WEB"])
RIOS = DATOS / "Ríos del mundo.kvtml"
HOSTIL = DATOS / "hostil.kvtml"
CABECERA = ("fecha;sesion;alumno;equipo;evento;categoria;numero;titulo;huella;terminos;esperadas;"
            "definicion;resultado;correctas;respondidas")


def pagina(carpeta, lista, nombre):
    salida = str(pathlib.Path(carpeta) / nombre)
    origen = ["--quiz", str(lista)] if isinstance(lista, int) else ["--lista", str(lista)]
    subprocess.run([AYUDANTE, "pagina", salida] + origen, check=True)
    return salida


def resultados(carpeta):
    hecho = subprocess.run([AYUDANTE, "resultados", carpeta], check=True, capture_output=True, text=True)
    return json.loads(hecho.stdout)


class Navegador(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.carpeta = tempfile.mkdtemp(prefix="tavirindo-web-")
        cls.descargas = os.path.join(cls.carpeta, "descargas")
        os.mkdir(cls.descargas)
        opciones = webdriver.ChromeOptions()
        opciones.binary_location = "/usr/bin/chromium"
        for a in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--disable-default-apps", "--disable-extensions", "--window-size=1280,900",
                  "--user-data-dir=" + os.path.join(cls.carpeta, "perfil")):
            opciones.add_argument(a)
        opciones.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        opciones.add_experimental_option("prefs", {"download.default_directory": cls.descargas,
                                                   "download.prompt_for_download": False})
        cls.b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
        cls.b.execute_cdp_cmd("Browser.setDownloadBehavior",
                              {"behavior": "allow", "downloadPath": cls.descargas})
        # No network at all: whatever the page asked for would fail, and show in the log.
        cls.b.execute_cdp_cmd("Network.enable", {})
        cls.b.execute_cdp_cmd("Network.emulateNetworkConditions",
                              {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        cls.rios = pagina(cls.carpeta, RIOS, "rios.html")
        cls.hostil = pagina(cls.carpeta, HOSTIL, "hostil.html")

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        shutil.rmtree(cls.carpeta, ignore_errors=True)

    # -- helpers --
    def abrir(self, ruta, ancho=1280):
        self.b.set_window_size(ancho, 900)
        self.b.get(pathlib.Path(ruta).as_uri())
        self.assertEqual(self.b.execute_script("return document.documentElement.dataset.listo"), "1")
        self.b.get_log("performance")  # what came before this page is not its own
        self.b.get_log("browser")

    def datos(self):
        return json.loads(self.b.execute_script("return document.getElementById('datos').textContent"))

    def id(self, i):
        return self.b.find_element(By.ID, i)

    def texto(self, i):
        return self.b.execute_script("return document.getElementById(arguments[0]).textContent", i)

    def terminos(self):
        return self.b.find_elements(By.CSS_SELECTOR, "#terminos button")

    def definiciones(self):
        return self.b.find_elements(By.CSS_SELECTOR, "#definiciones button")

    def activo(self):
        return self.b.switch_to.active_element

    def teclas(self, *teclas):
        # Keys to whatever has the focus, as a keyboard gives them.
        for t in teclas:
            ActionChains(self.b).send_keys(t).perform()

    def atras(self):
        ActionChains(self.b).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    @staticmethod
    def correcta(tablero, i):
        return next(d for d, filas in enumerate(tablero["acepta"]) if i in filas)

    @staticmethod
    def otra(tablero, i):
        return next(d for d, filas in enumerate(tablero["acepta"]) if i not in filas)

    def sin_red(self):
        pedidos = []
        for entrada in self.b.get_log("performance"):
            m = json.loads(entrada["message"])["message"]
            if m["method"] == "Network.requestWillBeSent":
                pedidos.append(m["params"]["request"]["url"])
        extranos = [u for u in pedidos if not u.startswith(("file:", "blob:", "data:"))]
        self.assertEqual(extranos, [])

    def axe(self):
        self.b.execute_script(AXE)
        r = self.b.execute_async_script(
            "const listo = arguments[arguments.length - 1];"
            "axe.run(document, {resultTypes: ['violations']}).then(r => listo(r.violations.map("
            "v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))));")
        self.assertEqual(r, [])

    def empezar(self, nombre):
        campo = self.id("alumno")
        campo.clear()
        campo.send_keys(nombre)
        self.id("nombre").find_element(By.TAG_NAME, "button").click()

    def leer_descarga(self):
        for _ in range(100):
            csvs = [f for f in os.listdir(self.descargas) if f.endswith(".csv")]
            if csvs:
                break
            time.sleep(0.1)
        self.assertEqual(len(csvs), 1, os.listdir(self.descargas))
        return os.path.join(self.descargas, csvs[0])

    # -- the play --
    def test_raton_fallo_repaso_y_resultados(self):
        """Mouse: a miss names the right pair, the score, the end, the review, the CSV."""
        self.abrir(self.rios)
        for f in os.listdir(self.descargas):
            os.remove(os.path.join(self.descargas, f))
        tablero = self.datos()["tableros"][0]
        self.assertEqual(len(self.datos()["tableros"]), 2)  # 12 pairs: 6 and 6
        nombre = 'Ana "la" ; Pérez'
        self.empezar(nombre)
        self.assertEqual(self.texto("tituloTablero"), tablero["titulo"])
        n = len(tablero["terminos"])
        for i in range(n):
            fallar = i in (2, 4)
            self.terminos()[i].click()
            self.assertEqual(self.terminos()[i].get_attribute("aria-pressed"), "true")
            d = self.otra(tablero, i) if fallar else self.correcta(tablero, i)
            self.definiciones()[d].click()
            aviso = self.texto("aviso")
            if fallar:
                bien = self.correcta(tablero, i)
                self.assertEqual(aviso, "¡Incorrecto! Era: «%s» → «%s»." % (tablero["terminos"][i], tablero["definiciones"][bien]))
                marcada = self.definiciones()[bien]
                self.assertIn("pareja", marcada.get_attribute("class"))
                self.assertIn("pareja correcta", marcada.text + marcada.get_attribute("textContent"))
                self.assertIn("equivocada", self.definiciones()[d].get_attribute("class"))
                self.assertEqual(self.terminos()[i].find_element(By.CLASS_NAME, "marca").text, "✗")
            else:
                self.assertEqual(aviso, "¡Correcto!")
                self.assertEqual(self.terminos()[i].find_element(By.CLASS_NAME, "marca").text, "✓")
            if i == 3:
                self.assertEqual(self.texto("puntaje"), "Correctas: 3 de 4")
            self.assertEqual(self.id("fin").is_displayed(), i == n - 1)
        # A used term is refused, as on the desktop.
        self.terminos()[0].click()
        self.assertEqual(self.texto("aviso"), "Esta pregunta no se puede volver a realizar")
        self.assertTrue(self.id("fin").is_displayed())
        self.assertEqual(self.texto("resumen"), "%d de %d correctas." % (n - 2, n))
        self.assertEqual([li.text for li in self.id("fallados").find_elements(By.TAG_NAME, "li")],
                         ["«%s» → «%s»" % (tablero["terminos"][i], tablero["definiciones"][self.correcta(tablero, i)])
                          for i in (2, 4)])
        self.assertIn(self.datos()["tableros"][1]["titulo"], self.texto("siguiente"))
        self.axe()

        self.id("repasar").click()
        self.assertEqual(self.texto("tituloTablero"), "Repaso: lo fallado")
        self.assertEqual([b.find_element(By.CLASS_NAME, "texto").text for b in self.terminos()],
                         [tablero["terminos"][2], tablero["terminos"][4]])
        repaso = [b.find_element(By.CLASS_NAME, "texto").text for b in self.definiciones()]
        correctas = [tablero["definiciones"][self.correcta(tablero, i)] for i in (2, 4)]
        self.assertEqual(sorted(repaso), sorted(correctas))
        self.assertNotEqual(repaso, correctas)  # not lined up with their terms
        for k in range(2):
            self.terminos()[k].click()
            self.definiciones()[repaso.index(correctas[k])].click()
            self.assertEqual(self.texto("aviso"), "¡Correcto!")
        self.assertEqual(self.texto("resumen"), "2 de 2 correctas.")
        self.assertFalse(self.id("repasar").is_displayed())

        self.id("descargar").click()
        ruta = self.leer_descarga()
        crudo = pathlib.Path(ruta).read_bytes()
        self.assertTrue(crudo.startswith(b"\xef\xbb\xbf" + CABECERA.encode() + b"\r\n"))
        self.assertNotIn(b"\n", crudo.replace(b"\r\n", b""))  # every line ends in CRLF
        filas = list(csv.reader(io.StringIO(crudo.decode("utf-8-sig"), newline=""), delimiter=";"))
        self.assertEqual([f[4] for f in filas[1:]], ["inicio"] + ["respuesta"] * (n + 2) + ["fin"])
        self.assertTrue(all(f[3] == "página web" and f[2] == nombre for f in filas[1:]))
        self.assertEqual([f[13:] for f in filas[2:2 + n + 2]][-1], [str(n), str(n + 2)])

        # The class-results reader takes it as it takes the desktop's session files.
        leido = resultados(self.descargas)
        self.assertEqual((leido["archivos"], leido["ilegibles"]), (1, 0))
        r = leido["respuestas"]
        self.assertEqual(len(r), n + 2)
        self.assertTrue(all(x["alumno"] == nombre for x in r))
        self.assertEqual([x["veredicto"] for x in r],
                         ["correcta"] * 2 + ["incorrecta", "correcta", "incorrecta"] + ["correcta"] * (n - 5 + 2))
        self.assertEqual(r[2]["terminos"], tablero["terminos"][2])
        self.assertEqual(r[2]["esperadas"], tablero["definiciones"][self.correcta(tablero, 2)])
        self.assertEqual(r[2]["definicion"], tablero["definiciones"][self.otra(tablero, 2)])
        self.assertEqual(r[0]["cuestionario"], "Lista\x1f\x1f" + tablero["huella"])
        self.assertEqual(r[0]["titulo"], tablero["titulo"])
        self.assertEqual(r[-1]["titulo"], "Repaso: lo fallado")
        self.assertLess(abs(r[0]["msUtc"] / 1000 - time.time()), 600)
        self.sin_red()

    def test_nombre_como_formula(self):
        """A name a spreadsheet would run is written with an apostrophe and read back as typed."""
        self.abrir(self.rios)
        for f in os.listdir(self.descargas):
            os.remove(os.path.join(self.descargas, f))
        tablero = self.datos()["tableros"][0]
        nombre = "=1+1"
        self.empezar(nombre)
        self.terminos()[0].click()
        self.definiciones()[self.correcta(tablero, 0)].click()
        self.terminos()[1].click()
        self.definiciones()[self.otra(tablero, 1)].click()
        self.b.execute_script("document.getElementById('descargar').click()")
        crudo = pathlib.Path(self.leer_descarga()).read_text(encoding="utf-8-sig")
        filas = list(csv.reader(io.StringIO(crudo, newline=""), delimiter=";"))[1:]
        self.assertEqual([f[2] for f in filas], ["'" + nombre] * 4)
        self.assertEqual([c for f in filas for c in f if c[:1] in ("=", "+", "-", "@", "\t", "\r", "\n")], [])
        leido = resultados(self.descargas)
        self.assertEqual([x["alumno"] for x in leido["respuestas"]], [nombre] * 2)
        self.assertEqual([x["veredicto"] for x in leido["respuestas"]], ["correcta", "incorrecta"])

    def test_solo_teclado(self):
        """Keyboard alone: Tab and Shift+Tab, Space and Enter; the focus always shows."""
        self.abrir(self.rios)
        datos = self.datos()
        tablero = datos["tableros"][0]
        self.assertEqual(self.activo().get_attribute("id"), "alumno")
        self.teclas("Luis", Keys.ENTER)
        n = len(tablero["terminos"])

        def foco_visible():
            estilo = self.b.execute_script(
                "const e = document.activeElement, s = getComputedStyle(e);"
                "return [e.matches(':focus-visible'), s.outlineStyle, parseFloat(s.outlineWidth)];")
            self.assertEqual(estilo[:2], [True, "solid"])
            self.assertGreaterEqual(estilo[2], 3)

        self.assertEqual(self.activo(), self.terminos()[0])
        for i in range(n):
            self.assertEqual(self.activo(), self.terminos()[i])
            foco_visible()
            self.teclas(Keys.SPACE)
            self.assertEqual(self.terminos()[i].get_attribute("aria-pressed"), "true")
            d = self.correcta(tablero, i) if i else self.otra(tablero, i)
            for _ in range(n - i + d):
                self.teclas(Keys.TAB)
            self.assertEqual(self.activo(), self.definiciones()[d])
            foco_visible()
            self.teclas(Keys.ENTER)
            if i == n - 1:
                break
            for _ in range(n - i - 1 + d):
                self.atras()
        self.assertTrue(self.texto("aviso").startswith("¡Correcto!"))
        self.assertEqual(self.texto("puntaje"), "Correctas: %d de %d" % (n - 1, n))
        self.assertEqual(self.activo().get_attribute("id"), "tituloFin")
        # The end's commands in order: review, next board, results.
        self.teclas(Keys.TAB)
        self.assertEqual(self.activo().get_attribute("id"), "repasar")
        self.teclas(Keys.TAB)
        self.assertEqual(self.activo().get_attribute("id"), "siguiente")
        foco_visible()
        self.teclas(Keys.ENTER)
        self.assertEqual(self.texto("tituloTablero"), datos["tableros"][1]["titulo"])
        self.assertEqual(self.activo(), self.terminos()[0])
        self.assertEqual(self.texto("puntaje"), "Correctas: 0 de 0")
        self.sin_red()

    def test_lista_hostil(self):
        """Markup in a list is shown as written and runs nothing."""
        self.abrir(self.hostil)
        self.empezar("x")
        escritos = [b.find_element(By.CLASS_NAME, "texto").get_attribute("textContent") for b in self.terminos()]
        esperados = ["</script><script>window.pwned=1</script>", '<img src=x onerror="window.pwned=2">',
                     '"Comillas" & ampersand', "Línea\u2028separada", "{{plantilla}} @DATOS@"]
        self.assertEqual(sorted(escritos), sorted(esperados))
        definiciones = [b.find_element(By.CLASS_NAME, "texto").get_attribute("textContent") for b in self.definiciones()]
        self.assertIn("&lt;b&gt;no es negrita&lt;/b&gt;", definiciones)
        self.assertIn('\\u003c barra invertida \\ y "comilla"', definiciones)
        self.assertEqual(self.b.title, '</title><script>window.pwned=3</script> & "Lista"')
        self.assertEqual(self.texto("titulo"), self.b.title)
        self.assertIsNone(self.b.execute_script("return window.pwned"))
        self.assertEqual(self.b.execute_script("return document.querySelectorAll('img, iframe, object').length"), 0)
        self.assertEqual(self.b.execute_script("return document.scripts.length"), 2)
        errores = [e for e in self.b.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errores, [])
        self.sin_red()

    def test_accesible(self):
        """axe-core finds nothing on the name form, a board after a miss, the end."""
        self.abrir(self.rios)
        self.axe()
        self.empezar("")
        self.assertEqual(self.texto("quien"), "Juega: (sin nombre)")
        grupo = self.id("tablero")
        self.assertEqual(grupo.get_attribute("role"), "group")
        self.assertEqual(grupo.get_attribute("aria-labelledby"), "tituloTablero")
        self.assertEqual(self.id("aviso").get_attribute("aria-live"), "polite")
        self.assertTrue(all(b.tag_name == "button" and b.get_attribute("aria-pressed") == "false" for b in self.terminos()))
        tablero = self.datos()["tableros"][0]
        self.terminos()[0].click()
        self.definiciones()[self.otra(tablero, 0)].click()
        self.axe()
        self.b.execute_script("document.documentElement.dir = 'rtl'")
        self.axe()

    def test_pantallas_estrechas_y_derecha_a_izquierda(self):
        """At 320 px (a phone) and 640 px (1280 px at 200 %): nothing overlaps, no sideways scroll."""
        for ancho in (320, 640, 1280):
            # A window has a least width of its own; the page is given exactly this one.
            self.b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": ancho, "height": 800, "deviceScaleFactor": 1, "mobile": ancho < 500})
            self.abrir(self.rios, max(ancho, 800))
            self.assertEqual(self.b.execute_script("return window.innerWidth"), ancho)
            self.empezar("x")
            medidas = self.b.execute_script("""
                const r = [...document.querySelectorAll('#tablero button, #tablero h2, #puntaje')]
                    .map(e => e.getBoundingClientRect());
                let choques = 0;
                for (let i = 0; i < r.length; ++i)
                  for (let j = i + 1; j < r.length; ++j)
                    if (r[i].left < r[j].right - 1 && r[j].left < r[i].right - 1 &&
                        r[i].top < r[j].bottom - 1 && r[j].top < r[i].bottom - 1) ++choques;
                const menor = Math.min(...[...document.querySelectorAll('#tablero button')]
                    .map(e => e.getBoundingClientRect().height));
                return [choques, document.documentElement.scrollWidth, window.innerWidth, menor];""")
            choques, ancho_documento, ancho_ventana, menor = medidas
            self.assertEqual(choques, 0, ancho)
            self.assertLessEqual(ancho_documento, ancho_ventana, ancho)
            self.assertGreaterEqual(menor, 44)  # a finger's target
        # Right to left: the terms' column stands on the right.
        self.b.execute_script("document.documentElement.dir = 'rtl'")
        x = self.b.execute_script(
            "return ['terminos', 'definiciones'].map(i => document.getElementById(i).getBoundingClientRect().left)")
        self.b.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.assertGreater(x[0], x[1])

    def test_hoja_impresa(self):
        """Print gives the worksheet: terms numbered with a blank, definitions lettered, no answers."""
        self.abrir(self.rios)
        self.empezar("x")
        tablero = self.datos()["tableros"][0]
        self.terminos()[0].click()
        self.definiciones()[self.correcta(tablero, 0)].click()
        self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            visto = self.b.execute_script("""
                const visible = e => e.getClientRects().length > 0;
                return [visible(document.getElementById('tablero')), visible(document.getElementById('hoja')),
                        [...document.querySelectorAll('#hoja section')].map(s => [
                          s.querySelector('h2').textContent,
                          [...s.querySelectorAll('ol')[0].children].map(li => li.textContent),
                          s.querySelectorAll('ol')[0].querySelectorAll('.blanco').length,
                          [...s.querySelectorAll('ol')[1].children].map(li => li.textContent)])];""")
        finally:
            self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        tablero_visible, hoja_visible, hojas = visto
        self.assertFalse(tablero_visible)
        self.assertTrue(hoja_visible)
        datos = self.datos()["tableros"]
        self.assertEqual([h[0] for h in hojas], [t["titulo"] for t in datos])
        for h, t in zip(hojas, datos):
            self.assertEqual(h[1], ["%d.%s" % (i + 1, x) for i, x in enumerate(t["terminos"])])
            self.assertEqual(h[2], len(t["terminos"]))
            self.assertEqual(h[3], ["%s)%s" % ("abcdefghij"[j], x) for j, x in enumerate(t["definiciones"])])
        hoja = self.b.find_element(By.ID, "hoja").get_attribute("textContent")
        self.assertNotIn("✓", hoja)
        self.assertNotIn("✗", hoja)


if __name__ == "__main__":
    unittest.main(verbosity=2)
