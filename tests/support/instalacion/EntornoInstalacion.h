#pragma once
// Fixture of the tests that run the query objects on the whole test installation
// (InstalacionPrueba.h): the component as a fresh process has it, the installation
// built, the access component's two connections open on it as a login leaves them,
// and the company record in `emp`. After the test the installation is let go first,
// then both connection slots are emptied. A derived fixture lets go of its own
// query objects before calling this TearDown.
#include <gtest/gtest.h>

#include <QVariant>
#include <memory>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Conexiones.h"

namespace pruebas {

class EntornoInstalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        inst = std::make_unique<InstalacionPrueba>();
        inst->ConectaComponente();
        emp = inst->Empresa();
    }
    void TearDown() override {
        inst.reset();
        umbrava::CnnBDGlobal().reset();
        umbrava::CnnBDEmp().reset();
    }

    // One value of a query run on the installation's own connection.
    QVariant Valor(const QString& sql, const QVariantList& params = {}) {
        return pruebas::Valor(inst->Cnn(), sql, params);
    }

    std::unique_ptr<InstalacionPrueba> inst;
    umbrava::ClsEmpresa emp;
};

}  // namespace pruebas
