// The company screens: the list window and the company dialog, through the
// real components, with message boxes and dialogs answered by script.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "ArnesPantallas.h"
#include "EntornoPruebas.h"
#include "shell/FrmEmpresas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModCnsCat.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Conexiones.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using ledvora::FrmEmpresas;
using pruebas::EmpresaPrueba;

// The name under which the script finds the handler for the company dialog and under which
// guion.Dialogos() lists its openings.
const QString kDialogo = QStringLiteral("FrmCaptEmpresa");
// The texts from here on are compared whole with what the message function received, so a change
// of wording, accent or spelling in the program has to be made here as well.
const QString kSinNomBD = QStringLiteral("Proporcione un nombre para la base de datos de esta empresa");
const QString kNomBDExiste = QStringLiteral("Ya existe una base de datos con este nombre");
const QString kNomBDSinVerificar = QStringLiteral("No fue posible verificar el nombre de la base de datos");
const QString kIndefinido = QStringLiteral("El número de dígitos para este nivel es indefinido");
const QString kTotal = QStringLiteral("La suma total de dígitos por nivel debe ser mayor a cero y menor que veite");
const QString kNivelAnterior = QStringLiteral("El número de dígitos del nivel anterior debe ser mayor de cero");
const QString kConPeriodos = QStringLiteral("No se puede cambiar la máscara de una empresa que ya tiene períodos");
const QString kPeriodosSinVerificar = QStringLiteral("No fue posible verificar los períodos de la empresa");
const QString kNoTieneDerecho = QStringLiteral("No tiene derecho");

using pruebas::Caja;
using pruebas::Hijo;
using pruebas::Pulsa;

QCheckBox* Casilla(QWidget& d, const char* nombre) { return Hijo<QCheckBox>(d, nombre); }

// Types into a box as a user would: the box emptied first.
void Teclea(QLineEdit* caja, const QString& texto) {
    caja->clear();
    // In a box with an input mask the keys fill the positions from the cursor on, so it has to
    // stand at the start. Typing 432100000 into the account mask box this way ends up stored as
    // 4-3-2-1-0-0-0-0-0.
    caja->setCursorPosition(0);
    // The key events go straight to the box without giving it the focus, so typing alone does not
    // set off a check made on leaving it. Tests of that check also need PasaFoco.
    QTest::keyClicks(caja, texto);
}

// Moves the focus from one control of an active dialog to another, as Tab does.
void PasaFoco(QWidget* desde, QWidget* hacia) {
    desde->setFocus(Qt::TabFocusReason);
    // The events are run after both moves, so whatever a focus handler posts, such as handing the
    // focus back, is done before the test looks.
    QApplication::processEvents();
    hacia->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// A click on a check box's indicator, as a user ticks or clears it.
void Clic(QCheckBox* casilla) { QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(6, casilla->height() / 2)); }

// Asks the dialog for its own focus child, which Qt remembers even while another window is active.
// The tests of leaving a box use QApplication::focusWidget() instead, because there the real
// keyboard focus matters.
bool EsFoco(QDialog& d, QWidget* caja) { return d.focusWidget() == caja; }

