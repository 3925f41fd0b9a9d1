// The users list: keys (hashed, refused when taken or of a bad length), the
// current row as a record, the picture, deleting, and two writers at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <barrier>
#include <thread>

#include "ApoyoListas.h"
#include "Procesos.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/clsCnsUsuarios.h"
#include "utilvex/bd/TransaccionEnCurso.h"

using namespace pruebas_listas;
using umbrava::clsCnsUsuarios;
using umbrava::ClsUsuario;

namespace {

const QString kBD = QStringLiteral("EmpUsuarios");
const QString kAdmin = QStringLiteral("ADMIN1");

ClsUsuario Nuevo(const QString& clave, const QString& nombre, const QString& foto = QString()) {
    ClsUsuario u;
    u.CreaUsuVirtual(QString(), nombre, QStringLiteral("010300"), 1);
    u.setClaveNueva(clave);
    u.setNomArchFoto(foto);
    return u;
}

struct Fila {
    QString clave;
    QString nombre;
    QString perfil;
    QVariant foto;
};

class CnsUsuarios : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        CreaBDEmpresa(kBD, 1, kAdmin);
        empresa = Empresa(1, kBD);
        oyente.alInitCtls = [this] { cns->setGridUsuarios(&rejilla); };
        cns = std::make_unique<clsCnsUsuarios>(&oyente);
        ASSERT_TRUE(cns->Inicializa(&empresa));
        rejilla.AgregaColumna({QStringLiteral("Nombre"), QStringLiteral("Nombre")});
        cns->Despliega();
        oyente.vistos.clear();
        oyente.descripciones.clear();
    }
    void TearDown() override {
        cns.reset();
        ReiniciaComponente();
    }

    // Every row of the users table, read over a connection of the test's own.
    QList<Fila> Filas() {
        QList<Fila> filas;
        auto rs = Abre(kBD)->Consulta(QStringLiteral("SELECT * FROM Usu001 ORDER BY Nombre"));
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            filas.append({rs->Valor(QStringLiteral("ClvAcceso")).toString(),
                          rs->Valor(QStringLiteral("Nombre")).toString().trimmed(),
                          rs->Valor(QStringLiteral("Perfil")).toString(), rs->Valor(QStringLiteral("Fotografia"))});
        return filas;
    }
    Fila FilaDe(const QString& nombre) {
        for (const Fila& f : Filas())
            if (f.nombre == nombre) return f;
        ADD_FAILURE() << "no row for " << nombre.toStdString();
        return {};
    }
    // Makes the grid's current row the user of that name.
    void VeA(const QString& nombre) {
        for (int f = 0; f < rejilla.NumFilas(); ++f)
            if (rejilla.Valor(f, 0).toString().trimmed() == nombre) return rejilla.setFilaActual(f);
        ADD_FAILURE() << "the grid has no " << nombre.toStdString();
    }
    // A picture file of `n` bytes (every byte value in turn).
    QString Foto(int n, const QString& nombre = QStringLiteral("foto.bmp")) {
        QByteArray bytes(n, '\0');
        for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>(i % 256);
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return ruta;
    }

    QTemporaryDir carpeta;
    umbrava::ClsEmpresa empresa;
    Oyente<umbrava::clsCnsUsuariosEventos> oyente;
    utilvex::RejillaRegistro rejilla;
    std::unique_ptr<clsCnsUsuarios> cns;
};

