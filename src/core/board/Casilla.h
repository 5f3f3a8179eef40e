#pragma once
// One check box of a quiz board, with the toolkit check-box rules the game rests on:
// - a player's click on an enabled box toggles it and then notifies; on a disabled box
//   it does nothing;
// - setting a new ticked state from code notifies at once, nested inside the setter,
//   after the new state is in place; setting the same state notifies nothing;
// - changing the enabled flag or the usage mark notifies nothing.

#include <QString>
#include <functional>

namespace tavirindo {

inline const QString kNuevo = QStringLiteral("Nuevo");
inline const QString kUsado = QStringLiteral("Usado");

enum class Papel { Termino, Definicion };

class Casilla {
public:
    using Manejador = std::function<void(Casilla &)>;

    Casilla(Papel papel, QString titulo, int fila);
    Casilla(const Casilla &) = delete;
    Casilla &operator=(const Casilla &) = delete;
    Casilla(Casilla &&) = default;

    Papel papel() const { return papel_; }
    const QString &titulo() const { return titulo_; }
    int fila() const { return fila_; } // 1-based row
    QString nombre() const;            // chkAtila

    bool marcada() const { return marcada_; }
    void setMarcada(bool marcada);
    bool habilitada() const { return habilitada_; }
    void setHabilitada(bool habilitada);
    const QString &marca() const { return marca_; }
    void setMarca(const QString &marca) { marca_ = marca; }
    bool usada() const { return marca_ == kUsado; }

    // The player's click.
    void clic();

    void setManejador(Manejador m) { manejador_ = std::move(m); }
    // Called after every change of the ticked state or the enabled flag, so that a
    // view can follow; never the other way round.
    void setVista(std::function<void()> vista) { vista_ = std::move(vista); }

private:
    void avisarVista()
    {
        if (vista_)
            vista_();
    }

    Papel papel_;
    QString titulo_;
    int fila_;
    bool marcada_ = false;
    bool habilitada_ = true;
    QString marca_ = kNuevo;
    Manejador manejador_;
    std::function<void()> vista_;
};

} // namespace tavirindo
