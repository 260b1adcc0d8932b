#pragma once
// The log-on dialog "Login": a name and a password, checked against the users file (or, for a
// hosted client, handed on unchecked to the recorder that checks them).
#include <QDialog>

class QLabel;
class QLineEdit;
class QTimer;
class TQJBouton;

class TDIdentification : public QDialog {
public:
    explicit TDIdentification(QWidget* parent = nullptr);
    ~TDIdentification() override;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *EditNom, *Mdp;
    TQJBouton *BoutonOK, *BoutonAnnuler;
    QTimer* TimerInit; // brings the dialog to the front 400 ms after it opened

    void FormCreate();
    void BoutonOKClick();
    void BoutonAnnulerClick();
    void TimerInitTimer();
};

// Checks the typed name and password: on a match the user's record becomes FicheUtilisateur,
// the log-on notice is written and the dialog closes; otherwise "Identification incorrecte" and
// the dialog stays open.
void ValideIdentification(TDIdentification& dialogue);