TEST_F(CnsUsuarios, AgregarGuardaElHashDeLaClaveNormalizadaYNuncaLaClave) {
    ClsUsuario u = Nuevo(QStringLiteral(" qz7xk9 "), QStringLiteral("Ana"));
    ASSERT_TRUE(cns->Agregar(u));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    const Fila f = FilaDe(QStringLiteral("Ana"));
    EXPECT_TRUE(umbrava::VerificaClave(QStringLiteral("QZ7XK9"), f.clave));
    EXPECT_EQ(u.Clave(), f.clave);  // the record now names its row
    EXPECT_TRUE(u.ClaveNueva().isEmpty());
    EXPECT_EQ(f.perfil, QStringLiteral("010300"));
    EXPECT_TRUE(f.foto.isNull());  // no file chosen: no picture, not a placeholder text

    if (!pruebas::ServidorPg().isEmpty()) return;  // on a server there is no file to read
    // Not a byte of the database file holds the key, in no letter case.
    QFile archivo(QDir(pruebas::CarpetaDatos()).filePath(kBD + QStringLiteral(".sqlite")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray todo = archivo.readAll();
    EXPECT_FALSE(todo.contains("QZ7XK9"));
    EXPECT_FALSE(todo.contains("qz7xk9"));
}

TEST_F(CnsUsuarios, UnaClaveQueYaTieneOtroUsuarioSeRechaza) {
    ClsUsuario abc = Nuevo(QStringLiteral("abc"), QStringLiteral("Primero"));
    ASSERT_TRUE(cns->Agregar(abc));
    for (const QString& clave : {QStringLiteral("ABC"), QStringLiteral(" abc"), QStringLiteral("aBc  "), kAdmin}) {
        oyente.vistos.clear();
        oyente.descripciones.clear();
        ClsUsuario otro = Nuevo(clave, QStringLiteral("Segundo"));
        EXPECT_FALSE(cns->Agregar(otro)) << clave.toStdString();
        EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4005)")});
        EXPECT_EQ(oyente.descripciones, QStringList{QStringLiteral("Existe un usuario con esta clave")});
        EXPECT_EQ(Filas().size(), 2);
    }
}

TEST_F(CnsUsuarios, UnaClaveVaciaODeMasDeSeisCaracteresSeRechaza) {
    struct Caso {
        QString clave;
        bool aceptada;
    };
    const std::vector<Caso> casos = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("ABCDEFG"), false},
        {QStringLiteral("ABCDEF"), true},
        {QStringLiteral("Z"), true},
    };
    int filas = 1;
    for (const Caso& caso : casos) {
        oyente.vistos.clear();
        oyente.descripciones.clear();
        ClsUsuario u = Nuevo(caso.clave, QStringLiteral("U") + QString::number(filas));
        EXPECT_EQ(cns->Agregar(u), caso.aceptada) << caso.clave.toStdString();
        if (caso.aceptada) {
            ++filas;
            EXPECT_TRUE(oyente.vistos.isEmpty());
        } else {
            EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4006)")});
            EXPECT_EQ(oyente.descripciones,
                      QStringList{QStringLiteral("La clave de acceso debe tener de uno a seis caracteres")});
        }
        EXPECT_EQ(Filas().size(), filas);
    }
    // A change to a key of bad length is refused the same way and changes nothing.
    cns->Refresca();
    VeA(QStringLiteral("Usuario"));
    ClsUsuario admin = cns->ObtUsuAct();
    const QString antes = admin.Clave();
    admin.setClaveNueva(QStringLiteral("SIETE77"));
    oyente.vistos.clear();
    EXPECT_FALSE(cns->Modificar(admin, antes));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4006)")});
    EXPECT_EQ(FilaDe(QStringLiteral("Usuario")).clave, antes);
}

TEST_F(CnsUsuarios, ObtUsuActDaLaFilaActualSinMoverla) {
    ClsUsuario u = Nuevo(QStringLiteral("BETO"), QStringLiteral("Beto"));
    ASSERT_TRUE(cns->Agregar(u));
    cns->Refresca();
    VeA(QStringLiteral("Beto"));
    const int fila = rejilla.FilaActual();
    const QVariant marca = rejilla.Bookmark();

    const ClsUsuario leido = cns->ObtUsuAct();
    EXPECT_EQ(rejilla.FilaActual(), fila);
    EXPECT_EQ(rejilla.Bookmark(), marca);
    EXPECT_EQ(leido.Estado(), umbrava::CREADA);
    EXPECT_EQ(leido.Clave(), FilaDe(QStringLiteral("Beto")).clave);
    EXPECT_EQ(leido.Nombre(), QStringLiteral("Beto").leftJustified(35));  // char(35), padded
    EXPECT_EQ(leido.Perfil(), QStringLiteral("010300"));
    EXPECT_EQ(cns->RsUsuarios(), rejilla.FuenteDatos());
}

