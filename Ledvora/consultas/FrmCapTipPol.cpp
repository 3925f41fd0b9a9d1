/*
 * Runs one dialog for adding, changing or deleting a journal-entry type, with pfintOpcion choosing
 * the operation. IniciaCaptura fills the boxes from pfoTipPol, or makes an empty object for add;
 * Aceptar copies the editable boxes back, calls the matching catalog operation and gives Termina
 * the outcome and the refresh. Without a pfoTipPol, neither modify nor delete does anything. The
 * height is worked out apart from this, from avanzado_ alone.
 */
#include "consultas/FrmCapTipPol.h"

#include <QPushButton>
#include <algorithm>

#include "rolvane/clsCnsTipPol.h"
#include "shell/ModTovaLib.h"
#include "ui_FrmCapTipPol.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"

namespace ledvora {
namespace {

const QString kTitulo = QStringLiteral("Captura de tipos de póliza");
const QString kTextoFalla =
    QStringLiteral("Ocurrío un error al intentar registrar el tipo de póliza, intente de nuevo");

}  // namespace

FrmCapTipPol::FrmCapTipPol(rolvane::clsCnsTipPol& catalogo, QWidget* padre)
    : FrmCapCatalogo(padre), pfoCnsTipPol(catalogo), ui_(std::make_unique<Ui::FrmCapTipPol>()) {
    ui_->setupUi(this);
    ArmaBotones(ui_->btnAceptar, ui_->btnCancelar);
    // The boxes take what the types table takes.
    const auto tabla = umbrava::esquema::DefTablaTpz(0, QString());
    ui_->txtTipoPol->setMaxLength(tabla.Ancho(QStringLiteral("TipoPol")));
    ui_->txtDescripcion->setMaxLength(tabla.Ancho(QStringLiteral("Descripcion")));
    connect(ui_->btnModalidad, &QPushButton::clicked, this, [this] { CambiaModalidad(); });
    AjustaAlto();
}

FrmCapTipPol::~FrmCapTipPol() = default;

// The form must contain txtMes_0 to txtMes_12, because IniciaCaptura uses what this lookup returns
// directly.
QLineEdit* FrmCapTipPol::txtMes(int i) const { return findChild<QLineEdit*>(QStringLiteral("txtMes_%1").arg(i)); }

QLabel* FrmCapTipPol::labMes(int i) const { return findChild<QLabel*>(QStringLiteral("labMes_%1").arg(i)); }

void FrmCapTipPol::IniciaCaptura() {
    const bool ajuste = EmpresaActual() && EmpresaActual()->PerAjuste();
    labMes(12)->setVisible(ajuste);
    txtMes(12)->setVisible(ajuste);
    if (pfintOpcion == opcAgregar) {
        pfoTipPol = std::make_unique<rolvane::clsTipPol>();
        return;
    }
    if (!pfoTipPol) return;
    ui_->txtTipoPol->setText(SinRelleno(pfoTipPol->Tipo()));
    ui_->txtDescripcion->setText(SinRelleno(pfoTipPol->Descripcion()));
    // UltNumPolMes counts from 1 and the boxes from 0: box 0 shows counter 1 and box 12, the
    // adjustment one, counter 13.
    for (int i = 0; i < 13; ++i) txtMes(i)->setText(QString::number(pfoTipPol->UltNumPolMes(i + 1)));
    ui_->txtTipoPol->setEnabled(false);  // the key cannot change
    if (pfintOpcion == opcEliminar) ui_->txtDescripcion->setEnabled(false);
}

void FrmCapTipPol::CambiaModalidad() {
    avanzado_ = !avanzado_;
    ui_->btnModalidad->setText(avanzado_ ? QStringLiteral("<<&Simple") : QStringLiteral("&A&vanzado>>"));
    AjustaAlto();
}

// The simple form hides the counters; the outer height is the form's in twips,
// at the screen's resolution, or what the controls need when that is more.
void FrmCapTipPol::AjustaAlto() {
    ui_->fraMeses->setVisible(avanzado_);
    // Recomputes the layout now, so that minimumSize below already counts fraMeses as shown or
    // hidden.
    layout()->activate();
    const int twips = avanzado_ ? kAltoAvanzado : kAltoSimple;
    // A twip is 1/1440 inch: at 96 dpi the simple form gets 2370 * 96 / 1440 = 158 pixels and the
    // advanced one 330.
    const int alto = std::max(twips * logicalDpiY() / 1440, layout()->minimumSize().height());
    setFixedSize(layout()->minimumSize().width(), alto);
}

void FrmCapTipPol::Aceptar() {
    if (!pfoTipPol) return;
    bool resultado = false;
    switch (pfintOpcion) {
    case opcAgregar:
        pfoTipPol->setTipo(ui_->txtTipoPol->text());
        pfoTipPol->setDescripcion(ui_->txtDescripcion->text());
        resultado = pfoCnsTipPol.Agregar(*pfoTipPol);
        break;
    // Delete needs the key alone and takes it from the object, not from the box, whose text had
    // its padding removed.
    case opcEliminar: resultado = pfoCnsTipPol.Eliminar(pfoTipPol->Tipo()); break;
    case opcModificar:
        pfoTipPol->setDescripcion(ui_->txtDescripcion->text());
        resultado = pfoCnsTipPol.Modificar(*pfoTipPol);
        break;
    default: return;
    }
    Termina(
        resultado, [this] { pfoCnsTipPol.Refresca(); }, kTextoFalla, kTitulo);
}

}  // namespace ledvora
