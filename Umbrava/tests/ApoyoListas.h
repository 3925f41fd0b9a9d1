#pragma once
// Shared pieces of the list-object tests: the component reset, a listener that
// writes down the events it receives, and the databases the lists read.
#include <gtest/gtest.h>
#include <QStringList>
#include <functional>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_listas {

inline const QString kServidor = pruebas::ServidorPrueba();

// Every test starts with the component as a fresh process would have it.
using pruebas::ReiniciaComponente;

// The events of a query object as texts, with the field names InitCtls was handed.
template <class Eventos>
class Oyente : public pruebas::OyenteConsulta<Eventos> {
public:
    void Error(long Numero, const QString& Descripcion) override {
        pruebas::OyenteConsulta<Eventos>::Error(Numero, Descripcion);
        if (alError) alError(Numero);
    }
    void InitCtls(utilvex::bd::Recordset& Campos) override {
        pruebas::OyenteConsulta<Eventos>::InitCtls(Campos);
        campos.clear();
        for (int i = 0; i < Campos.NumCampos(); ++i) campos << Campos.Campos(i).Nombre();
        if (alInitCtls) alInitCtls();
    }
    QStringList campos;                // field names handed to InitCtls
    std::function<void()> alInitCtls;  // what the screen does there (hand over its grid)
    std::function<void(long)> alError;
};

// The global database with its register holding company 1.
inline void CreaRegistro() { pruebas::CreaRegistro(kServidor); }

// A company database with its users table holding the administrator (key
// `claveAdmin`), and its empty periods table.
inline void CreaBDEmpresa(const QString& nombre, std::int16_t empresa, const QString& claveAdmin) {
    pruebas::CreaBaseEmpresa(nombre, empresa, claveAdmin, kServidor);
}

// A database of that name that lacks the table a list reads.
inline void CreaBDSinTablas(const QString& nombre) {
    utilvex::bd::CreacionBD nueva(kServidor, nombre);
    nueva.Cnn().Ejecuta(QStringLiteral("CREATE TABLE Otra (Num INTEGER)"));
    nueva.Publica();
}

// A company record as the screens hand it over.
inline umbrava::ClsEmpresa Empresa(std::int16_t clave, const QString& nomBaseDatos) {
    umbrava::ClsEmpresa e;
    e.Crea(clave, umbrava::VIRTUAL);
    e.setServidor(kServidor);
    e.setNomBaseDatos(nomBaseDatos);
    return e;
}

inline std::unique_ptr<utilvex::bd::Conexion> Abre(const QString& baseDatos) {
    return pruebas::AbreBase(baseDatos, kServidor);
}

}  // namespace pruebas_listas
