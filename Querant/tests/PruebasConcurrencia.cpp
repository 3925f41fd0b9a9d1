// Reads while another process posts: every read sees whole entries only, and the
// reader never keeps the poster from writing.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <set>

#include "EntornoQuerant.h"
#include "Procesos.h"
#include "querant/clsFunEspCta.h"
#include "utilvex/ErrorLdv.h"

namespace pruebas_querant {
namespace {

constexpr int kPolizas = 300;
constexpr int kOcupada = 10;  // the poster's exit code when a posting met a locked database
constexpr int kOtraFalla = 11;
// The numbers both providers give a database held by another writer (SQLite's busy and locked codes).
constexpr long kBaseOcupada = 5, kBaseBloqueada = 6;

// The poster: builds the installation, says so on `listo`, then posts balanced
// entries in April, each in one transaction, and closes `listo` when done.
int Contabilizador(int listo) {
    pruebas::InstalacionPrueba inst;
    ConstruyeInstalacion(inst);
    base::EscribeValor(Ini(), QStringLiteral("ACCESO"), QStringLiteral("Servidor"), pruebas::kServidor);
    utilvex::BiblioFunc().SetClvUltEmpSel(pruebas::kEmpresa);
    utilvex::BiblioFunc().SetParPerAct(QDate(pruebas::kAnio, 4, 1), QDate(pruebas::kAnio, 4, 30), false);
    if (::write(listo, "x", 1) != 1) return kOtraFalla;
    int codigo = 0;
    for (int i = 0; i < kPolizas && codigo == 0; ++i) {
        pruebas::PolizaPrueba p;
        p.numero = 100 + i;
        p.fecha = QDate(pruebas::kAnio, 4, 20);
        const double importe = 10.0 + 0.25 * i;
        // A foreign-currency line balanced in national currency, and a departmental one.
        p.partidas = {{QStringLiteral("1000-001-02"), 0, importe, 0, 11.5},
                      {QStringLiteral("4000-001-01"), 1, 0, importe * 11.5},
                      {QStringLiteral("5000-001-01"), 2, importe, 0},
                      {QStringLiteral("1000-001-01"), 0, 0, importe}};
        try {
            utilvex::bd::TransaccionEnCurso trans(inst.Cnn());
            inst.Contabiliza(p);
            trans.Confirma();
        } catch (const utilvex::ErrorLdv& e) {
            const long primario = e.Numero() & 0xFF;
            codigo = (primario == kBaseOcupada || primario == kBaseBloqueada) ? kOcupada : kOtraFalla;
        }
    }
    ::close(listo);
    return codigo;
}

bool Terminado(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

TEST(ConcurrenciaQuerant, MientrasOtroProcesoContabilizaCadaLecturaCuadra) {
    ReiniciaHilo();
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t poster = pruebas::IniciaProceso([&] {
        ::close(tubo[0]);
        return Contabilizador(tubo[1]);
    });
    ::close(tubo[1]);
    char c = 0;
    ASSERT_EQ(::read(tubo[0], &c, 1), 1);

    querant::clsFunEspCta fun;
    std::set<std::int64_t> totales;
    int lecturas = 0;
    bool fin = false;
    while (!fin) {
        fin = Terminado(tubo[0]);  // one last read after the poster is done
        std::int16_t error = querant::ErrExecComando;
        const auto m = fun.MatCta(QStringLiteral("1"), QStringLiteral("9999-999-99"), QStringLiteral("CEP,AEP"), error);
        ASSERT_EQ(error, querant::NoErr);
        std::int64_t cargos = 0, abonos = 0;
        int nivel1 = 0;
        for (const auto& fila : m) {
            // Level 1: every digit after the first level is 0.
            if (fila[0].ComoTexto().mid(4, 16) != QString(16, u'0')) continue;
            ++nivel1;
            cargos += fila[1].Escalado();
            abonos += fila[2].Escalado();
        }
        ASSERT_EQ(nivel1, 5);
        ASSERT_EQ(cargos, abonos) << "lectura " << lecturas;
        // Cta reads inside a transaction of its own, which never holds the poster up.
        querant::ErrFunEspCns errorCta = querant::ErrExecComando;
        ASSERT_EQ(fun.Cta(QStringLiteral("4000"), querant::AEP, errorCta).Tipo(), querant::TipoValor::Dinero);
        ASSERT_EQ(errorCta, querant::NoErr);
        totales.insert(cargos);
        ++lecturas;
    }
    ::close(tubo[0]);
    EXPECT_EQ(pruebas::EsperaProceso(poster), 0) << "10: una póliza halló la base bloqueada";
    // The reads saw the postings as they went, not only before and after.
    EXPECT_GT(totales.size(), 2u) << lecturas << " lecturas";
    ReiniciaHilo();
}

}  // namespace
}  // namespace pruebas_querant
