/*
 * Drives the program's real start and windows from test code, while the installed Guion answers
 * the message boxes and modal dialogs. ArrancaConAcceso scripts the login and runs the start;
 * EntraEnInstalacion builds on it and hands back the main window. The components keep their
 * connections and run state in globals, so the helpers that prepare data through them end with
 * ReiniciaTodo, and the next start connects afresh.
 */
#include "ArnesPantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EntornoPruebas.h"
#include "base/Reloj.h"
#include "shell/AplicacionLdv.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {
namespace {

// The screens run on the program's own application object, its event delivery included.
const bool g_aplicacionDelPrograma = FijaFabricaAplicacion(
    [](int& argc, char** argv) -> QApplication* { return new ledvora::AplicacionLdv(argc, argv); });

// The settings name the installation's server, as a workstation of that server has them.
void EscribeAjustes() { EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + kServidor + u'\n'); }

}  // namespace

Guion::Guion() {
    ledvora::FijaInteraccion(this);
    ledvora::ConectaReceptorMensajes();
}

// Both hooks are set to null, not put back to an earlier value, so the lifetimes of two Guion
// objects must not overlap.
Guion::~Guion() {
    ledvora::FijaInteraccion(nullptr);
    utilvex::FijaReceptorMensajes(nullptr);
}

// Handlers queue by object name and each serves one showing: two calls for "FrmDialAcceso" script
// its first and second appearance.
void Guion::AlAbrir(const QString& nombre, std::function<void(QDialog&)> manejador) {
    manejadores_[nombre].push_back(std::move(manejador));
}

QStringList Guion::TextosMensajes() const {
    QStringList textos;
    for (const MensajeVisto& m : mensajes_) textos << m.texto;
    return textos;
}

// Unused answers and handlers go too, so whatever the next step needs must be scripted after this
// call.
void Guion::Limpia() {
    mensajes_.clear();
    dialogos_.clear();
    respuestas_.clear();
    manejadores_.clear();
}

QMessageBox::StandardButton Guion::Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                           QMessageBox::StandardButtons botones) {
    mensajes_.append({texto, titulo, icono, botones});
    if (!respuestas_.empty()) {
        const QMessageBox::StandardButton r = respuestas_.front();
        respuestas_.pop_front();
        return r;
    }
    // The order of this list decides, not the order on the box: one with Cancel and Ok gets Ok,
    // one with No and Yes gets Yes. A box with none of the four gets NoButton.
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (botones.testFlag(b)) return b;
    return QMessageBox::NoButton;
}

int Guion::Modal(QDialog& dialogo) {
    dialogos_.append(dialogo.objectName());
    QWidget* activa = QApplication::activeWindow();
    // Set beforehand so that a dialog its handler leaves without a result answers as cancelled.
    dialogo.setResult(QDialog::Rejected);
    dialogo.show();
    auto& cola = manejadores_[dialogo.objectName()];
    if (!cola.empty()) {
        // Taken off the queue before it runs, because a handler may open another modal dialog and
        // so re-enter this function. That can change the hash, so `cola` must not be used after
        // the call.
        auto manejador = std::move(cola.front());
        cola.pop_front();
        manejador(dialogo);
    }
    if (dialogo.isVisible()) dialogo.close();
    // As a window system does, the activation goes back to the window that had it.
    if (activa && activa->isVisible()) {
        activa->activateWindow();
        (void)QTest::qWaitForWindowActive(activa, 500);
    }
    return dialogo.result();
}

QDateTime MomentoFijo() { return QDateTime(QDate(2027, 1, 15), QTime(10, 0)); }

void ReiniciaTodo() {
    ledvora::ReiniciaModTovaLib();
    umbrava::CnnBDEmp().reset();
    umbrava::CnnBDGlobal().reset();
    utilvex::ReiniciaValoresCompartidos();
    umbrava::ReiniciaModAcceso();
}

void PreparaInstalacion(const QList<EmpresaPrueba>& otras) {
    {
        umbrava::ClsVigilante vigilante;
        // The global database must not exist yet: one left by an earlier case fails here and is
        // not reused.
        ASSERT_NE(vigilante.ExisteBDGlobal(), umbrava::NOERROR);
        ASSERT_TRUE(vigilante.CreaBDGlobal());
        ASSERT_TRUE(vigilante.AbreBDGlobal());
        ASSERT_TRUE(umbrava::FijaClaveAdmin(kClaveAdmin));
        QList<std::int16_t> conBase{1};
        for (const EmpresaPrueba& e : otras) {
            const std::int16_t numero = AgregaEmpresaAlRegistro(e.nombre, e.nomBaseDatos);
            if (e.conBase) conBase << numero;
        }
        for (std::int16_t numero : conBase) {
            std::unique_ptr<umbrava::ClsUsuario> usuario;
            std::unique_ptr<umbrava::ClsEmpresa> empresa;
            // The access request is what gets a company's database created. Company 1 is always
            // asked for; a company with conBase false is registered but never reaches this loop.
            ASSERT_EQ(vigilante.SolicitoAcceso(kClaveAdmin, numero, usuario, empresa), umbrava::ACCESOPERMITIDO);
        }
    }
    ReiniciaTodo();
}

