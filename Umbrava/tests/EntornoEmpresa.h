#pragma once
// Fixture of the company record and schema tests: the message sink recorded,
// the connection slots emptied, a global database with the register, and a
// company database built with the real table layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QString>
#include <memory>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_umbrava {

struct MensajeRecibido {
    QString texto;
    QString titulo;
    utilvex::IconoMensaje icono;
};

class ReceptorPrueba : public utilvex::ReceptorMensajes {
public:
    void Mensaje(const QString& texto, const QString& titulo, utilvex::IconoMensaje icono) override {
        recibidos.append({texto, titulo, icono});
    }
    QList<MensajeRecibido> recibidos;
};

inline const QString kServidor = QStringLiteral("local");
inline const QString kClaveAdminPrueba = QStringLiteral("Adm01");

inline std::unique_ptr<utilvex::bd::Conexion> AbreBD(const QString& nombre) {
    auto cnn = std::make_unique<utilvex::bd::Conexion>();
    cnn->Abrir(QStringLiteral("SQLOLEDB"), kServidor, nombre);
    return cnn;
}

// Files of the test's data folder.
inline QStringList ArchivosDeDatos() {
    return QDir(pruebas::CarpetaDatos()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class EntornoEmpresa : public ::testing::Test {
protected:
    void SetUp() override {
        umbrava::CnnBDGlobal().reset();
        umbrava::CnnBDEmp().reset();
        utilvex::ReiniciaValoresCompartidos();
        umbrava::ReiniciaModAcceso();
        utilvex::FijaReceptorMensajes(&mensajes);
        // The component's start routine reads the server name from the settings file.
        pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + kServidor + u'\n');
        utilvex::BiblioFunc().setNomSrv(kServidor);
    }
    void TearDown() override {
        umbrava::CnnBDGlobal().reset();
        umbrava::CnnBDEmp().reset();
        utilvex::FijaReceptorMensajes(nullptr);
    }

    // The global database with its register (company 1 from the defaults), open as CnnBDGlobal.
    void CreaRegistro() {
        pruebas::CreaRegistro(kServidor);
        umbrava::CnnBDGlobal() = AbreBD(utilvex::BiblioFunc().BaseDatosEmp());
    }

    // Sets the database name of a company of the register.
    void FijaNomBaseDatos(std::int16_t empresa, const QString& nombre) {
        umbrava::CnnBDGlobal()->Ejecuta(
            QStringLiteral("UPDATE Empresasm SET NomBaseDatos = ? WHERE NumEmp = ?"), {nombre, empresa});
    }

    // A company database with its users table (administrator row) and empty periods
    // table, open as CnnBDEmp.
    void CreaBDEmpresa(std::int16_t empresa, const QString& nombre) {
        pruebas::CreaBaseEmpresa(nombre, empresa, kClaveAdminPrueba, kServidor);
        umbrava::CnnBDEmp() = AbreBD(nombre);
    }

    ReceptorPrueba mensajes;
};

}  // namespace pruebas_umbrava
