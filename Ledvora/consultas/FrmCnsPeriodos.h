#pragma once
// The period administration dialog ("Períodos"): the current company's periods,
// with the tool bar buttons that open and close the period at the list's cursor
// (IDABRIR, IDCERRAR), create the next period (IDSIGPER, through FrmCreaSigPer)
// and change the dates of a period (IDMODIFICAR, through FrmDetPer). Modal,
// registered as the dialog "FrmCnsPeriodos" of the main window's item
// "Administración de &períodos..."; a fresh instance each time.
//
// It loads when it is first shown: its list object starts on EmpresaActual and
// PeriodoActual. A failed start is told ("Ocurrio un error al inicializar la
// consulta") and the dialog opens with an empty grid and its buttons disabled.
// The list object's refusals and database errors arrive as its Error event,
// "<number>: <text>" with the title "Consulta de períodos"; no error of a handler
// leaves the dialog.
#include <QDialog>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

#include "periflux/clsCnsPeriodos.h"

class QAction;
class QToolBar;

namespace Ui {
class FrmCnsPeriodos;
}

namespace ledvora {

class FormatoColumna;

class FrmCnsPeriodos : public QDialog, public periflux::clsCnsPeriodosEventos {
    Q_OBJECT

public:
    static const QString kTitulo;  // "Consulta de períodos": its messages

    explicit FrmCnsPeriodos(QWidget* padre = nullptr);
    ~FrmCnsPeriodos() override;

    // The list of the company's periods, from load to unload.
    std::unique_ptr<periflux::clsCnsPeriodos> pfoCnsPeriodos;

    // The capture entry every list shares: Opcion 3 (opcModificar) opens the
    // detail of the period at the list's cursor (RegAct is not used); any other
    // opens nothing. The list is read again in every case.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion);

    // The list object's events.
    void Error(long Numero, const QString& Descripcion) override;
    void InitCtls(utilvex::bd::Recordset& Campos) override;
    void IniConsulta() override;
    void FinConsulta(bool Exito) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Carga();
    void BotonPulsado(QAction* boton);
    void CreaSiguiente();
    // Runs a handler; an error it raises is shown as the list's errors are.
    void Protegido(const std::function<void()>& paso);

    std::unique_ptr<Ui::FrmCnsPeriodos> ui_;
    QToolBar* tbCnsPeriodos_ = nullptr;
    std::unique_ptr<FormatoColumna> pfoFmtEjercicio_;
    std::unique_ptr<FormatoColumna> pfoFmtMes_;
    std::unique_ptr<FormatoColumna> pfoFmtEstado_;
    std::unique_ptr<FormatoColumna> fmtFecha_;
    bool cargado_ = false;
    bool listaLista_ = false;  // the list object started: the buttons have a list to work on
};

}  // namespace ledvora