// Fixture for the company screens. A test calls Entra, then AbreLista, registers what will happen
// in the dialog with AlAbrirDialogo, and opens it with CsDetalle, Modifica or a click. The dialog
// runs inside that opening call, so the handler must be registered first, and the register and the
// script's messages are checked once the call returns. A handler may end with the dialog still
// open; the opening call returns all the same.
class Empresas : public pruebas::PruebaPantallas {
protected:
    // The installation has company 1 and `otras`; logs in (the administrator by
    // default, or a user with that profile) and waits for the main window.
    void Entra(const QList<EmpresaPrueba>& otras = {}, const QString& perfil = QString()) {
        // The installation has to exist before the login, which reads its companies and users.
        pruebas::PreparaInstalacion(otras);
        QString clave = pruebas::kClaveAdmin;
        // Null, not empty, stands for the administrator: a profile given as an empty string would
        // still add the user and log in as that user.
        if (!perfil.isNull()) {
            clave = QStringLiteral("CONTA1");
            pruebas::AgregaUsuario(1, clave, QStringLiteral("Contador"), perfil);
        }
        // A failed ASSERT here leaves Entra but not the test that called it. The test goes on to
        // AbreLista, which returns null without a main window, and its own ASSERT_NE on the list
        // then ends it.
        ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, clave));
        ASSERT_NE(ledvora::VentanaPrincipal(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ledvora::VentanaPrincipal()));
        QTest::qWait(20);
        // Drops what the login left in the script, so that the tests count just the messages and
        // dialogs they cause themselves.
        guion.Limpia();
    }
    FrmEmpresas* AbreLista() {
        if (!ledvora::VentanaPrincipal()) return nullptr;  // the login failed already
        // The cast turns a null result into nullptr, so a list that refuses to open reaches the
        // test as null.
        auto* w = qobject_cast<FrmEmpresas*>(ledvora::VentanaPrincipal()->MuestraHija(QStringLiteral("FrmEmpresas")));
        QApplication::processEvents();
        return w;
    }
    // What the next company dialog meets: the handler works on it shown and active.
    void AlAbrirDialogo(std::function<void(QDialog&)> manejador) {
        // The handler is copied into the lambda because it runs later, when the dialog opens and
        // this method has long returned. It serves one opening: a test that opens the dialog again
        // registers another.
        guion.AlAbrir(kDialogo, [manejador](QDialog& d) {
            d.activateWindow();
            // Focus changes take effect in the active window, so the handlers that move the focus
            // depend on this wait. As an EXPECT it records a failure and still lets the handler
            // run and close the dialog.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            manejador(d);
        });
    }
    // A column of a register row, read afresh.
    QVariant Registro(int numEmp, const QString& columna) {
        // A column name cannot be a query parameter, so it is put into the SQL text, while the
        // company number is passed as a parameter. Callers give fixed column names.
        auto rs = umbrava::CnnBDGlobal()->Consulta(
            QStringLiteral("SELECT %1 FROM Empresasm WHERE NumEmp = ?").arg(columna), {numEmp});
        // A missing row gives an invalid QVariant, which converts to 0, false or an empty string.
        // A check for false therefore does not prove that the row exists.
        if (rs->RecordCount() < 1) return {};
        rs->MoveFirst();
        return rs->Campos(columna).Valor();
    }
    int NumEmpresas() {
        // Counts in the register and not in the list's rows, so a refused add shows as an
        // unchanged number whatever the grid displays.
        return pruebas::Valor(*umbrava::CnnBDGlobal(), QStringLiteral("SELECT COUNT(*) FROM Empresasm")).toInt();
    }
    // Adds period January 2027 to the periods table of a company database.
    void AgregaPeriodo(const QString& nomBaseDatos, std::int16_t empresa) {
        // Opens a connection of its own to the company's database and closes it at the end, so the
        // row is in place before the program looks for periods.
        auto cnn = utilvex::BiblioFunc().AbreBaseDatos(nomBaseDatos, QStringLiteral("NT"), QString(), QString(),
                                                       QStringLiteral("SQLOLEDB"), pruebas::kServidor);
        ASSERT_TRUE(cnn);
        // The table name comes from the program's own naming function and depends on the company
        // number, so `empresa` must be the number the register gave to the owner of this database.
        // The key 202701 is the year followed by the two-digit month.
        cnn->Ejecuta(QStringLiteral("INSERT INTO %1 (IDPer, FecIni, FecFin) VALUES (202701, ?, ?)")
                         .arg(utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, empresa)),
                     {QDate(2027, 1, 1), QDate(2027, 1, 31)});
        cnn->Cerrar();
    }
    // Makes the list's current row that of company `numEmp` and opens it in modify mode.
    void Modifica(FrmEmpresas* lista, int numEmp) {
        ledvora::RejillaQt* grid = lista->dgEmpresas();
        // Column 0 holds the company number. The company must be in the list: without a match the
        // current row stays where it was, and that row's company is the one opened.
        for (int fila = 0; fila < grid->NumFilas(); ++fila)
            if (grid->Valor(fila, 0).toInt() == numEmp) grid->setFilaActual(fila);
        // The bookmark tells the list which row to modify. The adding tests pass an empty QVariant
        // in its place, since there is no row yet.
        lista->CsDetalle(grid->Bookmark(), ledvora::opcModificar);
    }
};

// Covers the list as it opens: title, tag, status panel, columns with the fields they are bound
// to, and rows.
TEST_F(Empresas, LaListaMuestraElRegistroYEliminarNoAbreNada) {
    Entra({{QStringLiteral("Contadores Asociados"), QStringLiteral("BDConta"), false}});
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->TodoEstaBien);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Empresas"));
    EXPECT_EQ(lista->Tag(), QStringLiteral("10000"));
    EXPECT_EQ(ledvora::VentanaPrincipal()->Panel(1)->text(), QStringLiteral("Conexión establecida con exito"));

    ledvora::RejillaQt* grid = lista->dgEmpresas();
    EXPECT_EQ(grid->objectName(), QStringLiteral("dgEmpresas"));
    EXPECT_EQ(grid->Titulo(), QStringLiteral("E M P R E S A S"));
    // The loop below reads columns 0 to 2, so a wrong count has to stop the test here.
    ASSERT_EQ(grid->NumColumnas(), 3);
    QStringList titulos, campos;
    for (int i = 0; i < 3; ++i) {
        titulos << grid->Columna(i).Titulo;
        campos << grid->Columna(i).CampoDatos;
    }
    EXPECT_EQ(titulos, (QStringList{"Clave", "Nombre", "Dirección"}));
    EXPECT_EQ(campos, (QStringList{"NumEmp", "NomEmp", "Direccion"}));
    // Two rows are company 1 and the one given to Entra. Rows count from 0, so Valor(1, 1) below
    // is the name of the second company.
    ASSERT_EQ(grid->NumFilas(), 2);
    EXPECT_EQ(ledvora::RejillaQt::TextoCelda(grid->Valor(1, 1), QString()), QStringLiteral("Contadores Asociados"));

    // Companies are never deleted: the Edit menu's Eliminar opens nothing.
    ledvora::DetalleCatActivo(ledvora::opcEliminar);
    // Both lists must be empty: Eliminar neither opens a dialog nor shows a refusal.
    EXPECT_TRUE(guion.Dialogos().isEmpty());
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

