// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Teachers' word lists in the frame: "Abrir archivo...", the files named on the command
// line, "Mis cuestionarios" (the teacher's folders, read again whenever the menu opens),
// "Abiertos" (the files opened by name), and "Exportar cuestionario...". A file becomes
// boards of the game, opened through the same guard as any quiz; a file that cannot be
// read is explained in a message and changes nothing.

#include <QDir>
#include <QMap>
#include <QObject>
#include <QStringList>

class QMdiArea;
class QMenu;

namespace tavirindo {

class Dialogos;
class Juego;
class Mensajero;

class Archivos : public QObject
{
public:
    Archivos(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos);

    inline static const QString kTituloAbrir = QStringLiteral("Abrir cuestionario");
    inline static const QStringList kFiltrosAbrir {QStringLiteral("Cuestionarios (*.kvtml *.csv *.tsv *.txt)"),
                                                   QStringLiteral("Todos los archivos (*)")};
    inline static const QString kTituloExportar = QStringLiteral("Exportar cuestionario");
    inline static const QStringList kFiltrosExportar {QStringLiteral("Vocabulario KVTML (*.kvtml)"),
                                                      QStringLiteral("Planilla CSV (*.csv)")};

    // The teacher's folders: tavirindo/cuestionarios under $XDG_DATA_HOME, then under
    // each of $XDG_DATA_DIRS.
    static QStringList carpetas();

    void abrirConDialogo();
    // A file named by the player (the chooser, the command line): listed in "Abiertos".
    bool abrirPorNombre(const QString &ruta);
    // Reads the file and opens its first board as the active quiz (or, when it is open
    // already, goes through the guard again). tablero: which of its boards, 0-based.
    bool abrir(const QString &ruta, int tablero = 0);
    void exportarActivo();

    // Rebuild the two sub-menus; connected to their aboutToShow.
    void llenarMisCuestionarios(QMenu *menu);
    void llenarAbiertos(QMenu *menu);

    // Every file read so far, in the order of their paths: its title and boards.
    struct Archivo
    {
        QString titulo;
        QList<int> tableros;
    };
    QList<Archivo> leidos() const;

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
    };
    static QString clave(const QString &ruta);
    void agregarTableros(QMenu *menu, const QString &ruta, const QString &titulo, const QStringList &titulos);
    void mensaje(const QString &texto);

    QMdiArea *area_;
    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QMap<QString, Abierto> abiertos_; // by absolute path
    QString carpetaElegida_;
};

} // namespace tavirindo
