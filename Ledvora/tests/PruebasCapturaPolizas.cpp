// The journal-entry capture window, opened from the list view on the test
// installation: the header, the cell checks of the line grid with their
// look-ups, the amounts, the posting and the closing questions.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "PantallasInstalacion.h"
#include "asentix/clsPoliza.h"
#include "cuentas_polizas/FrmCnsDetPol.h"
#include "cuentas_polizas/RejillaDetalle.h"
#include "shell/ModTovaLib.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"

namespace {

using ledvora::FrmCnsDetPol;
using ledvora::FrmCnsPolizas;
using pruebas::Hijo;
using pruebas::kAbril;
using pruebas::kAnio;
namespace col = ledvora;

class Captura : public pruebas::PantallasInstalacion {
protected:
    // Keys as a user types them: each to the widget that has the focus.
    static void Tecla(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }
    static void Teclea(const QString& texto) {
        for (const QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // Sets the company's numbering before the login reads it.
    void Numeracion(bool secuencial, bool folioUnico) {
        pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("Secuencial"), secuencial);
        pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("FolioUnico"), folioUnico);
    }
    // Opens the capture window in mode `opcion` from the toolbar; `manejador` works on it.
    void Captura_(FrmCnsPolizas& v, const char* boton, std::function<void(FrmCnsDetPol&)> manejador) {
        bool corrio = false;
        guion.AlAbrir(QStringLiteral("FrmCnsDetPol"), [&](QDialog& d) {
            corrio = true;
            auto* w = qobject_cast<FrmCnsDetPol*>(&d);
            ASSERT_NE(w, nullptr);
            d.activateWindow();
            ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
            manejador(*w);
        });
        Boton(v, boton);
        EXPECT_TRUE(corrio);
    }
    static QAbstractItemModel* Modelo(FrmCnsDetPol& w) {
        return Hijo<ledvora::RejillaDetalle>(w, "dgDetalle")->model();
    }
    // A user's commit of a cell's text; false when its check refused it.
    static bool Celda(FrmCnsDetPol& w, int fila, int columna, const QString& texto) {
        return Modelo(w)->setData(Modelo(w)->index(fila, columna), texto);
    }
    static QString Texto(FrmCnsDetPol& w, int fila, int columna) {
        return Modelo(w)->data(Modelo(w)->index(fila, columna)).toString();
    }
    static bool Editable(FrmCnsDetPol& w, int fila, int columna) {
        return Modelo(w)->flags(Modelo(w)->index(fila, columna)) & Qt::ItemIsEditable;
    }
    static asentix::clsPartida& Linea(FrmCnsDetPol& w, int marca) { return w.pfoPolAct->Partidas().Item(marca + 1); }
    static void Contabiliza(FrmCnsDetPol& w) { w.findChild<QAction*>(QStringLiteral("IDGRABAR"))->trigger(); }
    // A balanced two-line entry typed on the new row.
    static void Cuadrada(FrmCnsDetPol& w, const QString& importe = QStringLiteral("100")) {
        EXPECT_TRUE(Celda(w, 0, col::colCuenta, QStringLiteral("1000-001-01")));
        EXPECT_TRUE(Celda(w, 0, col::colDebe, importe));
        EXPECT_TRUE(Celda(w, 1, col::colCuenta, QStringLiteral("3000-001-01")));
        EXPECT_TRUE(Celda(w, 1, col::colHaber, importe));
    }
};

TEST_F(Captura, SinNumeracionElNumeroSeCapturaYConSecuencialSePropone) {
    Guarda(QStringLiteral("Dr"), 1);
    Guarda(QStringLiteral("In"), 4);
    for (const bool secuencial : {false, true}) {
        SCOPED_TRACE(secuencial ? "Secuencial" : "sin numeración");
        pruebas::ReiniciaTodo();
        Numeracion(secuencial, false);
        FrmCnsPolizas* v = AbrePolizas();
        ASSERT_NE(v, nullptr);
        Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Detalle de pólizas"));
            auto* numero = pruebas::Caja(w, "txtNumPol");
            auto* tipos = Hijo<QComboBox>(w, "cmbTipoPol");
            EXPECT_EQ(tipos->currentText(), QStringLiteral("Dr"));
            EXPECT_EQ(numero->isEnabled(), !secuencial);
            EXPECT_EQ(numero->text(), secuencial ? QStringLiteral("2") : QStringLiteral("0"));
            EXPECT_EQ(Hijo<QDateEdit>(w, "dpFechPol")->date(), QDate(kAnio, 4, 1));
            EXPECT_EQ(Hijo<QLabel>(w, "labTotCargos")->text(), QStringLiteral("0"));
            // The user's choice of another type proposes its number; filling the list proposed nothing.
            tipos->setCurrentIndex(tipos->findText(QStringLiteral("In")));
            emit tipos->activated(tipos->currentIndex());
            EXPECT_EQ(numero->text(), secuencial ? QStringLiteral("5") : QStringLiteral("0"));
            EXPECT_EQ(w.pfoPolAct->Cabeza().Tipo(), QStringLiteral("In"));
        });
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    }
}

