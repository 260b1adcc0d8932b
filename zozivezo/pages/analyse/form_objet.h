#pragma once
// TFormObjet, the suspect-object page ("OBJET" node of a camera): detection on or off, its
// sensitivity and the appear and disappear delays, and the reference picture of the empty
// scene, which the page can have the analysis take again from the live preview. While it is
// shown the preview runs the object analysis with the values it shows.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <optional>
#include <vector>

#include "controls/qjv_bouton.h"
#include "zozivezo/pages/analyse/curseurs_analyse.h"
#include "zozivezo/pages/analyse/reference_objet.h"
#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormObjet final : public CadreFiche {
public:
    explicit TFormObjet(QWidget* proprietaire);

    QLabel* LabelVoieNom;
    QCheckBox* cbAlObjet;
    TPanel* PanelPotars;
    QLabel* LabelSensibilite;
    TQJSlide* PotarSensibilite;
    QLineEdit* EditSensibilite;
    QLabel* LabelApparition;
    TQJSlide* PotarApparition;
    QLineEdit* EditApparition;
    QLabel* LabelDisparition;
    TQJSlide* PotarDisparition;
    QLineEdit* EditDisparition;
    TPanel* PanelTypeVisu;
    QRadioButton* rbVisuNormale;
    QRadioButton* rbVisuMontrer;
    TPanel* PanelAsterisque;
    QLabel* LabelAide;
    TPanel* PanelImage;
    QLabel* Image;
    QLabel* LabelImageReference;
    QLabel* ImageReference;
    TQJBouton* BtnImageRef;
    QTimer* TimerImageRef;

    bool NouvelleReference = false;
    const std::optional<FichiersReferenceObjet>& Fichiers() const { return fichiers_; }

    bool AfficheDonnees() override;
    bool ValideDonnees(bool demande) override;
    void PousseApercu() override { PousseParametresApercu(); }
    void PousseParametresApercu();

    void BtnImageRefClick();
    void TimerImageRefTimer();
    void ButtonCancelClick();
    void rbVisuClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    void EcritPage(uint8_t* enregistrement) override;
    void ApresEcriturePage() override { VerifieModifications(); }
    bool PageModifiee(const uint8_t* enregistrement) const override;

private:
    void construitControles();
    void construitImages(QWidget* contenu);
    void relieControles();
    bool chargeReference();
    void restaureReference();

    std::vector<CurseurAnalyse> curseurs_; // sensitivity, appear, disappear
    std::optional<FichiersReferenceObjet> fichiers_;
};

void EnregistrePageObjet(RegistreFiches& hote);
