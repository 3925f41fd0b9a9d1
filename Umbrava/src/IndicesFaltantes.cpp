// The indexes an older company database lacks on its lines tables, added at a write open.
#include <vector>

#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava::esquema {

namespace {

// The lines tables of the company's periods that exist and lack an index of their layout.
std::vector<DefinicionTabla> SinIndices(Conexion& cnn, std::int16_t empresa) {
    std::vector<DefinicionTabla> faltan;
    if (!cnn.ExisteTabla(utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, empresa))) return faltan;
    auto rs = cnn.Consulta(QStringLiteral("SELECT IDPer, FecIni, FecFin FROM ") +
                           NombreCitado(utilvex::PER_DAT, empresa) + QStringLiteral(" ORDER BY IDPer"));
    const int idPer = rs->IndiceCampo(QStringLiteral("IDPer"));
    const int fecIni = rs->IndiceCampo(QStringLiteral("FecIni"));
    const int fecFin = rs->IndiceCampo(QStringLiteral("FecFin"));
    for (; !rs->EOF_(); rs->MoveNext()) {
        const auto clave = static_cast<std::int32_t>(rs->Campos(idPer).Valor().toLongLong());
        const QDate inicio = rs->Campos(fecIni).Valor().toDateTime().date();
        ClsPeriodo p;
        if (ClsPeriodo::EsClvDePerAjt(clave))
            p.CreaPerAjt(inicio.year());
        else
            p.CreaConFIniyFFin(inicio, rs->Campos(fecFin).Valor().toDateTime().date());
        DefinicionTabla t = DefTablaDpz(empresa, p.ObtenIniPerTxt(true));
        if (!cnn.ExisteTabla(t.nombre)) continue;
        for (const utilvex::bd::IndiceTabla& i : t.indices) {
            if (!cnn.ExisteIndice(i.nombre)) {
                faltan.push_back(std::move(t));
                break;
            }
        }
    }
    return faltan;
}

}  // namespace

void AgregaIndicesFaltantes(Conexion& cnn, std::int16_t empresa) {
    if (!cnn.EstaAbierta() || cnn.EsSoloLectura() || cnn.EnTransaccion()) return;
    const auto errores = cnn.Errores().size();
    try {
        for (const DefinicionTabla& t : SinIndices(cnn, empresa)) {
            // Another workstation is writing: what is left waits for a later open.
            if (!cnn.IntentaTrans()) break;
            try {
                // Read again under the write lock: another workstation may have made it meanwhile.
                for (const utilvex::bd::IndiceTabla& i : t.indices)
                    if (!cnn.ExisteIndice(i.nombre)) utilvex::bd::CreaIndice(cnn, t, i.nombre);
                cnn.ConfirmaTrans();
            } catch (...) {
                if (cnn.EnTransaccion()) cnn.DeshaceTrans();
                throw;
            }
        }
    } catch (const utilvex::ErrorLdv&) {
        // The open goes on without the index; a later open tries again.
    }
    if (cnn.Errores().size() != errores) cnn.LimpiaErrores();
}

}  // namespace umbrava::esquema
