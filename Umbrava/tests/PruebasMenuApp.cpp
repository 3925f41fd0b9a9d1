// Menu rights: the guard hides or disables every entry the profile denies.
#include <stdexcept>

#include "ApoyoAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/MenuApp.h"

using namespace umbrava;

namespace {

// A plain menu: entries in order with their parent index.
class MenuSimple : public MenuApp {
public:
    struct Elemento {
        QString tag;
        int padre;
        bool habilitado = true;
        bool visible = true;
        bool rehusa = false;  // setters throw
    };
    int Agrega(const QString& tag, int padre = -1) {
        elementos.push_back({tag, padre});
        return static_cast<int>(elementos.size()) - 1;
    }
    int NumElementos() const override { return static_cast<int>(elementos.size()); }
    QString Tag(int i) const override { return elementos.at(i).tag; }
    bool Habilitado(int i) const override { return elementos.at(i).habilitado; }
    bool Visible(int i) const override { return elementos.at(i).visible; }
    int Padre(int i) const override { return elementos.at(i).padre; }
    void setHabilitado(int i, bool v) override { elementos.at(i).habilitado = v; }
    void setVisible(int i, bool v) override {
        if (elementos.at(i).rehusa) throw std::runtime_error("no se puede ocultar");
        elementos.at(i).visible = v;
    }
    QString Estado() const {  // "V" visible and enabled, "D" disabled, "-" hidden, per entry
        QString s;
        for (const Elemento& e : elementos) s += !e.visible ? u'-' : (e.habilitado ? u'V' : u'D');
        return s;
    }
    std::vector<Elemento> elementos;
};

// Part of the main window's menu: Archivo with items and a separator, Edición, Ventanas.
MenuSimple MenuPrincipal() {
    MenuSimple m;
    const int archivo = m.Agrega("010000");
    m.Agrega("010100", archivo);
    m.Agrega("010300", archivo);
    m.Agrega("SEPARADOR", archivo);
    const int tipos = m.Agrega("010700", archivo);
    m.Agrega("010701", tipos);
    m.Agrega("010702", tipos);
    const int edicion = m.Agrega("2000");
    m.Agrega("020100", edicion);
    const int ventanas = m.Agrega("7000");
    m.Agrega("", ventanas);  // window arrangement: no Tag, never denied
    return m;
}

class Menu : public pruebas_acceso::PruebaAcceso {
protected:
    QString Aplica(MenuSimple& m, const QString& perfil, bool deshabilita) {
        ClsEmpresa empresa;
        empresa.setDesoElimOpc(deshabilita);
        ClsUsuario usuario;
        usuario.CreaUsuVirtual(QString(), QString(), perfil, 1);
        ClsVigilante().ConfigMenuApp(m, empresa, usuario);
        return m.Estado();
    }
};

}  // namespace

TEST_F(Menu, PerfilesYSwitch) {
    const struct {
        const char* perfil;
        bool deshabilita;
        const char* estado;
    } casos[] = {
        {"", false, "VVVVVVVVVVV"},
        {"", true, "VVVVVVVVVVV"},
        {"010300", false, "VV-VVVVVVVV"},
        {"010300", true, "VVDVVVVVVVV"},
        {"010701;010702", false, "VVVVV-DVVVV"},  // the last visible entry of a menu is disabled
        {"020100", false, "VVVVVVVVDVV"},         // the only entry of Edición
        {"10200020100", false, "VVVVVVVVVVV"},    // whole ids: neither 2000 nor 020100
        {"2000;7000", false, "VVVVVVV-V-V"},
        {"SEPARADOR", false, "VVV-VVVVVVV"},
        {"010000;2000;7000", false, "-VVVVVV-VDV"},  // the menu bar keeps one menu too
    };
    for (const auto& c : casos) {
        MenuSimple m = MenuPrincipal();
        EXPECT_EQ(Aplica(m, QString::fromUtf8(c.perfil), c.deshabilita), QString::fromUtf8(c.estado))
            << c.perfil << " " << c.deshabilita;
    }
}

TEST_F(Menu, UnaEntradaQueNoSePuedeOcultarQuedaDeshabilitada) {
    MenuSimple m = MenuPrincipal();
    m.elementos[2].rehusa = true;  // 010300
    EXPECT_EQ(Aplica(m, QStringLiteral("010300;010100;020100"), false), QStringLiteral("V-DVVVVVDVV"));
}