TEST_F(CnsUsuarios, CambiarSoloElNombreConservaClaveYFoto) {
    ClsUsuario u = Nuevo(QStringLiteral("CARLA"), QStringLiteral("Carla"), Foto(300));
    ASSERT_TRUE(cns->Agregar(u));
    const Fila antes = FilaDe(QStringLiteral("Carla"));
    cns->Refresca();
    VeA(QStringLiteral("Carla"));
    ClsUsuario m = cns->ObtUsuAct();
    m.setNombre(QStringLiteral("Carla Ruiz"));
    // The key as it was read, with blanks after it, still names the row.
    ASSERT_TRUE(cns->Modificar(m, m.Clave() + QStringLiteral("   ")));
    EXPECT_TRUE(oyente.vistos.isEmpty());

    const Fila despues = FilaDe(QStringLiteral("Carla Ruiz"));
    EXPECT_EQ(despues.clave, antes.clave);
    EXPECT_EQ(despues.foto.toByteArray(), antes.foto.toByteArray());
    EXPECT_EQ(despues.foto.toByteArray().size(), 300);
}

TEST_F(CnsUsuarios, CambiarLaClaveLaVuelveAGuardarComoHashYUnaAjenaSeRechaza) {
    ClsUsuario u = Nuevo(QStringLiteral("DORA"), QStringLiteral("Dora"));
    ASSERT_TRUE(cns->Agregar(u));
    cns->Refresca();
    VeA(QStringLiteral("Dora"));
    ClsUsuario m = cns->ObtUsuAct();
    const QString anterior = m.Clave();
    m.setClaveNueva(QStringLiteral("dora2"));
    ASSERT_TRUE(cns->Modificar(m, anterior));
    const Fila f = FilaDe(QStringLiteral("Dora"));
    EXPECT_TRUE(umbrava::VerificaClave(QStringLiteral("DORA2"), f.clave));
    EXPECT_FALSE(umbrava::VerificaClave(QStringLiteral("DORA"), f.clave));
    EXPECT_EQ(m.Clave(), f.clave);

    // Typing her own key again is no clash with anybody.
    cns->Refresca();
    VeA(QStringLiteral("Dora"));
    ClsUsuario misma = cns->ObtUsuAct();
    misma.setClaveNueva(QStringLiteral("DORA2"));
    EXPECT_TRUE(cns->Modificar(misma, misma.Clave()));

    // The administrator's key is taken: the change is rolled back, then reported.
    cns->Refresca();
    VeA(QStringLiteral("Dora"));
    ClsUsuario ajena = cns->ObtUsuAct();
    const QString suya = ajena.Clave();
    ajena.setClaveNueva(kAdmin);
    ajena.setNombre(QStringLiteral("No debe quedar"));
    // While the Error is told the write lock is free again: another connection writes at once.
    bool escribio = false;
    oyente.alError = [&](long) {
        auto otra = Abre(kBD);
        utilvex::bd::TransaccionEnCurso trans(*otra);
        otra->Ejecuta(QStringLiteral("UPDATE Usu001 SET Perfil = Perfil WHERE 1 = 0"));
        trans.Confirma();
        escribio = true;
    };
    EXPECT_FALSE(cns->Modificar(ajena, suya));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4005)")});
    EXPECT_TRUE(escribio);
    EXPECT_EQ(FilaDe(QStringLiteral("Dora")).clave, suya);
}