// A single series without automatic numbering: the user types each number, so two
// entries of one type and day are both posted instead of both being number 0.
TEST_F(Captura, UnaSerieUnicaSinSecuencialSeNumeraAMano) {
    Numeracion(false, true);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    for (const QString& numero : {QStringLiteral("1"), QStringLiteral("2")}) {
        SCOPED_TRACE(numero.toStdString());
        Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
            auto* caja = pruebas::Caja(w, "txtNumPol");
            EXPECT_TRUE(caja->isEnabled());
            EXPECT_EQ(caja->text(), QStringLiteral("0"));
            caja->setText(numero);
            Cuadrada(w);
            Contabiliza(w);
            EXPECT_EQ(w.NumLineas(), 0) << guion.TextosMensajes().join(" | ").toStdString();
        });
    }
    ASSERT_EQ(Filas(*v), 2);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Mostrado(*v, 1, 1), QStringLiteral("2"));
}

// A second entry of one type, number and date: the database's refusal reaches the
// user in Spanish alone, with SQLite's English words kept out of the message.
TEST_F(Captura, UnaPolizaRepetidaSeRechazaEnEspanol) {
    Numeracion(false, false);
    Guarda(QStringLiteral("Dr"), 7, kAbril, 100.0, 1);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        pruebas::Caja(w, "txtNumPol")->setText(QStringLiteral("7"));
        Cuadrada(w);
        Contabiliza(w);
        EXPECT_EQ(w.NumLineas(), 2);
    });
    ASSERT_FALSE(guion.Mensajes().isEmpty());
    const QString texto = guion.Mensajes().first().texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("Ya existe un registro con esa llave primaria"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("constraint"), Qt::CaseInsensitive)) << texto.toStdString();
    EXPECT_EQ(Filas(*v), 1);
}

TEST_F(Captura, UnaFechaFueraDelPeriodoEsInvalidaAlDejarla) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        auto* fecha = Hijo<QDateEdit>(w, "dpFechPol");
        fecha->setFocus(Qt::MouseFocusReason);
        fecha->setDate(QDate(kAnio, 5, 1));
        pruebas::Caja(w, "txtConceptoGral")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.pfoPolAct->Cabeza().Fecha().date(), QDate(kAnio, 4, 1));
    });
    ASSERT_FALSE(guion.Mensajes().isEmpty());
    EXPECT_EQ(guion.Mensajes().first().texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(guion.Mensajes().first().titulo, QStringLiteral("Captura de pólizas"));
}

