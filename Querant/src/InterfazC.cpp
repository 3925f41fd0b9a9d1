// The C interface over clsFunEspCta and clsObjGlbCom: handles that own copies of
// the answers, so nothing a caller holds points into the thread's state, and a
// catch of everything at every entry, so no exception reaches a C caller.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "querant/ModVarGlb.h"
#include "querant/Valor.h"
#include "querant/clsFunEspCta.h"
#include "querant/clsObjGlbCom.h"
#include "querant/querant.h"

using querant::Valor;

// The Valor sits inside by value, so deleting the handle releases its text as well. The same
// struct serves as a lone handle from querant_cta or a property reader, and as a cell inside
// QuerantMatriz.
struct QuerantValor {
    Valor valor;
};

// The cells lie in one flat vector, and querant_matriz_celda relies on it holding filas x columnas
// entries once the handle is given out.
struct QuerantMatriz {
    std::size_t filas = 0;
    std::size_t columnas = 0;
    // Cells are stored by value inside the vector's single block, not as separate allocations.
    // That is why a cell pointer must never go to querant_libera_valor, and why one delete of the
    // matrix ends the life of them all.
    std::vector<QuerantValor> celdas;  // row after row
};

struct QuerantEmpresa {
    umbrava::ClsEmpresa empresa;
};

struct QuerantPeriodo {
    umbrava::ClsPeriodo periodo;
};

