#pragma once
// What the three catalogs share on the query-object frame (umbrava/ConsultaLista.h),
// so that each states only its table, record and statements:
//   - one list of one company table, opened by Inicializa (the period step only
//     for the types catalog) and bound to the screen's grid by Despliega;
//   - the reader of the current row, which gives none on an empty list;
//   - the write frame: the catalog's own check first (Error with its number and
//     text, False, nothing written), then one bound statement in its own
//     transaction; a failure is always rolled back, then reported through Error
//     with the first error of the connection's list, which is then cleared, and
//     the answer is False.
// Table names come from the held company (and period) at the moment of each
// write; the list keeps the table it was opened on.
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "rolvane/NumerosError.h"
#include "umbrava/ConsultaLista.h"
#include "umbrava/EscrituraLista.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {
class Rejilla;
}

namespace rolvane {

// The quoted name of the catalog table `id` of the company; the period's text
// ends it when a period is given (the year of the types table).
QString NombreTablaCatalogo(const umbrava::ClsEmpresa& empresa, std::int32_t id, const umbrava::ClsPeriodo* periodo);

template <class Eventos>
class CatalogoLista : public umbrava::ConsultaLista<Eventos> {
public:
    // Binds the grid to the list; without a grid the caller gets ErrorLdv.
    void Despliega() { umbrava::DespliegaLista(grid_, lista_.get()); }
    // Runs the list's statement again (same table); a grid bound to it follows.
    void Refresca() { umbrava::RefrescaLista(lista_.get(), grid_, textoSinLista_); }

protected:
    CatalogoLista(Eventos* eventos, std::int32_t tabla, QString textoSinLista)
        : umbrava::ConsultaLista<Eventos>(eventos), tabla_(tabla), textoSinLista_(std::move(textoSinLista)) {}

    // Inicializa of the frame: the company (3002), the period (3003) only when
    // `conPeriodo`, IniConsulta, the connection (every error) and the list
    // `SELECT <columnas> FROM <table> <resto>` (first error) both attempted, InitCtls,
    // the grid (3004), FinConsulta(True).
    bool IniciaCatalogo(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo, bool conPeriodo,
                        const QString& columnas, const QString& resto) {
        umbrava::PasosInicializa p;
        p.sinEmpresa = {errores::kEmpresa, errores::kTextoEmpresa};
        if (conPeriodo) p.sinPeriodo = umbrava::Verificacion{errores::kPeriodo, errores::kTextoPeriodo};
        p.abre = {[this] { return this->ConectaEmpresa(); },
                  [this, columnas, resto] {
                      return this->AbreLista(lista_,
                                             QStringLiteral("SELECT %1 FROM %2 %3").arg(columnas, Tabla(), resto));
                  }};
        p.controles = [this] { this->Ev().InitCtls(*lista_); };
        p.faltaRejilla = [this] { return grid_ == nullptr; };
        p.sinRejilla = {errores::kRejilla, errores::kTextoRejilla};
        return this->Inicia(p, Empresa, Periodo);
    }

    // The record `lee` makes of the current row, or none on an empty list; the
    // cursor does not move.
    template <class Lee>
    auto LeeActual(Lee lee) -> std::optional<decltype(lee(std::declval<utilvex::bd::Recordset&>()))> {
        if (lista_ && lista_->BOF() && lista_->EOF_() && lista_->RecordCount() == 0) return std::nullopt;
        return umbrava::LeeFilaActual(lista_.get(), textoSinLista_, lee);
    }

    // A catalog's own refusal: Error, False.
    bool Rechaza(long numero, const QString& texto) {
        this->Ev().Error(numero, texto);
        return false;
    }

    // One statement, its "%1" the table's name at this moment, in its own transaction.
    // Given `sinFila`, a statement that changes no row is that refusal, nothing written.
    bool Escribe(const QString& plantilla, const QVariantList& valores,
                 std::optional<utilvex::RechazoEscritura> sinFila = std::nullopt) {
        if (!this->empresa_) return Rechaza(errores::kEmpresa, errores::kTextoEmpresa);
        const QString sql = plantilla.arg(Tabla());
        return umbrava::EscribeEnTransaccion(this->eventos_, *this->cnn_, [&] {
            if (this->cnn_->Ejecuta(sql, valores) == 0 && sinFila) throw *sinFila;
        });
    }

    QString Tabla() const { return NombreTablaCatalogo(*this->empresa_, tabla_, this->periodo_); }

    std::unique_ptr<utilvex::bd::Recordset> lista_;
    utilvex::Rejilla* grid_ = nullptr;

private:
    std::int32_t tabla_;
    QString textoSinLista_;
};

}  // namespace rolvane
