// Account-number forms and number masks of the function library.
//
// A stored account key has 21 characters: the segments of levels 1 to L, each
// left-filled with "0" to its level's width, then "0" up to 20 characters, then
// the level L as one digit. The shown and typed form separates the levels with
// "-" and always shows every used level of the company's mask.
#include <QChar>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/clsBiblioFunc.h"

namespace utilvex {
namespace {

constexpr int kDigitosSinNivel = TotDigNumCta - 1;  // characters before the level digit

bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The n characters of `s` from `desde` (fewer at its end, none past it), as QString::mid, without a copy.
QStringView Tramo(const QString& s, qsizetype desde, qsizetype n) {
    if (desde >= s.size()) return {};
    return QStringView(s).mid(desde, std::min(n, s.size() - desde));
}

// Appends the shown form of a stored key (its first digits cut into the widths of every
// used level, joined by "-") and answers the number of digits used.
int ArmaNumCtaConFormat(QString& NumCtaConFormat, const QString& NumCta, const DigitosNivel& DigxNiv) {
    int posicion = 0;
    for (int nivel = 0; nivel < MaxNiv; ++nivel) {
        const int ancho = DigxNiv[nivel];
        if (ancho <= 0) break;
        if (nivel > 0) NumCtaConFormat += u'-';
        NumCtaConFormat += Tramo(NumCta, posicion, ancho);
        posicion += ancho;
    }
    return posicion;
}

// Reads the segments of a typed account one after another: each call takes the text up to
// the next "-" and moves past it; past the typed ones every level's segment is "0".
class LectorSegmentos {
public:
    explicit LectorSegmentos(const QString& texto) : texto_(texto) {}

    enum Resultado { Invalido = 0, NoCeros = 1, Ceros = 2 };

