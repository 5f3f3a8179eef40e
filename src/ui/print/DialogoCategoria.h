// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Imprimir categoría": which booklet to print, one of the six categories or a board
// of an opened file, chosen from a list.

#include <QDialog>
#include <memory>
#include <optional>

class QListWidget;

namespace tavirindo {

namespace Ui {
class DialogoCategoria;
}

// Exactly one of the two is set.
struct EleccionDeHojas
{
    int categoria = -1; // 0..5, as catalogo::categorias()
    int archivo = -1; // index into the extra entries
};

class DialogoCategoria : public QDialog
{
    Q_OBJECT
public:
    // archivos: the titles of the opened files' boards, listed after the categories.
    explicit DialogoCategoria(const QStringList &archivos = {}, QWidget *padre = nullptr);
    ~DialogoCategoria() override;

    // Row i of the list: the six categories first, then the files' boards.
    void elegir(int fila);
    EleccionDeHojas eleccion() const;
    QListWidget *lista() const;

private:
    std::unique_ptr<Ui::DialogoCategoria> ui_;
};

// Shows the dialog modally; nullopt when cancelled.
std::optional<EleccionDeHojas> elegirHojas(QWidget *padre, const QStringList &archivos);

} // namespace tavirindo