namespace {

// The C names carry the same values as the enumerations inside.
constexpr bool Igual(int c, int interno) { return c == interno; }
// The functions below return the inner codes by plain conversion to int, so the two sets of values
// must agree. These checks compare the highest value of each enumeration, plus PACM and M, and a
// mismatch stops the build.
static_assert(Igual(QUERANT_edoSrvErrSinObjCnn, querant::edoSrvErrSinObjCnn));
static_assert(Igual(QUERANT_ErrParNumCtaDoHInv, querant::ErrParNumCtaDoHInv));
static_assert(Igual(QUERANT_PACM, querant::PACM) && Igual(QUERANT_M, querant::M) && Igual(QUERANT_DEP, querant::DEP));
static_assert(Igual(QUERANT_BOOLEANO, static_cast<int>(querant::TipoValor::Booleano)));

// A C text as it comes in: NULL is "", and bytes that are not valid UTF-8 become
// U+FFFD, which no account, option or property name holds, so the text is refused
// as invalid by whichever check reads it.
QString TextoDeC(const char* texto) { return texto ? QString::fromUtf8(texto) : QString(); }

// One row of a property table: the exact name a caller asks for and the function that reads it
// from the object. LeePropiedad searches such tables for both companies and periods.
template <typename Objeto>
struct Propiedad {
    const char* nombre;
    // A std::function, so a row can hold either an instance of the templates below or a lambda.
    std::function<Valor(const Objeto&)> lee;
};

using umbrava::ClsEmpresa;
using umbrava::ClsPeriodo;

// The member is a template argument, so each getter yields an ordinary function of the signature
// that Propiedad::lee expects, with no lambda per row.
template <QString (ClsEmpresa::*Miembro)() const>
Valor TextoEmp(const ClsEmpresa& e) {
    return Valor::Texto((e.*Miembro)());
}
// For getters that return a QVariant. A variant without a value converts to an empty string, so
// the answer is still made as a text and not as an Empty value.
template <QVariant (ClsEmpresa::*Miembro)() const>
Valor VarianteEmp(const ClsEmpresa& e) {
    return Valor::Texto((e.*Miembro)().toString());
}
template <bool (ClsEmpresa::*Miembro)() const>
Valor BoolEmp(const ClsEmpresa& e) {
    return Valor::Booleano((e.*Miembro)());
}

const std::vector<Propiedad<ClsEmpresa>>& PropiedadesEmpresa() {
    // Built once, on the first call, and only read afterwards; the language makes that first
    // construction safe when several threads arrive together.
    static const std::vector<Propiedad<ClsEmpresa>> tabla{
        {"Nombre", TextoEmp<&ClsEmpresa::Nombre>},
        {"NombreCorto", TextoEmp<&ClsEmpresa::NombreCorto>},
        {"NomCorto", TextoEmp<&ClsEmpresa::NomCorto>},
        {"Direccion", TextoEmp<&ClsEmpresa::Direccion>},
        {"Ciudad", TextoEmp<&ClsEmpresa::Ciudad>},
        {"Poblacion", TextoEmp<&ClsEmpresa::Poblacion>},
        {"Estado", TextoEmp<&ClsEmpresa::Estado>},
        {"RFC", TextoEmp<&ClsEmpresa::RFC>},
        {"RegPat", TextoEmp<&ClsEmpresa::RegPat>},
        {"NumSegSoc", TextoEmp<&ClsEmpresa::NumSegSoc>},
        {"Telefonos", TextoEmp<&ClsEmpresa::Telefonos>},
        {"Email", TextoEmp<&ClsEmpresa::Email>},
        {"Servidor", TextoEmp<&ClsEmpresa::Servidor>},
        {"NomBaseDatos", TextoEmp<&ClsEmpresa::NomBaseDatos>},
        {"Directorio", VarianteEmp<&ClsEmpresa::Directorio>},
        {"Mascara", VarianteEmp<&ClsEmpresa::Mascara>},
        {"Clave", [](const ClsEmpresa& e) { return Valor::Entero(e.Clave()); }},
        {"CodigoPostal", [](const ClsEmpresa& e) { return Valor::Entero(e.CodigoPostal()); }},
        {"Niveles", [](const ClsEmpresa& e) { return Valor::Entero(e.Niveles()); }},
        {"FEstado", [](const ClsEmpresa& e) { return Valor::Entero(e.FEstado()); }},
        {"DesoElimOpc", BoolEmp<&ClsEmpresa::DesoElimOpc>},
        {"Decimales", BoolEmp<&ClsEmpresa::Decimales>},
        {"Secuencial", BoolEmp<&ClsEmpresa::Secuencial>},
        {"FolioUnico", BoolEmp<&ClsEmpresa::FolioUnico>},
        {"ContabilizarEnLinea", BoolEmp<&ClsEmpresa::ContabilizarEnLinea>},
        {"AltaAutoCETS", BoolEmp<&ClsEmpresa::AltaAutoCETS>},
        {"PerAjuste", BoolEmp<&ClsEmpresa::PerAjuste>},
        {"AltaAutoCECP", BoolEmp<&ClsEmpresa::AltaAutoCECP>},
        {"Departamentos", BoolEmp<&ClsEmpresa::Departamentos>},
        {"MonedaExtranjera", BoolEmp<&ClsEmpresa::MonedaExtranjera>},
        {"SugSigNumCta", BoolEmp<&ClsEmpresa::SugSigNumCta>},
        {"UtilCatRanCta", BoolEmp<&ClsEmpresa::UtilCatRanCta>},
        {"ProponerTC", BoolEmp<&ClsEmpresa::ProponerTC>},
    };
    return tabla;
}

const std::vector<Propiedad<ClsPeriodo>>& PropiedadesPeriodo() {
    // The dates leave as ISO text because Valor has no date kind.
    static const std::vector<Propiedad<ClsPeriodo>> tabla{
        {"EsPerAjt", [](const ClsPeriodo& p) { return Valor::Booleano(p.EsPerAjt()); }},
        {"ClvIniPer", [](const ClsPeriodo& p) { return Valor::Entero(p.ClvIniPer()); }},
        {"ClvFinPer", [](const ClsPeriodo& p) { return Valor::Entero(p.ClvFinPer()); }},
        {"FechaInicial", [](const ClsPeriodo& p) { return Valor::Texto(p.FechaInicial().toString(Qt::ISODate)); }},
        {"FechaFinal", [](const ClsPeriodo& p) { return Valor::Texto(p.FechaFinal().toString(Qt::ISODate)); }},
    };
    return tabla;
}

// Shared body of the two property functions: it finds the name by a linear search and hands out
// the value as a new handle. The out pointer is cleared before anything can fail, so every code
// but 0 leaves it NULL.
template <typename Objeto>
int LeePropiedad(const std::vector<Propiedad<Objeto>>& tabla, const Objeto* objeto, const char* nombre,
                 QuerantValor** valor) {
    if (!valor) return QUERANT_ErrExecComando;
    *valor = nullptr;
    try {
        // Tested before the name, so a NULL object answers 3 even when the name is unknown too.
        if (!objeto) return QUERANT_ErrExecComando;
        // The name goes through QString and back to UTF-8, so invalid bytes come out as the
        // encoding of U+FFFD and match no row. A NULL name becomes "" and ends as 5 in the same
        // way.
        const QByteArray buscado = TextoDeC(nombre).toUtf8();
        for (const Propiedad<Objeto>& p : tabla) {
            if (buscado == p.nombre) {
                *valor = new QuerantValor{p.lee(*objeto)};
                return QUERANT_NoErr;
            }
        }
        return QUERANT_ErrParOpcInv;
    } catch (...) {
        return QUERANT_ErrExecComando;
    }
}

// Bytes of a UTF-8 text that fit in `tam` bytes with their NUL, never cutting a character.
std::size_t CorteUtf8(const QByteArray& texto, std::size_t tam) {
    // Needs tam of at least 1, since tam - 1 would wrap around at 0; querant_valor_texto tests
    // this first.
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(texto.size()), tam - 1);
    // Only a cut text needs the step back, and the test also keeps texto[n] inside the text. Bytes
    // of the form 10xxxxxx continue a character. Example: "añb" is 61 C3 B1 62; with tam 3, n
    // starts at 2, which is B1, so it drops to 1, where C3 starts a character. Only "a" is copied.
    if (n < static_cast<std::size_t>(texto.size())) {
        while (n > 0 && (static_cast<unsigned char>(texto[static_cast<qsizetype>(n)]) & 0xC0) == 0x80) --n;
    }
    return n;
}

}  // namespace

