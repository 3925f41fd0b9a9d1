/*
 * Captures a department's description and writes it through the catalog. The opener sets
 * pfintOpcion, and for a change pfoDepto too, before showing the dialog. IniciaCaptura then makes
 * a new department or fills the box, and Aceptar copies the box back and picks Agregar or
 * Modificar; another mode writes nothing and leaves the dialog open. The catalog is held by
 * reference, so it has to outlive the dialog.
 */
#include "consultas/FrmCapDeptos.h"

#include "rolvane/clsCnsDeptos.h"
#include "ui_FrmCapDeptos.h"
#include "umbrava/Esquema.h"

namespace ledvora {
namespace {

// The caption says "Captura departamentos"; the failure's title has the "de".
const QString kTitulo = QStringLiteral("Captura de departamentos");
const QString kTextoFalla = QStringLiteral("Ocurrío un error al intentar registrar el departamento, intente de nuevo");

}  // namespace

FrmCapDeptos::FrmCapDeptos(rolvane::clsCnsDeptos& catalogo, QWidget* padre)
    : FrmCapCatalogo(padre), pfoCnsDeptos(catalogo), ui_(std::make_unique<Ui::FrmCapDeptos>()) {
    ui_->setupUi(this);
    ArmaBotones(ui_->btnAceptar, ui_->btnCancelar);
    // The box takes what the departments table takes.
    ui_->txtDescripcion->setMaxLength(umbrava::esquema::DefTablaDpt(0).Ancho(QStringLiteral("Descripcion")));
}

FrmCapDeptos::~FrmCapDeptos() = default;

void FrmCapDeptos::IniciaCaptura() {
    if (pfintOpcion == opcAgregar) {
        pfoDepto = std::make_unique<asentix::clsDepartamento>();
        return;
    }
    if (pfoDepto) ui_->txtDescripcion->setText(SinRelleno(pfoDepto->Nombre()));
}

void FrmCapDeptos::Aceptar() {
    if (!pfoDepto) return;
    // Set before the write, so after a refused one pfoDepto keeps the typed text.
    pfoDepto->setNombre(ui_->txtDescripcion->text());
    bool resultado = false;
    if (pfintOpcion == opcAgregar)
        resultado = pfoCnsDeptos.Agregar(*pfoDepto);
    else if (pfintOpcion == opcModificar)
        resultado = pfoCnsDeptos.Modificar(*pfoDepto);
    else
        return;
    Termina(
        resultado, [this] { pfoCnsDeptos.Refresca(); }, kTextoFalla, kTitulo);
}

}  // namespace ledvora
