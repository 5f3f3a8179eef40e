# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""One question of a History quiz, played the way a screen reader plays it.

Tavirindo runs on an X display with Qt's AT-SPI bridge on; this script sees the
program only through AT-SPI: it opens the quiz with its menu item's action, reads the
check boxes (role, name, state, action) in their reading order, ticks a term and the
definition that belongs to it by their "Toggle" actions, hears the boxes' state
changes announced, reads the feedback window's message and score, presses
"Siguiente", and reads the results window.

    jugar_con_lector.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITULO_MARCO = "Tavirindo Versión 1.0e"
CUESTIONARIO = "Personajes de la historia I"
# Historia 1: terms and definitions of the first two rows, and the pair to play
# (the term of row 6, Aníbal, is the answer to the definition of row 1).
PRIMERAS_CASILLAS = [
    "Abd al-Rahman I",
    "General y político cartaginés,cuya marcha sobre Roma desde Hispania a través de "
    "los Alpes entre el 218 y el 217 a.C. sigue siendo una de las hazañas más "
    "grandiosas de la historia militar",
    "Abd al-Rahman III",
    "Político y general ateniense, sus actos oportunistas y su influencia negativa "
    "contribuyeron a la derrota de Atenas en la guerra del Peloponeso",
]
TERMINO = "Aníbal"
DEFINICION = PRIMERAS_CASILLAS[1]

ESPERA = 30.0  # seconds allowed for the program to reach a state; never measured


class Fallo(Exception):
    pass


def paso(texto):
    print("·", texto, flush=True)


def atender():
    """Delivers the events that have arrived from the bus."""
    contexto = GLib.MainContext.default()
    while contexto.pending():
        contexto.iteration(False)


def esperar(que, condicion):
    """Polls condicion() until it returns something true; fails after ESPERA."""
    limite = time.monotonic() + ESPERA
    while True:
        atender()
        try:
            valor = condicion()
        except Exception:  # the tree changes under our feet while windows open and close
            valor = None
        if valor:
            return valor
        if time.monotonic() > limite:
            raise Fallo("never happened: " + que)
        time.sleep(0.1)


class Oyente:
    """Hears the state changes the program announces, as a screen reader does."""

    def __init__(self):
        self.oidos = []
        pyatspi.Registry.registerEventListener(self._oir, "object:state-changed")

    def _oir(self, evento):
        try:
            nombre = evento.source.name
        except Exception:
            nombre = None
        estado = evento.type.split(":")[-1]
        self.oidos.append((nombre, estado, evento.detail1))

    def oyo(self, nombre, estado, valor):
        return (nombre, estado, valor) in self.oidos

    def olvidar(self):
        atender()
        self.oidos.clear()


def hijos(acc):
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield c


def buscar(acc, rol, nombre=None, prefijo=False):
    """First descendant with the role (and name), depth first, in reading order."""
    for c in hijos(acc):
        n = c.name or ""
        if c.getRole() == rol and (nombre is None or n == nombre or (prefijo and n.startswith(nombre))):
            return c
        r = buscar(c, rol, nombre, prefijo)
        if r is not None:
            return r
    return None


def estados(acc):
    acc.clearCache()  # the states as the program has them now
    return set(acc.getState().getStates())


def accion(acc, nombre):
    """Runs the action of that name (as a screen reader's command would)."""
    a = acc.queryAction()
    nombres = [a.getName(i) for i in range(a.nActions)]
    if nombre not in nombres:
        raise Fallo(f"{acc.getRoleName()} '{acc.name}' has no action {nombre}: {nombres}")
    a.doAction(nombres.index(nombre))


def ventana(app, titulo):
    return buscar(app, pyatspi.ROLE_FRAME, titulo)


def casillas(quiz):
    return [c for c in _todos(quiz) if c.getRole() == pyatspi.ROLE_CHECK_BOX]


def _todos(acc):
    for c in hijos(acc):
        yield c
        yield from _todos(c)


def jugar(programa):
    escritorio = pyatspi.Registry.getDesktop(0)  # starts the registry before the program
    entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proceso = subprocess.Popen([programa], env=entorno)
    try:
        _jugar(escritorio, proceso)
    finally:
        vivo = proceso.poll() is None
        proceso.terminate()
        proceso.wait(timeout=10)
    if not vivo:
        raise Fallo(f"the program ended by itself with status {proceso.returncode}")