TEST_F(Captura, LasCeldasRevisanLaCuentaElDepartamentoYLaMoneda) {
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Estatus = 0 WHERE NumCta = ?")
                            .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, kAbril)),
                        {pruebas::ClaveCuenta(QStringLiteral("5000-001-01"))});
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        struct Caso {
            const char* cuenta;
            const char* mensaje;
        } rechazos[] = {{"10000-001-01", "Cuenta invalida"},
                        {"1000-009-01", "El número de cuenta no existe"},
                        {"1000-001", "La cuenta debe ser afectable"},
                        {"5000-001-01", "La cuenta ha sido dada de baja"}};
        for (const Caso& c : rechazos) {
            SCOPED_TRACE(c.cuenta);
            guion.Limpia();
            EXPECT_FALSE(Celda(w, 0, col::colCuenta, QString::fromUtf8(c.cuenta)));
            EXPECT_EQ(guion.TextosMensajes(), QStringList(QString::fromUtf8(c.mensaje)));
            EXPECT_EQ(w.NumLineas(), 0);
        }
        guion.Limpia();
        // A departmental account: its first department, "Dep." open; one it lacks is refused.
        ASSERT_TRUE(Celda(w, 0, col::colCuenta, QStringLiteral("1000-001-03")));
        EXPECT_EQ(Linea(w, 0).Departamento(), 1);
        EXPECT_TRUE(Editable(w, 0, col::colDepto));
        EXPECT_FALSE(Editable(w, 0, col::colTipoCambio));
        EXPECT_FALSE(Celda(w, 0, col::colDepto, QStringLiteral("3")));
        EXPECT_FALSE(Celda(w, 0, col::colDepto, QStringLiteral("-1")));
        EXPECT_FALSE(Celda(w, 0, col::colDepto, QStringLiteral("9")));
        EXPECT_EQ(guion.TextosMensajes(),
                  QStringList({QStringLiteral("La cuenta no existe o no tiene asignada este departamento"),
                               QStringLiteral("Número de departamento invalido"),
                               QStringLiteral("El departamento no existe")}));
        EXPECT_TRUE(Celda(w, 0, col::colDepto, QStringLiteral("2")));
        EXPECT_EQ(Linea(w, 0).Departamento(), 2);
        // A foreign-currency account proposes its rate; below 1 is refused without a word.
        guion.Limpia();
        ASSERT_TRUE(Celda(w, 1, col::colCuenta, QStringLiteral("1000-001-02")));
        EXPECT_DOUBLE_EQ(Linea(w, 1).TipoCambio(), 11.5);
        EXPECT_FALSE(Editable(w, 1, col::colDepto));
        EXPECT_TRUE(Editable(w, 1, col::colTipoCambio));
        EXPECT_FALSE(Celda(w, 1, col::colTipoCambio, QStringLiteral("0.5")));
        EXPECT_FALSE(Celda(w, 1, col::colDebe, QStringLiteral("cien")));
        EXPECT_TRUE(guion.TextosMensajes().isEmpty());
        EXPECT_DOUBLE_EQ(Linea(w, 1).TipoCambio(), 11.5);
        // A debit locks the credit at 0; a debit of 0 opens it again. The locks are the line's own.
        ASSERT_TRUE(Celda(w, 1, col::colDebe, QStringLiteral("100")));
        EXPECT_FALSE(Editable(w, 1, col::colHaber));
        EXPECT_TRUE(Editable(w, 0, col::colHaber));
        EXPECT_DOUBLE_EQ(Linea(w, 1).AbonoMov(), 0.0);
        ASSERT_TRUE(Celda(w, 1, col::colDebe, QStringLiteral("0")));
        EXPECT_TRUE(Editable(w, 1, col::colHaber));
        // Every look-up was closed: the same account is checked again.
        EXPECT_TRUE(Celda(w, 2, col::colCuenta, QStringLiteral("1000-001-02")));
        EXPECT_TRUE(w.LineasModificadas());
        // Closing with lines asks; No discards the entry.
        guion.Responde(QMessageBox::No);
    });
    ASSERT_FALSE(guion.Mensajes().isEmpty());
    EXPECT_EQ(guion.Mensajes().last().texto,
              QStringLiteral("La póliza no ha sido contabilizada, ¿Desea contabilizarla y guardarla?"));
    EXPECT_EQ(Filas(*v), 0);
}

