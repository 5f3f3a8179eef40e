// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Grabadora.h"

#include "core/files/Guardar.h"
#include "core/results/Formato.h"
#include "core/results/Neutralizar.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace tavirindo {

namespace {

// Letters without accents, digits and hyphens, at most 32.
QString trozo(const QString &texto)
{
    // Decomposing to NFD splits an accented letter into its base letter and a combining mark; the
    // mark is not ASCII and is dropped, so "Ñandú" gives "nandu". Blanks, hyphens, underscores and
    // dots become one hyphen, never at the start or twice in a row, so "Aula 3 B" gives
    // "aula-3-b"; any other character is dropped. The length is checked before each addition, so
    // the result never passes 32 characters.
    QString s;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (s.size() >= 32)
            break;
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            s += c.toLower();
        else if ((c.isSpace() || c == u'-' || c == u'_' || c == u'.') && !s.isEmpty() && !s.endsWith(u'-'))
            s += u'-';
    }
    // A separator at the end leaves a hyphen, trimmed here; a text with no usable character gives
    // "x", so no part of the name is ever empty.
    while (s.endsWith(u'-'))
        s.chop(1);
    return s.isEmpty() ? QStringLiteral("x") : s;
}

QString azar(int bytes)
{
    QString s;
    // Each random byte becomes two lowercase hex digits, padded so 10 is "0a": azar(8) gives 16
    // characters, azar(4) gives 8.
    for (int i = 0; i < bytes; ++i)
        s += QString::number(QRandomGenerator::system()->bounded(256), 16).rightJustified(2, u'0');
    return s;
}

// The retry timer is single-shot with this interval, and vaciar starts it again after each
// failure, so a folder that stays unusable is tried every 15 seconds.
constexpr int kReintentoMs = 15000;

} // namespace

QString Grabadora::nombreDeArchivo(const QDateTime &inicio, const QString &equipo, const QString &alumno,
                                   const QString &azar)
{
    // The parts are joined by underscores, which neither the time format, trozo nor the hex random
    // part ever produces, so the four parts stay apart.
    return inicio.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + u'_' + trozo(equipo) + u'_' + trozo(alumno) + u'_'
            + azar + u".csv";
}

Grabadora::Grabadora(const QString &carpeta, const QString &alumno, const QString &equipo, QObject *padre,
                     QFileDevice::Permissions permisos)
    : QObject(padre),
      carpeta_(carpeta),
      alumno_(alumno),
      equipo_(equipo),
      sesion_(azar(8)),
      inicio_(QDateTime::currentDateTime()),
      permisos_(permisos)
{
    reintento_.setSingleShot(true);
    reintento_.setInterval(kReintentoMs);
    connect(&reintento_, &QTimer::timeout, this, &Grabadora::reintentar);
    // Only the complete constructor makes the "inicio" line at once, which also tries to create
    // the file; a half waits for iniciar() or escribir().
    iniciar();
}

Grabadora::Grabadora(Modo modo, const QString &carpeta, const QString &alumno, const QString &equipo,
                     const QDateTime &inicio, const QString &sesion, QObject *padre)
    : QObject(padre),
      carpeta_(carpeta),
      alumno_(alumno),
      equipo_(equipo),
      sesion_(sesion.isEmpty() ? azar(8) : sesion),
      inicio_(inicio.isValid() ? inicio : QDateTime::currentDateTime()),
      modo_(modo)
{
    reintento_.setSingleShot(true);
    reintento_.setInterval(kReintentoMs);
    connect(&reintento_, &QTimer::timeout, this, &Grabadora::reintentar);
}

Grabadora::~Grabadora()
{
    // A SoloArchivo half makes no lines of its own, so it only closes the file; any other mode
    // goes through terminar, whose message about lost answers is dropped here.
    if (modo_ == Modo::SoloArchivo)
        archivo_.close();
    else
        terminar();
}

void Grabadora::iniciar() { agregar(QStringLiteral("inicio"), {}, {}); }