    // Appends the next segment, left-filled with "0" to the level's width, to NumCtaSinFormat.
    // A segment that is empty, longer than the width or holds anything but 0 to 9 is invalid
    // and appends nothing.
    Resultado AgregaSegNivel(QString& NumCtaSinFormat, int ancho) {
        QStringView segmento = u"0";
        if (quedan_) {
            qsizetype fin = texto_.indexOf(u'-', posicion_);
            if (fin < 0) {
                fin = texto_.size();
                quedan_ = false;
            }
            segmento = QStringView(texto_).mid(posicion_, fin - posicion_);
            posicion_ = fin + 1;
        }
        if (segmento.isEmpty() || segmento.size() > ancho) return Invalido;
        bool ceros = true;
        for (const QChar c : segmento) {
            if (!EsDigito(c)) return Invalido;
            if (c != u'0') ceros = false;
        }
        NumCtaSinFormat.resize(NumCtaSinFormat.size() + ancho - segmento.size(), u'0');
        NumCtaSinFormat += segmento;
        return ceros ? Ceros : NoCeros;
    }

private:
    const QString& texto_;
    qsizetype posicion_ = 0;
    bool quedan_ = true;  // typed segments not read yet
};

}  // namespace

std::int16_t clsBiblioFunc::TotDig(DigitosNivel& DigxNiv, std::int16_t Nivel) {
    if (Nivel > MaxNiv) {
        throw ErrorLdv(errores::kArgumentoInvalido,
                       QStringLiteral("El nivel %1 no es válido; una cuenta tiene a lo sumo %2 niveles")
                           .arg(Nivel)
                           .arg(int(MaxNiv)));
    }
    int total = 0;
    for (int i = 0; i < Nivel; ++i) total += DigxNiv[i];
    return std::int16_t(total);
}

QString clsBiblioFunc::NumCtaPapa(DigitosNivel& DigxNiv, QString& NumCta) {
    if (NumCta.isEmpty()) {
        throw ErrorLdv(errores::kConversion, QStringLiteral("La cuenta está vacía; no tiene cuenta de mayor"));
    }
    const QChar ultimo = NumCta.back();
    if (!EsDigito(ultimo)) {
        throw ErrorLdv(errores::kConversion,
                       QStringLiteral("La cuenta \"%1\" no termina con el dígito de su nivel").arg(NumCta));
    }
    const int nivel = ultimo.unicode() - u'0';
    // A level-0 key (the key of no account) has no parent: the walk up the tree stops at level 1.
    if (nivel == 0) return QString();
    QString papa = NumCta.left(TotDig(DigxNiv, std::int16_t(nivel - 1)));
    if (papa.size() < kDigitosSinNivel) papa += QString(kDigitosSinNivel - papa.size(), u'0');
    papa += QString::number(nivel - 1);
    return papa;
}

void clsBiblioFunc::DigitosxNivel(DigitosNivel& DigxNiv, const QString& StrDigxNiv) {
    DigitosNivel digitos{};
    int indice = 0;
    for (const QChar c : StrDigxNiv) {
        if (c == u'-') continue;
        if (!EsDigito(c)) {
            throw ErrorLdv(errores::kConversion,
                           QStringLiteral("La máscara de cuenta \"%1\" contiene el carácter inválido \"%2\"")
                               .arg(StrDigxNiv, QString(c)));
        }
        if (indice >= MaxNiv) {
            throw ErrorLdv(
                errores::kArgumentoInvalido,
                QStringLiteral("La máscara de cuenta \"%1\" tiene más de %2 niveles").arg(StrDigxNiv).arg(int(MaxNiv)));
        }
        digitos[indice++] = std::int16_t(c.unicode() - u'0');
    }
    DigxNiv = digitos;
}

bool clsBiblioFunc::FormatNumCta(QString& NumCtaConFormat, QString& NumCtaSinFormat, DigitosNivel& DigxNivel,
                                 const QString& Cuenta, std::int16_t Origen) {
    if (Origen == OrgTabla) {
        // A stored key is taken as it is.
        ArmaNumCtaConFormat(NumCtaConFormat, Cuenta, DigxNivel);
        NumCtaSinFormat = Cuenta;
        return true;
    }
    if (Origen != OrgCaptura) return false;
    if (Cuenta.isEmpty()) return false;

    // Every level gets a segment even when fewer were typed.
    NumCtaSinFormat.reserve(NumCtaSinFormat.size() + TotDigNumCta);
    LectorSegmentos lector(Cuenta);
    int nivelHallado = 0;
    for (int nivel = 0; nivel < MaxNiv; ++nivel) {
        const int ancho = DigxNivel[nivel];
        if (ancho <= 0) break;
        const auto resultado = lector.AgregaSegNivel(NumCtaSinFormat, ancho);
        if (resultado == LectorSegmentos::Invalido) return false;
        // A segment of zeros ends the number; what follows it is ignored.
        if (resultado == LectorSegmentos::Ceros) break;
        nivelHallado = nivel + 1;
    }
    if (NumCtaSinFormat.size() < kDigitosSinNivel) NumCtaSinFormat.resize(kDigitosSinNivel, u'0');
    NumCtaSinFormat += QChar(char16_t(u'0' + nivelHallado));
    ArmaNumCtaConFormat(NumCtaConFormat, NumCtaSinFormat, DigxNivel);
    return true;
}

QString clsBiblioFunc::MascCapCta(const QString& DigxNiv) {
    DigitosNivel digitos{};
    DigitosxNivel(digitos, DigxNiv);
    QString mascara(digitos[0], u'#');
    for (int nivel = 1; nivel < MaxNiv; ++nivel) {
        if (digitos[nivel] <= 0) break;
        mascara += u'-' + QString(digitos[nivel], u'#');
    }
    return mascara;
}

void clsBiblioFunc::ArmaMascaras(bool Decimales) {
    if (Decimales) {
        setMascCanPosyCero(QStringLiteral("#,##0.00"));
        setMascCanNeg(QStringLiteral("-#,##0.00"));
        setMascCanMonPosyCero(QStringLiteral("$#,##0.00"));
        setMascCanMonNeg(QStringLiteral("$-#,##0.00"));
        setMascPorc(QStringLiteral("##0.00%;-##0.00%"));
        setMascTipoCamb(QStringLiteral("#,##0.0000;-#,##0.0000"));
    } else {
        setMascCanPosyCero(QStringLiteral("#,##0"));
        setMascCanNeg(QStringLiteral("-#,##0"));
        setMascCanMonPosyCero(QStringLiteral("$#,##0"));
        setMascCanMonNeg(QStringLiteral("$-#,##0"));
        setMascPorc(QStringLiteral("##0%;-##0%"));
        setMascTipoCamb(QStringLiteral("#,##0;-#,##0"));
    }
    // The joined masks come from the stored values of their parts.
    setMascCan(MascCanPosyCero() + u';' + MascCanNeg());
    setMascCanMon(MascCanMonPosyCero() + u';' + MascCanMonNeg());
}

FallaMascara RevisaMascaraCuenta(const QString& mascara, QString* muestra) {
    constexpr int kMaxTotalDigitos = 20;
    std::array<int, MaxNiv> digitos{};
    int nivel = 0;
    int total = 0;
    for (const QChar c : mascara) {
        if (c == u'-') continue;
        if (c < u'0' || c > u'9') return FallaMascara::NivelIndefinido;
        const int valor = c.unicode() - u'0';
        if (nivel < MaxNiv) digitos[static_cast<std::size_t>(nivel)] = valor;
        total += valor;
        ++nivel;
    }
    if (total < 1 || total > kMaxTotalDigitos) return FallaMascara::TotalDigitos;
    QString texto = QStringLiteral("Mascara: ");
    bool hayNivelCero = false;
    for (const int n : digitos) {
        if (n == 0) {
            hayNivelCero = true;
            continue;
        }
        if (hayNivelCero) return FallaMascara::NivelAnterior;
        texto += QString(n, u'9') + u'-';
    }
    texto.chop(1);
    if (muestra) *muestra = texto;
    return FallaMascara::Ninguna;
}

std::int16_t NivelesDeMascara(const QString& mascara) {
    std::int16_t niveles = 0;
    for (const QChar c : mascara)
        if (c >= u'1' && c <= u'9') ++niveles;
    return niveles;
}

}  // namespace utilvex