TEST_F(Captura, LosImportesEnDolaresYLaLecturaHaciaAtras) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        ASSERT_TRUE(Celda(w, 0, col::colCuenta, QStringLiteral("1000-001-02")));
        ASSERT_TRUE(Celda(w, 0, col::colTipoCambio, QStringLiteral("20.5")));
        ASSERT_TRUE(Celda(w, 0, col::colDebe, QStringLiteral("100")));
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovComp(), 1950.0);
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovEquiMN(), 2050.0);
        EXPECT_EQ(Texto(w, 0, col::colDebeMN), QStringLiteral("$2,050.00"));
        ASSERT_TRUE(Celda(w, 0, col::colTipoCambio, QStringLiteral("21")));
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovComp(), 2000.0);
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovEquiMN(), 2100.0);
        EXPECT_EQ(Hijo<QLabel>(w, "labTotCargos")->text(), QStringLiteral("$2,100.00"));
        // The complement as the line table will store it, to four places: 33.33 x 12.2537
        // is 408.415821, stored 408.4158.
        ASSERT_TRUE(Celda(w, 0, col::colTipoCambio, QStringLiteral("13.2537")));
        ASSERT_TRUE(Celda(w, 0, col::colDebe, QStringLiteral("33.33")));
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovComp(), 408.4158);
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovEquiMN(), 441.7458);
        ASSERT_TRUE(Celda(w, 0, col::colTipoCambio, QStringLiteral("21")));
        ASSERT_TRUE(Celda(w, 0, col::colDebe, QStringLiteral("100")));
        // Cents, halves to even, on a new line and on a changed one alike.
        ASSERT_TRUE(Celda(w, 1, col::colCuenta, QStringLiteral("3000-001-01")));
        ASSERT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("10.125")));
        EXPECT_DOUBLE_EQ(Linea(w, 1).AbonoMov(), 10.12);
        ASSERT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("10.135")));
        EXPECT_DOUBLE_EQ(Linea(w, 1).AbonoMov(), 10.14);
        ASSERT_TRUE(Celda(w, 2, col::colCuenta, QStringLiteral("5000-001-01")));
        for (int n : {1, 2, 3, 5}) {
            SCOPED_TRACE(n);
            ledvora::BufferDetalle b;
            b.RowCount = n;
            w.LeeFilas(b, std::nullopt, true);
            ASSERT_EQ(b.RowCount, std::min(n, 3));
            EXPECT_EQ(b.Filas[0].Marca, 2);
            EXPECT_EQ(b.Filas[0].Celdas[col::colCuenta].toString(), QStringLiteral("5000-001-01"));
            EXPECT_EQ(b.Filas.back().Marca, 3 - b.RowCount);
        }
        ledvora::BufferDetalle desde;
        desde.RowCount = 5;
        w.LeeFilas(desde, 1, false);
        ASSERT_EQ(desde.RowCount, 1);
        EXPECT_EQ(desde.Filas[0].Marca, 2);
        // Deleting a line moves the later ones down one bookmark.
        w.BorraFila(0);
        EXPECT_EQ(Linea(w, 0).NumCtaAfec(), QStringLiteral("3000-001-01"));
        guion.Responde(QMessageBox::No);
    });
}

TEST_F(Captura, ContabilizarRevisaLasPartidasYDejaUnaPolizaNueva) {
    Numeracion(true, false);
    Guarda(QStringLiteral("Dr"), 1);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        EXPECT_FALSE(w.Contabilizar());
        EXPECT_TRUE(Celda(w, 0, col::colCuenta, QStringLiteral("1000-001-01")));
        EXPECT_TRUE(Celda(w, 0, col::colDebe, QStringLiteral("100")));
        EXPECT_TRUE(Celda(w, 1, col::colCuenta, QStringLiteral("3000-001-01")));
        EXPECT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("99.99")));
        EXPECT_FALSE(w.Contabilizar());
        // A line whose account no check has seen stops the posting.
        EXPECT_TRUE(Celda(w, 2, col::colConcepto, QStringLiteral("sin cuenta")));
        EXPECT_FALSE(w.Contabilizar());
        w.BorraFila(2);
        EXPECT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("100")));
        EXPECT_EQ(guion.TextosMensajes(),
                  QStringList({QStringLiteral("La póliza no tiene partidas"), QStringLiteral("La póliza no cuadra"),
                               QStringLiteral("Cuenta invalida")}));
        guion.Limpia();
        pruebas::Caja(w, "txtConceptoGral")->setText(QStringLiteral("Aportación"));
        Contabiliza(w);
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        // A fresh entry with the next number; the list shows the posted one.
        EXPECT_EQ(w.NumLineas(), 0);
        EXPECT_EQ(pruebas::Caja(w, "txtNumPol")->text(), QStringLiteral("3"));
        EXPECT_TRUE(pruebas::Caja(w, "txtConceptoGral")->text().isEmpty());
        EXPECT_EQ(Hijo<QLabel>(w, "labTotCargos")->text(), QStringLiteral("0"));
        EXPECT_EQ(Filas(*v), 2);
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(Filas(*v), 2);
    EXPECT_EQ(Mostrado(*v, 1, 1), QStringLiteral("2"));
    EXPECT_EQ(Mostrado(*v, 1, 3), QStringLiteral("Aportación"));
}

