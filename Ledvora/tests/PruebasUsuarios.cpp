// The users list window and the user dialog with its rights tree: the list and
// its rights, the three modes of the dialog, the profile editing rules, the
// access keys (never shown, kept when the box is left empty), the photo and a
// whole run from adding a user to logging in as that user.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

#include "ArnesPantallas.h"
#include "EntornoPruebas.h"
#include "shell/FrmCaptUsuario.h"
#include "shell/FrmCnsUsuarios.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModCnsCat.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/Conexiones.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using ledvora::FrmCaptUsuario;
using ledvora::FrmCnsUsuarios;
using pruebas::Caja;

const QString kClavePrueba = QStringLiteral("PRU001");

// A row of the users table as stored.
struct FilaUsuario {
    QString clave;  // the stored hash
    QString nombre;
    QString perfil;
    QByteArray foto;
    bool fotoNula = true;
};

class Usuarios : public pruebas::PruebaPantallas {
protected:
    // Logs into company 1 as the administrator, with the user "Prueba"
    // (kClavePrueba, `perfilPrueba`) in its table, or as that user when
    // `comoPrueba` is true; then opens the users list (unless `abreLista` is false).
    FrmCnsUsuarios* Entra(const QString& perfilPrueba = QString(), bool comoPrueba = false, bool abreLista = true) {
        pruebas::PreparaInstalacion();
        pruebas::AgregaUsuario(1, kClavePrueba, QStringLiteral("Prueba"), perfilPrueba);
        EXPECT_TRUE(pruebas::ArrancaConAcceso(guion, comoPrueba ? kClavePrueba : pruebas::kClaveAdmin));
        ledvora::FrmMainTovalix* v = ledvora::VentanaPrincipal();
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        QTest::qWait(30);  // the first activation's request, when there is one, is answered
        guion.Limpia();
        if (!abreLista) return nullptr;
        auto* lista = qobject_cast<FrmCnsUsuarios*>(v->MuestraHija(QStringLiteral("FrmCnsUsuarios")));
        EXPECT_NE(lista, nullptr);
        return lista;
    }

