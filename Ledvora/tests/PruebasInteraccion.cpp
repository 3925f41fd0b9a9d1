// The one message function and modal-dialog runner, and the components' message sink.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ArnesPantallas.h"
#include "shell/AplicacionLdv.h"
#include "shell/Interaccion.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"

namespace {

using Interaccion = pruebas::PruebaPantallas;

// Qt is built without the clean-ups of an unwinding frame: what its event delivery held when an
// exception passed through it to the guard is abandoned there, and is not the program's leak.
struct SinRevisarFugasDeQt {
#if defined(__SANITIZE_ADDRESS__)
    SinRevisarFugasDeQt() { __lsan_disable(); }
    ~SinRevisarFugasDeQt() { __lsan_enable(); }
#endif
};

TEST_F(Interaccion, LoQueReportaUnComponenteLlegaALaFuncionDeMensajes) {
    const struct {
        utilvex::IconoMensaje icono;
        QMessageBox::Icon qt;
    } casos[] = {{utilvex::IconoMensaje::Ninguno, QMessageBox::NoIcon},
                 {utilvex::IconoMensaje::Critico, QMessageBox::Critical},
                 {utilvex::IconoMensaje::Pregunta, QMessageBox::Question},
                 {utilvex::IconoMensaje::Advertencia, QMessageBox::Warning},
                 {utilvex::IconoMensaje::Informacion, QMessageBox::Information}};
    for (const auto& c : casos)
        utilvex::MuestraMensaje(QStringLiteral("-2147467259: falla"), QStringLiteral("T"), c.icono);
    ASSERT_EQ(guion.Mensajes().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(guion.Mensajes()[i].texto, QStringLiteral("-2147467259: falla"));
        EXPECT_EQ(guion.Mensajes()[i].titulo, QStringLiteral("T"));
        EXPECT_EQ(guion.Mensajes()[i].icono, casos[i].qt);
        EXPECT_EQ(guion.Mensajes()[i].botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

// An exception that leaves a slot ends in the program's event delivery: an error box, and
// the program goes on (the next click and the next focus change work).
TEST_F(Interaccion, UnaExcepcionDeUnManejadorSeMuestraYElProgramaSigue) {
    ASSERT_NE(qobject_cast<ledvora::AplicacionLdv*>(QCoreApplication::instance()), nullptr);
    [[maybe_unused]] SinRevisarFugasDeQt sinFugas;
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* boton = new QPushButton(QStringLiteral("Aceptar"), &ventana);
    auto* caja = new QLineEdit(&ventana);
    auto* otra = new QLineEdit(&ventana);
    capa->addWidget(boton);
    capa->addWidget(caja);
    capa->addWidget(otra);
    int clics = 0, salidas = 0;
    QObject::connect(boton, &QPushButton::clicked, [&] {
        if (++clics == 1) throw utilvex::ErrorLdv(30010, QStringLiteral("La cantidad no se puede guardar"));
    });
    QObject::connect(caja, &QLineEdit::editingFinished, [&] {
        if (++salidas == 1) throw std::runtime_error("fuera de intervalo");
    });
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    QTest::mouseClick(boton, Qt::LeftButton);
    caja->setFocus();
    ASSERT_TRUE(pruebas::Espera([&] { return caja->hasFocus(); }));
    QTest::keyClicks(caja, QStringLiteral("9"));
    otra->setFocus();  // the user leaves the box
    ASSERT_TRUE(pruebas::Espera([&] { return otra->hasFocus(); }));
    ASSERT_EQ(guion.Mensajes().size(), 2);
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("30010: La cantidad no se puede guardar"));
    EXPECT_EQ(guion.Mensajes()[1].texto, QStringLiteral("Ocurrió un error inesperado, la operación no se completó"));
    for (const auto& m : guion.Mensajes()) EXPECT_EQ(m.icono, QMessageBox::Critical);

    // Still there: both handlers run again, without a word.
    QTest::mouseClick(boton, Qt::LeftButton);
    caja->setFocus();
    ASSERT_TRUE(pruebas::Espera([&] { return caja->hasFocus(); }));
    QTest::keyClicks(caja, QStringLiteral("8"));
    otra->setFocus();
    ASSERT_TRUE(pruebas::Espera([&] { return otra->hasFocus(); }));
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(salidas, 2);
    EXPECT_EQ(guion.Mensajes().size(), 2);
}

TEST_F(Interaccion, LasRespuestasYLosDialogosSiguenElGuion) {
    guion.Responde(QMessageBox::No);
    const auto siNo = QMessageBox::Yes | QMessageBox::No;
    EXPECT_EQ(ledvora::MsgBox(QStringLiteral("¿Sí?"), {}, QMessageBox::Question, siNo), QMessageBox::No);
    EXPECT_EQ(ledvora::MsgBox(QStringLiteral("¿Sí?"), {}, QMessageBox::Question, siNo), QMessageBox::Yes);
    QDialog uno;
    uno.setObjectName(QStringLiteral("Uno"));
    guion.AlAbrir(QStringLiteral("Uno"), [](QDialog& d) { d.accept(); });
    EXPECT_EQ(ledvora::CorreModal(uno), QDialog::Accepted);
    EXPECT_TRUE(uno.isModal());
    // With no answer left, the dialog is closed by its close box.
    EXPECT_EQ(ledvora::CorreModal(uno), QDialog::Rejected);
    EXPECT_EQ(guion.Dialogos(), (QStringList{"Uno", "Uno"}));
}

}  // namespace