// The register is moved away after the login, because the login itself needs it.
TEST_F(Empresas, SinRegistroLaListaDiceSusErroresYNoSeAbre) {
    Entra();
    // The register goes out of reach: the list's own connection cannot open it.
    pruebas::ApartaBase(pruebas::kServidor, QStringLiteral("BDGlobalLdv"));
    EXPECT_EQ(AbreLista(), nullptr);
    ASSERT_FALSE(guion.Mensajes().isEmpty());
    // How many errors are reported is left open; what is fixed is that there is at least one and
    // that each has the same form, a number and text, without title and with a single Ok button.
    for (const pruebas::MensajeVisto& m : guion.Mensajes()) {
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("-2147467259: "))) << m.texto.toStdString();
        EXPECT_TRUE(m.titulo.isEmpty());
        EXPECT_EQ(m.botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    EXPECT_EQ(ledvora::VentanaPrincipal()->Panel(1)->text(), QStringLiteral("Ocurrio un error"));
    // A list that failed to load must not stay behind as an empty child window.
    EXPECT_TRUE(ledvora::VentanaPrincipal()->AreaMdi()->subWindowList().isEmpty());
}

TEST_F(Empresas, AgregarSinNombreDeBaseLoPideEnLaSegundaPestaniaYCancelarNoEscribe) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Registro de empresa"));
        // A new company shows number 1 (the register gives the real one), disabled.
        EXPECT_EQ(Caja(d, "txtNumEmp")->text(), QStringLiteral("1"));
        EXPECT_FALSE(Caja(d, "txtNumEmp")->isEnabled());
        EXPECT_EQ(Caja(d, "txtNombre")->text(), QStringLiteral("Empresa Inválida S.A. de C.V."));
        auto* pestanias = Hijo<QTabBar>(d, "tabCaptEmp");
        EXPECT_EQ(pestanias->currentIndex(), 0);
        EXPECT_TRUE(Hijo<QWidget>(d, "fraDatosGenerales")->isVisible());
        EXPECT_FALSE(Hijo<QWidget>(d, "fraParamConfig")->isVisible());

        // Accepted from the first tab with the database name untouched. The dialog has to bring
        // the second tab forward by itself, or the user would be asked for a box that is not on
        // view.
        Pulsa(d, "btnAceptar");
        EXPECT_EQ(pestanias->currentIndex(), 1);
        EXPECT_FALSE(Hijo<QWidget>(d, "fraDatosGenerales")->isVisible());
        EXPECT_TRUE(Hijo<QWidget>(d, "fraParamConfig")->isVisible());
        EXPECT_TRUE(EsFoco(d, Caja(d, "txtNomBaseDatos")));
        EXPECT_TRUE(d.isVisible());
        Pulsa(d, "cmdCancelar");
        EXPECT_FALSE(d.isVisible());
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
    EXPECT_EQ(guion.Dialogos(), QStringList{kDialogo});
    EXPECT_EQ(guion.TextosMensajes(), QStringList{kSinNomBD});
    EXPECT_EQ(guion.Mensajes().at(0).titulo, QString());
    // The register still holds just company 1, so neither the refused Aceptar nor Cancelar wrote
    // anything.
    EXPECT_EQ(NumEmpresas(), 1);
}

