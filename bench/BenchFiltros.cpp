// Loading a query's saved filters: InitFiltros of a query with 200 filter
// sections of 8 fields, half of them deleted, in a filter file holding two more
// such queries, beside the same load read key by key through base's reader
// (each read opens and parses the whole file). Counter "razon" of the
// administrator's case: the key-by-key time over its own, measured in the same run.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

#include "base/Perfil.h"
#include "cribalo/ConsultaFiltrable.h"
#include "cribalo/PestaniasRegistro.h"
#include "cribalo/clsAdmFiltros.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Section names carry three digits, F001 to F200, and the same format is written out again in
// CargaClavePorClave; both places have to change together.
constexpr int kSecciones = 200;
constexpr int kCampos = 8;
const QStringList kConsultas = {"clsCnsCtas", "clsCnsCabPol", "clsCnsBalComp"};

// A minimal query with the eight fields that the saved sections hold. CamposDeFiltrado returns a
// reference to its own member, so the object must outlive the administrator that uses it.
struct Consulta : cribalo::ConsultaFiltrable {
    Consulta() {
        for (int i = 0; i < kCampos; ++i)
            campos.Add(QStringLiteral("Campo%1").arg(i), cribalo::tCadena, cribalo::opIgual, "T");
    }
    cribalo::clsCamposFiltrado& CamposDeFiltrado() override { return campos; }
    QVariant Filtrar() override { return {}; }
    QVariant Restaurar() override { return {}; }
    cribalo::clsCamposFiltrado campos;
};

// The filter file of company 1 in a settings folder of its own, written once.
QString Archivo() {
    // A static directory lasts until the program ends and is then deleted with its contents. A
    // local one would vanish before the cases read the file.
    static QTemporaryDir carpeta;
    static const QString archivo = [] {
        // The variable is set before ArchivoFiltros is asked for the path, and it stays set for
        // the whole process, so later loads look in the same folder.
        qputenv("LEDVORA_DIR", carpeta.path().toUtf8());
        const cribalo::UbicacionFiltros u = cribalo::ArchivoFiltros(1);
        QList<base::ValoresSeccion> secciones;
        for (const QString& consulta : kConsultas) {
            secciones.append({consulta, {{"TotFilt", QString::number(kSecciones)}}});
            for (int n = 1; n <= kSecciones; ++n) {
                // Odd sections are active and even ones are not, which leaves 100 of the 200 to
                // load.
                base::ParesClaveValor pares{{"Leyenda", QStringLiteral("Filtro %1").arg(n)},
                                            {"Descripcion", QStringLiteral("Filtro guardado número %1").arg(n)},
                                            {"Activo", n % 2 ? "A" : "I"}};
                // Fields are named C001 to C008, and the value is a 1 followed by the product n *
                // c: section 3, field 4 holds 112.
                for (int c = 1; c <= kCampos; ++c)
                    pares.append(
                        {QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0')), QStringLiteral("1%1").arg(n * c)});
                secciones.append({consulta + QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0')), pares});
            }
        }
        // All 603 sections, a header and 200 filters for each of the three queries, are written in
        // one call.
        base::EscribeSecciones(u.Ruta + u.Nombre, secciones);
        return u.Ruta + u.Nombre;
    }();
    return archivo;
}

// CargaClavePorClave stores its mean here and InitFiltros divides by its own. Zero means that the
// first case has not run.
double g_claveMs = 0;

// What the load reads, each key through LeeValor.
void CargaClavePorClave(benchmark::State& estado) {
    const QString archivo = Archivo();
    const base::OpcionesLectura op{100, true};
    const QString consulta = QStringLiteral("clsCnsCabPol");
    double total = 0;
    int cargados = 0;
    for (auto _ : estado) {
        const auto ini = Reloj::now();
        cargados = 0;
        // A missing total reads as 0, and the loop then loads nothing.
        const int tot = base::LeeValor(archivo, consulta, "TotFilt", op).value_or("0").toInt();
        for (int n = 1; n <= tot; ++n) {
            const QString s = consulta + QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0'));
            // An absent key also differs from A, so such a section is skipped like a deleted one
            // after a single read. One load makes 1 + 200 + 100 x 10 = 1,201 reads.
            if (base::LeeValor(archivo, s, "Activo", op) != QStringLiteral("A")) continue;
            QStringList valores{base::LeeValor(archivo, s, "Leyenda", op).value_or("Defecto"),
                                base::LeeValor(archivo, s, "Descripcion", op).value_or("Defecto")};
            for (int c = 1; c <= kCampos; ++c)
                valores << base::LeeValor(archivo, s, QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0')), op)
                               .value_or("Defecto");
            benchmark::DoNotOptimize(valores);
            ++cargados;
        }
        total += std::chrono::duration<double, std::milli>(Reloj::now() - ini).count();
    }
    g_claveMs = total / double(estado.iterations());
    estado.counters["filtros"] = cargados;
}

void InitFiltros(benchmark::State& estado) {
    // Called for its effect: it writes the file and sets the folder variable that the
    // administrator's load depends on.
    Archivo();
    double total = 0;
    int cargados = 0;
    for (auto _ : estado) {
        // New objects in each iteration make every load start from nothing, and building them
        // stays outside the clock. The query and the tab strip are declared before adm because it
        // is given their addresses.
        Consulta consulta;
        cribalo::PestaniasRegistro tira;
        tira.Agrega(QString(), QStringLiteral("General"));
        cribalo::clsAdmFiltros adm;
        adm.setPestanias(&tira);
        adm.setClaveEmpresa(1);
        adm.setNomCnsAdm(QStringLiteral("clsCnsCabPol"));
        adm.setPadre(&consulta);
        const auto ini = Reloj::now();
        adm.InitFiltros();
        total += std::chrono::duration<double, std::milli>(Reloj::now() - ini).count();
        cargados = adm.Filtros().Count();
    }
    const double ms = total / double(estado.iterations());
    estado.counters["filtros"] = cargados;
    // The ratio is left out when the key-by-key case was not run, for instance when a command-line
    // filter selects this case alone.
    if (ms > 0 && g_claveMs > 0) estado.counters["razon"] = g_claveMs / ms;
}

}  // namespace

// Cases run in the order of registration, so this one has to stay first for the ratio to exist.
// Differing iteration counts do not matter, as both sides compare means per load.
BENCHMARK(CargaClavePorClave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InitFiltros)->Unit(benchmark::kMillisecond)->Iterations(20);
