#pragma once
// Error numbers of the filter component's own refusals (40000 series). Each one
// reaches the caller as a base::ErrorLdv (utilvex::ErrorLdv to the screens) with
// a Spanish description.
#include <QString>

namespace cribalo::errores {

constexpr long kIndiceInvalido = 40001;   // a position outside 1 to Count, or an Id not in the collection
constexpr long kClaveDuplicada = 40002;   // a saved filter added under an Id already in its collection
constexpr long kDesbordamiento = 40003;   // a field counter past 32767, a value past a 16-bit integer
constexpr long kTipoNoCoincide = 40004;   // a boolean field whose value is neither a boolean nor a number
constexpr long kObjetoRequerido = 40005;  // the administrator used without its query or its tab strip
constexpr long kArchivoFiltros = 40006;   // the filter file or its folder could not be created

}  // namespace cribalo::errores