TEST_F(CnsUsuarios, LaFotoVaYVuelveByteABytePorRsUsuarios) {
    struct Caso {
        int bytes;      // -1: the file does not exist
        QString error;  // "" when accepted
        bool guardada;
    };
    const std::vector<Caso> casos = {
        {32767, QString(), true},
        {1, QString(), true},
        {0, QString(), false},  // an empty file stores no picture
        {32768, QStringLiteral("Error(4008)"), false},
        {-1, QStringLiteral("Error(4007)"), false},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        oyente.vistos.clear();
        const QString nombre = QStringLiteral("F%1").arg(++n);
        const QString ruta = caso.bytes < 0 ? carpeta.filePath(QStringLiteral("no-existe.bmp"))
                                            : Foto(caso.bytes, nombre + QStringLiteral(".bmp"));
        ClsUsuario u = Nuevo(nombre, nombre, ruta);
        const int antes = static_cast<int>(Filas().size());
        EXPECT_EQ(cns->Agregar(u), caso.error.isEmpty()) << caso.bytes;
        if (!caso.error.isEmpty()) {
            EXPECT_EQ(oyente.vistos, QStringList{caso.error});
            EXPECT_EQ(Filas().size(), antes);  // nothing written
            continue;
        }
        cns->Refresca();
        VeA(nombre);
        const QVariant foto = cns->RsUsuarios()->Valor(QStringLiteral("Fotografia"));
        if (!caso.guardada) {
            EXPECT_TRUE(foto.isNull());
            continue;
        }
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(foto.toByteArray(), f.readAll());
    }
}

TEST_F(CnsUsuarios, OtraFotoReemplazaLaGuardadaYUnArchivoIlegibleNoCambiaNada) {
    ClsUsuario u = Nuevo(QStringLiteral("ELI"), QStringLiteral("Eli"), Foto(100, QStringLiteral("a.bmp")));
    ASSERT_TRUE(cns->Agregar(u));
    cns->Refresca();
    VeA(QStringLiteral("Eli"));
    ClsUsuario m = cns->ObtUsuAct();
    m.setNomArchFoto(Foto(2000, QStringLiteral("b.bmp")));
    ASSERT_TRUE(cns->Modificar(m, m.Clave()));
    EXPECT_EQ(FilaDe(QStringLiteral("Eli")).foto.toByteArray().size(), 2000);

    m.setNomArchFoto(carpeta.filePath(QStringLiteral("no-existe.bmp")));
    m.setNombre(QStringLiteral("No debe quedar"));
    EXPECT_FALSE(cns->Modificar(m, m.Clave()));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4007)")});
    EXPECT_EQ(FilaDe(QStringLiteral("Eli")).foto.toByteArray().size(), 2000);
}

TEST_F(CnsUsuarios, EliminarQuitaLaFilaYSinFilaContestaTrue) {
    ClsUsuario u = Nuevo(QStringLiteral("FER"), QStringLiteral("Fer"));
    ASSERT_TRUE(cns->Agregar(u));
    EXPECT_TRUE(cns->Eliminar(QStringLiteral("no es de nadie")));
    EXPECT_EQ(Filas().size(), 2);
    EXPECT_TRUE(cns->Eliminar(u.Clave()));
    EXPECT_EQ(Filas().size(), 1);
    EXPECT_TRUE(cns->Eliminar(u.Clave()));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    cns->Refresca();
    EXPECT_EQ(rejilla.NumFilas(), 1);
}

// The last user row is never deleted: with no row, no key (the administrator's
// included) could ever open the company again. Anyone else may go, oneself too.
TEST_F(CnsUsuarios, ElUltimoUsuarioNoSeEliminaYLosDemasSi) {
    const QString admin = FilaDe(QStringLiteral("Usuario")).clave;
    EXPECT_FALSE(cns->Eliminar(admin));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4009)")});
    EXPECT_EQ(Filas().size(), 1);

    ClsUsuario u = Nuevo(QStringLiteral("FER"), QStringLiteral("Fer"));
    ASSERT_TRUE(cns->Agregar(u));
    oyente.vistos.clear();
    EXPECT_TRUE(cns->Eliminar(admin + QStringLiteral("  ")));  // padded as a grid row gives it
    EXPECT_EQ(Filas().size(), 1);
    EXPECT_FALSE(cns->Eliminar(u.Clave()));
    EXPECT_TRUE(cns->Eliminar(admin));  // no row: nothing deleted, True
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4009)")});
    EXPECT_EQ(FilaDe(QStringLiteral("Fer")).clave, u.Clave());
}

