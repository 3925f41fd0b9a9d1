#pragma once
// Fixture of the company record and schema tests: the component reset with its
// messages recorded (EntornoComponente.h), a global database with the register,
// and a company database built with the real table layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QString>
#include <memory>

#include "EntornoComponente.h"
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

using pruebas::MensajeRecibido;
using pruebas::ReceptorPrueba;

inline const QString kServidor = pruebas::ServidorPrueba();
inline const QString kClaveAdminPrueba = QStringLiteral("Adm01");

inline std::unique_ptr<utilvex::bd::Conexion> AbreBD(const QString& nombre) { return pruebas::AbreBase(nombre); }

// Files of the test's data folder.
inline QStringList ArchivosDeDatos() {
    return QDir(pruebas::CarpetaDatos()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class EntornoEmpresa : public pruebas::EntornoComponente {
protected:
    // The global database with its register (company 1 from the defaults), open as CnnBDGlobal.
    void CreaRegistro() {
        pruebas::CreaRegistro(kServidor);
        umbrava::CnnBDGlobal() = AbreBD(utilvex::BiblioFunc().BaseDatosEmp());
    }

    // Sets the database name of a company of the register.
    void FijaNomBaseDatos(std::int16_t empresa, const QString& nombre) {
        umbrava::CnnBDGlobal()->Ejecuta(QStringLiteral("UPDATE Empresasm SET NomBaseDatos = ? WHERE NumEmp = ?"),
                                        {nombre, empresa});
    }

    // A company database with its users table (administrator row) and empty periods
    // table, open as CnnBDEmp.
    void CreaBDEmpresa(std::int16_t empresa, const QString& nombre) {
        pruebas::CreaBaseEmpresa(nombre, empresa, kClaveAdminPrueba, kServidor);
        umbrava::CnnBDEmp() = AbreBD(nombre);
    }
};

}  // namespace pruebas_umbrava
