// The filter administrator over real filter files, a recording tab strip and a
// query that writes down what it is asked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "ConsultaPrueba.h"
#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "cribalo/InteraccionFiltros.h"
#include "cribalo/NumerosError.h"
#include "cribalo/PestaniasRegistro.h"
#include "cribalo/clsAdmFiltros.h"

using namespace cribalo;
using pruebas::ConsultaPrueba;
using pruebas::NumeroError;

namespace {

QString Archivo7() { return pruebas::CarpetaConfig() + QStringLiteral("/FiltPers007.flt"); }

QString Contenido() {
    QFile f(Archivo7());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Escribe(const QString& texto) {
    QFile f(Archivo7());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

// Messages of the window and of the tab Click, written down instead of shown.
struct MensajesVistos : InteraccionFiltros {
    QStringList vistos;
    MensajesVistos() { FijaInteraccionFiltros(this); }
    ~MensajesVistos() override { FijaInteraccionFiltros(nullptr); }
    void Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono) override {
        vistos << QStringLiteral("%1 [%2 %3]").arg(texto, titulo).arg(int(icono));
    }
};

// One query screen of company 7: its query, its strip with the first tab
// "General", and the query's administrator loaded as the query objects load it.
struct Pantalla {
    explicit Pantalla(const QString& consulta = QStringLiteral("clsCnsBalComp")) : adm(&query) {
        tira.Agrega(QString(), QStringLiteral("General"));
        adm.setPestanias(&tira);
        adm.setClaveEmpresa(7);
        adm.setNomCnsAdm(consulta);
        adm.setPadre(&query);
        adm.InitFiltros();
    }
    QStringList Tabs() const {
        QStringList t;
        for (int i = 0; i < tira.Numero(); ++i) t << tira.Clave(i) + u'=' + tira.Titulo(tira.Clave(i));
        return t;
    }
    QString Guarda(const QString& leyenda, const QString& descripcion = QString()) {
        QString id;
        EXPECT_TRUE(adm.Guardar(leyenda, descripcion, id));
        return id;
    }

    ConsultaPrueba query;
    PestaniasRegistro tira;
    clsAdmFiltros adm;
};

const QString kBalanzaF001 = QStringLiteral(
    "[clsCnsBalCompF001]\nLeyenda=Mi balanza\nDescripcion=Todas las cuentas\nActivo=A\n"
    "C001=000000000000000000000\nC002=999999999999999999999\nC003=-1\nC004=S\nC005=N\nC006=-1\nC007=1\nC008=3\n");

TEST(AdmFiltros, PrimerUsoYSegundaConsulta) {
    {
        Pantalla ctas(QStringLiteral("clsCnsCtas"));
        EXPECT_EQ(Contenido(), "[clsCnsCtas]\nTotFilt=0\n");
        EXPECT_EQ(ctas.Tabs(), QStringList({"=General"}));
    }
    Pantalla balanza;
    EXPECT_EQ(balanza.Tabs(), QStringList({"=General"}));
    balanza.query.campos[1].setValor("1000");  // a value in use is not what a new filter stores
    EXPECT_EQ(balanza.Guarda("Mi balanza", "Todas las cuentas"), "clsCnsBalCompF001");
    EXPECT_EQ(Contenido(), "[clsCnsCtas]\nTotFilt=0\n" + kBalanzaF001 + "[clsCnsBalComp]\nTotFilt=1\n");
    EXPECT_EQ(balanza.Tabs(), QStringList({"=General", "clsCnsBalCompF001=Mi balanza"}));
    EXPECT_EQ(balanza.tira.Ayuda("clsCnsBalCompF001"), "Todas las cuentas");
    EXPECT_EQ(balanza.adm.Filtros().Item(1).Campos()[1].Valor(), QVariant(QString(21, u'0')));
    EXPECT_TRUE(balanza.tira.Clicks().isEmpty());
}

// Three saved, the second deleted while its tab is selected: its section stays
// as Activo=I, the query is restored once and filtered never, a reload shows the
// two others, and the next save is number 4.
TEST(AdmFiltros, EliminarConservaLaSeccionYSuNumero) {
    {
        Pantalla p;
        p.Guarda("Uno");
        p.Guarda("Dos");
        p.Guarda("Tres");
        p.tira.Selecciona("clsCnsBalCompF002");
        p.query.llamadas.clear();
        ASSERT_TRUE(p.adm.Eliminar("clsCnsBalCompF002"));
        EXPECT_EQ(p.query.llamadas, QStringList({"Restaurar"}));
        EXPECT_EQ(p.tira.ClaveSeleccionada(), QString());
        EXPECT_EQ(p.adm.Filtros().Count(), 2);
    }
    EXPECT_TRUE(Contenido().contains("[clsCnsBalCompF002]\nLeyenda=Dos\nDescripcion=\nActivo=I\n"));
    Pantalla otra;
    EXPECT_EQ(otra.Tabs(), QStringList({"=General", "clsCnsBalCompF001=Uno", "clsCnsBalCompF003=Tres"}));
    EXPECT_EQ(otra.Guarda("Cuatro"), "clsCnsBalCompF004");
    EXPECT_TRUE(Contenido().contains("[clsCnsBalComp]\nTotFilt=4\n"));
}

// A tab's Click copies the filter's values into the query and filters; the first
// tab restores. Editar selects the tab (one Filtrar), lets the query change the
// second value, and stores it; a rename changes caption, tool tip and file at once.
TEST(AdmFiltros, ClickEditarYRenombrar) {
    {
        Pantalla p;
        p.Guarda("Uno");
        const QString id = p.Guarda("Dos", "Segundo");
        p.tira.ClicDelUsuario(1);
        p.tira.ClicDelUsuario(0);
        const QString defectos = QStringLiteral("000000000000000000000|999999999999999999999|-1|S|N|-1|1|3");
        EXPECT_EQ(p.query.llamadas, QStringList({"Filtrar " + defectos, "Restaurar"}));
        p.query.llamadas.clear();
        ASSERT_TRUE(p.adm.Editar(id));
        EXPECT_EQ(p.query.llamadas, QStringList({"Filtrar " + defectos, "Editar " + id}));
        EXPECT_EQ(p.adm.Filtros().Item(id).Campos()[2].Valor(), QVariant("500"));
        // Editing the filter already selected applies nothing more.
        p.query.llamadas.clear();
        p.query.nuevoValor = QStringLiteral("600");
        ASSERT_TRUE(p.adm.Editar(id));
        EXPECT_EQ(p.query.llamadas, QStringList({"Editar " + id}));
        ASSERT_TRUE(p.adm.CamLeyenyDescrip(id, "Nueva", "Otra descripción"));
        EXPECT_EQ(p.tira.Titulo(id), "Nueva");
        EXPECT_EQ(p.tira.Ayuda(id), QString::fromUtf8("Otra descripción"));
    }
    EXPECT_TRUE(Contenido().contains(QString::fromUtf8(
        "[clsCnsBalCompF002]\nLeyenda=Nueva\nDescripcion=Otra descripción\nActivo=A\nC001=000000000000000000000\n"
        "C002=600\n")));
    Pantalla otra;
    const clsFiltroConfig& f = otra.adm.Filtros().Item("clsCnsBalCompF002");
    EXPECT_EQ(f.Campos()[2].Valor(), QVariant("600"));
    EXPECT_EQ(f.Leyenda(), "Nueva");
    otra.tira.ClicDelUsuario(2);
    EXPECT_EQ(otra.query.llamadas.value(0), QStringLiteral("Filtrar 000000000000000000000|600|-1|S|N|-1|1|3"));
}

// A TotFilt that is no whole number counts as the highest section number, at
// load and at save; a missing field key loads the field's default, an empty one
// as empty text, a missing legend as "Defecto"; sections of other queries and
// forms of the number the administrator never writes are no filters of its own.
TEST(AdmFiltros, ArchivoEditadoAMano) {
    Escribe(
        "[clsCnsBalComp]\nTotFilt=abc\n"
        "[clsCnsBalCompF001]\nActivo=A\nDescripcion=d\nC001=100\nC003=\n"
        "[clsCnsBalCompF002]\nLeyenda=Dos\nActivo=a\n"
        "[clsCnsBalCompF0003]\nLeyenda=Tres\nActivo=A\n"
        "[clsCnsBalCompXF009]\nLeyenda=Otra\nActivo=A\n"
        "[clsCnsBalCompF002X]\nActivo=A\n");
    Pantalla p;
    EXPECT_EQ(p.Tabs(), QStringList({"=General", "clsCnsBalCompF001=Defecto"}));
    const clsCamposFiltrado& c = p.adm.Filtros().Item(1).Campos();
    EXPECT_EQ(c[1].Valor(), QVariant("100"));
    EXPECT_EQ(c[2].Valor(), QVariant(QString(21, u'9')));
    EXPECT_EQ(c[3].Valor(), QVariant(""));
    EXPECT_EQ(c[7].Valor(), QVariant(1));
    EXPECT_EQ(p.Guarda("Nuevo"), "clsCnsBalCompF003");
    // A TotFilt behind the sections (edited by hand) never reuses a number either.
    Escribe("[clsCnsBalComp]\nTotFilt=1\n[clsCnsBalCompF001]\nActivo=A\n[clsCnsBalCompF005]\nActivo=I\n");
    Pantalla q;
    EXPECT_EQ(q.Guarda("Nuevo"), "clsCnsBalCompF006");
}

// No value forges a line of the file: a legend with line breaks is one line.
TEST(AdmFiltros, LeyendaConSaltosEsUnaLinea) {
    Pantalla p;
    const QString id = p.Guarda("Uno\n[clsCnsBalComp]\nTotFilt=99", "a\tb");
    EXPECT_EQ(p.tira.Titulo(id), "Uno [clsCnsBalComp] TotFilt=99");
    Pantalla otra;
    EXPECT_EQ(otra.Guarda("Dos"), "clsCnsBalCompF002");
    EXPECT_EQ(otra.adm.Filtros().Item(1).Leyenda(), "Uno [clsCnsBalComp] TotFilt=99");
    EXPECT_EQ(otra.adm.Filtros().Item(1).Descripcion(), "a b");
    // An empty legend reloads as an empty caption, nothing left of the key read before.
    otra.Guarda("", "");
    Pantalla tercera;
    EXPECT_EQ(tercera.tira.Titulo("clsCnsBalCompF003"), "");
    EXPECT_EQ(tercera.tira.Ayuda("clsCnsBalCompF003"), "");
}

// A write that fails (a folder in the file's place) changes nothing.
TEST(AdmFiltros, EscrituraFallidaNoCambiaNada) {
    Pantalla p;
    const QString id = p.Guarda("Uno", "Primero");
    const QString antes = Contenido();
    ASSERT_TRUE(QFile::remove(Archivo7()));
    ASSERT_TRUE(QDir().mkdir(Archivo7()));
    QString nuevo;
    EXPECT_FALSE(p.adm.Guardar("Dos", "", nuevo));
    EXPECT_TRUE(nuevo.isEmpty());
    EXPECT_FALSE(p.adm.Editar(id));
    EXPECT_EQ(p.adm.Filtros().Item(id).Campos()[2].Valor(), QVariant(QString(21, u'9')));
    EXPECT_FALSE(p.adm.CamLeyenyDescrip(id, "Otra", "Otra"));
    EXPECT_FALSE(p.adm.Eliminar(id));
    EXPECT_EQ(p.adm.Filtros().Count(), 1);
    EXPECT_EQ(p.adm.Filtros().Item(1).Leyenda(), "Uno");
    EXPECT_EQ(p.Tabs(), QStringList({"=General", id + "=Uno"}));
    EXPECT_EQ(p.tira.Ayuda(id), "Primero");
    EXPECT_TRUE(QFileInfo(Archivo7()).isDir());
    // The folder gone and the file back, the next save still numbers on.
    ASSERT_TRUE(QDir().rmdir(Archivo7()));
    Escribe(antes);
    EXPECT_EQ(p.Guarda("Dos"), "clsCnsBalCompF002");
}

// Without its query or its strip the administrator refuses with its own error
// when it needs them; a tab's Click shows an error of the query and goes on.
TEST(AdmFiltros, ObjetosRequeridosYErroresDelClick) {
    clsAdmFiltros solo;
    solo.setClaveEmpresa(7);
    solo.setNomCnsAdm("clsCnsCtas");
    EXPECT_FALSE(solo.InitFiltros());  // first use: nothing is needed
    QString id;
    EXPECT_EQ(NumeroError([&] { solo.Guardar("x", "", id); }), errores::kObjetoRequerido);
    ConsultaPrueba query;
    solo.setPadre(&query);
    EXPECT_EQ(NumeroError([&] { solo.Guardar("x", "", id); }), errores::kObjetoRequerido);
    EXPECT_EQ(Contenido(), "[clsCnsCtas]\nTotFilt=0\n");
    Escribe("[clsCnsCtas]\nTotFilt=1\n[clsCnsCtasF001]\nActivo=A\n");
    EXPECT_EQ(NumeroError([&] { solo.InitFiltros(); }), errores::kObjetoRequerido);

    MensajesVistos mensajes;
    Pantalla p;
    p.Guarda("Uno");
    p.query.fallaFiltrar = true;
    p.tira.ClicDelUsuario(1);
    EXPECT_EQ(mensajes.vistos, QStringList({"123: El filtro no se pudo aplicar [Administrador de filtros 3]"}));
    // A strip that goes first is forgotten.
    {
        PestaniasRegistro breve;
        p.adm.setPestanias(&breve);
    }
    EXPECT_EQ(p.adm.Pestanias(), nullptr);
}

}  // namespace
