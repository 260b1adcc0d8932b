#pragma once
// TFormMsgAudio: creates a new sound message. The typed name (2 to 26 characters, no folder,
// made lower case) gets a copy of the template "system.wav" of the program's folder in the
// messages folder, then the outside sound recorder is started on the copy, where the user
// records and saves the message. The caller sets PositionGauche / PositionHaut and runs it
// through ExecuteModal.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <string>

#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"

class TFormMsgAudio final : public QDialog {
public:
    explicit TFormMsgAudio(QWidget* proprietaire);

    int32_t PositionGauche = 0;
    int32_t PositionHaut = 0;

    TPanel* PanelTitre;
    QLabel* LabelForm;
    TPanel* PanelFenetreSaisie;
    QLabel* LabelFichier;
    QLineEdit* EditNomFichier;
    QLabel* LabelAide;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonAnnuler;

    void ButtonOkClick();
    void ButtonAnnulerClick() { reject(); }

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void FormCreate();
    void FormShow();
    // A box over the dialog; its answer.
    int boite(const std::string& texte, const std::string& titre, int style);
};
