#pragma once
// What the catalog tests share: a listener that writes every event down as text
// ("Error(3002)", "FinConsulta(False)") with each Error's description, and the
// installation with the company and a period of it; a brand-new company (its
// tables just made by the company record) for what only a new one shows.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Conexiones.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_catalogos {

using pruebas::InstalacionPrueba;

template <class Base>
class Oyente : public pruebas::OyenteConsulta<Base> {
public:
    std::function<void()> alInitCtls;
    // Given a grid, InitCtls gives it one column per field, as the screens do.
    utilvex::Rejilla* rejilla = nullptr;

    void InitCtls(utilvex::bd::Recordset& campos) override {
        pruebas::OyenteConsulta<Base>::InitCtls(campos);
        if (rejilla) {
            QList<utilvex::ColumnaRejilla> columnas;
            for (int i = 0; i < campos.NumCampos(); ++i)
                columnas << utilvex::ColumnaRejilla(campos.Campos(i).Nombre(), campos.Campos(i).Nombre());
            rejilla->setColumnas(columnas);
        }
        if (alInitCtls) alInitCtls();
    }
    void Limpia() {
        this->vistos.clear();
        this->descripciones.clear();
    }
};

inline const QString kBaseNueva = QStringLiteral("EmpNueva");

class EntornoCatalogos : public ::testing::Test {
protected:
    void SetUp() override {
        utilvex::ReiniciaValoresCompartidos();
        inst = std::make_unique<InstalacionPrueba>();
        emp = inst->Empresa();
        per = InstalacionPrueba::Periodo(4);
    }
    void TearDown() override {
        inst.reset();
        umbrava::CnnBDGlobal().reset();
        umbrava::CnnBDEmp().reset();
    }

    // A company whose database was just made, as its first login leaves it:
    // the catalogs and the tables of January of kAnio, by the company record.
    umbrava::ClsEmpresa EmpresaNueva() {
        pruebas::CreaBaseEmpresa(kBaseNueva);
        umbrava::CnnBDEmp() = Abre(kBaseNueva);
        umbrava::ClsEmpresa e = inst->Empresa();
        e.setNomBaseDatos(kBaseNueva);
        umbrava::ClsPeriodo enero = InstalacionPrueba::Periodo(1);
        EXPECT_TRUE(e.CreaTodTab(enero));
        return e;
    }

public:
    static std::unique_ptr<utilvex::bd::Conexion> Abre(const QString& base) {
        auto cnn = std::make_unique<utilvex::bd::Conexion>();
        cnn->Abrir(QStringLiteral("SQLOLEDB"), pruebas::kServidor, base);
        return cnn;
    }
    // One value of a query on a connection of its own to `base`.
    static QVariant Uno(const QString& sql, const QVariantList& p = {}, const QString& base = pruebas::kBaseDatos) {
        return pruebas::Valor(*Abre(base), sql, p);
    }
    // A company table's quoted name (month 0: a table of no period).
    static QString Tabla(std::int32_t id, int mes = 0) {
        return QStringLiteral("\"%1\"").arg(InstalacionPrueba::Tabla(id, mes));
    }

protected:
    std::unique_ptr<InstalacionPrueba> inst;
    umbrava::ClsEmpresa emp;
    umbrava::ClsPeriodo per;
    utilvex::RejillaRegistro rejilla;
};

// The first column the grid shows, trimmed, row by row.
inline QStringList PrimeraColumna(const utilvex::Rejilla& r) {
    QStringList claves;
    for (int f = 0; f < r.NumFilas(); ++f) claves << r.Valor(f, 0).toString().trimmed();
    return claves;
}

}  // namespace pruebas_catalogos
