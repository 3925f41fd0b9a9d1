// The one message function and modal-dialog runner, and the components' message sink.
#include "ArnesPantallas.h"
#include "shell/Interaccion.h"
#include "utilvex/Mensajes.h"

namespace {

using Interaccion = pruebas::PruebaPantallas;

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
