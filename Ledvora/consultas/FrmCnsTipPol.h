#pragma once
// The journal-entry types of the current fiscal year ("Tipos de póliza"): the
// grid dgCnsTipPol ("Tipo", "Descripción") over the types catalog started on the
// current company and period, and the type capture in its three modes from the
// toolbar tbCnsTipPol (Agregar, Modificar, Eliminar) or a double click (modify).
// Rights under "10500"; the rest as every catalog window (FrmCnsCatalogo).
#include <QSize>

#include "consultas/FrmCnsCatalogo.h"
#include "rolvane/clsCnsTipPol.h"

namespace ledvora {

class FrmCnsTipPol : public FrmCnsCatalogo<rolvane::clsCnsTipPol, rolvane::clsCnsTipPolEventos> {
    Q_OBJECT

public:
    explicit FrmCnsTipPol(QWidget* padre = nullptr);
    ~FrmCnsTipPol() override;

    // Load: the catalog on EmpresaActual and PeriodoActual; on success the grid is bound.
    void Carga() override;
    // The capture in mode Opcion: add on a new type; delete and modify on the
    // type of the current row. RegAct is not used.
    void CsDetalle(const QVariant& RegAct, std::int16_t Opcion) override;
    // The grid's columns by the names of fields 0 and 1; then the grid goes to the catalog.
    void InitCtls(utilvex::bd::Recordset& Campos) override;

    // The catalog (the capture writes through it); nullptr before Carga.
    rolvane::clsCnsTipPol* pfoCnsTipPol() const { return consulta_.get(); }
    RejillaQt* dgCnsTipPol() const { return Rejilla(); }

    QSize sizeHint() const override { return {380, 260}; }
};

}  // namespace ledvora
