/*
 * Keeps a process and its dialog in step on one thread. Corre raises corriendo_ and calls the
 * process, whose events come back through MuestraAvance and MuestraErrorProceso; errors wait in
 * pendientes_ until the flag is down again. A derived dialog has to call setBarra first, because
 * without a bar MuestraAvance returns before it pumps events or hands back the cancel flag.
 */
#include "consultas/DlgProceso.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <exception>

#include "shell/Interaccion.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

DlgProceso::DlgProceso(QString tituloError, QWidget* padre) : QDialog(padre), tituloError_(std::move(tituloError)) {}

DlgProceso::~DlgProceso() = default;

void DlgProceso::reject() {
    if (corriendo_) return;
    QDialog::reject();
}

void DlgProceso::closeEvent(QCloseEvent* evento) {
    if (corriendo_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void DlgProceso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (cargado_) return;
    // Set before the load, so a Carga that raises an error is not run again at the next showing.
    cargado_ = true;
    Protegido([this] { Carga(); });
    CentraDialogo(*this);
}

void DlgProceso::MuestraAvance(int Progreso, int Ini, int Fin, bool& Cancel) {
    if (!barra_) return;
    if (Progreso == 0) {
        bolCancelar_ = false;
        vacia_ = Fin < Ini;
        barra_->setVisible(true);
        if (vacia_) {
            // With Ini 5 and Fin 4 the bar gets 0 to 1 at value 0; a range of 0 to 0 would make Qt
            // show a busy indicator.
            barra_->setRange(0, 1);
            barra_->setValue(0);
        } else {
            barra_->setMinimum(Ini);
            barra_->setMaximum(Fin);
            barra_->setValue(Ini);
        }
        return;
    }
    QCoreApplication::processEvents();
    Cancel = bolCancelar_;
    if (bolCancelar_)
        barra_->setVisible(false);
    else if (!vacia_)
        barra_->setValue(Progreso);
}

void DlgProceso::MuestraErrorProceso(long Numero, const QString& Descripcion) {
    if (corriendo_) {
        pendientes_.append({Numero, Descripcion});
        return;
    }
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion, tituloError_, QMessageBox::Critical);
}

bool DlgProceso::Corre(const std::function<bool()>& ejecuta) {
    if (corriendo_) return false;
    corriendo_ = true;
    pendientes_.clear();
    bool exito = false;
    try {
        exito = ejecuta();
    } catch (const utilvex::ErrorLdv& e) {
        // The process rolled back before letting it through.
        pendientes_.append({e.Numero(), e.Descripcion()});
    } catch (const std::exception& e) {
        pendientes_.append({0, QString::fromUtf8(e.what())});
    }
    // Lowered before the errors are shown, or MuestraErrorProceso would queue them again.
    corriendo_ = false;
    const QList<std::pair<long, QString>> errores = std::exchange(pendientes_, {});
    for (const auto& [numero, descripcion] : errores) MuestraErrorProceso(numero, descripcion);
    return exito;
}

void DlgProceso::Protegido(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const utilvex::ErrorLdv& e) {
        MuestraErrorProceso(e.Numero(), e.Descripcion());
    }
}

}  // namespace ledvora