def _jugar(escritorio, proceso):
    paso("the program appears on the accessibility bus, past its splash")
    app = esperar("application Tavirindo on the bus",
                  lambda: next((a for a in hijos(escritorio) if a.name == "Tavirindo"), None))
    marco = esperar("frame " + TITULO_MARCO, lambda: ventana(app, TITULO_MARCO))

    paso("menu bar > Cuestionarios > Historia > " + CUESTIONARIO + ": its Press action")
    barra = buscar(marco, pyatspi.ROLE_MENU_BAR)
    cuestionarios = buscar(barra, pyatspi.ROLE_MENU_ITEM, "Cuestionarios")
    historia = buscar(cuestionarios, pyatspi.ROLE_MENU_ITEM, "Historia")
    item = buscar(historia, pyatspi.ROLE_MENU_ITEM, CUESTIONARIO)
    if item is None:
        raise Fallo("no menu item " + CUESTIONARIO)
    accion(item, "Press")
    quiz = esperar("quiz window " + CUESTIONARIO, lambda: ventana(app, CUESTIONARIO))
    cajas = esperar("its 20 check boxes", lambda: (lambda c: c if len(c) == 20 else None)(casillas(quiz)))

    paso("check boxes read in tab order: term 1, definition 1, term 2, ...")
    leidos = [c.name for c in cajas[:4]]
    if leidos != PRIMERAS_CASILLAS:
        raise Fallo(f"reading order {leidos}")
    for c in cajas:
        e = estados(c)
        if pyatspi.STATE_ENABLED not in e or pyatspi.STATE_CHECKED in e or pyatspi.STATE_FOCUSABLE not in e:
            raise Fallo(f"box '{c.name}' does not start enabled, unticked and focusable")

    paso("Toggle on the term " + TERMINO)
    termino = next(c for c in cajas if c.name == TERMINO)
    definicion = next(c for c in cajas if c.name == DEFINICION)
    oyente = Oyente()
    oyente.olvidar()
    accion(termino, "Toggle")
    esperar("the term ticked and locked (checked, not enabled)",
            lambda: {pyatspi.STATE_CHECKED} <= estados(termino) and pyatspi.STATE_ENABLED not in estados(termino))
    esperar("the tick and the lock announced",
            lambda: oyente.oyo(TERMINO, "checked", 1) and oyente.oyo(TERMINO, "enabled", 0))

    paso("Toggle on its definition")
    accion(definicion, "Toggle")
    puntaje = esperar("feedback window Puntaje", lambda: ventana(app, "Puntaje"))
    mensaje = esperar("label ¡Correcto!", lambda: buscar(puntaje, pyatspi.ROLE_LABEL, "¡Correcto!"))
    puntos = esperar("label with the score 1", lambda: buscar(puntaje, pyatspi.ROLE_LABEL, "1"))
    paso(f"read: '{mensaje.name}', score '{puntos.name}'")

    paso("Press on Siguiente")
    siguiente = buscar(puntaje, pyatspi.ROLE_PUSH_BUTTON, "Siguiente")
    if siguiente is None:
        raise Fallo("no button Siguiente in the feedback window")
    oyente.olvidar()
    accion(siguiente, "Press")
    esperar("the feedback window gone", lambda: ventana(app, "Puntaje") is None)
    esperar("every box unticked and enabled again",
            lambda: all(pyatspi.STATE_ENABLED in estados(c) and pyatspi.STATE_CHECKED not in estados(c)
                        for c in casillas(quiz)))
    esperar("the unticks and the unlock announced",
            lambda: oyente.oyo(TERMINO, "checked", 0) and oyente.oyo(DEFINICION, "checked", 0)
            and oyente.oyo(PRIMERAS_CASILLAS[0], "enabled", 1))

    paso("Ver > Resultado: the score as a sentence")
    ver = buscar(barra, pyatspi.ROLE_MENU_ITEM, "Ver")
    accion(buscar(ver, pyatspi.ROLE_MENU_ITEM, "Resultado"), "Press")
    resultado = esperar("results window", lambda: ventana(app, "Resultado"))
    frase = esperar("the sentence Usted tiene 1/1 punto/s",
                    lambda: buscar(resultado, pyatspi.ROLE_LABEL, "Usted tiene 1/1 punto/s"))
    paso(f"read: '{frase.name}'")


if __name__ == "__main__":
    try:
        jugar(sys.argv[1])
    except Fallo as f:
        print("FAIL:", f, file=sys.stderr, flush=True)
        sys.exit(1)
    print("PASS: one question played through AT-SPI alone", flush=True)
