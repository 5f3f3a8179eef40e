// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Grabadora.h"

#include "core/files/Guardar.h"
#include "core/results/Formato.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace tavirindo {

namespace {

// Letters without accents, digits and hyphens, at most 32.
QString trozo(const QString &texto)
{
    QString s;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (s.size() >= 32)
            break;
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            s += c.toLower();
        else if ((c.isSpace() || c == u'-' || c == u'_' || c == u'.') && !s.isEmpty() && !s.endsWith(u'-'))
            s += u'-';
    }
    while (s.endsWith(u'-'))
        s.chop(1);
    return s.isEmpty() ? QStringLiteral("x") : s;
}

QString azar(int bytes)
{
    QString s;
    for (int i = 0; i < bytes; ++i)
        s += QString::number(QRandomGenerator::system()->bounded(256), 16).rightJustified(2, u'0');
    return s;
}

constexpr int kReintentoMs = 15000;

} // namespace

QString Grabadora::nombreDeArchivo(const QDateTime &inicio, const QString &equipo, const QString &alumno,
                                   const QString &azar)
{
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
    agregar(QStringLiteral("inicio"), {}, {});
}

Grabadora::~Grabadora() { terminar(); }

void Grabadora::respondida(const RespuestaDada &r)
{
    const IdentidadDeCuestionario &q = r.cuestionario;
    agregar(QStringLiteral("respuesta"),
            {q.categoria, q.numero ? QString::number(q.numero) : QString(), q.titulo, q.huella},
            {r.terminos.join(u'\n'), r.esperadas.join(u'\n'), r.definicion, resultados::textoDe(r.veredicto),
             QString::number(r.correctas), QString::number(r.respondidas)});
}

void Grabadora::contadorReiniciado()
{
    agregar(QStringLiteral("reinicio"), {}, {{}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("0")});
}

void Grabadora::agregar(const QString &evento, const QStringList &cuestionario, const QStringList &respuesta)
{
    if (terminada_)
        return;
    QStringList campos {resultados::fecha(QDateTime::currentDateTime()), sesion_, alumno_, equipo_, evento};
    campos << (cuestionario.isEmpty() ? QStringList(4) : cuestionario);
    campos << (respuesta.isEmpty() ? QStringList(6) : respuesta);
    const bool esRespuesta = evento == u"respuesta";
    respuestasPendientes_ += esRespuesta;
    pendientes_.append({resultados::linea(campos), esRespuesta});
    vaciar();
}

// A new file each time: after a failed write the old one may end in a cut line, which
// readers leave aside, and nothing is ever added after it.
bool Grabadora::abrir()
{
    for (int intento = 0; intento < 4; ++intento) {
        archivo_.setFileName(QDir(carpeta_).filePath(nombreDeArchivo(inicio_, equipo_, alumno_, azar(4))));
        if (archivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly | QIODevice::Unbuffered,
                          permisos_)) {
            const QByteArray c = resultados::comienzo();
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

bool Grabadora::vaciar()
{
    bool bien = archivo_.isOpen() || abrir();
    while (bien && !pendientes_.isEmpty()) {
        const Linea &l = pendientes_.front();
        if (archivo_.write(l.bytes) != l.bytes.size()) {
            ultimoMotivo_ = motivoDeEscritura(archivo_);
            archivo_.close();
            bien = false;
            break;
        }
        respuestasPendientes_ -= l.respuesta;
        pendientes_.removeFirst();
    }
    if (bien) {
        if (caida_) {
            caida_ = false;
            Q_EMIT carpetaRecuperada();
        }
        return true;
    }
    if (!caida_) {
        caida_ = true;
        Q_EMIT sinCarpeta(QStringLiteral("No se pueden guardar los resultados en la carpeta «%1»: %2. El juego sigue; "
                                         "las respuestas se guardarán en cuanto la carpeta se pueda usar.")
                                  .arg(QDir::toNativeSeparators(carpeta_), ultimoMotivo_));
    }
    if (!terminada_)
        reintento_.start();
    return false;
}

bool Grabadora::reintentar() { return pendientes_.isEmpty() || vaciar(); }

std::optional<QString> Grabadora::terminar()
{
    if (terminada_)
        return std::nullopt;
    agregar(QStringLiteral("fin"), {}, {});
    terminada_ = true;
    reintento_.stop();
    archivo_.close();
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
