#pragma once
// The historic-balance dialog ("Saldos históricos"), opened by a subsidiary
// ledger: period after period, the opening balance, debits, credits and final
// balance of the ledger's account, from the period the ledger shows. The opener
// fills pfoCnsSldHist (made with the dialog) and runs it; the query starts when
// the dialog is first shown. The account frame shows the first row's account
// (dashed), description, currency and, by department, the department.
//
// A query that fails or finds no row: "Ocurrio un error al intentar inicializar
// el objeto" (critical, "Saldos históricos"), and the dialog stays open, empty.
#include <QDialog>
#include <memory>

#include "asentix/clsCnsSldHist.h"

namespace Ui {
class FrmCnsSldHist;
}

namespace ledvora {

class FrmCnsSldHist : public QDialog, public asentix::clsCnsSldHistEventos {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Saldos históricos"

    explicit FrmCnsSldHist(QWidget* padre = nullptr);
    ~FrmCnsSldHist() override;

    std::unique_ptr<asentix::clsCnsSldHist> pfoCnsSldHist;

    void IniConsulta() override;
    void FinConsulta(bool Exito) override;
    void Error(long Numero, const QString& Descripcion) override;
    void InitCtls(utilvex::bd::Recordset& Campos) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Carga();
    void MuestraCuenta();

    std::unique_ptr<Ui::FrmCnsSldHist> ui_;
    bool cargado_ = false;
};

}  // namespace ledvora
