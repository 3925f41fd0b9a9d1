/*
 * Runs one historic-balance query the first time the dialog is shown and spreads its result over a
 * grid and an account frame. The query object is built with this dialog as its event listener, so
 * the start, end, error and column set-up callbacks arrive here while Carga drives it. Carga
 * starts the query, displays it and then has MuestraCuenta read the first row for the labels. The
 * grid's titles are fixed in the constructor, and InitCtls later ties each column to a field.
 */
#include "consultas/FrmCnsSldHist.h"

#include <QApplication>
#include <QScreen>

#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/ModTovaLib.h"
#include "ui_FrmCnsSldHist.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

const QString FrmCnsSldHist::kTitulo = QStringLiteral("Saldos históricos");

FrmCnsSldHist::FrmCnsSldHist(QWidget* padre)
    : QDialog(padre),
      pfoCnsSldHist(std::make_unique<asentix::clsCnsSldHist>(this)),
      ui_(std::make_unique<Ui::FrmCnsSldHist>()) {
    ui_->setupUi(this);
    HazDialogoFijo(*this);
    ui_->dgCnsSldHist->setTitulo(ui_->labTitulo->text());
    ui_->dgCnsSldHist->setColumnas({{QStringLiteral("Periodo")},
                                    {QStringLiteral("Saldo inicial")},
                                    {QStringLiteral("Cargos")},
                                    {QStringLiteral("Abonos")},
                                    {QStringLiteral("Saldo final")}});
}

// The grid is a child widget, so it lives until the QWidget base destructor, after the members are
// gone. It is detached first so that it holds no data source once the query object is destroyed.
FrmCnsSldHist::~FrmCnsSldHist() {
    ui_->dgCnsSldHist->setFuenteDatos(nullptr);
    pfoCnsSldHist.reset();
}

void FrmCnsSldHist::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (cargado_) return;
    // Set before Carga, which can open a message box; hiding and showing the dialog again does not
    // repeat the query.
    cargado_ = true;
    // Centred on the screen, whoever owns it.
    if (QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
    Carga();
}

void FrmCnsSldHist::Carga() {
    bool exito = false;
    try {
        // The opener has set the first period already.
        exito = pfoCnsSldHist->Inicializa(EmpresaActual().get(), nullptr);
        if (exito) {
            pfoCnsSldHist->Despliega();
            MuestraCuenta();
        }
    } catch (const utilvex::ErrorLdv& e) {
        Error(e.Numero(), e.Descripcion());
        exito = false;
    }
    // Despliega can throw after Inicializa succeeded, so the grid is emptied here whichever step
    // failed. A thrown error shows two messages: its number and text, then this general one.
    if (!exito) {
        ui_->dgCnsSldHist->setFuenteDatos(nullptr);
        MsgBox(QStringLiteral("Ocurrio un error al intentar inicializar el objeto"), kTitulo, QMessageBox::Critical);
    }
}

void FrmCnsSldHist::MuestraCuenta() {
    utilvex::bd::Recordset* rs = pfoCnsSldHist->RsSldHist();
    if (!rs || rs->RecordCount() == 0) return;
    auto texto = [rs](int campo) { return rs->ValorEnPosicion(1, campo).toString().trimmed(); };
    // By department the row holds a second Descripcion, the department's, after Nombre.
    int descDepto = -1;
    // The search starts just past Nombre so that the account's own Descripcion is not taken. With
    // Nombre at index 2 and another Descripcion at 4, the loop runs from 3 and descDepto becomes
    // 4; with none it stays -1 and the department label is cleared.
    for (int i = rs->IndiceCampo(QStringLiteral("Nombre")) + 1; i < rs->NumCampos(); ++i)
        if (rs->NombreColumna(i).compare(QLatin1String("Descripcion"), Qt::CaseInsensitive) == 0) descDepto = i;
    utilvex::DigitosNivel digitos{};
    utilvex::BiblioFunc().DigitosxNivel(digitos, EmpresaActual()->Mascara().toString());
    QString conFormato, sinFormato;
    const QString numCta = rs->ValorEnPosicion(1, rs->IndiceCampo(QStringLiteral("NumCta"))).toString();
    // A number that does not fit the company's mask is shown trimmed, without dashes.
    if (!utilvex::BiblioFunc().FormatNumCta(conFormato, sinFormato, digitos, numCta, utilvex::OrgTabla))
        conFormato = numCta.trimmed();
    ui_->labNumCtaDin->setText(conFormato);
    ui_->labDescripcionDin->setText(texto(rs->IndiceCampo(QStringLiteral("Descripcion"))));
    ui_->labMonedaDin->setText(texto(rs->IndiceCampo(QStringLiteral("Nombre"))));
    ui_->labDepartamentoDin->setText(descDepto >= 0 ? texto(descDepto) : QString());
}

void FrmCnsSldHist::InitCtls(utilvex::bd::Recordset& /*Campos*/) {
    RejillaQt* grid = ui_->dgCnsSldHist;
    static constexpr const char* kCampos[] = {"Periodo", "SaldoIni", "Debe", "Haber", "SaldoFin"};
    // kCampos runs parallel to the columns set in the constructor, and the loop goes up to the
    // grid's count: a column added there needs its field name at the same position here.
    for (int i = 0; i < grid->NumColumnas(); ++i) {
        utilvex::ColumnaRejilla c = grid->Columna(i);
        c.CampoDatos = QString::fromLatin1(kCampos[i]);
        c.Centavos = i > 0;  // no mask: the amount as it is, to the cent
        grid->setColumna(i, c);
    }
    pfoCnsSldHist->setGridCnsSldHist(grid);
}

void FrmCnsSldHist::IniConsulta() {
    QApplication::beep();
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        principal->setTextoPanel(1, QString());
        principal->setTextoPanel(1, QStringLiteral("Estableciendo conexión ..."));
    }
}

void FrmCnsSldHist::FinConsulta(bool Exito) {
    QApplication::beep();
    if (FrmMainTovalix* principal = VentanaPrincipal()) {
        principal->setTextoPanel(1, QString());
        principal->setTextoPanel(
            1, Exito ? QStringLiteral("Conexión establecida con exito") : QStringLiteral("Ocurrio un error"));
    }
}

void FrmCnsSldHist::Error(long Numero, const QString& Descripcion) {
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion);
}

}  // namespace ledvora