    // The rows of company 1's users table, by name (trimmed).
    static QMap<QString, FilaUsuario> Tabla() {
        QMap<QString, FilaUsuario> filas;
        const QString tabla = utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, 1);
        auto rs = umbrava::CnnBDEmp()->Consulta(
            QStringLiteral("SELECT ClvAcceso, Nombre, Perfil, Fotografia FROM %1").arg(tabla));
        for (; !rs->EOF_(); rs->MoveNext()) {
            FilaUsuario f;
            f.clave = rs->Valor(QStringLiteral("ClvAcceso")).toString();
            f.nombre = rs->Valor(QStringLiteral("Nombre")).toString().trimmed();
            f.perfil = rs->Valor(QStringLiteral("Perfil")).toString();
            const QVariant foto = rs->Valor(QStringLiteral("Fotografia"));
            f.fotoNula = foto.isNull();
            f.foto = foto.toByteArray();
            filas.insert(f.nombre, f);
        }
        return filas;
    }
    static void EjecutaEnEmpresa(const QString& sql, const QVariantList& valores) {
        const QString tabla = utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, 1);
        umbrava::CnnBDEmp()->Ejecuta(sql.arg(tabla), valores);
    }

    // The names the grid shows, in its order.
    static QStringList NombresEnRejilla(FrmCnsUsuarios* lista) {
        QStringList nombres;
        ledvora::RejillaQt* g = lista->dgUsuarios();
        for (int i = 0; i < g->NumFilas(); ++i) nombres << g->Valor(i, 0).toString().trimmed();
        return nombres;
    }
    // Makes the row of the user named `nombre` current.
    static void EligeFila(FrmCnsUsuarios* lista, const QString& nombre) {
        const int fila = NombresEnRejilla(lista).indexOf(nombre);
        ASSERT_GE(fila, 0) << nombre.toStdString();
        lista->dgUsuarios()->setFilaActual(fila);
    }

    // Presses a toolbar button; the dialog it opens meets `manejador`.
    void Pulsa(FrmCnsUsuarios* lista, const char* boton, std::function<void(FrmCaptUsuario&)> manejador = {}) {
        if (manejador)
            guion.AlAbrir(QStringLiteral("FrmCaptUsuario"),
                          [manejador](QDialog& d) { manejador(static_cast<FrmCaptUsuario&>(d)); });
        QToolBar* tb = lista->findChild<QToolBar*>(QStringLiteral("tbUsuarios"));
        ASSERT_NE(tb, nullptr);
        QAction* accion = nullptr;
        for (QAction* a : tb->actions())
            if (a->objectName() == QLatin1String(boton)) accion = a;
        ASSERT_NE(accion, nullptr) << boton;
        accion->trigger();
    }

    // Answers the next photo file dialog with `archivo` (an empty name cancels it).
    void EligeArchivo(const QString& archivo) {
        guion.AlAbrir(QStringLiteral("CmmDlgAbrir"), [archivo](QDialog& d) {
            auto& dialogo = static_cast<QFileDialog&>(d);
            EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Fotografía del usuario"));
            EXPECT_EQ(dialogo.defaultSuffix(), QStringLiteral("bmp"));
            EXPECT_EQ(dialogo.nameFilters(), QStringList{QStringLiteral("Imagenes (*.bmp)")});
            if (archivo.isEmpty()) {
                dialogo.reject();
                return;
            }
            dialogo.selectFile(archivo);
            d.accept();
        });
    }
    static void DobleClicEnFoto(FrmCaptUsuario& d) {
        QLabel* foto = d.findChild<QLabel*>(QStringLiteral("imgFotografia"));
        QTest::mouseDClick(foto, Qt::LeftButton);
    }

    // A picture file of the test's data folder.
    static QString Imagen(const QString& nombre, QSize tamano, const char* formato, QColor color) {
        QImage img(tamano, QImage::Format_RGB32);
        img.fill(color);
        const QString ruta = QDir(pruebas::CarpetaDatos()).filePath(nombre);
        EXPECT_TRUE(img.save(ruta, formato));
        return ruta;
    }
    static QByteArray Bytes(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // The keys of the unticked nodes, in creation order.
    static QStringList Desmarcados(const FrmCaptUsuario& d) {
        QStringList claves;
        for (QTreeWidgetItem* n : d.Nodos())
            if (n->checkState(0) != Qt::Checked) claves << n->data(0, FrmCaptUsuario::kRolClave).toString();
        return claves;
    }
    static void Marca(FrmCaptUsuario& d, const char* clave, bool marcado) {
        QTreeWidgetItem* n = d.Nodo(QString::fromLatin1(clave));
        ASSERT_NE(n, nullptr) << clave;
        n->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(Usuarios, LaListaMuestraLosNombresSinClavesYSusBotones) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->TodoEstaBien);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Catálogo de usuarios"));
    EXPECT_EQ(lista->Tag(), QStringLiteral("10100"));
    EXPECT_EQ(lista->findChild<QLabel*>(QStringLiteral("labUsuarios"))->text(), QStringLiteral("U S U A R I O S"));
    ledvora::RejillaQt* g = lista->dgUsuarios();
    ASSERT_EQ(g->NumColumnas(), 1);
    EXPECT_EQ(g->Columna(0).Titulo, QStringLiteral("Nombre"));
    EXPECT_EQ(g->Columna(0).CampoDatos, QStringLiteral("Nombre"));
    QStringList nombres = NombresEnRejilla(lista);
    nombres.sort();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("Prueba"), QStringLiteral("Usuario")}));
    EXPECT_EQ(ledvora::VentanaPrincipal()->Panel(1)->text(), QStringLiteral("Conexión establecida con exito"));

    QStringList botones;
    for (QAction* a : lista->findChild<QToolBar*>(QStringLiteral("tbUsuarios"))->actions())
        botones << a->objectName() + QLatin1Char('/') + a->text() + QLatin1Char('/') + a->property("Tag").toString();
    EXPECT_EQ(botones,
              (QStringList{"IDAGREGAR/Agregar/020100", "IDMODIFICAR/Modificar/020200", "IDELIMINAR/Eliminar/020300"}));
    // One instance: the menu item brings the open window forward.
    ledvora::VentanaPrincipal()->Elemento(QStringLiteral("ItmUsuarios"))->trigger();
    EXPECT_EQ(ledvora::VentanaPrincipal()->AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

// A list that cannot be read is told, and the main window closes the window again.
TEST_F(Usuarios, UnaListaQueNoSePuedeLeerLoDiceYSeCierra) {
    Entra(QString(), false, false);
    ledvora::FrmMainTovalix* v = ledvora::VentanaPrincipal();
    ASSERT_NE(v, nullptr);
    EjecutaEnEmpresa(QStringLiteral("DROP TABLE %1"), {});
    EXPECT_EQ(v->MuestraHija(QStringLiteral("FrmCnsUsuarios")), nullptr);
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_TRUE(guion.Mensajes()[0].texto.contains(QStringLiteral(": "))) << guion.Mensajes()[0].texto.toStdString();
    EXPECT_EQ(guion.Mensajes()[0].titulo, QString());
    EXPECT_EQ(v->Panel(1)->text(), QStringLiteral("Ocurrio un error"));
    EXPECT_TRUE(pruebas::Espera([v] { return v->AreaMdi()->subWindowList().isEmpty(); }));
}

// The tree holds every node with its key, text, id and parent, in order, each
// ticked, expanded, with a check box of its own.
TEST_F(Usuarios, ElArbolDeDerechosTieneCadaNodoYSusIds) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    Pulsa(lista, "IDAGREGAR", [](FrmCaptUsuario& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Registro de usuario"));
        const QList<QTreeWidgetItem*>& nodos = d.Nodos();
        ASSERT_EQ(nodos.size(), 59);
        auto* tv = d.findChild<QTreeWidget*>(QStringLiteral("tvPerfil"));
        ASSERT_EQ(tv->topLevelItemCount(), 1);
        EXPECT_EQ(tv->topLevelItem(0), d.Nodo(QStringLiteral("Raiz")));
        EXPECT_EQ(nodos.first()->text(0), QStringLiteral("Menú Tovalix"));
        EXPECT_EQ(nodos.first()->data(0, FrmCaptUsuario::kRolId).toString(), QString());

        // Key, text, id and parent of a sample of rows (accents included).
        const struct {
            int orden;
            const char* clave;
            const char* texto;
            const char* id;
            const char* padre;
        } muestras[] = {
            {1, "Empresas", "Empresas", "010100", "Raiz"},
            {3, "EmpModificar", "Modificar", "10000020200", "Empresas"},
            {8, "CambPer", "Cambio de período", "010300", "Raiz"},
            {9, "CatCta", "Catálogo de cuentas", "010400", "Raiz"},
            {17, "PolPlant", "Pólizas plantilla", "010600", "Raiz"},
            {20, "TdcAgregar", "Agregar", "10400020100", "TipDeCta"},
            {25, "TdpEliminar", "Eliminar", "10500020300", "TipDePol"},
            {29, "Inpc", "Tabla de inpc", "010900", "Raiz"},
            {32, "DivModificar", "Modificar", "10700020200", "Divisas"},
            {35, "CnsBalComp", "Balanza de comprobación", "060200", "Consultas"},
            {43, "AdmPer", "Administración de períodos", "040100", "Procesos"},
            {47, "GenPolDe", "Generar póliza de ...", "040500", "Procesos"},
            {52, "FiscanoATovalix", "De Fiscano A TOVALIX", "050200", "Herramientas"},
            {55, "RIRestaurar", "Reinstalación", "050302", "RespInfo"},
            {58, "Calculadora", "Calculadora", "050600", "Herramientas"},
        };
        for (const auto& m : muestras) {
            QTreeWidgetItem* n = nodos.at(m.orden);
            SCOPED_TRACE(m.clave);
            EXPECT_EQ(n->data(0, FrmCaptUsuario::kRolClave).toString(), QString::fromUtf8(m.clave));
            EXPECT_EQ(n->text(0), QString::fromUtf8(m.texto));
            EXPECT_EQ(n->data(0, FrmCaptUsuario::kRolId).toString(), QString::fromUtf8(m.id));
            ASSERT_NE(n->parent(), nullptr);
            EXPECT_EQ(n->parent()->data(0, FrmCaptUsuario::kRolClave).toString(), QString::fromUtf8(m.padre));
        }
        // Each node is the last child of its parent when it is made: the children
        // stand in the order of creation.
        QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> hijos;
        for (QTreeWidgetItem* n : nodos)
            if (n->parent()) hijos[n->parent()] << n;
        for (auto it = hijos.cbegin(); it != hijos.cend(); ++it) {
            QList<QTreeWidgetItem*> enArbol;
            for (int i = 0; i < it.key()->childCount(); ++i) enArbol << it.key()->child(i);
            EXPECT_EQ(enArbol, it.value());
        }
        // Every node ticked, expanded, checkable on its own; ids unique, none inside another.
        QSet<QString> ids;
        for (QTreeWidgetItem* n : nodos) {
            EXPECT_EQ(n->checkState(0), Qt::Checked);
            EXPECT_TRUE(n->isExpanded() || n->childCount() == 0);
            EXPECT_TRUE(n->flags().testFlag(Qt::ItemIsUserCheckable));
            EXPECT_FALSE(n->flags().testFlag(Qt::ItemIsAutoTristate));
            const QString id = n->data(0, FrmCaptUsuario::kRolId).toString();
            if (n == nodos.first()) continue;
            EXPECT_TRUE(id.size() == 6 || id.size() == 11) << id.toStdString();
            for (const QString& otro : std::as_const(ids)) EXPECT_FALSE(otro.contains(id) || id.contains(otro));
            ids.insert(id);
        }
        // Unticking every node but the root denies every id: 38 of six digits and
        // 20 of eleven, joined by ";".
        for (QTreeWidgetItem* n : nodos.mid(1)) n->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(d.pfPerfil.size(), 505);
        const QStringList negados = d.pfPerfil.split(QLatin1Char(';'));
        EXPECT_EQ(negados.size(), 58);
        EXPECT_EQ(QSet<QString>(negados.begin(), negados.end()), ids);
    });
    EXPECT_EQ(guion.Dialogos(), QStringList{QStringLiteral("FrmCaptUsuario")});
}