void VaciaCarpetas() {
    for (const QString& carpeta : {CarpetaDatos(), CarpetaConfig()}) {
        QDir d(carpeta);
        for (const QString& f : d.entryList(QDir::Files | QDir::Hidden)) d.remove(f);
    }
    VaciaServidorPg();
    // Written last, since the loop above has just emptied the settings folder.
    EscribeAjustes();
}

void AgregaUsuario(std::int16_t empresa, const QString& clave, const QString& nombre, const QString& perfil) {
    // Declared outside the block because the connection outlives the vigilante and the company
    // record, which serve only to find the database's name and server.
    std::unique_ptr<utilvex::bd::Conexion> cnn;
    {
        umbrava::ClsVigilante vigilante;
        ASSERT_TRUE(vigilante.AbreBDGlobal());
        umbrava::ClsEmpresa e;
        e.Crea(empresa, umbrava::Real);
        cnn = utilvex::BiblioFunc().AbreBaseDatos(e.NomBaseDatos().trimmed(), QStringLiteral("NT"), QString(),
                                                  QString(), QStringLiteral("SQLOLEDB"), e.Servidor().trimmed());
        ASSERT_TRUE(cnn);
    }
    const QString tabla = utilvex::BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, empresa);
    // Placeholders bind values only, so the table name is put into the text with arg.
    cnn->Ejecuta(QStringLiteral("INSERT INTO %1 (ClvAcceso, Nombre, Perfil) VALUES (?, ?, ?)").arg(tabla),
                 {umbrava::HashDeClave(clave), nombre, perfil});
    cnn->Cerrar();
    ReiniciaTodo();
}

bool ArrancaConAcceso(Guion& guion, const QString& clave, int fila) {
    // Queued before Main, which raises the login dialog itself. If the dialog is still open after
    // the click, Guion::Modal closes it, so a login that is not accepted cannot leave the test
    // waiting.
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [clave, fila](QDialog& d) {
        d.findChild<ledvora::RejillaQt*>(QStringLiteral("dgEmpresas"))->setFilaActual(fila);
        d.findChild<QLineEdit*>(QStringLiteral("txtClave"))->setText(clave);
        d.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    });
    return ledvora::Main();
}

void FijaSwitchEmpresa(InstalacionPrueba& inst, const QString& columna, bool valor) {
    // After a reset CnnBDGlobal() holds no connection, so the component is connected before the
    // next line dereferences it.
    inst.ConectaComponente();
    umbrava::CnnBDGlobal()->Ejecuta(QStringLiteral("UPDATE Empresasm SET %1 = ? WHERE NumEmp = ?").arg(columna),
                                    {valor ? 1 : 0, kEmpresa});
    ReiniciaTodo();
}

ledvora::FrmMainTovalix* EntraEnInstalacion(Guion& guion, int mes, const QString& clave) {
    const umbrava::ClsPeriodo periodo = InstalacionPrueba::Periodo(mes);
    // The period is set before the start, so that the login already finds it. Nothing may call
    // ReiniciaTodo between the two.
    utilvex::clsBiblioFunc().SetParPerAct(periodo.FechaInicial(), periodo.FechaFinal(), periodo.EsPerAjt());
    if (!ArrancaConAcceso(guion, clave)) return nullptr;
    ledvora::FrmMainTovalix* principal = ledvora::VentanaPrincipal();
    if (!principal) return nullptr;
    (void)QTest::qWaitForWindowActive(principal);
    QTest::qWait(30);  // the first activation's request, when there is one, is answered
    guion.Limpia();
    return principal;
}

// The condition is tested before the clock, so one that already holds returns true without
// processing any event. The limit is looked at once a round, so a wait can overrun it by the
// length of one round.
bool Espera(const std::function<bool()>& condicion, int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > milisegundos) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

QLineEdit* Caja(QWidget& ventana, const char* nombre) { return Hijo<QLineEdit>(ventana, nombre); }

void Pulsa(QWidget& ventana, const char* boton) { Hijo<QPushButton>(ventana, boton)->click(); }

void DobleClic(ledvora::RejillaQt* grid, int fila, int columna) {
    // visualRect answers in viewport coordinates, which is why the clicks go to the viewport and
    // not to the grid. The cell has to be scrolled into view for the point to fall on it.
    const QPoint punto = grid->visualRect(grid->model()->index(fila, columna)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, punto);
}

void PruebaPantallas::SetUp() {
    ReiniciaTodo();
    EscribeAjustes();
    base::FijaReloj(MomentoFijo());
}

void PruebaPantallas::TearDown() {
    // Reset while the clock is still fixed. The fixture's Guion is a member and outlives this
    // call, so a box raised during the reset is still answered by script.
    ReiniciaTodo();
    base::LiberaReloj();
}

}  // namespace pruebas