extern "C" {

int querant_estado(void) {
    try {
        return querant::ObjGlbCom().Estado();
    } catch (...) {
        // The start catches its own failures; this is only memory running out.
        return QUERANT_edoSrvErrSinObjEmp;
    }
}

QuerantEmpresa* querant_empresa(void) {
    try {
        const umbrava::ClsEmpresa* e = querant::ObjGlbCom().Empresa();
        // The handle gets its own copy because the original belongs to the thread's state, which
        // ReiniciaModVarGlb can discard.
        return e ? new QuerantEmpresa{*e} : nullptr;
    } catch (...) {
        return nullptr;
    }
}

int querant_empresa_propiedad(const QuerantEmpresa* empresa, const char* nombre, QuerantValor** valor) {
    // The NULL test comes before the member's address is taken; LeePropiedad then turns the
    // nullptr into code 3.
    return LeePropiedad(PropiedadesEmpresa(), empresa ? &empresa->empresa : nullptr, nombre, valor);
}

void querant_libera_empresa(QuerantEmpresa* empresa) { delete empresa; }

QuerantPeriodo* querant_periodo(void) {
    try {
        const umbrava::ClsPeriodo* p = querant::ObjGlbCom().Periodo();
        return p ? new QuerantPeriodo{*p} : nullptr;
    } catch (...) {
        return nullptr;
    }
}

int querant_periodo_propiedad(const QuerantPeriodo* periodo, const char* nombre, QuerantValor** valor) {
    return LeePropiedad(PropiedadesPeriodo(), periodo ? &periodo->periodo : nullptr, nombre, valor);
}

void querant_libera_periodo(QuerantPeriodo* periodo) { delete periodo; }

int querant_cta(const char* cuenta, int codigo, QuerantValor** valor) {
    if (!valor) return QUERANT_ErrExecComando;
    *valor = nullptr;
    try {
        querant::ErrFunEspCns error = querant::NoErr;
        // Making the clsFunEspCta runs the thread's start if it has not run yet. The code is
        // passed on unchecked, since Cta does the range check in its proper order, after the start
        // and the account.
        Valor resultado = querant::clsFunEspCta().Cta(TextoDeC(cuenta), codigo, error);
        if (error == querant::NoErr) *valor = new QuerantValor{std::move(resultado)};
        return error;
    } catch (...) {
        delete *valor;
        *valor = nullptr;
        return QUERANT_ErrExecComando;
    }
}

int querant_matcta(const char* desde, const char* hasta, const char* opciones, QuerantMatriz** matriz) {
    if (!matriz) return QUERANT_ErrExecComando;
    *matriz = nullptr;
    try {
        std::int16_t error = querant::NoErr;
        // Held by a unique_ptr until the end, so an error code or an exception frees a partly
        // filled matrix and *matriz stays NULL.
        auto m = std::make_unique<QuerantMatriz>();
        // The cells go straight into the answer, without a matrix of rows between.
        querant::clsFunEspCta().RecorreMatCta(
            TextoDeC(desde), TextoDeC(hasta), TextoDeC(opciones), error,
            [&](std::size_t filas, std::size_t columnas) {
                m->filas = filas;
                // With no rows the columns are set to 0 as well, so an empty matrix reports 0 and
                // 0 whatever options were asked for.
                m->columnas = filas == 0 ? 0 : columnas;
                // The dimensions arrive before the first cell, so one allocation holds them all
                // and push_back does not have to move cells while filling.
                m->celdas.reserve(filas * columnas);
            },
            [&](querant::Valor&& v) { m->celdas.push_back(QuerantValor{std::move(v)}); });
        // Cells may already have been handed over when the error shows, so the code is checked
        // before the matrix is released to the caller.
        if (error != querant::NoErr) return error;
        *matriz = m.release();
        return QUERANT_NoErr;
    } catch (...) {
        return QUERANT_ErrExecComando;
    }
}

int querant_valor_tipo(const QuerantValor* valor) {
    return valor ? static_cast<int>(valor->valor.Tipo()) : QUERANT_VACIO;
}

double querant_valor_numero(const QuerantValor* valor) { return valor ? valor->valor.Numero() : 0.0; }

// For money this is the scaled amount: 12.5 gives 125000 here and 12.5 from querant_valor_numero.
long long querant_valor_entero(const QuerantValor* valor) { return valor ? valor->valor.Escalado() : 0; }

// The result is the full length even when the copy is cut, so a result of tam or more means
// truncation. Example: "-12.5000" has 8 bytes; with tam 5 the buffer receives "-12." and the NUL,
// and 8 is returned.
size_t querant_valor_texto(const QuerantValor* valor, char* buffer, size_t tam) {
    try {
        const QByteArray texto = valor ? valor->valor.TextoUtf8() : QByteArray();
        if (buffer && tam > 0) {
            const std::size_t n = CorteUtf8(texto, tam);
            std::memcpy(buffer, texto.constData(), n);
            buffer[n] = '\0';
        }
        return static_cast<std::size_t>(texto.size());
    } catch (...) {
        // After a failure the buffer still holds a terminated, empty text, so the caller never
        // reads stale bytes.
        if (buffer && tam > 0) buffer[0] = '\0';
        return 0;
    }
}

void querant_libera_valor(QuerantValor* valor) { delete valor; }

size_t querant_matriz_filas(const QuerantMatriz* matriz) { return matriz ? matriz->filas : 0; }

size_t querant_matriz_columnas(const QuerantMatriz* matriz) { return matriz ? matriz->columnas : 0; }

const QuerantValor* querant_matriz_celda(const QuerantMatriz* matriz, size_t fila, size_t columna) {
    // The column needs its own test: in a matrix of 3 columns, column 3 of row 0 would otherwise
    // land on the first cell of row 1.
    if (!matriz || fila >= matriz->filas || columna >= matriz->columnas) return nullptr;
    // Row-major position: with 3 columns, row 2, column 1 is cell 2 * 3 + 1 = 7.
    return &matriz->celdas[fila * matriz->columnas + columna];
}

void querant_libera_matriz(QuerantMatriz* matriz) { delete matriz; }

}  // extern "C"
