#pragma once
// Shared pieces of the access tests: a recording message sink, the reset of the
// component's shared state, and a register with its companies.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_acceso {

class RegistroMensajes : public utilvex::ReceptorMensajes {
public:
    void Mensaje(const QString& texto, const QString& titulo, utilvex::IconoMensaje) override {
        textos << texto;
        titulos << titulo;
    }
    QStringList textos;
    QStringList titulos;
};

// Every test starts with the component as a fresh process would have it.
using pruebas::ReiniciaComponente;

class PruebaAcceso : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        utilvex::FijaReceptorMensajes(&mensajes);
    }
    void TearDown() override {
        utilvex::FijaReceptorMensajes(nullptr);
        ReiniciaComponente();
    }

    // The program's start: settings file, guard, register created when missing, opened.
    void Arranca(const QString& ini = QString()) {
        if (!ini.isNull()) pruebas::EscribeIni(ini);
        vigilante = std::make_unique<umbrava::ClsVigilante>();
        if (vigilante->ExisteBDGlobal() != umbrava::NOERROR) {
            ASSERT_TRUE(vigilante->CreaBDGlobal());
        }
        ASSERT_TRUE(vigilante->AbreBDGlobal());
    }

    // Adds a company to the register and returns its number.
    std::int16_t AgregaEmpresa(const QString& nombre, const QString& nomBaseDatos) {
        umbrava::CnnBDGlobal()->Ejecuta(
            QStringLiteral("INSERT INTO Empresasm (NomEmp, NomCEmp, NomBaseDatos) VALUES (?, ?, ?)"),
            {nombre, nombre.left(20), nomBaseDatos});
        auto rs = umbrava::CnnBDGlobal()->Consulta(QStringLiteral("SELECT MAX(NumEmp) AS N FROM Empresasm"));
        return static_cast<std::int16_t>(rs->Valor(QStringLiteral("N")).toInt());
    }

    // The database files of the data folder (journals of open connections aside).
    static QStringList BasesDeDatos() {
        return QDir(pruebas::CarpetaDatos()).entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
    }
    // Every file of the data folder.
    static QStringList ArchivosDeDatos() {
        return QDir(pruebas::CarpetaDatos()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Every byte of every file under both test folders, for the search of a key in the clear.
    static QByteArray TodoLoEscrito() {
        QByteArray todo;
        for (const QString& raiz : {pruebas::CarpetaDatos(), pruebas::CarpetaConfig()}) {
            QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly)) todo += f.readAll();
            }
        }
        return todo;
    }

    RegistroMensajes mensajes;
    std::unique_ptr<umbrava::ClsVigilante> vigilante;
};

}  // namespace pruebas_acceso
