/*
 * Offers the inputs of the devices for a choice, on top of the list and frame of DlgChoixES. The
 * constructor preselects from Etat().ResultatDlgEtat, so the caller must fill that block first;
 * "Ok" replaces the pair and cancelling zeroes its device id.
 */
#include "zozivezo/pages/outputs/form_dlg_etat.h"

#include "platform/cp1252.h"
#include "zozivezo/pages/outputs/sorties_peripheriques.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/etat_programme.h"

using namespace zr8;

TFormDlgEtat::TFormDlgEtat(QWidget* proprietaire) : DlgChoixES(proprietaire, "FormDlgEtat", "Etat", true)
{
    for (QWidget* c : {static_cast<QWidget*>(LstPeriphs), static_cast<QWidget*>(EditAdresseIp),
                       static_cast<QWidget*>(EditModele)})
        FiltreTouches(c);
    RemplitEntrees();
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    // Needs the list already filled, since it selects an item in it.
    AfficheChoix();
    resize(360, 175);
}

void TFormDlgEtat::RemplitEntrees() { RemplitListe(true); }

void TFormDlgEtat::AfficheChoix()
{
    const ResultatEtat& r = Etat().ResultatDlgEtat;
    AfficheChoixListe(r.IdPeripherique, r.NumeroEntree);
}

bool TFormDlgEtat::VerifieSaisie()
{
    // The index is -1 when no row is selected, and ButtonOkClick must not use that on Items().
    if (LstPeriphs->currentIndex() >= 0)
        return true;
    BoiteSaisie(ansi("Le périphérique et la sortie\r\n"));
    return false;
}

void TFormDlgEtat::ButtonOkClick()
{
    setFocus();
    if (!VerifieSaisie())
        return;
    const std::string& item = Items()[std::size_t(LstPeriphs->currentIndex())];
    Etat().ResultatDlgEtat = {IdItem(item), NumeroItem(item)};
    accept();
}

void TFormDlgEtat::ButtonAnnulerClick()
{
    Etat().ResultatDlgEtat.IdPeripherique = 0;
    reject();
}
