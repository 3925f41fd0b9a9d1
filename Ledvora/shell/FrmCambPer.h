#pragma once
// The change-of-period dialog: chooses the current period of the run (a calendar
// month, or the adjustment period of a year for a company that keeps one). It
// edits the run's PeriodoActual in place, checks the choice against the company's
// periods table, creates the tables of the company's first period, stores the
// accepted period in the settings file and shows it in panel 3 of the main window.
// Cancelar (also Esc and the close box) restores the period it opened with.
//
// The four date pickers act when they are left (lose the focus to another control
// of the dialog), not at each change of their value; the check box and Aceptar
// chosen while a picker has the focus run that picker's leave step first. The
// buttons and the check box take the focus only by the keyboard, so that a click
// never moves the focus (and shows a message) in the middle of the press.
//
// Registered as the modal dialog "FrmCambPer" of the main window (its first
// activation and the item "&Cambio de período..."). It needs a logged-in company
// (EmpresaActual) connected to its database.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "umbrava/ClsPeriodo.h"

class QDate;
class QDateEdit;

namespace Ui {
class FrmCambPer;
}

namespace umbrava {
class ClsEmpresa;
}

namespace ledvora {

class FrmCambPer : public QDialog {
    Q_OBJECT

public:
    // The title of the dialog and of all its messages.
    static const QString kTitulo;  // "Cambio de período"

    explicit FrmCambPer(QWidget* padre = nullptr);
    ~FrmCambPer() override;

    // Cancelar, Esc and the close box: the period is restored, nothing is stored.
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Selector { Ninguno, AnioPerAjt, Periodo, FecIniPer, FecFinPer };

    // The connections of the form's controls to the steps below.
    void Conecta();
    void Carga();

    // The steps of the controls.
    void ClicPerAjt();
    void SaleAnioPerAjt();
    void SalePeriodo();
    void SaleFecIniPer();
    void SaleFecFinPer();
    void Aceptar();
    void Acepta();

    // Runs the leave step of a picker; a failure of the database is shown.
    void Sale(Selector selector);
    // Runs the leave step of the picker that has the focus, if any.
    void SalidaPendiente();
    // Runs a step, showing a failure of the database as "<number>: <description>".
    void Protegido(const std::function<void()>& paso);

    Selector SelectorDe(const QObject* objeto) const;
    QDateEdit* Control(Selector selector) const;
    // Shows a date in a picker.
    void Muestra(QDateEdit* selector, const QDate& fecha);
    // Moves the month picker to the month and year of a date, keeping its day
    // where the month has it (else the month's last day).
    void MueveMes(const QDate& fecha);
    // Start and end dates of the period in the month picker and the two date pickers.
    void MuestraFechas();
    void Advierte(const QString& texto);

    umbrava::ClsEmpresa& empresa_;
    umbrava::ClsPeriodo& periodo_;
    // The period as it was when the dialog opened, restored by Cancelar.
    umbrava::ClsPeriodo perRespaldo_;

    std::unique_ptr<Ui::FrmCambPer> ui_;  // the form, FrmCambPer.ui

    bool cerrado_ = false;  // accepted or restored: no more steps
};

}  // namespace ledvora
