#pragma once
// The error numbers of the period processes and their texts, per class: the
// three classes use the same numbers for different texts, and the same texts
// under different numbers, as the screens show them. Database failures carry the
// provider's own number and text instead.
#include <QString>

#include "umbrava/ConsultaLista.h"

namespace periflux::errores {

// Texts that more than one class gives, each under its own number.
namespace textos {
inline const QString kConexionInvalida = QStringLiteral("El objeto conexión de la consulta es inválido");
inline const QString kRecordsetDelObjeto = QStringLiteral("El objeto resordset del objeto es invalido");
inline const QString kRecordsetDeLaConsulta = QStringLiteral("El objeto resordset de la consulta es invalido");
inline const QString kPeriodoDelObjeto = QStringLiteral("El objeto periodo actual utilizado por el objeto es inválido");
inline const QString kSinEmpresa = QStringLiteral("No se ha asignado la empresa actual");
inline const QString kSinConexion = QStringLiteral("No fue posible establecer la conexión a la base de datos");
inline const QString kSinPeriodos =
    QStringLiteral("El periodo fuente o el periodo destino no pudieron ser establecidos");
}  // namespace textos

// The period list (clsCnsPeriodos).
namespace periodos {
constexpr long kConexion = 1000;  // cannot arise: the object always has its connection
constexpr long kLista = 1001;     // cannot arise: the list is made when it is opened
constexpr long kEmpresa = 1002;
constexpr long kPeriodo = 1003;
constexpr long kRejilla = 1004;
constexpr long kSinPeriodos = 1005;
constexpr long kSiguienteCerrado = 1006;
constexpr long kAnteriorAbierto = 1007;
// The dates given are not those of the period under the cursor.
constexpr long kNoEsElListado = 1009;

inline const QString& kTextoConexion = textos::kConexionInvalida;
inline const QString& kTextoLista = textos::kRecordsetDeLaConsulta;
inline const QString& kTextoEmpresa = umbrava::kTextoEmpresaConsulta;
inline const QString& kTextoPeriodo = umbrava::kTextoPeriodoConsulta;
inline const QString& kTextoRejilla = umbrava::kTextoRejillaConsulta;
inline const QString kTextoSinPeriodos = QStringLiteral("No existe ningún período creado");
inline const QString kTextoSiguienteCerrado = QStringLiteral("El período siguiente se encuentra cerrado");
inline const QString kTextoAnteriorAbierto = QStringLiteral("El período anterior se encuentra abierto");
inline const QString kTextoNoEsElListado =
    QStringLiteral("El período cuyas fechas desea cambiar no es el período seleccionado en la lista");
}  // namespace periodos

// The creation of the next period (clsCreaSigPer).
namespace creasigper {
constexpr long kConexion = 1000;   // cannot arise
constexpr long kRecordset = 1001;  // cannot arise
constexpr long kPeriodo = 1003;
constexpr long kEmpresa = 1005;
constexpr long kSinConexion = 1006;
constexpr long kCancelado = 1007;
constexpr long kPeriodos = 1008;

inline const QString& kTextoConexion = textos::kConexionInvalida;
inline const QString& kTextoRecordset = textos::kRecordsetDelObjeto;
inline const QString& kTextoPeriodo = textos::kPeriodoDelObjeto;
inline const QString& kTextoEmpresa = textos::kSinEmpresa;
inline const QString& kTextoSinConexion = textos::kSinConexion;
inline const QString kTextoCancelado =
    QStringLiteral("Proceso creación del siguiente periodo abortado, por el usuario");
inline const QString& kTextoPeriodos = textos::kSinPeriodos;
}  // namespace creasigper

// The transfer of balances (clsTrasSaldos).
namespace trassaldos {
constexpr long kConexion = 1000;  // cannot arise
constexpr long kRango = 1001;
constexpr long kPeriodo = 1003;
constexpr long kEmpresa = 1004;
constexpr long kPeriodos = 1005;
constexpr long kSinConexion = 1006;
constexpr long kCancelado = 1007;
// A destination lacks an account or department row of its source and the company
// does not create them in the transfer.
constexpr long kFaltanCuentas = 1010;
// The last period of the range has not been created.
constexpr long kDestinoNoExiste = 1011;

inline const QString& kTextoConexion = textos::kConexionInvalida;
// 1001 has three texts: proposing the range, opening it (neither can arise), and an empty range.
inline const QString& kTextoRecordsetPropuesta = textos::kRecordsetDelObjeto;
inline const QString& kTextoRecordsetRango = textos::kRecordsetDeLaConsulta;
inline const QString kTextoRangoVacio = QStringLiteral("No existe ningún periodo creado en el rango especificado");
inline const QString& kTextoPeriodo = textos::kPeriodoDelObjeto;
inline const QString& kTextoEmpresa = textos::kSinEmpresa;
inline const QString& kTextoPeriodos = textos::kSinPeriodos;
inline const QString& kTextoSinConexion = textos::kSinConexion;
inline const QString kTextoCancelado = QStringLiteral("Proceso cancelado");
}  // namespace trassaldos

}  // namespace periflux::errores