TEST_F(Empresas, UnNombreDeBaseOcupadoEnElRegistroOEnElServidorSeRechaza) {
    Entra({{QStringLiteral("Contadores Asociados"), QStringLiteral("BDConta"), false}});
    // A database on the server that no company of the register names.
    utilvex::bd::CreacionBD(pruebas::kServidor, QStringLiteral("Huerfana")).Publica();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);

    // The two places a name can be taken are tested apart. BDConta is registered but has no
    // database (its flag is false), so just the register can refuse it; Huerfana exists on the
    // server alone. The messages are references to the constants above, which outlive the array.
    const struct {
        const char* nombre;
        const QString& mensaje;
    } casos[] = {
        {"bdconta", kNomBDExiste},  // in the register, whatever the case
        {"BDCONTA", kNomBDExiste},
        {"huerfana", kNomBDExiste},  // on the server
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.Limpia();
        // Capturing the case by reference is sound because the dialog opens and closes within this
        // same pass of the loop.
        AlAbrirDialogo([&c](QDialog& d) {
            Teclea(Caja(d, "txtNomBaseDatos"), QString::fromLatin1(c.nombre));
            Pulsa(d, "btnAceptar");
            EXPECT_EQ(Hijo<QTabBar>(d, "tabCaptEmp")->currentIndex(), 1);
            EXPECT_TRUE(EsFoco(d, Caja(d, "txtNomBaseDatos")));
            EXPECT_TRUE(d.isVisible());
        });
        lista->CsDetalle(QVariant(), ledvora::opcAgregar);
        EXPECT_EQ(guion.TextosMensajes(), QStringList{c.mensaje});
    }
    EXPECT_EQ(NumEmpresas(), 2);

    // The register cannot be read again (its connection is gone): the name cannot be told free.
    guion.Limpia();
    AlAbrirDialogo([lista](QDialog& d) {
        // The connection is closed from inside the dialog, after the list and the dialog have
        // loaded, so what fails is the reading done by Aceptar. The name Libre is taken nowhere,
        // so the refusal comes from the failed check and not from a duplicate.
        lista->dgEmpresas()->FuenteDatos()->ConexionActiva().Cerrar();
        Teclea(Caja(d, "txtNomBaseDatos"), QStringLiteral("Libre"));
        Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
    EXPECT_EQ(guion.TextosMensajes(), QStringList{kNomBDSinVerificar});
    // The count still works because it goes through the global connection, not the one closed
    // above.
    EXPECT_EQ(NumEmpresas(), 2);
}

TEST_F(Empresas, UnaEmpresaNuevaGuardaSusNivelesYSuBaseNaceAlEntrarElAdministrador) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([](QDialog& d) {
        Teclea(Caja(d, "txtNomCEmp"), QStringLiteral("Norte"));
        Teclea(Caja(d, "txtNombre"), QStringLiteral("  Comercial del Norte S.A.  "));
        Teclea(Caja(d, "txtCodPost"), QStringLiteral("01234"));
        Teclea(Caja(d, "txtNomBaseDatos"), QStringLiteral("BDNorte"));
        Teclea(Caja(d, "txtMascCta"), QStringLiteral("432100000"));  // four levels
        Hijo<QRadioButton>(d, "opcDeshabilitaOpc")->setChecked(true);
        // Ticked in the order a user has to follow: FolioUnico stays disabled until Secuencial is
        // on.
        Casilla(d, "chkSecuencial")->setChecked(true);
        Casilla(d, "chkFolioUnico")->setChecked(true);
        Casilla(d, "chkDeptos")->setChecked(true);
        Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    // The list shows the new row at once.
    ASSERT_EQ(lista->dgEmpresas()->NumFilas(), 2);
    EXPECT_EQ(Registro(2, QStringLiteral("NomEmp")).toString().trimmed(), QStringLiteral("Comercial del Norte S.A."));
    EXPECT_EQ(Registro(2, QStringLiteral("NomBaseDatos")).toString(), QStringLiteral("BDNorte"));
    // The postal code is kept as a number, so 01234 is stored as 1234. The modify dialog puts the
    // leading zero back when it shows it.
    EXPECT_EQ(Registro(2, QStringLiteral("CodPost")).toInt(), 1234);
    EXPECT_EQ(Registro(2, QStringLiteral("MascCta")).toString(), QStringLiteral("4-3-2-1-0-0-0-0-0"));
    // The number of levels is derived from the mask: 4-3-2-1 followed by five zeros has four
    // levels in use.
    EXPECT_EQ(Registro(2, QStringLiteral("NumNiveles")).toInt(), 4);
    EXPECT_TRUE(Registro(2, QStringLiteral("DesoElimOpc")).toBool());
    EXPECT_TRUE(Registro(2, QStringLiteral("Secuencial")).toBool());
    EXPECT_TRUE(Registro(2, QStringLiteral("FolioUnico")).toBool());
    EXPECT_TRUE(Registro(2, QStringLiteral("Deptos")).toBool());
    EXPECT_TRUE(Registro(2, QStringLiteral("PerAjuste")).toBool());  // the placeholder's switches
    // Saving the company writes just its register row; the database does not exist yet at this
    // point.
    EXPECT_FALSE(pruebas::BasesDeDatos(pruebas::kServidor).contains(QStringLiteral("BDNorte")));

    // The administrator's first login into it creates its database.
    pruebas::ReiniciaTodo();
    guion.Limpia();
    // The last argument picks the company to enter, counted from 0: 1 is the second one, number 2
    // in the register.
    ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, pruebas::kClaveAdmin, 1));
    ASSERT_TRUE(ledvora::EmpresaActual());
    EXPECT_EQ(ledvora::EmpresaActual()->Clave(), 2);
    EXPECT_EQ(ledvora::EmpresaActual()->Niveles(), 4);
    EXPECT_EQ(ledvora::EmpresaActual()->Mascara().toString(), QStringLiteral("4-3-2-1-0-0-0-0-0"));
    EXPECT_TRUE(pruebas::BasesDeDatos(pruebas::kServidor).contains(QStringLiteral("BDNorte")));
}

