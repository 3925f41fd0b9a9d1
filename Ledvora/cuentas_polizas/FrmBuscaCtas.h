#pragma once
// The account search bar ("Buscar"): a modeless tool window of the main window
// that moves the accounts view's cursor to the next (Adelante) or previous
// (Atras) account whose chosen column compares with a typed value.
//
// - The field list holds the captions of the view's grid columns, with the query's
//   ColumnaActiva chosen; leaving it sets ColumnaActiva and prepares the value box
//   for the field: the account mask for "Cuenta", an amount box for "Saldo final",
//   plain text for "Descripción". A button pressed while the field list has the
//   focus runs that leave step first (the buttons take no focus).
// - The criterion is the operator, a blank and the value, always as a value: an
//   account as its stored key between apostrophes, a description between
//   apostrophes (its own apostrophes doubled; with "like" the user types the
//   wildcards), an amount as the plain number. A value that cannot be read
//   (an account that does not convert, an amount that is not a number) leaves the
//   bare operator, which the query refuses through its error box.
// - Not found: "El registro no fue encontrado".
#include <QDialog>
#include <memory>

namespace Ui {
class FrmBuscaCtas;
}

namespace ledvora {

class FrmCnsCuentas;

class FrmBuscaCtas : public QDialog {
    Q_OBJECT

public:
    FrmBuscaCtas(FrmCnsCuentas& vista, QWidget* padre = nullptr);
    ~FrmBuscaCtas() override;

    // The criterion of the values in the boxes now.
    QString Criterio() const;
    // A search in a direction (1 forward, -1 backward), as the buttons start it.
    void Busca(int Sentido);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void SaleCampo();
    void PreparaValor();

    FrmCnsCuentas& vista_;
    std::unique_ptr<Ui::FrmBuscaCtas> ui_;
};

}  // namespace ledvora