TEST_F(Captura, UnaPolizaModificadaConservaSuTipoNumeroYBloqueos) {
    Numeracion(true, false);
    pruebas::PolizaPrueba p;
    p.numero = 7;
    p.fecha = QDate(kAnio, 4, 5);
    p.partidas = {{QStringLiteral("1000-001-02"), 0, 100.0, 0.0, 17.2345},
                  {QStringLiteral("3000-001-01"), 0, 0.0, 1723.45}};
    inst->Contabiliza(p);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(Filas(*v), 1);
    Captura_(*v, "IDMODIFICAR", [&](FrmCnsDetPol& w) {
        EXPECT_FALSE(Hijo<QComboBox>(w, "cmbTipoPol")->isEnabled());
        EXPECT_FALSE(pruebas::Caja(w, "txtNumPol")->isEnabled());
        EXPECT_EQ(pruebas::Caja(w, "txtNumPol")->text(), QStringLiteral("7"));
        ASSERT_EQ(w.NumLineas(), 2);
        // The national line opens with its rate locked at 1, the debit locked by its credit.
        EXPECT_FALSE(Editable(w, 1, col::colTipoCambio));
        EXPECT_DOUBLE_EQ(Linea(w, 1).TipoCambio(), 1.0);
        EXPECT_FALSE(Editable(w, 1, col::colDebe));
        EXPECT_TRUE(Editable(w, 0, col::colTipoCambio));
        // The registered rate committed unchanged changes nothing.
        const double mn = Linea(w, 0).CargoMovEquiMN();
        EXPECT_TRUE(Celda(w, 0, col::colTipoCambio,
                          Modelo(w)->data(Modelo(w)->index(0, col::colTipoCambio), Qt::EditRole).toString()));
        EXPECT_DOUBLE_EQ(Linea(w, 0).TipoCambio(), 17.2345);
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMovEquiMN(), mn);
        EXPECT_FALSE(w.LineasModificadas());
        // The date moves within the period; the concept changes.
        auto* fecha = Hijo<QDateEdit>(w, "dpFechPol");
        fecha->setDate(QDate(kAnio, 4, 20));
        pruebas::Caja(w, "txtConceptoGral")->setText(QStringLiteral("Cambiada"));
        Contabiliza(w);
        EXPECT_FALSE(w.isVisible()) << guion.TextosMensajes().join(" | ").toStdString();
    });
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("7"));
    EXPECT_EQ(Mostrado(*v, 0, 3), QStringLiteral("Cambiada"));
    EXPECT_EQ(Grid(*v)->Valor(0, 2).toDateTime().date(), QDate(kAnio, 4, 20));
    // The change is stamped with who made it and the program's date.
    auto rs = inst->Cnn().Consulta(QStringLiteral("SELECT NomUsuCap, FechaCapt FROM %1")
                                       .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CPZ_DAT, kAbril)));
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(rs->Valor(QStringLiteral("NomUsuCap")).toString().trimmed(),
              ledvora::UsuarioActual()->Nombre().trimmed());
    EXPECT_EQ(rs->Valor(QStringLiteral("FechaCapt")).toDateTime().date(), pruebas::MomentoFijo().date());
}

// A year without journal types: the window still opens, with an empty list and
// the proposal -1, and the posting is refused by the query object, the entry kept.
TEST_F(Captura, SinTiposLaVentanaAbreYNoPierdeLaPoliza) {
    Numeracion(true, false);
    inst->Cnn().Ejecuta(
        QStringLiteral("DELETE FROM %1").arg(pruebas::InstalacionPrueba::Tabla(utilvex::TPZ_DAT, kAbril)));
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        EXPECT_EQ(Hijo<QComboBox>(w, "cmbTipoPol")->count(), 0);
        EXPECT_EQ(pruebas::Caja(w, "txtNumPol")->text(), QStringLiteral("-1"));
        Cuadrada(w);
        EXPECT_FALSE(w.Contabilizar());
        EXPECT_EQ(w.NumLineas(), 2);
        EXPECT_TRUE(w.isVisible());
        guion.Responde(QMessageBox::No);
    });
    EXPECT_EQ(Filas(*v), 0);
}

