// The filter administrator's window, as a user works it: real widgets on the
// offscreen platform, run modally through a scripted InteraccionFiltros.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ConsultaPrueba.h"
#include "EntornoPruebas.h"
#include "cribalo/InteraccionFiltros.h"
#include "cribalo/PestaniasRegistro.h"
#include "cribalo/clsAdmFiltros.h"

using namespace cribalo;

namespace {

// Runs the window's modal show as a script: the handler works on the shown
// window, which is closed by its close box afterwards. Messages are written down.
struct Guion : InteraccionFiltros {
    std::function<void(QDialog&)> alAbrir;
    QStringList mensajes;
    Guion() { FijaInteraccionFiltros(this); }
    ~Guion() override { FijaInteraccionFiltros(nullptr); }
    int Modal(QDialog& d) override {
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        if (alAbrir) alAbrir(d);
        d.close();
        return QDialog::Rejected;
    }
    void Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono) override {
        mensajes << QStringLiteral("%1 [%2 %3]").arg(texto, titulo).arg(int(icono));
    }
};

struct Ventana {
    explicit Ventana(QDialog& d)
        : lista(d.findChild<QComboBox*>("cmbFiltDisp")),
          leyenda(d.findChild<QLineEdit*>("txtFiltLeyen")),
          descripcion(d.findChild<QLineEdit*>("txtFiltDescrip")) {
        for (const char* b : {"btnFiltAgregar", "btnFiltEditar", "btnFiltEliminar", "btnFiltGuardar", "btnCamLeyDes"})
            botones << d.findChild<QPushButton*>(b);
    }
    // The enabled controls among the list and the five buttons, by name.
    QStringList Habilitados() const {
        QStringList r;
        if (lista->isEnabled()) r << lista->objectName();
        for (QPushButton* b : botones)
            if (b->isEnabled()) r << b->objectName();
        return r;
    }
    void Pulsa(const char* nombre) {
        for (QPushButton* b : botones)
            if (b->objectName() == QLatin1String(nombre)) QTest::mouseClick(b, Qt::LeftButton);
    }
    QStringList Items() const {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i) r << lista->itemText(i);
        return r;
    }

    QComboBox* lista;
    QLineEdit* leyenda;
    QLineEdit* descripcion;
    QList<QPushButton*> botones;
};

struct Pantalla {
    Pantalla() : adm(&query) {
        tira.Agrega(QString(), QStringLiteral("General"));
        adm.setPestanias(&tira);
        adm.setClaveEmpresa(7);
        adm.setNomCnsAdm(QStringLiteral("clsCnsBalComp"));
        adm.setPadre(&query);
        adm.InitFiltros();
    }
    // Shows the window modally and runs the handler on it.
    void Abre(const std::function<void(QDialog&, Ventana&)>& manejador) {
        bool corrio = false;
        guion.alAbrir = [&](QDialog& d) {
            Ventana v(d);
            manejador(d, v);
            corrio = true;
        };
        adm.ShowDlgAdm();
        EXPECT_TRUE(corrio);
    }
    void Guarda(const QString& leyenda, const QString& descripcion) {
        QString id;
        ASSERT_TRUE(adm.Guardar(leyenda, descripcion, id));
    }

    Guion guion;
    pruebas::ConsultaPrueba query;
    PestaniasRegistro tira;
    clsAdmFiltros adm;
};

const QStringList kNavegando = {"cmbFiltDisp", "btnFiltAgregar", "btnFiltEditar", "btnFiltEliminar", "btnCamLeyDes"};

TEST(VentanaFiltros, DeVaciaAAgregarYGuardar) {
    Pantalla p;
    p.Abre([&](QDialog& d, Ventana& v) {
        EXPECT_EQ(d.windowTitle(), "Administrador de filtros");
        EXPECT_EQ(d.findChild<QLabel*>("labFiltDisp")->text(), "Filtros disponibles:");
        EXPECT_EQ(d.findChild<QLabel*>("labFiltDescrip")->text(), QString::fromUtf8("Descripción:"));
        EXPECT_EQ(v.botones[1]->text(), "&Editar...");
        EXPECT_EQ(v.Habilitados(), QStringList({"cmbFiltDisp", "btnFiltAgregar"}));
        // An arrow key in the empty list does nothing.
        QTest::keyClick(v.lista, Qt::Key_Down);
        EXPECT_TRUE(p.guion.mensajes.isEmpty());
        v.Pulsa("btnFiltAgregar");
        EXPECT_EQ(v.Habilitados(), QStringList({"btnFiltGuardar"}));
        EXPECT_TRUE(v.leyenda->text().isEmpty());
        EXPECT_TRUE(v.leyenda->hasFocus());
        QTest::keyClicks(v.leyenda, QString(150, u'L'));
        EXPECT_EQ(v.leyenda->text(), QString(100, u'L'));
        v.leyenda->setText("Mi balanza");
        v.descripcion->setText("Todas");
        v.Pulsa("btnFiltGuardar");
        EXPECT_EQ(v.Items(), QStringList({"clsCnsBalCompF001"}));
        EXPECT_EQ(v.lista->currentText(), "clsCnsBalCompF001");
        EXPECT_EQ(v.Habilitados(), kNavegando);
        EXPECT_EQ(v.leyenda->text(), "Mi balanza");
        v.Pulsa("btnFiltAgregar");
        v.leyenda->setText("Otra");
        v.descripcion->clear();
        v.Pulsa("btnFiltGuardar");
        EXPECT_EQ(v.lista->currentText(), "clsCnsBalCompF002");
        EXPECT_EQ(v.leyenda->text(), "Otra");
    });
    EXPECT_EQ(p.tira.Numero(), 3);
    // Opened again, it starts from its state at load and lists each filter once.
    p.Abre([&](QDialog&, Ventana& v) {
        EXPECT_EQ(v.Items(), QStringList({"clsCnsBalCompF001", "clsCnsBalCompF002"}));
        EXPECT_EQ(v.leyenda->text(), "Mi balanza");
        EXPECT_EQ(v.descripcion->text(), "Todas");
        EXPECT_EQ(v.Habilitados(), kNavegando);
    });
    EXPECT_TRUE(p.guion.mensajes.isEmpty());
}

