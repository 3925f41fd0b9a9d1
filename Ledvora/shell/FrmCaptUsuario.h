#pragma once
// The user dialog: a user's access key, name and photo, and the user's rights
// as a tree of check boxes (tvPerfil), in one of three modes: add, delete,
// modify. A ticked node is a right held; the profile stored for the user is the
// list of the ids of the unticked nodes, joined by ";".
//
// Access keys: the key box takes at most six characters, shown as "*". Modify
// and delete open with the box empty (a stored key is never shown); a key typed
// there travels in the record's ClaveNueva, and an empty box on modify keeps the
// key. The record's identity is its stored key (the hash in Clave).
//
// The photo is chosen with a file-open dialog (run through the program's modal
// dialog runner) and decoded in memory; a file that is not a picture or is
// larger than 32,767 bytes is refused when it is chosen, and cancelling the
// file dialog keeps the current photo.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class FrmCaptUsuario;
}

namespace umbrava {
class ClsUsuario;
class clsCnsUsuarios;
}  // namespace umbrava

namespace ledvora {

class FrmCaptUsuario : public QDialog {
    Q_OBJECT

public:
    // Largest photo file the users table takes, in bytes.
    static constexpr int kMaxBytesFoto = 32767;
    // Data of the tree's nodes (column 0): the option id (the node's tag) and the node's key.
    static constexpr int kRolId = Qt::UserRole;
    static constexpr int kRolClave = Qt::UserRole + 1;
    // Texts of a refused photo file.
    static const QString kTextoNoEsImagen;    // "El archivo elegido no es una imagen"
    static const QString kTextoFotoGrande;    // "La fotografía no debe exceder de 32,767 bytes"
    static const QString kTextoFotoIlegible;  // "No fue posible leer el archivo de la fotografía"

    // `lista` is the users list object of the list window: the dialog writes
    // through it and reads the stored photo of its current row.
    explicit FrmCaptUsuario(umbrava::clsCnsUsuarios& lista, QWidget* padre = nullptr);
    ~FrmCaptUsuario() override;

    // Capture mode (EnumOpcCaptura), set before the dialog is shown.
    std::int16_t pfintOpcion = 1;
    // The user record: created by the dialog for add, set by the opener for
    // delete and modify; released with the dialog.
    std::unique_ptr<umbrava::ClsUsuario> pfclsUsuario;
    // The profile being edited; empty when the dialog opens for add.
    QString pfPerfil;
    // The photo file chosen in the file dialog; empty when none was chosen.
    QString pfNomArch;

    // The list object the dialog works with.
    umbrava::clsCnsUsuarios& pfoCnsUsuarios;

    // The tree's node with this key ("Raiz", "Empresas", ...); nullptr for an unknown key.
    QTreeWidgetItem* Nodo(const QString& clave) const;
    // Every node, in the order of creation.
    const QList<QTreeWidgetItem*>& Nodos() const { return nodos_; }
    // True when a photo is shown.
    bool HayFoto() const;

protected:
    // The first showing loads the dialog (IniciaCaptura).
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void IniciaCaptura();
    void LlenaArbolPerfil();
    void MarcaPerfil();
    void HabilitaCtls(bool habilitar);
    void MuestraUsuario();
    bool MuestraFoto();
    void AsignaUsuario();
    void NodeCheck(QTreeWidgetItem* nodo, int columna);
    void EligeFoto();
    void Aceptar();

    std::unique_ptr<Ui::FrmCaptUsuario> ui_;  // the form, FrmCaptUsuario.ui
    QList<QTreeWidgetItem*> nodos_;
    QHash<QString, QTreeWidgetItem*> porClave_;
    bool cargado_ = false;
};

}  // namespace ledvora
