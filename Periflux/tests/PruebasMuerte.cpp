// A period process killed at any moment leaves the company's database whole: as
// it was before the run, or as an uninterrupted run leaves it. A child process
// runs the process on a small company and writes each progress step to a pipe;
// the parent kills it (SIGKILL) after each step in turn and after random delays,
// then compares every table and row with both states, and runs the
// process again on what is left. PERIFLUX_SEMILLA repeats a run's delays.
// The clock is fixed, so what a run stamps with "now" is alike in every run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "EntornoPeriodos.h"
#include "Procesos.h"
#include "base/Reloj.h"

namespace pruebas_periflux {
namespace {

using umbrava::ClsPeriodo;

// Writes each progress step to the pipe, one line each.
template <class Base>
class OyenteTuberia : public Base {
public:
    explicit OyenteTuberia(int fd) : fd_(fd) {}
    void Avance(int Progreso, int, int, bool&) override {
        const std::string linea = std::to_string(Progreso) + '\n';
        [[maybe_unused]] const auto n = ::write(fd_, linea.data(), linea.size());
    }

private:
    int fd_;
};

class PruebasMuerte : public EntornoPeriodos {
protected:
    void SetUp() override {
        EntornoPeriodos::SetUp();
        base::FijaReloj(QDateTime(QDate(2026, 3, 2), QTime(9, 15)));  // the children inherit it
    }
    // What one run does, in the child or in the parent (fd -1: no pipe).
    using Corrida = std::function<bool(int fd)>;

    // Keeps the company as it stands now as the starting state. No connection to
    // it stays open, so a fork inherits none.
    void GuardaInicio() {
        umbrava::CnnBDEmp().reset();
        pruebas::GuardaBase(kServidor, kBase);
    }
    void Restaura() { pruebas::RestauraBase(kServidor, kBase); }

    // The child: its own connections only, the progress to the pipe.
    pid_t Lanza(const Corrida& corrida, int& lectura) {
        int tubo[2];
        if (::pipe(tubo) != 0) return -1;
        const pid_t pid = pruebas::IniciaProceso([&] {
            ::close(tubo[0]);
            return corrida(tubo[1]) ? 0 : 1;
        });
        ::close(tubo[1]);
        lectura = tubo[0];
        return pid;
    }
    // Reads until `lineas` lines came (or the pipe closed); answers how many came.
    static int Lee(int fd, int lineas) {
        int vistas = 0;
        char c;
        while (vistas < lineas && ::read(fd, &c, 1) == 1)
            if (c == '\n') ++vistas;
        return vistas;
    }

    // What a dump has that `otro` lacks and the other way round, for a failure's message.
    static std::string Diferencia(const QStringList& volcado, const QStringList& otro, const char* nombre) {
        std::string texto;
        auto lista = [&](const QStringList& a, const QStringList& b, const char* como) {
            int n = 0;
            for (const QString& l : a)
                if (!b.contains(l) && n++ < 12)
                    texto += std::string("  ") + como + nombre + ": " + l.toStdString() + '\n';
        };
        lista(volcado, otro, "de más respecto a ");
        lista(otro, volcado, "de menos respecto a ");
        return texto;
    }

    // `muertes` kills: the first after each of the `eventos` progress lines in turn,
    // the rest after random delays up to about one uninterrupted run.
    void Mata(const Corrida& corrida, int eventos, int muertes) {
        GuardaInicio();
        const QStringList inicio = Volcado();
        // The uninterrupted run, on a copy, and how long a child takes for it.
        Restaura();
        int lectura = -1;
        QElapsedTimer reloj;
        reloj.start();
        const pid_t completo = Lanza(corrida, lectura);
        EXPECT_EQ(Lee(lectura, 1000), eventos);
        ::close(lectura);
        ASSERT_EQ(pruebas::EsperaProceso(completo), 0);
        const auto duracion = std::max<qint64>(reloj.nsecsElapsed() / 1000, 1000);
        const QStringList fin = Volcado();
        ASSERT_NE(fin, inicio);

        const char* fija = std::getenv("PERIFLUX_SEMILLA");
        const unsigned semilla = fija ? static_cast<unsigned>(std::strtoul(fija, nullptr, 10)) : std::random_device{}();
        std::printf("PERIFLUX_SEMILLA=%u\n", semilla);
        RecordProperty("semilla", std::to_string(semilla));
        std::mt19937 azar(semilla);
        std::uniform_int_distribution<qint64> espera(0, duracion);

        int enInicio = 0, enFin = 0;
        for (int i = 0; i < muertes; ++i) {
            SCOPED_TRACE(i);
            Restaura();
            const pid_t pid = Lanza(corrida, lectura);
            ASSERT_GT(pid, 0);
            if (i < eventos)
                Lee(lectura, i + 1);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
            ::kill(pid, SIGKILL);
            ::close(lectura);
            pruebas::EsperaProceso(pid);

            const QStringList despues = Volcado();
            const bool entero = despues == inicio || despues == fin;
            ASSERT_TRUE(entero) << "la base quedó a medias tras la muerte " << i << "\n"
                                << Diferencia(despues, inicio, "el inicio") << Diferencia(despues, fin, "el fin");
            (despues == inicio ? enInicio : enFin)++;
            // The next run succeeds on whatever was left.
            ASSERT_TRUE(corrida(-1));
            umbrava::CnnBDEmp().reset();
        }
        std::printf("muertes: %d, antes de confirmar %d, tras confirmar %d\n", muertes, enInicio, enFin);
    }

    Corrida CreaSiguientePeriodo(ClsPeriodo actual) {
        return [this, actual](int fd) mutable {
            umbrava::CnnBDEmp() = Abre();  // the first period is made on this one
            OyenteTuberia<periflux::clsCreaSigPerEventos> oyente(fd);
            periflux::clsCreaSigPer crea(fd >= 0 ? &oyente : nullptr);
            return crea.Inicializa(&empresa, &actual) && crea.Ejecuta();
        };
    }
};

TEST_F(PruebasMuerte, LaCreacionDelSiguientePeriodoQuedaEnteraOAusente) {
    // A company with periods (the next one is made in ten steps) and one without
    // (its first period is made at once).
    CreaEmpresa(Mes(2026, 1), 1);
    Mueve(Mes(2026, 2), kBanco, 10, 4);
    Mata(CreaSiguientePeriodo(ClsPeriodo()), 11, 150);
    CreaBD();
    Mata(CreaSiguientePeriodo(Mes(2026, 1)), 2, 50);
}

TEST_F(PruebasMuerte, ElTraspasoDeSaldosQuedaEnteroOAusente) {
    empresa.setAltaAutoCETS(true);
    CreaEmpresa(Mes(2026, 1), 2);
    Mueve(Mes(2026, 1), kBanco, 500, 100);
    MueveDepto(Mes(2026, 1), kCaja, 1, 40, 10);
    Abre()->Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, Mes(2026, 2))),
                    {kDolares});
    Mata(
        [this](int fd) {
            OyenteTuberia<periflux::clsTrasSaldosEventos> oyente(fd);
            periflux::clsTrasSaldos t(fd >= 0 ? &oyente : nullptr);
            ClsPeriodo actual = Mes(2026, 1);
            if (!t.Inicializa(&empresa, &actual)) return false;
            t.setPeriodoDestino(Mes(2026, 3));
            return t.Ejecuta();
        },
        11, 200);
}

}  // namespace
}  // namespace pruebas_periflux