// A change to a user deleted meanwhile (another workstation) saved nothing: a failure.
TEST_F(CnsUsuarios, ModificarUnUsuarioQueYaNoEstaFalla) {
    ClsUsuario u = Nuevo(QStringLiteral("FER"), QStringLiteral("Fer"));
    ASSERT_TRUE(cns->Agregar(u));
    Abre(kBD)->Ejecuta(QStringLiteral("DELETE FROM Usu001 WHERE ClvAcceso = ?"), {u.Clave()});
    oyente.vistos.clear();
    u.setNombre(QStringLiteral("Fernando"));
    EXPECT_FALSE(cns->Modificar(u, u.Clave()));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4010)")});
    EXPECT_EQ(oyente.descripciones,
              QStringList{QStringLiteral("El usuario ya no existe en la empresa, no puede ser modificado")});
    ClsUsuario nadie = Nuevo(QString(), QStringLiteral("Nadie"));
    EXPECT_FALSE(cns->Modificar(nadie, QStringLiteral("no es de nadie")));
    EXPECT_EQ(Filas().size(), 1);
}

// Some user must always be able to administer the users: open the list (its menu
// and item) and add or change users. The check sees the table as the write leaves it.
TEST_F(CnsUsuarios, SiempreQuedaQuienAdministreALosUsuarios) {
    const QString admin = FilaDe(QStringLiteral("Usuario")).clave;
    auto perfil = [&](const QString& p) {
        ClsUsuario u;
        u.CreaUsuVirtual(admin, QStringLiteral("Usuario"), p, 1);
        return u;
    };
    struct Caso {
        const char* perfil;
        bool administra;
    } casos[] = {
        {"", true},
        {"010300;10100020300", true},
        {"10100020100", true},               // modify is left
        {"10100020200", true},               // add is left
        {"10100020100;10100020200", false},  // neither add nor modify
        {"010200", false},                   // the item
        {"010000", false},                   // the menu above it
        {"0102000", true},                   // whole ids only
        {";;010200;;", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        oyente.vistos.clear();
        oyente.descripciones.clear();
        ClsUsuario u = perfil(QString::fromLatin1(c.perfil));
        EXPECT_EQ(cns->Modificar(u, admin), c.administra);
        EXPECT_EQ(FilaDe(QStringLiteral("Usuario")).perfil, c.administra ? QString::fromLatin1(c.perfil) : QString());
        if (!c.administra) {
            EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(4011)")});
            EXPECT_EQ(oyente.descripciones,
                      QStringList{QStringLiteral(
                          "La empresa debe conservar al menos un usuario que pueda administrar a los usuarios")});
        }
        ClsUsuario vuelta = perfil(QString());
        ASSERT_TRUE(cns->Modificar(vuelta, admin));
    }

    // With a second user who cannot administer, the administrator can neither strip himself nor go.
    ClsUsuario otro = Nuevo(QStringLiteral("FER"), QStringLiteral("Fer"));
    otro.setPerfil(QStringLiteral("010200"));
    ASSERT_TRUE(cns->Agregar(otro));
    oyente.vistos.clear();
    EXPECT_FALSE(cns->Eliminar(admin));
    ClsUsuario sinDerecho = perfil(QStringLiteral("010000"));
    EXPECT_FALSE(cns->Modificar(sinDerecho, admin));
    EXPECT_EQ(oyente.vistos, QStringList(2, QStringLiteral("Error(4011)")));
    EXPECT_EQ(Filas().size(), 2);
    // Once the other one can, either may go.
    otro.setPerfil(QString());
    ASSERT_TRUE(cns->Modificar(otro, otro.Clave()));
    EXPECT_TRUE(cns->Eliminar(admin));
    EXPECT_EQ(Filas().size(), 1);
}

TEST_F(CnsUsuarios, SinEmpresaLasEscriturasSeRechazan) {
    Oyente<umbrava::clsCnsUsuariosEventos> otro;
    clsCnsUsuarios sola(&otro);
    ClsUsuario u = Nuevo(QStringLiteral("GIL"), QStringLiteral("Gil"));
    EXPECT_FALSE(sola.Agregar(u));
    EXPECT_FALSE(sola.Modificar(u, QStringLiteral("x")));
    EXPECT_FALSE(sola.Eliminar(QStringLiteral("x")));
    EXPECT_EQ(otro.vistos, QStringList(3, QStringLiteral("Error(4002)")));
    EXPECT_EQ(Filas().size(), 1);
}

// Two users added at the same moment from two connections (two threads, each
// with its own list object) with the same key: one is added, the other refused.
TEST_F(CnsUsuarios, DosConexionesAgreganLaMismaClaveALaVez) {
    std::barrier juntos(2);
    std::atomic<int> aceptados{0};
    QStringList errores[2];
    auto trabajo = [&](int i) {
        ReiniciaComponente();
        umbrava::ClsEmpresa emp = Empresa(1, kBD);
        Oyente<umbrava::clsCnsUsuariosEventos> ev;
        utilvex::RejillaRegistro g;
        clsCnsUsuarios lista(&ev);
        ev.alInitCtls = [&] { lista.setGridUsuarios(&g); };
        const bool listo = lista.Inicializa(&emp);
        ClsUsuario u = Nuevo(QStringLiteral("MISMA"), QStringLiteral("Hilo %1").arg(i));
        juntos.arrive_and_wait();
        if (listo && lista.Agregar(u)) ++aceptados;
        errores[i] = ev.vistos.filter(QStringLiteral("Error"));
        ReiniciaComponente();
    };
    std::thread a(trabajo, 0), b(trabajo, 1);
    a.join();
    b.join();

    EXPECT_EQ(aceptados.load(), 1);
    QStringList todos = errores[0] + errores[1];
    EXPECT_EQ(todos, QStringList{QStringLiteral("Error(4005)")});
    int conLaClave = 0;
    for (const Fila& f : Filas()) conLaClave += umbrava::VerificaClave(QStringLiteral("MISMA"), f.clave) ? 1 : 0;
    EXPECT_EQ(conLaClave, 1);
}

// Eight running copies adding users to a company that already has a hundred: the
// key checks of the stored rows run outside the write lock, so no add waits out
// the database's busy time behind another's checks.
TEST_F(CnsUsuarios, OchoProcesosAgreganUsuariosSinBloquearseLaEmpresa) {
    constexpr int guardados = 100, procesos = 8, porProceso = 3;
    {
        auto cnn = Abre(kBD);
        utilvex::bd::TransaccionEnCurso trans(*cnn);
        for (int i = 1; i < guardados; ++i)
            cnn->Ejecuta(QStringLiteral("INSERT INTO Usu001 (ClvAcceso, Nombre, Perfil) VALUES (?, ?, '')"),
                         {umbrava::HashDeClave(QStringLiteral("G%1").arg(i)), QStringLiteral("G%1").arg(i)});
        trans.Confirma();
    }
    // No connection of this process crosses into the children.
    cns.reset();
    ReiniciaComponente();
    const auto codigos = pruebas::EnProcesos(procesos, [](int p) {
        umbrava::ClsEmpresa emp = Empresa(1, kBD);
        Oyente<umbrava::clsCnsUsuariosEventos> ev;
        utilvex::RejillaRegistro g;
        clsCnsUsuarios lista(&ev);
        ev.alInitCtls = [&] { lista.setGridUsuarios(&g); };
        if (!lista.Inicializa(&emp)) return 10;
        for (int n = 0; n < porProceso; ++n) {
            ClsUsuario u = Nuevo(QStringLiteral("P%1N%2").arg(p).arg(n), QStringLiteral("P%1N%2").arg(p).arg(n));
            if (!lista.Agregar(u)) {
                std::fprintf(stderr, "%s\n", qPrintable(ev.descripciones.join(u'|')));
                return 1;
            }
        }
        return 0;
    });
    EXPECT_EQ(codigos, std::vector<int>(procesos, 0));
    EXPECT_EQ(Filas().size(), guardados + procesos * porProceso);
}

}  // namespace
