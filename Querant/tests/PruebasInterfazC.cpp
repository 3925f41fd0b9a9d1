// The C interface at its boundary: NULL texts and out pointers, texts that are not
// UTF-8, buffers too short or absent, handles of every kind, and threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "EntornoQuerant.h"
#include "querant/querant.h"

namespace pruebas_querant {
namespace {

// A pointer that is not NULL, to see that a failed call sets the out handle to NULL.
template <typename T>
T* Basura() {
    // The address is never dereferenced; it only has to differ from null.
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(0x1));
}

// Reads the text in two calls: a null buffer asks for the length without the NUL, then the second
// call offers one byte more, since a std::string keeps room for the NUL after its last character.
std::string Texto(const QuerantValor* v) {
    std::string s(querant_valor_texto(v, nullptr, 0), '\0');
    querant_valor_texto(v, s.data(), s.size() + 1);
    return s;
}

class InterfazC : public EntornoQuerant {};

// Covers one account query at a time: 2 is a refused account, 3 a null out pointer, 4 an account
// with no row and 5 a code that is not served. The last case has a bad account and a bad code as
// well, and still expects 3, so the out pointer must be checked first.
TEST_F(InterfazC, CtaEnLaFrontera) {
    struct Caso {
        const char* nombre;
        const char* cuenta;
        int codigo;
        bool sinSalida;
        int error;
        int tipo;
        const char* texto;
    };
    // The bytes C0 B0 are an overlong form of the digit 0: a lenient decoder would read the text
    // as 1000 and find the account, so the case expects a refusal. Its literal is split because a
    // hex escape would otherwise swallow the 0 that follows. The final balance of 1000 is 250 +
    // 1500.25 - 200.50 + 100 = 1649.75.
    const Caso casos[] = {
        {"saldo final", "1000", QUERANT_SF, false, 0, QUERANT_DINERO, "1649.7500"},
        {"descripción", "1000-001-01", QUERANT_D, false, 0, QUERANT_TEXTO, "Caja                                    "},
        {"sin fila", "1000-001-04", QUERANT_SF, false, 4, -1, nullptr},
        {"código no servido", "1000", QUERANT_DEP, false, 5, -1, nullptr},
        {"texto NULL es vacío", nullptr, QUERANT_SF, false, 2, -1, nullptr},
        {"texto que no es UTF-8", "1000\xff", QUERANT_SF, false, 2, -1, nullptr},
        {"UTF-8 de más de un byte pero inválido",
         "10\xc0\xb0"
         "0",
         QUERANT_SF, false, 2, -1, nullptr},
        {"salida NULL", "1000", QUERANT_SF, true, 3, -1, nullptr},
        {"salida NULL antes que la cuenta", nullptr, QUERANT_DEP, true, 3, -1, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QuerantValor* valor = Basura<QuerantValor>();
        EXPECT_EQ(querant_cta(c.cuenta, c.codigo, c.sinSalida ? nullptr : &valor), c.error);
        // With no out pointer passed, valor still holds the junk address and must not be read or
        // released.
        if (c.sinSalida) continue;
        if (c.error != 0) {
            EXPECT_EQ(valor, nullptr);
            continue;
        }
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(querant_valor_tipo(valor), c.tipo);
        EXPECT_EQ(Texto(valor), c.texto);
        querant_libera_valor(valor);
    }

    QuerantValor* sf = nullptr;
    ASSERT_EQ(querant_cta("1000", QUERANT_SF, &sf), 0);
    // The integer view of money is the scaled amount, 1649.75 times 10000.
    EXPECT_EQ(querant_valor_entero(sf), 16497500);
    EXPECT_DOUBLE_EQ(querant_valor_numero(sf), 1649.75);
    querant_libera_valor(sf);
}

// Covers the range query: 6 is a refused limit and 5 refused options. With both wrong the limits
// win, so that case expects 6. A range without accounts is a success, unlike a single account
// without a row.
TEST_F(InterfazC, MatCtaEnLaFrontera) {
    struct Caso {
        const char* nombre;
        const char *desde, *hasta, *opciones;
        bool sinSalida;
        int error;
        std::size_t filas, columnas;
    };
    // Columns count the account key that precedes the asked ones, so SI,SF gives 3. The empty
    // range reports 0 columns although SF was asked, because the matrix has no row to measure.
    const Caso casos[] = {
        {"rango con cuentas", "1000", "1999", "SI,SF", false, 0, 5, 3},
        {"rango sin cuentas", "6000", "6999", "SF", false, 0, 0, 0},
        {"límite NULL es vacío", nullptr, "1999", "SF", false, 6, 0, 0},
        {"segundo límite NULL", "1000", nullptr, "SF", false, 6, 0, 0},
        {"opciones NULL son vacías", "1000", "1999", nullptr, false, 5, 0, 0},
        {"límite que no es UTF-8", "\xff", "1999", "SF", false, 6, 0, 0},
        {"opción que no es UTF-8", "1000", "1999", "SI,\xfe", false, 5, 0, 0},
        {"opción inválida después de un límite inválido", "\xff", "1999", "SI,\xfe", false, 6, 0, 0},
        {"salida NULL", "1000", "1999", "SI,SF", true, 3, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QuerantMatriz* m = Basura<QuerantMatriz>();
        EXPECT_EQ(querant_matcta(c.desde, c.hasta, c.opciones, c.sinSalida ? nullptr : &m), c.error);
        if (c.sinSalida) continue;
        if (c.error != 0) {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(querant_matriz_filas(m), c.filas);
        EXPECT_EQ(querant_matriz_columnas(m), c.columnas);
        querant_libera_matriz(m);
    }

    QuerantMatriz* m = nullptr;
    ASSERT_EQ(querant_matcta("1000", "1999", "SI,SF", &m), 0);
    EXPECT_EQ(Texto(querant_matriz_celda(m, 0, 0)), Clave("1000").toStdString());
    // Row 3 is 1000-001-02, after 1000, 1000-001 and 1000-001-01, and column 2 is SF: the 100
    // dollars of April's second entry.
    EXPECT_EQ(Texto(querant_matriz_celda(m, 3, 2)), "100.0000");
    EXPECT_EQ(querant_valor_tipo(querant_matriz_celda(m, 1, 1)), QUERANT_DINERO);
    // Rows run from 0 to 4 and columns from 0 to 2, so these two ask for the first position past
    // each end.
    EXPECT_EQ(querant_matriz_celda(m, 5, 0), nullptr);
    EXPECT_EQ(querant_matriz_celda(m, 0, 3), nullptr);
    EXPECT_EQ(querant_matriz_celda(nullptr, 0, 0), nullptr);
    querant_libera_matriz(m);
}

// Reads properties by name through the company and period handles. Names must match exactly, so
// "clave" is refused with 5, and each handle knows its own names only: "Clave" is served for the
// company and refused for the period.
TEST_F(InterfazC, EmpresaYPeriodoPorNombreDePropiedad) {
    QuerantEmpresa* empresa = querant_empresa();
    QuerantPeriodo* periodo = querant_periodo();
    ASSERT_NE(empresa, nullptr);
    ASSERT_NE(periodo, nullptr);
    struct Caso {
        const char* nombre;
        bool deEmpresa;
        int error;
        int tipo;
        std::string texto;
    };
    const Caso casos[] = {
        {"Clave", true, 0, QUERANT_ENTERO, "1"},
        {"Mascara", true, 0, QUERANT_TEXTO, "4-3-2-0-0-0-0-0-0"},
        {"Nombre", true, 0, QUERANT_TEXTO, "Empresa de Prueba"},
        {"NomBaseDatos", true, 0, QUERANT_TEXTO, "EmpPrueba"},
        {"Niveles", true, 0, QUERANT_ENTERO, "3"},
        {"PerAjuste", true, 0, QUERANT_BOOLEANO, "-1"},
        {"clave", true, 5, -1, ""},
        {"", true, 5, -1, ""},
        {nullptr, true, 5, -1, ""},
        {"Clave\xff", true, 5, -1, ""},
        {"FechaInicial", false, 0, QUERANT_TEXTO, "2004-04-01"},
        {"FechaFinal", false, 0, QUERANT_TEXTO, "2004-04-30"},
        {"ClvIniPer", false, 0, QUERANT_ENTERO, "200404"},
        {"ClvFinPer", false, 0, QUERANT_ENTERO, "200404"},
        {"EsPerAjt", false, 0, QUERANT_BOOLEANO, "0"},
        {"Clave", false, 5, -1, ""},
    };
    for (const Caso& c : casos) {
        // A null name cannot be handed to the trace as a text, so it gets a label.
        SCOPED_TRACE(c.nombre ? c.nombre : "NULL");
        QuerantValor* v = Basura<QuerantValor>();
        EXPECT_EQ(c.deEmpresa ? querant_empresa_propiedad(empresa, c.nombre, &v)
                              : querant_periodo_propiedad(periodo, c.nombre, &v),
                  c.error);
        if (c.error != 0) {
            EXPECT_EQ(v, nullptr);
            continue;
        }
        EXPECT_EQ(querant_valor_tipo(v), c.tipo);
        EXPECT_EQ(Texto(v), c.texto);
        querant_libera_valor(v);
    }
    // Every Boolean of the company crosses as -1 or 0, as the object holds it.
    QuerantValor* v = nullptr;
    ASSERT_EQ(querant_empresa_propiedad(empresa, "ContabilizarEnLinea", &v), 0);
    EXPECT_EQ(querant_valor_tipo(v), QUERANT_BOOLEANO);
    // The expected value comes from this thread's own company object, so the check holds whichever
    // way the installation sets the flag.
    EXPECT_EQ(querant_valor_entero(v), querant::ModVarGlb().Empresa->ContabilizarEnLinea() ? -1 : 0);
    querant_libera_valor(v);
    // A NULL handle or out pointer answers 3 and reads nothing.
    EXPECT_EQ(querant_empresa_propiedad(nullptr, "Clave", &v), 3);
    // v still held the address of the value released above, so null here shows that the refused
    // call cleared it.
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(querant_empresa_propiedad(empresa, "Clave", nullptr), 3);
    EXPECT_EQ(querant_periodo_propiedad(nullptr, "EsPerAjt", &v), 3);
    EXPECT_EQ(querant_periodo_propiedad(periodo, "EsPerAjt", nullptr), 3);
    querant_libera_empresa(empresa);
    querant_libera_periodo(periodo);
    // Releasing null must do nothing; callers can then release after a failed call without a test,
    // as the thread test below does.
    querant_libera_empresa(nullptr);
    querant_libera_periodo(nullptr);
    querant_libera_valor(nullptr);
    querant_libera_matriz(nullptr);
}

TEST_F(InterfazC, SinEmpresaNiPeriodoLosManejadoresSonNulos) {
    // Leaves out the company number but writes a valid period. It must come before the first query
    // call, since the thread's start reads the settings once and keeps its result.
    EscribeAcceso({}, QStringLiteral("0"), QStringLiteral("01/04/2004"), QStringLiteral("30/04/2004"));
    EXPECT_EQ(querant_estado(), QUERANT_edoSrvErrSinNumEmp);
    EXPECT_EQ(querant_empresa(), nullptr);
    // Null despite the valid dates, because the start stops at the missing company number before
    // it builds the period.
    EXPECT_EQ(querant_periodo(), nullptr);
    QuerantValor* v = Basura<QuerantValor>();
    EXPECT_EQ(querant_cta("1000", QUERANT_SF, &v), QUERANT_ErrSrvNoIniBien);
    EXPECT_EQ(v, nullptr);
}

// The result is the full length in bytes without the NUL, however much was written. A caller thus
// needs that length plus one, and learns of a cut text by comparing the result with the size it
// gave.
TEST_F(InterfazC, TextosAlBufferDelLlamador) {
    QuerantValor* dinero = nullptr;
    QuerantValor* moneda = nullptr;
    ASSERT_EQ(querant_cta("1000", QUERANT_SF, &dinero), 0);        // "1649.7500"
    ASSERT_EQ(querant_cta("1000-001-02", QUERANT_M, &moneda), 0);  // "Dólares" and 13 blanks: 21 bytes
    struct Caso {
        const char* nombre;
        const QuerantValor* valor;
        bool conBuffer;
        std::size_t tam;
        std::size_t necesarios;
        const char* queda;  // the buffer afterwards
    };
    // Size 4 leaves room for three characters and the NUL, hence "164". For the currency, size 3
    // leaves two bytes, but the second would be half of the two-byte "ó", so only "D" is written;
    // size 4 takes the letter whole.
    const Caso casos[] = {
        {"pregunta el tamaño", dinero, false, 0, 9, "########"},
        {"cabe justo", dinero, true, 10, 9, "1649.7500"},
        {"sobra", dinero, true, 64, 9, "1649.7500"},
        {"corto", dinero, true, 4, 9, "164"},
        {"solo el NUL", dinero, true, 1, 9, ""},
        {"tamaño 0 no escribe", dinero, true, 0, 9, "########"},
        {"NULL con tamaño no escribe", dinero, false, 16, 9, "########"},
        {"nunca medio carácter", moneda, true, 3, 21, "D"},
        {"el carácter entero", moneda, true, 4, 21, "D\xc3\xb3"},
        {"valor NULL", nullptr, true, 8, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        char buffer[65];
        std::memset(buffer, '#', sizeof buffer);
        // Ends the filler after eight marks, so a buffer that was not written reads as "########".
        buffer[8] = '\0';
        EXPECT_EQ(querant_valor_texto(c.valor, c.conBuffer ? buffer : nullptr, c.tam), c.necesarios);
        EXPECT_STREQ(buffer, c.queda);
    }
    EXPECT_EQ(querant_valor_tipo(nullptr), QUERANT_VACIO);
    EXPECT_EQ(querant_valor_entero(nullptr), 0);
    EXPECT_EQ(querant_valor_numero(nullptr), 0.0);
    querant_libera_valor(dinero);
    querant_libera_valor(moneda);
}

// Runs eight threads at once, each with a start and a connection of its own, then checks that a
// change in the settings reaches a new thread and not one already started.
TEST_F(InterfazC, HilosAUnTiempoContestanCadaUnoBien) {
    // Starts this thread in April, before the settings change further down; the last check depends
    // on it.
    EXPECT_EQ(querant_estado(), 0);
    // Shared by all the threads, so it is atomic; they count failures and the test checks the sum
    // after joining them.
    std::atomic<int> fallas{0};
    std::vector<std::thread> hilos;
    for (int h = 0; h < 8; ++h) {
        hilos.emplace_back([&] {
            if (querant_estado() != 0) ++fallas;
            for (int i = 0; i < 50; ++i) {
                QuerantValor* v = nullptr;
                // Texto runs only when the query answered 0, so it is not given the null handle of
                // a failed call.
                if (querant_cta("1000-001-02", QUERANT_SF, &v) != 0 || Texto(v) != "100.0000") ++fallas;
                querant_libera_valor(v);
                QuerantMatriz* m = nullptr;
                if (querant_matcta("1000", "1999", "SF", &m) != 0 || querant_matriz_filas(m) != 5) ++fallas;
                querant_libera_matriz(m);
            }
        });
    }
    for (auto& h : hilos) h.join();
    EXPECT_EQ(fallas.load(), 0);

    // A thread started after the period changed has a state of its own; this one keeps its own.
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("01/12/2004"), QStringLiteral("31/12/2004"));
    std::string enOtroHilo;
    // Joined at once, so the text is complete before this thread reads it; it stays empty if the
    // query fails.
    std::thread([&] {
        QuerantValor* v = nullptr;
        if (querant_cta("1000", QUERANT_SF, &v) == 0) enOtroHilo = Texto(v);
        querant_libera_valor(v);
    }).join();
    // 1500.25 - 200.50 + 100 from April plus the adjustment's 7 make 1406.75. The opening 250 is
    // absent because it was written into April's table only.
    EXPECT_EQ(enOtroHilo, "1406.7500");  // the adjustment period, which the year's entries reach on line
    QuerantValor* v = nullptr;
    ASSERT_EQ(querant_cta("1000", QUERANT_SF, &v), 0);
    EXPECT_EQ(Texto(v), "1649.7500");
    querant_libera_valor(v);
}

}  // namespace
}  // namespace pruebas_querant
