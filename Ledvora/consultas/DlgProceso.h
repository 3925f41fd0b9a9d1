#pragma once
// What the two period-process dialogs (next period, balance transfer) share: the
// load when first shown (never in the constructor: the opener makes the dialog,
// then its process object, whose start may already raise Error events here), the
// progress bar driven by the process's Avance, the cancel flag of Cancelar, and
// the run itself.
//
// A run happens inside the Aceptar click, on the user-interface thread. While it
// runs (from before the process's Ejecuta until it returns, however it returns):
// Aceptar does nothing, the close box and Esc are refused, Cancelar stays live,
// and no message box opens, since the process may hold its write transaction: its
// Error events, and an error raised out of the run, are shown after it returns, in
// order, before the dialog's own message.
//
// The progress protocol: Avance(0, Ini, Fin) clears the cancel flag and shows the
// bar from Ini to Fin (empty when Fin is below Ini, a range of one period); every
// later step pumps the event loop once, so that the dialog repaints and takes a
// Cancelar click, then hands the flag back: a cancel hides the bar, else the bar
// shows the step.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QProgressBar;

namespace ledvora {

class DlgProceso : public QDialog {
    Q_OBJECT

public:
    // `tituloError`: the title of the process's Error boxes.
    DlgProceso(QString tituloError, QWidget* padre);
    ~DlgProceso() override;

    bool Corriendo() const { return corriendo_; }

    // Refused while a run is on.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    // The dialog's load, once, when it is first shown.
    virtual void Carga() = 0;
    // The progress bar of the dialog's form.
    void setBarra(QProgressBar* barra) { barra_ = barra; }

    // The process's events.
    void MuestraAvance(int Progreso, int Ini, int Fin, bool& Cancel);
    void MuestraErrorProceso(long Numero, const QString& Descripcion);

    // Cancelar: only the flag.
    void Cancelar() { bolCancelar_ = true; }
    // Runs `ejecuta` (the process's Ejecuta) under the running guard and shows
    // what it reported; answers its result (false when it raised an error). Does
    // nothing and answers false while a run is on.
    bool Corre(const std::function<bool()>& ejecuta);
    // Runs another handler; an error it raises is shown as the process's errors are.
    void Protegido(const std::function<void()>& paso);

private:
    QString tituloError_;
    QProgressBar* barra_ = nullptr;
    bool bolCancelar_ = false;
    bool corriendo_ = false;
    bool vacia_ = false;  // the run's range cannot be drawn: the bar stays empty
    bool cargado_ = false;
    QList<std::pair<long, QString>> pendientes_;  // errors raised during the run
};

}  // namespace ledvora
