#pragma once
// The checks a dialog runs when the user leaves one of its controls: the focus
// moves from it to another control of the same window. A check that refuses has
// shown its own message; the focus then goes back to the control. Moves the user
// did not make (a calendar pop-up or a message box opening, another window
// activated) and a control disabled meanwhile run nothing.
//
// A Qt focus-out cannot stop the click that caused it, so a dialog's Aceptar
// calls Pendiente() first: the check of the watched control holding the focus,
// which a refusal stops. A button made exempt (Exenta) checks nothing when the
// focus moves onto it: the control left for it is checked by Pendiente, once.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace ledvora {

class RevisionSalida : public QObject {
    Q_OBJECT

public:
    // Checks answer true when the user may leave the control.
    using Revision = std::function<bool()>;

    explicit RevisionSalida(QObject* padre = nullptr);
    ~RevisionSalida() override;

    void Vigila(QWidget* control, Revision revision);
    // Moving the focus onto `control` (an Aceptar, a Cancelar) runs no check.
    void Exenta(QWidget* control);
    // Runs the check of the watched control that has the focus (in an inactive
    // window: its own focus child), or of the one left for an exempt control:
    // true when it passes, or when there is none. A refusal puts the focus back.
    bool Pendiente();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Vigilado {
        QPointer<QWidget> control;
        Revision revision;
    };
    bool Revisa(Vigilado& v);

    std::vector<Vigilado> vigilados_;
    std::vector<QPointer<QWidget>> exentos_;
    QPointer<QWidget> dejado_;  // left for an exempt control, not checked yet
    bool revisando_ = false;    // a check's message box takes the focus: no second check meanwhile
    bool volviendo_ = false;    // the focus going back to a refused control leaves another: no check
};

}  // namespace ledvora