void Grabadora::escribir(const QByteArray &linea, bool respuesta)
{
    // The bool adds 0 or 1: the count of waiting answers is what terminar reports as lost.
    respuestasPendientes_ += respuesta;
    pendientes_.append({linea, respuesta});
    vaciar();
}

void Grabadora::respondidaEn(const RespuestaDada &r, const QDateTime &cuando)
{
    momento_ = cuando;
    respondida(r);
    // The given time applies to this one line only; later lines take the clock again.
    momento_.reset();
}

void Grabadora::respondida(const RespuestaDada &r)
{
    const IdentidadDeCuestionario &q = r.cuestionario;
    agregar(QStringLiteral("respuesta"),
            {q.categoria, q.numero ? QString::number(q.numero) : QString(), q.titulo, q.huella},
            {resultados::campoDeTerminos(r.terminos),
             resultados::campoDeEsperadas(r),
             r.definicion,
             resultados::textoDe(r.veredicto),
             QString::number(r.correctas), QString::number(r.respondidas)});
}

void Grabadora::contadorReiniciado()
{
    // The two counts are written as "0" and the other four answer fields left empty.
    agregar(QStringLiteral("reinicio"), {}, {{}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("0")});
}

void Grabadora::agregar(const QString &evento, const QStringList &cuestionario, const QStringList &respuesta)
{
    // After terminar no line is made, in any mode.
    if (terminada_)
        return;
    QStringList campos {resultados::fecha(momento_.value_or(QDateTime::currentDateTime())), sesion_, alumno_, equipo_,
                        evento};
    // Empty lists are padded to 4 and 6 empty fields, so every line has 5 + 4 + 6 = 15 fields, the
    // kCampos a reader requires.
    campos << (cuestionario.isEmpty() ? QStringList(4) : cuestionario);
    campos << (respuesta.isEmpty() ? QStringList(6) : respuesta);
    for (QString &c : campos)
        c = neutralizado(c); // no formula from a pupil, nor from a list, in a spreadsheet
    const bool esRespuesta = evento == u"respuesta";
    const QByteArray bytes = resultados::linea(campos);
    // This half keeps nothing: the line goes out in the signal, and neither pendientes_ nor the
    // answer count changes.
    if (modo_ == Modo::SoloLineas) {
        Q_EMIT lineaLista(bytes, esRespuesta);
        return;
    }
    respuestasPendientes_ += esRespuesta;
    pendientes_.append({bytes, esRespuesta});
    vaciar();
}

// A new file each time: after a failed write the old one may end in a cut line, which
// readers leave aside, and nothing is ever added after it.
bool Grabadora::abrir()
{
    // NewOnly makes the open fail when the name exists, so a taken name is retried with a fresh
    // random part, up to 4 times; any other failure ends at once. Unbuffered hands each write to
    // the system as it is made.
    for (int intento = 0; intento < 4; ++intento) {
        archivo_.setFileName(QDir(carpeta_).filePath(nombreDeArchivo(inicio_, equipo_, alumno_, azar(4))));
        if (archivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly | QIODevice::Unbuffered,
                          permisos_)) {
            const QByteArray c = resultados::comienzo();
            // Only a fully written header makes a results file; a short one removes the file and
            // clears the name, so archivo() is empty again.
            if (archivo_.write(c) == c.size())
                return true;
            ultimoMotivo_ = motivoDeEscritura(archivo_);
            archivo_.remove(); // no header, no results file: nothing of it is kept
            archivo_.setFileName(QString());
            return false;
        }
        if (QFileInfo::exists(archivo_.fileName()))
            continue; // taken: another random part
        break;
    }
    ultimoMotivo_ = motivoDeEscritura(archivo_);
    archivo_.setFileName(QString());
    return false;
}

// The open file is still the one under its name: not removed, not replaced, its folder
// not made again.
bool Grabadora::sigueSiendoElMismo() const
{
#ifdef Q_OS_UNIX
    struct stat abierto {};
    struct stat nombrado {};
    // The open handle and the name are compared by device and inode: a file deleted, or replaced
    // by another under the same name, no longer matches.
    if (::fstat(archivo_.handle(), &abierto) != 0)
        return true; // nothing known: the write itself will tell
    if (::stat(QFile::encodeName(archivo_.fileName()).constData(), &nombrado) != 0)
        return errno != ENOENT; // a share's passing error is not a file gone
    return abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
#else
    return QFileInfo::exists(archivo_.fileName());
#endif
}

