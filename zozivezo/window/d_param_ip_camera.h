#pragma once
// TDParamIpCamera ("Paramétrage ip d'une caméra"): the modal dialog that shows a discovered
// camera's network identity and lets the user type its new address. It edits the block
// ParametresIp(): "Valider" writes label, address, mask, gateway and port back with the
// validated byte set; "Annuler" and the window's own close leave it at 0. The MAC is shown only.
#include <QDialog>

class QLineEdit;
class TQJBouton;
struct ParametresIpCamera;

class TDParamIpCamera final : public QDialog {
public:
    TDParamIpCamera(QWidget* proprietaire, ParametresIpCamera& parametres);

    QLineEdit* EditMac;
    QLineEdit* EditLibelle;
    QLineEdit* EditIP;
    QLineEdit* EditMasque;
    QLineEdit* EditPasserelle;
    QLineEdit* EditPort;
    TQJBouton* BoutonOK;
    TQJBouton* BoutonFermer;

    void BoutonOKClick();
    void BoutonFermerClick();

private:
    void FormCreate();

    ParametresIpCamera& parametres_;
};