// The list's Click, key release and loss of focus refresh the texts of the
// filter it shows; a rename and a delete go through to the strip.
TEST(VentanaFiltros, ListaRenombrarYEliminar) {
    Pantalla p;
    p.Guarda("Uno", "Primero");
    p.Guarda("Dos", "Segundo");
    p.Abre([&](QDialog&, Ventana& v) {
        EXPECT_EQ(v.leyenda->text(), "Uno");
        QTest::keyClick(v.lista, Qt::Key_Down);  // a user's choice by keyboard
        EXPECT_EQ(v.lista->currentText(), "clsCnsBalCompF002");
        EXPECT_EQ(v.descripcion->text(), "Segundo");
        {
            const QSignalBlocker sin(v.lista);
            v.lista->setCurrentIndex(0);
        }
        QTest::keyRelease(v.lista, Qt::Key_Home);
        EXPECT_EQ(v.leyenda->text(), "Uno");
        {
            const QSignalBlocker sin(v.lista);
            v.lista->setCurrentIndex(1);
        }
        v.leyenda->setFocus();  // the list loses the focus
        QApplication::processEvents();
        EXPECT_EQ(v.leyenda->text(), "Dos");
        v.leyenda->setText("Dos bis");
        v.descripcion->setText("Renombrado");
        v.Pulsa("btnCamLeyDes");
        EXPECT_EQ(p.tira.Titulo("clsCnsBalCompF002"), "Dos bis");
        EXPECT_EQ(p.tira.Ayuda("clsCnsBalCompF002"), "Renombrado");
        v.Pulsa("btnFiltEliminar");
        EXPECT_EQ(v.Items(), QStringList({"clsCnsBalCompF001"}));
        EXPECT_EQ(v.leyenda->text(), "Uno");
        EXPECT_EQ(v.Habilitados(), kNavegando);
        v.Pulsa("btnFiltEliminar");
        EXPECT_TRUE(v.Items().isEmpty());
        EXPECT_TRUE(v.leyenda->text().isEmpty());
        EXPECT_EQ(v.Habilitados(), QStringList({"btnFiltAgregar"}));
    });
    EXPECT_EQ(p.tira.Numero(), 1);
    // The first tab stayed selected throughout: no Click, no Restaurar.
    EXPECT_TRUE(p.query.llamadas.isEmpty());
    EXPECT_TRUE(p.guion.mensajes.isEmpty());
}

// A write that fails leaves the list as it was and says so; an error raised by
// an event is shown with its number and the window stays.
TEST(VentanaFiltros, FallasSeMuestranYNoCambianLaLista) {
    Pantalla p;
    p.Guarda("Uno", "Primero");
    const QString archivo = pruebas::CarpetaConfig() + QStringLiteral("/FiltPers007.flt");
    ASSERT_TRUE(QFile::remove(archivo));
    ASSERT_TRUE(QDir().mkdir(archivo));
    const QString noGuardo =
        QStringLiteral("No se pudieron guardar los cambios en el archivo de filtros [Administrador de filtros 2]");
    p.Abre([&](QDialog& d, Ventana& v) {
        v.Pulsa("btnFiltEliminar");
        EXPECT_EQ(v.Items(), QStringList({"clsCnsBalCompF001"}));
        v.Pulsa("btnFiltAgregar");
        v.leyenda->setText("Dos");
        v.Pulsa("btnFiltGuardar");
        EXPECT_EQ(v.Items(), QStringList({"clsCnsBalCompF001"}));
        EXPECT_EQ(v.Habilitados(), QStringList({"btnFiltGuardar"}));
        EXPECT_EQ(p.guion.mensajes, QStringList({noGuardo, noGuardo}));
        p.guion.mensajes.clear();
        p.adm.setPestanias(nullptr);
        ASSERT_TRUE(QDir().rmdir(archivo));
        v.Pulsa("btnFiltGuardar");
        ASSERT_EQ(p.guion.mensajes.size(), 1);
        EXPECT_TRUE(p.guion.mensajes[0].startsWith("40005: Se requiere un objeto")) << qPrintable(p.guion.mensajes[0]);
        EXPECT_TRUE(p.guion.mensajes[0].endsWith("[Administrador de filtros 3]"));
        EXPECT_TRUE(d.isVisible());
    });
}

}  // namespace