// Ticking grants (the whole id leaves the profile), unticking denies (the id is
// appended); no other node changes, and the root never changes the profile.
TEST_F(Usuarios, LasMarcasDelArbolEditanElPerfilPorIdsCompletos) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    Pulsa(lista, "IDAGREGAR", [](FrmCaptUsuario& d) {
        const struct {
            const char* clave;
            bool marcado;
            const char* perfil;
        } pasos[] = {
            {"Empresas", false, "010100"},     {"Usuarios", false, "010100;010200"},
            {"Raiz", false, "010100;010200"},  {"Empresas", true, "010200"},
            {"Raiz", true, "010200"},          {"Usuarios", true, ""},
            {"Procesos", false, "040000"},     {"UsuEliminar", false, "040000;10100020300"},
            {"Procesos", true, "10100020300"}, {"UsuEliminar", true, ""},
        };
        for (const auto& p : pasos) {
            Marca(d, p.clave, p.marcado);
            EXPECT_EQ(d.pfPerfil, QString::fromLatin1(p.perfil)) << p.clave;
        }
        // Unticking a parent leaves its children ticked, and the reverse.
        Marca(d, "Procesos", false);
        Marca(d, "AdmPer", false);
        Marca(d, "Procesos", true);
        EXPECT_EQ(Desmarcados(d), QStringList{QStringLiteral("AdmPer")});
        Marca(d, "AdmPer", true);
        // Unticking "Empresas" then "Usuarios" is what gets stored.
        Marca(d, "Empresas", false);
        Marca(d, "Usuarios", false);
        Caja(d, "txtClave")->setText(QStringLiteral("NUE001"));
        Caja(d, "txtNombre")->setText(QStringLiteral("Nuevo"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    const auto tabla = Tabla();
    ASSERT_TRUE(tabla.contains(QStringLiteral("Nuevo")));
    EXPECT_EQ(tabla[QStringLiteral("Nuevo")].perfil, QStringLiteral("010100;010200"));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
}

// A new user gets the key typed (stored only as its hash), the name and, with
// the tree untouched, an empty profile; the list shows it at once.
TEST_F(Usuarios, AgregarGuardaElUsuarioConSuClaveComoHashYLaListaLoMuestra) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    Pulsa(lista, "IDAGREGAR", [](FrmCaptUsuario& d) {
        QLineEdit* clave = Caja(d, "txtClave");
        EXPECT_TRUE(clave->text().isEmpty());
        EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
        EXPECT_EQ(clave->maxLength(), 6);
        EXPECT_TRUE(Desmarcados(d).isEmpty());
        EXPECT_FALSE(d.HayFoto());
        QTest::keyClicks(clave, QStringLiteral(" ab12345"));  // the box takes six characters
        EXPECT_EQ(clave->text(), QStringLiteral(" ab123"));
        Caja(d, "txtNombre")->setText(QStringLiteral("Ana López"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    const auto tabla = Tabla();
    ASSERT_TRUE(tabla.contains(QStringLiteral("Ana López")));
    const FilaUsuario& ana = tabla[QStringLiteral("Ana López")];
    EXPECT_EQ(ana.perfil, QString());
    EXPECT_TRUE(ana.fotoNula);
    EXPECT_FALSE(ana.clave.contains(QStringLiteral("AB123"), Qt::CaseInsensitive));
    EXPECT_TRUE(umbrava::VerificaClave(QStringLiteral("AB123"), ana.clave));
    EXPECT_TRUE(NombresEnRejilla(lista).contains(QStringLiteral("Ana López")));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
}

// A refused insert shows the list object's error and the dialog's sentence;
// the dialog stays open and nothing is written.
TEST_F(Usuarios, UnAltaRechazadaLoDiceYNoEscribeNada) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    const struct {
        const char* clave;
        QString nombre;
        const char* error;
    } casos[] = {
        {"", QStringLiteral("Sin clave"), "4006: La clave de acceso debe tener de uno a seis caracteres"},
        {"  ", QStringLiteral("Blancos"), "4006: La clave de acceso debe tener de uno a seis caracteres"},
        {"pru001", QStringLiteral("Repetida"), "4005: Existe un usuario con esta clave"},
        {"LARGO1", QString(36, QLatin1Char('N')), nullptr},  // the column's own limit
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        guion.Limpia();
        bool abierto = false;
        Pulsa(lista, "IDAGREGAR", [&](FrmCaptUsuario& d) {
            Caja(d, "txtClave")->setText(QString::fromLatin1(c.clave));
            Caja(d, "txtNombre")->setText(c.nombre);
            pruebas::Pulsa(d, "btnAceptar");
            abierto = d.isVisible();
        });
        EXPECT_TRUE(abierto);
        const QStringList textos = guion.TextosMensajes();
        ASSERT_EQ(textos.size(), 2) << textos.join(" | ").toStdString();
        if (c.error) {
            EXPECT_EQ(textos[0], QString::fromUtf8(c.error));
        }
        EXPECT_EQ(textos[1], QStringLiteral("Ocurrio un error al intentar registrar al usuario, intente de nuevo"));
        for (const pruebas::MensajeVisto& m : guion.Mensajes()) {
            EXPECT_EQ(m.titulo, QString());
            EXPECT_EQ(m.botones, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        EXPECT_EQ(Tabla().size(), 2);
    }
}

// Modify opens with the key box empty and the profile marked; an Aceptar with
// nothing touched leaves key, name and profile as they were.
TEST_F(Usuarios, ModificarSinTocarNadaConservaClaveYPerfil) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010300"));
    ASSERT_NE(lista, nullptr);
    const FilaUsuario antes = Tabla()[QStringLiteral("Prueba")];
    EligeFila(lista, QStringLiteral("Prueba"));
    Pulsa(lista, "IDMODIFICAR", [](FrmCaptUsuario& d) {
        EXPECT_TRUE(Caja(d, "txtClave")->text().isEmpty());
        EXPECT_EQ(Caja(d, "txtClave")->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(Caja(d, "txtClave")->isEnabled());
        EXPECT_EQ(Caja(d, "txtNombre")->text(), QStringLiteral("Prueba"));
        EXPECT_EQ(d.pfPerfil, QStringLiteral("010300"));
        EXPECT_EQ(Desmarcados(d), (QStringList{QStringLiteral("Raiz"), QStringLiteral("CambPer")}));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    const FilaUsuario despues = Tabla()[QStringLiteral("Prueba")];
    EXPECT_EQ(despues.clave, antes.clave);
    EXPECT_EQ(despues.perfil, QStringLiteral("010300"));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
}

// A user deleted from another workstation while the dialog was open: nothing is
// saved, the failure is told and the dialog stays.
TEST_F(Usuarios, ModificarUnUsuarioYaEliminadoLoDiceYElDialogoSigue) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010300"));
    ASSERT_NE(lista, nullptr);
    EligeFila(lista, QStringLiteral("Prueba"));
    bool abierto = false;
    Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) {
        EjecutaEnEmpresa(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?"), {QStringLiteral("Prueba")});
        Caja(d, "txtNombre")->setText(QStringLiteral("Otro nombre"));
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{QStringLiteral("4010: El usuario ya no existe en la empresa, no puede ser modificado"),
                           QStringLiteral("Ocurrio un error al intentar modificar la información del usuario, "
                                          "intente de nuevo")}));
    EXPECT_FALSE(Tabla().contains(QStringLiteral("Otro nombre")));
}

// The last user who can administer users cannot take that right away from himself.
TEST_F(Usuarios, ElUltimoQueAdministraUsuariosNoSeQuitaElDerecho) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010200"));  // "Prueba" cannot open the users' list
    ASSERT_NE(lista, nullptr);
    QString admin;
    for (const QString& n : NombresEnRejilla(lista))
        if (n != QLatin1String("Prueba")) admin = n;
    const FilaUsuario antes = Tabla()[admin];
    EligeFila(lista, admin);
    bool abierto = false;
    Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) {
        Marca(d, "Usuarios", false);
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{QStringLiteral("4011: La empresa debe conservar al menos un usuario que pueda "
                                          "administrar a los usuarios"),
                           QStringLiteral("Ocurrio un error al intentar modificar la información del usuario, "
                                          "intente de nuevo")}));
    EXPECT_EQ(Tabla()[admin].perfil, antes.perfil);
}

// A key typed on modify replaces the stored one; one that another user has is
// refused and changes nothing.
TEST_F(Usuarios, ModificarConClaveNuevaLaCambiaYUnaAjenaSeRechaza) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010300"));
    ASSERT_NE(lista, nullptr);
    const FilaUsuario antes = Tabla()[QStringLiteral("Prueba")];
    EligeFila(lista, QStringLiteral("Prueba"));
    bool abierto = false;
    Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) {
        Caja(d, "txtClave")->setText(pruebas::kClaveAdmin);
        Caja(d, "txtNombre")->setText(QStringLiteral("Otro nombre"));
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{QStringLiteral("4005: Existe un usuario con esta clave"),
                           QStringLiteral("Ocurrio un error al intentar modificar la información del usuario, "
                                          "intente de nuevo")}));
    ASSERT_TRUE(Tabla().contains(QStringLiteral("Prueba")));
    EXPECT_EQ(Tabla()[QStringLiteral("Prueba")].clave, antes.clave);

    guion.Limpia();
    EligeFila(lista, QStringLiteral("Prueba"));
    Pulsa(lista, "IDMODIFICAR", [](FrmCaptUsuario& d) {
        Caja(d, "txtClave")->setText(QStringLiteral("nva9"));
        Marca(d, "CambPer", true);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    const FilaUsuario despues = Tabla()[QStringLiteral("Prueba")];
    EXPECT_NE(despues.clave, antes.clave);
    EXPECT_TRUE(umbrava::VerificaClave(QStringLiteral("NVA9"), despues.clave));
    EXPECT_FALSE(umbrava::VerificaClave(kClavePrueba, despues.clave));
    EXPECT_EQ(despues.perfil, QString());
}

// Delete shows every node ticked and locks key, name, photo and tree; it asks
// first, and only Yes deletes.
TEST_F(Usuarios, EliminarPreguntaYSoloConSiBorra) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010300;10100020200"));
    ASSERT_NE(lista, nullptr);
    EligeFila(lista, QStringLiteral("Prueba"));
    guion.Responde(QMessageBox::No);
    Pulsa(lista, "IDELIMINAR", [](FrmCaptUsuario& d) {
        EXPECT_TRUE(Desmarcados(d).isEmpty());
        EXPECT_TRUE(Caja(d, "txtClave")->text().isEmpty());
        EXPECT_EQ(Caja(d, "txtNombre")->text(), QStringLiteral("Prueba"));
        for (const char* control : {"txtClave", "txtNombre", "imgFotografia", "tvPerfil"})
            EXPECT_FALSE(d.findChild<QWidget*>(QString::fromLatin1(control))->isEnabled()) << control;
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());  // No keeps the dialog open
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(guion.Mensajes().size(), 2);
    for (const pruebas::MensajeVisto& m : guion.Mensajes()) {
        EXPECT_EQ(m.texto, QStringLiteral("¿Esta seguro que desea eliminar este registro?"));
        EXPECT_EQ(m.titulo, QString());
        EXPECT_EQ(m.icono, QMessageBox::Question);
        EXPECT_EQ(m.botones, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_FALSE(Tabla().contains(QStringLiteral("Prueba")));
    EXPECT_EQ(NombresEnRejilla(lista), QStringList{QStringLiteral("Usuario")});

    // The company's last user is not deleted: the list's error, then the screen's sentence.
    guion.Limpia();
    EligeFila(lista, QStringLiteral("Usuario"));
    Pulsa(lista, "IDELIMINAR", [](FrmCaptUsuario& d) {
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{QStringLiteral("¿Esta seguro que desea eliminar este registro?"),
                           QStringLiteral("4009: No se puede eliminar al único usuario de la empresa: sin él "
                                          "nadie podría volver a entrar a ella"),
                           QStringLiteral("Ocurrio un error al intentar eliminar al usuario, intente de nuevo")}));
    EXPECT_EQ(NombresEnRejilla(lista), QStringList{QStringLiteral("Usuario")});

    // Cancelar writes nothing.
    guion.Limpia();
    Pulsa(lista, "IDELIMINAR", [](FrmCaptUsuario& d) { pruebas::Pulsa(d, "btnCancelar"); });
    EXPECT_TRUE(guion.Mensajes().isEmpty());
    EXPECT_EQ(Tabla().size(), 1);

    // With no user left, change and delete have nothing to work on.
    EjecutaEnEmpresa(QStringLiteral("DELETE FROM %1"), {});
    lista->pfoCnsUsuarios()->Refresca();
    guion.Limpia();
    lista->CsDetalle(QVariant(), ledvora::opcModificar);
    lista->CsDetalle(QVariant(), ledvora::opcEliminar);
    EXPECT_EQ(guion.TextosMensajes(), QStringList(2, QStringLiteral("La tabla está vacía")));
    EXPECT_TRUE(guion.Dialogos().isEmpty());
}

// The window's own rights: toolbar and double click need the window's Tag
// followed by the action's id, compared whole.
TEST_F(Usuarios, LosBotonesYElDobleClicPidenSuDerecho) {
    const struct {
        const char* perfil;
        bool modificar;
    } casos[] = {
        {"10100020200", false},
        {"10000020200", true},
        {"010100;10100020100;10100020300", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        pruebas::ReiniciaTodo();
        pruebas::VaciaCarpetas();
        FrmCnsUsuarios* lista = Entra(QString::fromLatin1(c.perfil), true);
        ASSERT_NE(lista, nullptr);
        Pulsa(lista, "IDMODIFICAR");
        ledvora::RejillaQt* g = lista->dgUsuarios();
        g->setFilaActual(0);
        pruebas::DobleClic(g, 0, 0);
        if (c.modificar) {
            EXPECT_EQ(guion.Dialogos(), QStringList(2, QStringLiteral("FrmCaptUsuario")));
            EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        } else {
            EXPECT_TRUE(guion.Dialogos().isEmpty());
            EXPECT_EQ(guion.TextosMensajes(), QStringList(2, QStringLiteral("No tiene derecho")));
        }
        // Agregar and Eliminar follow their own ids.
        guion.Limpia();
        Pulsa(lista, "IDAGREGAR");
        Pulsa(lista, "IDELIMINAR");
        const bool denegados = QString::fromLatin1(c.perfil).contains(QStringLiteral("10100020100"));
        EXPECT_EQ(guion.Dialogos().size(), denegados ? 0 : 2);
        EXPECT_EQ(guion.TextosMensajes().count(QStringLiteral("No tiene derecho")), denegados ? 2 : 0);
    }
}

// The Edit menu reaches the window's CsDetalle in each mode.
TEST_F(Usuarios, ElMenuEdicionAbreElDialogoEnSuModo) {
    FrmCnsUsuarios* lista = Entra(QStringLiteral("010300"));
    ASSERT_NE(lista, nullptr);
    EligeFila(lista, QStringLiteral("Prueba"));
    QList<int> modos;
    QStringList nombres;
    for (int i = 0; i < 3; ++i)
        guion.AlAbrir(QStringLiteral("FrmCaptUsuario"), [&](QDialog& d) {
            auto& c = static_cast<FrmCaptUsuario&>(d);
            modos << c.pfintOpcion;
            nombres << Caja(c, "txtNombre")->text();
        });
    ledvora::DetalleCatActivo(ledvora::opcAgregar);
    ledvora::DetalleCatActivo(ledvora::opcModificar);
    ledvora::DetalleCatActivo(ledvora::opcEliminar);
    EXPECT_EQ(modos, (QList<int>{1, 3, 2}));
    EXPECT_EQ(nombres, (QStringList{QString(), QStringLiteral("Prueba"), QStringLiteral("Prueba")}));
}

// The photo: a chosen picture is shown and stored; a file that is not a
// picture or is too large is refused when chosen, and so is nothing on a
// cancel: the photo shown stays. No staging file is written.
TEST_F(Usuarios, LaFotoSeEligeSeValidaAlElegirlaYSeGuarda) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    const QString buena = Imagen(QStringLiteral("cara.bmp"), QSize(40, 50), "BMP", Qt::red);
    const QString otra = Imagen(QStringLiteral("otra.png"), QSize(30, 30), "PNG", Qt::blue);
    const QString grande = Imagen(QStringLiteral("grande.bmp"), QSize(120, 120), "BMP", Qt::green);
    ASSERT_LE(Bytes(buena).size(), 32767);
    ASSERT_GT(Bytes(grande).size(), 32767);
    const QString texto = QDir(pruebas::CarpetaDatos()).filePath(QStringLiteral("nota.bmp"));
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es una imagen");
    }
    QStringList mensajes;
    Pulsa(lista, "IDAGREGAR", [&](FrmCaptUsuario& d) {
        EligeArchivo(QString());  // a cancel with no photo yet
        DobleClicEnFoto(d);
        EXPECT_FALSE(d.HayFoto());
        EligeArchivo(buena);
        DobleClicEnFoto(d);
        EXPECT_TRUE(d.HayFoto());
        EXPECT_EQ(d.pfNomArch, buena);
        const QImage vista = d.findChild<QLabel*>(QStringLiteral("imgFotografia"))->pixmap().toImage();
        EXPECT_EQ(vista.size(), QSize(40, 50));
        for (const QString& rechazado : {texto, grande}) {
            EligeArchivo(rechazado);
            DobleClicEnFoto(d);
            EXPECT_EQ(d.pfNomArch, buena);
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("imgFotografia"))->pixmap().toImage().pixel(0, 0),
                      QColor(Qt::red).rgb());
        }
        EligeArchivo(QString());  // a cancel keeps the photo
        DobleClicEnFoto(d);
        EXPECT_EQ(d.pfNomArch, buena);
        EXPECT_TRUE(d.HayFoto());
        mensajes = guion.TextosMensajes();
        Caja(d, "txtClave")->setText(QStringLiteral("FOT001"));
        Caja(d, "txtNombre")->setText(QStringLiteral("Con foto"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(mensajes, (QStringList{FrmCaptUsuario::kTextoNoEsImagen, FrmCaptUsuario::kTextoFotoGrande}));
    EXPECT_EQ(guion.Dialogos().count(QStringLiteral("CmmDlgAbrir")), 5);
    ASSERT_TRUE(Tabla().contains(QStringLiteral("Con foto")));
    EXPECT_EQ(Tabla()[QStringLiteral("Con foto")].foto, Bytes(buena));

    // Modify shows the stored photo; another one replaces it; none chosen keeps it.
    EligeFila(lista, QStringLiteral("Con foto"));
    Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) {
        EXPECT_TRUE(d.HayFoto());
        EXPECT_TRUE(d.pfNomArch.isEmpty());
        EligeArchivo(otra);
        DobleClicEnFoto(d);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(Tabla()[QStringLiteral("Con foto")].foto, Bytes(otra));
    EligeFila(lista, QStringLiteral("Con foto"));
    Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) {
        Caja(d, "txtNombre")->setText(QStringLiteral("Con foto 2"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(Tabla()[QStringLiteral("Con foto 2")].foto, Bytes(otra));

    // Delete mode: the photo shows but a double click opens nothing.
    guion.Limpia();
    EligeFila(lista, QStringLiteral("Con foto 2"));
    Pulsa(lista, "IDELIMINAR", [&](FrmCaptUsuario& d) {
        EXPECT_TRUE(d.HayFoto());
        DobleClicEnFoto(d);
    });
    EXPECT_EQ(guion.Dialogos(), QStringList{QStringLiteral("FrmCaptUsuario")});

    for (const QString& carpeta : {QCoreApplication::applicationDirPath(), QDir::currentPath(), pruebas::CarpetaDatos(),
                                   pruebas::CarpetaConfig()})
        EXPECT_FALSE(QFile::exists(QDir(carpeta).filePath(QStringLiteral("FotoTemp.bmp")))) << carpeta.toStdString();
}

// A stored photo that is too large or is not a picture shows nothing, without a message.
TEST_F(Usuarios, UnaFotoGuardadaQueNoSePuedeMostrarNoSeMuestra) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    QImage chica(10, 10, QImage::Format_RGB32);
    chica.fill(Qt::yellow);
    QByteArray bytesChica;
    {
        QBuffer b(&bytesChica);
        b.open(QIODevice::WriteOnly);
        chica.save(&b, "BMP");
    }
    const QString grande = Imagen(QStringLiteral("grande.bmp"), QSize(120, 120), "BMP", Qt::green);
    const struct {
        QVariant foto;
        bool muestra;
    } casos[] = {
        {QVariant(bytesChica), true},
        {QVariant(Bytes(grande)), false},
        {QVariant(QByteArray("Una Foto")), false},
        {QVariant(QByteArray()), false},
    };
    for (const auto& c : casos) {
        EjecutaEnEmpresa(QStringLiteral("UPDATE %1 SET Fotografia = ? WHERE Nombre = 'Prueba'"), {c.foto});
        lista->pfoCnsUsuarios()->Refresca();
        EligeFila(lista, QStringLiteral("Prueba"));
        bool hay = !c.muestra;
        Pulsa(lista, "IDMODIFICAR", [&](FrmCaptUsuario& d) { hay = d.HayFoto(); });
        EXPECT_EQ(hay, c.muestra) << c.foto.toByteArray().size();
    }
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
}

// A whole run: the administrator adds a user with a photo and a denied option;
// after an exit and a new start, that user logs in and the option is missing.
TEST_F(Usuarios, UnUsuarioNuevoEntraSinLaOpcionQueSeLeNego) {
    FrmCnsUsuarios* lista = Entra();
    ASSERT_NE(lista, nullptr);
    const QString foto = Imagen(QStringLiteral("cara.png"), QSize(48, 48), "PNG", Qt::darkCyan);
    Pulsa(lista, "IDAGREGAR", [&](FrmCaptUsuario& d) {
        Caja(d, "txtClave")->setText(QStringLiteral("cont01"));
        Caja(d, "txtNombre")->setText(QStringLiteral("Contadora"));
        EligeArchivo(foto);
        DobleClicEnFoto(d);
        Marca(d, "Empresas", false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();

    guion.AlAbrir(QStringLiteral("FrmSalir"),
                  [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click(); });
    ledvora::VentanaPrincipal()->close();
    pruebas::ReiniciaTodo();

    guion.Limpia();
    ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, QStringLiteral("CONT01")));
    ledvora::FrmMainTovalix* v = ledvora::VentanaPrincipal();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Panel(2)->text().trimmed(), QStringLiteral("Usuario actual: Contadora"));
    EXPECT_FALSE(v->Accesible(v->Elemento(QStringLiteral("ItmEmpresas"))));
    EXPECT_TRUE(v->Accesible(v->Elemento(QStringLiteral("ItmUsuarios"))));
    EXPECT_EQ(Tabla()[QStringLiteral("Contadora")].foto, Bytes(foto));
}

}  // namespace
