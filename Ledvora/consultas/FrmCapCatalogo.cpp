/*
 * Takes a capture dialog from its first showing to its close: showEvent calls the derived
 * IniciaCaptura, the accept button the derived Aceptar, which ends in Termina. The derived
 * constructor calls ArmaBotones once its form has made the buttons. Both derived steps run through
 * Protegido, which catches ErrorLdv only.
 */
#include "consultas/FrmCapCatalogo.h"

#include <QPushButton>
#include <QShowEvent>

#include "shell/Interaccion.h"
#include "utilvex/ErrorLdv.h"

namespace ledvora {

FrmCapCatalogo::FrmCapCatalogo(QWidget* padre) : QDialog(padre) {}

FrmCapCatalogo::~FrmCapCatalogo() = default;

void FrmCapCatalogo::ArmaBotones(QPushButton* aceptar, QPushButton* cancelar) {
    HazDialogoFijo(*this);
    connect(aceptar, &QPushButton::clicked, this, [this] { Protegido([this] { Aceptar(); }); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCapCatalogo::Termina(bool resultado, const std::function<void()>& refresca, const QString& texto,
                             const QString& titulo) {
    if (!resultado) {
        MsgBox(texto, titulo, QMessageBox::Critical);
        return;
    }
    // Comes before accept(): an error raised here goes to Protegido and the dialog stays open.
    refresca();
    accept();
}

QString FrmCapCatalogo::SinRelleno(QString texto) {
    while (texto.endsWith(u' ')) texto.chop(1);
    return texto;
}

void FrmCapCatalogo::Protegido(const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (const utilvex::ErrorLdv& e) {
        MsgBox(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
    }
}

void FrmCapCatalogo::showEvent(QShowEvent* evento) {
    if (!cargado_) {
        cargado_ = true;
        Protegido([this] { IniciaCaptura(); });
        CentraDialogo(*this);
    }
    QDialog::showEvent(evento);
}

}  // namespace ledvora
