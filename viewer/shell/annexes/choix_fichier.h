#pragma once
// The screen-file chooser of the screen load and save buttons: a screen name picked from the
// screens of DONNEES, or typed in save mode (ChoixFichierSauvegarde). It leaves its result in
// Choix(); saving over an existing screen is asked first.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <string>

#include "controls/qjv_bouton.h"

class TDChoixFichier : public QDialog {
public:
    explicit TDChoixFichier(QWidget* parent = nullptr);
    QLabel* LabelInfo;
    QComboBox* ChoixEcran;
    TQJBouton *BoutonOK, *BoutonAnnuler;
    void BoutonOKClick();
    void BoutonAnnulerClick();
};

// Shows the chooser modally over `parent` in save or load mode: true with the screen name
// (without ".moz") when accepted.
bool ChoisitFichierEcran(QWidget* parent, bool sauvegarde, std::string& nom);