// A look-up that fails inside a cell check (the accounts table gone under the
// window) is shown as "n: desc", then as an account not found; the cell is refused
// and the window stays.
TEST_F(Captura, UnErrorDentroDeUnaRevisionSeMuestraYNoCierraLaVentana) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        // Moved aside under another name, as the tables that refer to it keep it.
        inst->Cnn().Ejecuta(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                .arg(pruebas::InstalacionPrueba::TablaCitada(utilvex::CTA_DAT, kAbril),
                                     QStringLiteral("\"CuentasFuera\"")));
        EXPECT_FALSE(Celda(w, 0, col::colCuenta, QStringLiteral("1000-001-01")));
        ASSERT_EQ(guion.Mensajes().size(), 2) << guion.TextosMensajes().join(" | ").toStdString();
        EXPECT_EQ(guion.Mensajes().first().titulo, QStringLiteral("Error consulta de pólizas"));
        EXPECT_TRUE(guion.Mensajes().first().texto.contains(QStringLiteral(": ")))
            << guion.Mensajes().first().texto.toStdString();
        EXPECT_EQ(guion.Mensajes().last().texto, QStringLiteral("El número de cuenta no existe"));
        EXPECT_EQ(guion.Mensajes().last().titulo, QStringLiteral("Captura de pólizas"));
        EXPECT_EQ(w.NumLineas(), 0);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(Captura, CerrarConSiYUnaPolizaQueNoCuadraNoLaPierde) {
    Numeracion(false, false);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        Cuadrada(w);
        EXPECT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("90")));
        guion.Responde(QMessageBox::Yes);
        w.reject();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.NumLineas(), 2);
        EXPECT_EQ(guion.TextosMensajes().last(), QStringLiteral("La póliza no cuadra"));
        // Then the user mends it and Yes posts it (the number typed: no numbering).
        EXPECT_TRUE(Celda(w, 1, col::colHaber, QStringLiteral("100")));
        pruebas::Caja(w, "txtNumPol")->setText(QStringLiteral("12"));
        guion.Responde(QMessageBox::Yes);
        w.reject();
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("12"));
}

TEST_F(Captura, ContabilizarConfirmaLaCeldaAbiertaYSuprBorraLaLinea) {
    Numeracion(false, false);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        auto* grid = Hijo<ledvora::RejillaDetalle>(w, "dgDetalle");
        pruebas::Caja(w, "txtNumPol")->setText(QStringLiteral("3"));
        Cuadrada(w);
        EXPECT_TRUE(Celda(w, 2, col::colCuenta, QStringLiteral("5000-001-01")));
        // Supr on a chosen line deletes it.
        grid->setFocus(Qt::MouseFocusReason);
        grid->setCurrentIndex(Modelo(w)->index(2, col::colConcepto));
        QTest::keyClick(grid, Qt::Key_Delete);
        ASSERT_EQ(w.NumLineas(), 2);
        // The credit typed and not yet committed: the posting commits it through its check.
        grid->setCurrentIndex(Modelo(w)->index(1, col::colHaber));
        grid->edit(Modelo(w)->index(1, col::colHaber));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("99"));
        Contabiliza(w);
        EXPECT_EQ(guion.TextosMensajes(), QStringList(QStringLiteral("La póliza no cuadra")));
        EXPECT_DOUBLE_EQ(Linea(w, 1).AbonoMov(), 99.0);
        grid->edit(Modelo(w)->index(1, col::colHaber));
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("99"));
        editor->setText(QStringLiteral("100"));
        Contabiliza(w);
        EXPECT_EQ(w.NumLineas(), 0);
    });
    EXPECT_EQ(Filas(*v), 1);
}

TEST_F(Captura, UnaPartidaSeTecleaCeldaPorCeldaConTabulador) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    Captura_(*v, "IDAGREGAR", [&](FrmCnsDetPol& w) {
        auto* grid = Hijo<ledvora::RejillaDetalle>(w, "dgDetalle");
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(Modelo(w)->index(0, col::colCuenta));
        // Typing starts the edit; Tab commits it through its check and goes to the next cell.
        Teclea(QStringLiteral("1000-001-03"));
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(w.NumLineas(), 1);
        EXPECT_EQ(grid->currentIndex().column(), col::colDepto);
        Teclea(QStringLiteral("2"));
        Tecla(Qt::Key_Tab);
        Teclea(QStringLiteral("Cobro"));
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);  // Ref. left empty; Tab passes over the locked T.C.
        EXPECT_EQ(grid->currentIndex().column(), col::colDebe);
        Teclea(QStringLiteral("250.5"));
        Tecla(Qt::Key_Return);  // committed once the key is handled
        QTest::qWait(20);
        EXPECT_EQ(Linea(w, 0).Departamento(), 2);
        EXPECT_EQ(Linea(w, 0).Concepto(), QStringLiteral("Cobro"));
        EXPECT_DOUBLE_EQ(Linea(w, 0).CargoMov(), 250.5);
        EXPECT_EQ(Hijo<QLabel>(w, "labDescCuentaDin")->text(), QStringLiteral("Clientes"));
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        guion.Responde(QMessageBox::No);
    });
}

}  // namespace
