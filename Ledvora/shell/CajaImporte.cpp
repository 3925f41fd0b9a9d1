#include "shell/CajaImporte.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "utilvex/Moneda.h"
#include "utilvex/bd/Valores.h"

namespace ledvora {
namespace {

// A plain number: digits, one decimal point, a leading minus.
bool LeeNumero(const QString& texto, double& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = 0;
        return true;
    }
    static const QRegularExpression numero(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!numero.match(t).hasMatch()) return false;
    valor = t.toDouble();
    return true;
}

// Keeps the box's number and shows it plain with the focus, masked without it.
class VistaImporte : public QObject {
public:
    VistaImporte(QLineEdit& caja, QString mascara) : QObject(&caja), caja_(caja), mascara_(std::move(mascara)) {
        caja_.installEventFilter(this);
        // Whatever plain text the box is given (typed or set) is its number.
        connect(&caja_, &QLineEdit::textChanged, this, [this](const QString& texto) {
            if (mostrando_) return;
            valido_ = LeeNumero(texto, valor_);
            if (!valido_) valor_ = 0;
        });
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &caja_) {
            if (evento->type() == QEvent::FocusIn)
                MuestraSimple();
            else if (evento->type() == QEvent::FocusOut)
                MuestraConMascara();
        }
        return false;
    }
    void Pon(double valor) {
        valor_ = valor;
        valido_ = true;
        if (caja_.hasFocus())
            MuestraSimple();
        else
            MuestraConMascara();
    }
    double Valor(bool* valido) const {
        if (valido) *valido = valido_;
        return valor_;
    }

private:
    void Escribe(const QString& texto) {
        mostrando_ = true;
        caja_.setText(texto);
        mostrando_ = false;
    }
    void MuestraSimple() {
        if (valido_) Escribe(utilvex::Moneda::TextoDecimal(valor_));
    }
    void MuestraConMascara() {
        if (!valido_) return;  // a text that is not a number stays, for its check to refuse
        Escribe(mascara_.isEmpty() ? utilvex::Moneda::TextoDecimal(valor_)
                                   : utilvex::Moneda::TextoCentavos(valor_, mascara_));
    }

    QLineEdit& caja_;
    QString mascara_;
    double valor_ = 0;
    bool valido_ = true;
    bool mostrando_ = false;
};

// The box's own helper among its children (the class has no meta-object of its
// own, so findChild would take any child).
VistaImporte* Vista(const QLineEdit& caja) {
    for (QObject* hijo : caja.children())
        if (auto* vista = dynamic_cast<VistaImporte*>(hijo)) return vista;
    return nullptr;
}

}  // namespace

void PreparaCajaImporte(QLineEdit& caja, const QString& mascara) {
    LiberaCajaImporte(caja);
    auto* vista = new VistaImporte(caja, mascara);
    caja.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*(\\.[0-9]*)?")), vista));
    caja.setAlignment(Qt::AlignRight);
    vista->Pon(0);
}

void PonImporte(QLineEdit& caja, double valor) {
    if (VistaImporte* vista = Vista(caja))
        vista->Pon(valor);
    else
        caja.setText(utilvex::Moneda::TextoDecimal(valor));
}

void LiberaCajaImporte(QLineEdit& caja) {
    if (VistaImporte* vista = Vista(caja)) {
        caja.setValidator(nullptr);
        delete vista;  // its validator and connections go with it
    }
    caja.setAlignment(Qt::AlignLeft);
    caja.setInputMask(QString());
    caja.clear();
}

bool EsCajaImporte(const QLineEdit& caja) { return Vista(caja) != nullptr; }

double LeeImporte(const QLineEdit& caja, bool* valido) {
    if (const VistaImporte* vista = Vista(caja)) return vista->Valor(valido);
    double v = 0;
    const bool ok = LeeNumero(caja.text(), v);
    if (valido) *valido = ok;
    return ok ? v : 0;
}

QString TextoImporte(const QLineEdit& caja) { return utilvex::Moneda::TextoDecimal(LeeImporte(caja)); }

}  // namespace ledvora
