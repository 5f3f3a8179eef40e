// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Teachers' word lists in the frame: "Abrir archivo...", the files named on the command
// line, "Mis cuestionarios" (the teacher's folders, indexed off the window's thread),
// "Abiertos" (the files opened by name), and "Exportar cuestionario..." (the quiz in
// front; a file's board exports its whole list). A file becomes
// boards of the game, opened through the same guard as any quiz; a file that cannot be
// read is explained in a message and changes nothing. A file changed on disk since it
// was opened is read again when it is opened next: its new boards join the game as new
// quizzes, and the old ones, no longer listed, keep their windows until closed.

#include "core/files/Par.h"
#include "ui/frame/MenuDeListas.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class QMdiArea;
class QMenu;

namespace tavirindo {

class CarpetasDelDocente;
class Dialogos;
class Juego;
class Mensajero;

class Archivos : public QObject
{
public:
    Archivos(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos);
    ~Archivos() override;

    inline static const QString kTituloAbrir = QStringLiteral("Abrir cuestionario");
    inline static const QString kTituloExportar = QStringLiteral("Exportar cuestionario");

    // The teacher's folders: tavirindo/cuestionarios under $XDG_DATA_HOME, then under
    // each of $XDG_DATA_DIRS.
    static QStringList carpetas();

    void abrirConDialogo();
    // A file named by the player (the chooser, the command line): listed in "Abiertos".
    bool abrirPorNombre(const QString &ruta);
    // Several files named at once (the command line): those that cannot be read are
    // explained together, in one message.
    void abrirVarios(const QStringList &rutas);
    // Reads the file, unless it is open already and unchanged on disk, and opens its
    // first board as the active quiz (or, when it is open already, goes through the
    // guard again). tablero: which of its boards, 0-based.
    bool abrir(const QString &ruta, int tablero = 0);
    // The same with the reading done off the window's thread: the board opens when it
    // is read. For the menus' lines.
    void abrirEnSegundoPlano(const QString &ruta, int tablero);
    void exportarActivo();

    // Rebuild the two sub-menus; connected to their aboutToShow. "Mis cuestionarios"
    // shows what the folders held at their last scan, asks for a new one, and is built
    // again if it is still open when that ends.
    void llenarMisCuestionarios(QMenu *menu);
    void llenarAbiertos(QMenu *menu);
    CarpetasDelDocente &carpetasDelDocente() { return *carpetas_; }

    // Every file read so far, in the order of their paths: its title and boards.
    struct Archivo
    {
        QString titulo;
        QList<int> tableros;
    };
    QList<Archivo> leidos() const;

    // The file whose board k is, when it is one.
    std::optional<Archivo> archivoDelTablero(int k) const;

    // The boards of a file already read, by its absolute path.
    QList<int> tablerosDelArchivo(const QString &ruta) const { return abiertos_.value(clave(ruta)).tableros; }
    // The file board k was read from, or empty (a built-in quiz, a try of the editor).
    QString rutaDeTablero(int k) const;

private:
    struct Abierto
    {
        QString titulo;
        QList<int> tableros; // k of each board
        bool porNombre = false; // opened by the chooser or the command line: listed in "Abiertos"
        qint64 tamano = -1; // the file as it was read
        QDateTime modificado;
    };
    // A file read unless it is as it was: size and modification time taken before reading.
    struct Leido
    {
        bool sinCambios = false;
        ResultadoDeLectura resultado;
        qint64 tamano = -1;
        QDateTime modificado;
    };
    static Leido leerSiCambio(const QString &ruta, qint64 tamano, const QDateTime &modificado);
    static QString clave(const QString &ruta);
    // The read file's boards as the active quiz; or why they cannot be.
    std::optional<QString> cargar(const QString &clave, const Leido &leido, int tablero);
    std::optional<QString> abrirSinMensaje(const QString &ruta, int tablero, bool porNombre);
    void agregarTableros(QMenu *menu, const QString &ruta, const QString &titulo, const QStringList &titulos);
    void mensaje(const QString &texto);
    void llenarMios();
    bool habilitado(const ArchivoIndizado &archivo, int tablero) const;

    QMdiArea *area_;
    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QMap<QString, Abierto> abiertos_; // by absolute path
    QString carpetaElegida_; // where the open or the export chooser was left
    CarpetasDelDocente *carpetas_;
    MenuDeListas menuDeListas_;
    QPointer<QMenu> mios_; // "Mis cuestionarios", once it has opened
};

} // namespace tavirindo