bool Grabadora::vaciar()
{
    // The file is checked only when there are lines to write, so at most once per line.
    if (archivo_.isOpen() && !pendientes_.isEmpty() && !sigueSiendoElMismo()) {
        // Whatever went into the lost file goes into a new one, before the rest.
        const QString perdido = archivo_.fileName();
        archivo_.close();
        archivo_.setFileName(QString());
        for (const Linea &l : std::as_const(escritas_))
            respuestasPendientes_ += l.respuesta;
        // Lines already written go back to the front, their answers counted again, so the new file
        // gets the whole session in order after its header.
        pendientes_ = escritas_ + pendientes_;
        escritas_.clear();
        if (!rehechoDicho_) {
            rehechoDicho_ = true;
            Q_EMIT archivoRehecho(QStringLiteral("El archivo de resultados «%1» ya no está en la carpeta; la sesión "
                                                 "se vuelve a escribir en un archivo nuevo.")
                                          .arg(QFileInfo(perdido).fileName()));
        }
    }
    const bool nuevo = !archivo_.isOpen();
    bool bien = !nuevo || abrir();
    // A newly opened file starts the record of what it holds; lines of an earlier file that failed
    // stay there and are not written again.
    if (bien && nuevo)
        escritas_.clear();
    while (bien && !pendientes_.isEmpty()) {
        const Linea &l = pendientes_.front();
        // After a short write the file is closed and the line stays first in pendientes_: the next
        // try opens a new file and writes it there, while the old file keeps what it got.
        if (archivo_.write(l.bytes) != l.bytes.size()) {
            ultimoMotivo_ = motivoDeEscritura(archivo_);
            archivo_.close();
            bien = false;
            break;
        }
        respuestasPendientes_ -= l.respuesta;
        escritas_.append(l);
        pendientes_.removeFirst();
    }
    if (bien) {
        // caida_ makes sinCarpeta and carpetaRecuperada alternate, each said once per outage.
        if (caida_) {
            caida_ = false;
            Q_EMIT carpetaRecuperada();
        }
        Q_EMIT alDia();
        return true;
    }
    if (!caida_) {
        caida_ = true;
        Q_EMIT sinCarpeta(QStringLiteral("No se pueden guardar los resultados en la carpeta «%1»: %2. El juego sigue; "
                                         "las respuestas se guardarán en cuanto la carpeta se pueda usar.")
                                  .arg(QDir::toNativeSeparators(carpeta_), ultimoMotivo_));
    }
    // After terminar the timer is not started again.
    if (!terminada_)
        reintento_.start();
    return false;
}

// With nothing waiting the file is not touched, so a timer that fires late does nothing.
bool Grabadora::reintentar() { return pendientes_.isEmpty() || vaciar(); }

std::optional<QString> Grabadora::terminar()
{
    if (terminada_)
        return std::nullopt;
    if (modo_ != Modo::SoloArchivo)
        agregar(QStringLiteral("fin"), {}, {});
    terminada_ = true;
    reintento_.stop();
    archivo_.close();
    // Whatever is still waiting after that last try is lost: for 2 answers the message reads "Se
    // perdieron 2 respuestas de …".
    const qsizetype n = respuestasPendientes_;
    pendientes_.clear();
    respuestasPendientes_ = 0;
    if (n == 0)
        return std::nullopt;
    const QString cuantas = n == 1 ? QStringLiteral("1 respuesta") : QStringLiteral("%1 respuestas").arg(n);
    return QStringLiteral("Se perdieron %1 de %2: no se pudieron guardar en la carpeta «%3» (%4).")
            .arg(cuantas, alumno_, QDir::toNativeSeparators(carpeta_), ultimoMotivo_);
}

} // namespace tavirindo