TEST_F(Empresas, LaMascaraSeRevisaAlSalirDeSuCaja) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([this](QDialog& d) {
        // The mask box is on the second tab, and a hidden widget cannot take the focus, so the tab
        // is changed first.
        Hijo<QTabBar>(d, "tabCaptEmp")->setCurrentIndex(1);
        QLineEdit* mascara = Caja(d, "txtMascCta");
        QLineEdit* otra = Caja(d, "txtNomBaseDatos");
        // The name box is checked on leaving as well. With a name in it, moving from it to the
        // mask adds no message of its own to those counted in the loop.
        Teclea(otra, QStringLiteral("Nueva"));
        auto* muestra = Hijo<QLabel>(d, "labMuestraMascCta");
        EXPECT_EQ(muestra->text(), QString());
        EXPECT_TRUE(muestra->font().bold());
        EXPECT_TRUE(muestra->font().underline());
        // In order, each case on the sample the one before left.
        const struct {
            // Nine digits, each the length of one level: 432000000 means levels of 4, 3 and 2
            // digits and six unused ones.
            const char* tecleado;
            // Empty when the mask is accepted. Accepted totals run from 1 to 20: 9+9+2 = 20
            // passes, 9+9+3 = 21 and nine zeros are refused. A used level after an unused one, as
            // the 2 in 402, is refused with another message.
            QString mensaje;
            // The sample expected after leaving the box, one group of nines per used level, so 4,
            // 3 and 2 give 9999-999-99. A bad total or an untyped level leaves the earlier sample
            // standing, while a zero before a used level empties it; the order of the cases
            // therefore matters.
            const char* muestra;
        } casos[] = {
            {"432000000", QString(), "Mascara: 9999-999-99"},
            {"993000000", kTotal, "Mascara: 9999-999-99"},  // total 21; the sample stays
            {"43", kIndefinido, "Mascara: 9999-999-99"},    // seven levels untyped
            {"402000000", kNivelAnterior, ""},              // the sample is emptied
            {"000000000", kTotal, ""},
            {"992000000", QString(), "Mascara: 999999999-999999999-99"},  // total 20 passes
            {"111111111", QString(), "Mascara: 9-9-9-9-9-9-9-9-9"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.tecleado);
            // Cleared before the focus moves, so a message caused by entering the mask box would
            // be counted too.
            guion.Limpia();
            mascara->setFocus(Qt::TabFocusReason);
            Teclea(mascara, QString::fromLatin1(c.tecleado));
            PasaFoco(mascara, otra);
            EXPECT_EQ(guion.TextosMensajes(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
            EXPECT_EQ(muestra->text(), QString::fromUtf8(c.muestra));
            // A refused mask keeps the focus in its box.
            EXPECT_EQ(QApplication::focusWidget(), c.mensaje.isEmpty() ? otra : mascara);
        }
        // Leaving for Cancelar checks nothing.
        guion.Limpia();
        // A lone 0 leaves eight levels untyped, which the check would refuse as it did 43. The
        // silence that follows thus comes from the focus going to Cancelar and not from a valid
        // mask.
        Teclea(mascara, QStringLiteral("0"));
        mascara->setFocus(Qt::TabFocusReason);
        Hijo<QPushButton>(d, "cmdCancelar")->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(guion.Mensajes().isEmpty());
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
}

TEST_F(Empresas, AlSalirDeLaCajaDelNombreVacioLoPide) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([this](QDialog& d) {
        Hijo<QTabBar>(d, "tabCaptEmp")->setCurrentIndex(1);
        QLineEdit* nombre = Caja(d, "txtNomBaseDatos");
        // Blanks count as no name: the message is the same as for an untouched box, and the focus
        // has to end up back in it.
        Teclea(nombre, QStringLiteral("   "));
        PasaFoco(nombre, Caja(d, "txtMascCta"));
        EXPECT_EQ(guion.TextosMensajes(), QStringList{kSinNomBD});
        EXPECT_EQ(QApplication::focusWidget(), nombre);
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
}

TEST_F(Empresas, AceptarRevisaLaMascaraOtraVez) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    // Kept to compare after both refusals: a modification that is turned down must leave the
    // stored mask as it was.
    const QString guardada = Registro(1, QStringLiteral("MascCta")).toString();
    // Add and modify, each with a mask typed but never left.
    const struct {
        // The two masks break different rules: 9+9+3 = 21 exceeds the total, and 4-0-2 has an
        // unused level before a used one.
        std::int16_t modo;
        const char* mascara;
        QString mensaje;
    } casos[] = {
        {ledvora::opcAgregar, "9-9-3-0-0-0-0-0-0", kTotal},
        {ledvora::opcModificar, "4-0-2-0-0-0-0-0-0", kNivelAnterior},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mascara);
        guion.Limpia();
        AlAbrirDialogo([&c](QDialog& d) {
            // A new company needs a name, or the add would be refused for that instead of the
            // mask. When modifying, the name box is disabled and already filled.
            if (c.modo == ledvora::opcAgregar) Teclea(Caja(d, "txtNomBaseDatos"), QStringLiteral("Nueva"));
            // Set from code without passing through the box, so the check on leaving it has no
            // occasion to run and the one in Aceptar is what answers.
            Caja(d, "txtMascCta")->setText(QString::fromLatin1(c.mascara));
            Pulsa(d, "btnAceptar");
            EXPECT_EQ(Hijo<QTabBar>(d, "tabCaptEmp")->currentIndex(), 1);
            EXPECT_TRUE(EsFoco(d, Caja(d, "txtMascCta")));
            EXPECT_TRUE(d.isVisible());
        });
        if (c.modo == ledvora::opcAgregar)
            lista->CsDetalle(QVariant(), c.modo);
        else
            Modifica(lista, 1);
        EXPECT_EQ(guion.TextosMensajes(), QStringList{c.mensaje});
    }
    EXPECT_EQ(NumEmpresas(), 1);
    EXPECT_EQ(Registro(1, QStringLiteral("MascCta")).toString(), guardada);
}

TEST_F(Empresas, LaMascaraDeUnaEmpresaConPeriodosNoCambia) {
    // They become companies 2, 3 and 4 in this order. The flag says whether the database is
    // created: just company 2 gets one here, and company 4 receives its unreadable one below.
    Entra({{QStringLiteral("Con periodos"), QStringLiteral("BDConPer"), true},
           {QStringLiteral("Sin base"), QStringLiteral("BDSinBase"), false},
           {QStringLiteral("Base rota"), QStringLiteral("BDRota"), false}});
    AgregaPeriodo(QStringLiteral("Empresa Invalida S.A"), 1);  // the current company
    AgregaPeriodo(QStringLiteral("BDConPer"), 2);
    // Company 4's database exists but cannot be read.
    pruebas::CreaBaseIlegible(pruebas::kServidor, QStringLiteral("BDRota"));
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);

    const struct {
        // Company 1 appears twice: first with a new mask, which its period forbids, and last with
        // the mask it already has, which must pass although the period is still there.
        int empresa;
        const char* mascara;
        QString mensaje;  // empty: the change is written
    } casos[] = {
        {1, "5-3-2-0-0-0-0-0-0", kConPeriodos},
        {2, "5-3-2-0-0-0-0-0-0", kConPeriodos},
        {4, "5-3-2-0-0-0-0-0-0", kPeriodosSinVerificar},
        {3, "5-3-2-2-0-0-0-0-0", QString()},  // no database yet: no periods
        {1, "4-3-2-0-0-0-0-0-0", QString()},  // the mask unchanged: the rest may change
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        guion.Limpia();
        const QString antes = Registro(c.empresa, QStringLiteral("MascCta")).toString();
        AlAbrirDialogo([&c](QDialog& d) {
            Caja(d, "txtMascCta")->setText(QString::fromLatin1(c.mascara));
            // The city goes along as a witness. With an accepted mask it must be written, and with
            // a refused one it must not, which shows that a refusal holds back the whole row and
            // not just the mask.
            Teclea(Caja(d, "txtCiudad"), QStringLiteral("Monterrey"));
            Pulsa(d, "btnAceptar");
            EXPECT_EQ(d.isVisible(), !c.mensaje.isEmpty());
            if (!c.mensaje.isEmpty()) {
                EXPECT_EQ(Hijo<QTabBar>(d, "tabCaptEmp")->currentIndex(), 1);
                EXPECT_TRUE(EsFoco(d, Caja(d, "txtMascCta")));
            }
        });
        Modifica(lista, c.empresa);
        EXPECT_EQ(guion.TextosMensajes(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        const QString despues = Registro(c.empresa, QStringLiteral("MascCta")).toString();
        if (c.mensaje.isEmpty()) {
            EXPECT_EQ(despues, QString::fromLatin1(c.mascara));
            // A level is used when its digit is not zero, so the digits 1 to 9 are counted:
            // 5-3-2-2-0-0-0-0-0 gives 4 and 4-3-2-0-0-0-0-0-0 gives 3.
            EXPECT_EQ(Registro(c.empresa, QStringLiteral("NumNiveles")).toInt(),
                      QString::fromLatin1(c.mascara).count(QRegularExpression(QStringLiteral("[1-9]"))));
            EXPECT_EQ(Registro(c.empresa, QStringLiteral("Ciudad")).toString().trimmed(), QStringLiteral("Monterrey"));
        } else {
            EXPECT_EQ(despues, antes);
            EXPECT_NE(Registro(c.empresa, QStringLiteral("Ciudad")).toString().trimmed(), QStringLiteral("Monterrey"));
        }
    }
}

// Follows a stored company through opening, saving and reopening, with attention to the values
// that the rules for a new company would refuse or change.
TEST_F(Empresas, ModificarMuestraLaEmpresaGuardadaYNoRevisaNiCambiaSuBase) {
    Entra({{QStringLiteral("Contadores Asociados"), QStringLiteral("BDConta2024"), false}});
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    // Company 1 holds the column defaults: Secuencial off and FolioUnico on.
    ASSERT_FALSE(Registro(1, QStringLiteral("Secuencial")).toBool());
    // This pair of values is what the dialog is tested on below; if the defaults were others, the
    // checks on the FolioUnico box would prove nothing.
    ASSERT_TRUE(Registro(1, QStringLiteral("FolioUnico")).toBool());
    AlAbrirDialogo([](QDialog& d) {
        EXPECT_EQ(Caja(d, "txtNumEmp")->text(), QStringLiteral("1"));
        QLineEdit* nombreBD = Caja(d, "txtNomBaseDatos");
        // The name, server and path of the database are fixed once the company exists, so the
        // three boxes are disabled when modifying.
        EXPECT_FALSE(nombreBD->isEnabled());
        EXPECT_EQ(nombreBD->text().trimmed(), QStringLiteral("Empresa Invalida S.A"));
        EXPECT_FALSE(Caja(d, "txtServidor")->isEnabled());
        EXPECT_FALSE(Caja(d, "txtRutaBD")->isEnabled());
        EXPECT_EQ(Caja(d, "txtMascCta")->displayText(), QStringLiteral("4-3-2-0-0-0-0-0-0"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "opcEliminaOpc")->isChecked());
        // Stored Secuencial off with FolioUnico on: ticked, disabled, kept.
        EXPECT_TRUE(Casilla(d, "chkFolioUnico")->isChecked());
        EXPECT_FALSE(Casilla(d, "chkFolioUnico")->isEnabled());
        Teclea(Caja(d, "txtCodPost"), QStringLiteral("01234"));
        Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    Modifica(lista, 1);
    // The company's own name is in the register already, yet no message appears: the check for a
    // taken name is not applied when modifying.
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(Registro(1, QStringLiteral("CodPost")).toInt(), 1234);
    // The value survives saving although its box was disabled. Treating it as for a new company,
    // where Secuencial off also clears FolioUnico, would have written false here.
    EXPECT_TRUE(Registro(1, QStringLiteral("FolioUnico")).toBool());
    EXPECT_EQ(Registro(1, QStringLiteral("NomBaseDatos")).toString(), QStringLiteral("Empresa Invalida S.A"));
    EXPECT_EQ(Registro(1, QStringLiteral("NumNiveles")).toInt(), 3);

    // The next opening shows the postal code with its five digits.
    AlAbrirDialogo([](QDialog& d) {
        EXPECT_EQ(Caja(d, "txtCodPost")->text(), QStringLiteral("01234"));
        Pulsa(d, "cmdCancelar");
    });
    Modifica(lista, 1);
    // A stored name that does not fit the mask of a new one is shown whole.
    AlAbrirDialogo([](QDialog& d) {
        EXPECT_EQ(Caja(d, "txtNomBaseDatos")->text().trimmed(), QStringLiteral("BDConta2024"));
        Pulsa(d, "cmdCancelar");
    });
    Modifica(lista, 2);
    // One opening for each of the three handlers. Their checks run inside the dialog, so this
    // count is what proves that they ran.
    EXPECT_EQ(guion.Dialogos().size(), 3);
}

// Works the boxes with real clicks: ticking Secuencial enables FolioUnico without ticking it, and
// clearing Secuencial disables it and clears it too.
TEST_F(Empresas, LaReglaDelFolio) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([](QDialog& d) {
        Hijo<QTabBar>(d, "tabCaptEmp")->setCurrentIndex(1);
        // Clic aims at the middle of the box's height, so the height has to be final before the
        // first click.
        QApplication::processEvents();  // the tab's controls laid out, as a user sees them
        QCheckBox* secuencial = Casilla(d, "chkSecuencial");
        QCheckBox* folio = Casilla(d, "chkFolioUnico");
        // A new company starts with Secuencial off: FolioUnico disabled and clear.
        EXPECT_FALSE(secuencial->isChecked());
        EXPECT_FALSE(folio->isEnabled());
        EXPECT_FALSE(folio->isChecked());
        Clic(secuencial);
        EXPECT_TRUE(folio->isEnabled());
        EXPECT_FALSE(folio->isChecked());
        Clic(folio);
        EXPECT_TRUE(folio->isChecked());
        Clic(secuencial);
        EXPECT_FALSE(folio->isEnabled());
        EXPECT_FALSE(folio->isChecked());
        Pulsa(d, "cmdCancelar");
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
    // If the dialog had not opened, the checks in the handler would have been skipped in silence;
    // this line catches that.
    EXPECT_EQ(guion.Dialogos(), QStringList{kDialogo});
}

TEST_F(Empresas, LasCajasTienenElLargoDeSusColumnasYLaDeTelefonosNinguno) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([](QDialog& d) {
        // Each limit is the width of the column behind the box, so changing a column means
        // changing its box and this table together.
        const std::pair<const char*, int> largos[] = {
            {"txtNomCEmp", 20},   {"txtNombre", 60},    {"txtRFC", 15},      {"txtNumRegPat", 20},
            {"txtNumSegSoc", 20}, {"txtDireccion", 60}, {"txtEstado", 20},   {"txtCiudad", 20},
            {"txtPoblacion", 20}, {"txtEmail", 30},     {"txtServidor", 20}, {"txtRutaBD", 255},
        };
        for (const auto& [caja, largo] : largos) EXPECT_EQ(Caja(d, caja)->maxLength(), largo) << caja;
        // Compared with a box just made, so the expected value is Qt's own default whatever its
        // number is.
        EXPECT_EQ(Caja(d, "txtTelefono")->maxLength(), QLineEdit().maxLength());
        Pulsa(d, "cmdCancelar");
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
}

TEST_F(Empresas, UnaEscrituraRechazadaLoDiceYDejaElDialogoAbierto) {
    Entra();
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    AlAbrirDialogo([](QDialog& d) {
        // A free name gets the add past the dialog's own checks, so the refusal comes from the
        // write itself.
        Teclea(Caja(d, "txtNomBaseDatos"), QStringLiteral("Nueva"));
        // The telephones box has no limit of its own; its column holds 40 characters.
        Caja(d, "txtTelefono")->setText(QString(41, u'5'));
        // The text has 41 characters, one more than the column takes, so the row is turned down
        // when it is written. The dialog stays open and keeps what was typed for another try.
        Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    lista->CsDetalle(QVariant(), ledvora::opcAgregar);
    const QStringList textos = guion.TextosMensajes();
    // First the database error as number and text, then the dialog's general message. Both are
    // read by position below, so another count has to stop the test.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral(": "))) << textos.at(0).toStdString();
    EXPECT_EQ(textos.at(1), QStringLiteral("Ocurrio un error al intentar registrar la empresa, intente de nuevo"));
    EXPECT_EQ(NumEmpresas(), 1);
}

TEST_F(Empresas, SinElDerechoDeModificarNiElBotonNiElDobleClicAbrenElDialogo) {
    // The profile belongs to a user who may open the list and add companies but not modify them;
    // the checks below rest on that.
    Entra({}, QStringLiteral("10000020200"));
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    ledvora::RejillaQt* grid = lista->dgEmpresas();
    auto* modificar = lista->findChild<QAction*>(QStringLiteral("IDMODIFICAR"));
    ASSERT_NE(modificar, nullptr);
    EXPECT_EQ(modificar->text(), QStringLiteral("Modificar"));

    // The three ways to modify are tried in turn: the tool bar action, a double click on a row and
    // the call made by the Edit menu. Each must ask for the right by itself, so three equal
    // messages are expected.
    modificar->trigger();
    pruebas::DobleClic(grid, 0, 1);
    ledvora::DetalleCatActivo(ledvora::opcModificar);
    EXPECT_EQ(guion.TextosMensajes(), (QStringList{kNoTieneDerecho, kNoTieneDerecho, kNoTieneDerecho}));
    EXPECT_TRUE(guion.Dialogos().isEmpty());

    // Adding is still held.
    guion.Limpia();
    auto* agregar = lista->findChild<QAction*>(QStringLiteral("IDAGREGAR"));
    ASSERT_NE(agregar, nullptr);
    agregar->trigger();
    EXPECT_TRUE(guion.Mensajes().isEmpty());
    // No handler was registered for this dialog, so the script closes it; that it opened at all is
    // what shows the right to add.
    EXPECT_EQ(guion.Dialogos(), QStringList{kDialogo});
}

TEST_F(Empresas, ConDerechoElDobleClicAbreLaEmpresaDeLaFila) {
    Entra({{QStringLiteral("Contadores Asociados"), QStringLiteral("BDConta"), false}});
    FrmEmpresas* lista = AbreLista();
    ASSERT_NE(lista, nullptr);
    ledvora::RejillaQt* grid = lista->dgEmpresas();
    // Filled by the handler and checked after the dialog has closed. The reference stays valid
    // because the double click runs the dialog before it returns.
    QString numero;
    AlAbrirDialogo([&numero](QDialog& d) {
        numero = Caja(d, "txtNumEmp")->text();
        Pulsa(d, "cmdCancelar");
    });
    // Row 1 is the second row, company 2. Company 1 would appear here if the dialog took the first
    // row instead of the one clicked.
    pruebas::DobleClic(grid, 1, 1);
    EXPECT_EQ(guion.Dialogos(), QStringList{kDialogo});
    EXPECT_EQ(numero, QStringLiteral("2"));
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

}  // namespace
