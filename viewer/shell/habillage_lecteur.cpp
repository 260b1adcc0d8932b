/*
 * Dresses the main window and its buttons from the shared look that LookVisu returns. ApplyLook
 * refreshes that look from its file first, then the other functions read it, so one button or
 * window can also be dressed later on its own with the same values.
 */
#include "viewer/shell/habillage_lecteur.h"

#include "controls/tcolor.h"
#include "viewer/shell/apparence.h"
#include "viewer/shell/etat_visualisateur.h"

namespace {

Police PoliceLook(const Apparence& look)
{
    Police police;
    police.Font = QFont(QString::fromLatin1(look.NomPolice.c_str()), look.TaillePolice);
    police.Color = look.CouleurPolice;
    return police;
}

} // namespace

void AppliqueApparenceBouton(TQJBouton* bouton)
{
    const Apparence& look = LookVisu();
    bouton->SetColorFrom(look.CouleurBoutonDe);
    bouton->SetColorTo(look.CouleurBoutonA);
    bouton->SetColorOverFrom(look.CouleurSurvolDe);
    bouton->SetColorOverTo(look.CouleurSurvolA);
    // The border and shadow take the gradient's start colour; the look has no separate colour for
    // them here.
    bouton->SetBorderColor(look.CouleurBoutonDe);
    bouton->SetShadowColor(look.CouleurBoutonDe);
    bouton->SetFont(PoliceLook(look));
}

void AppliqueCouleursLook(QWidget& fenetre)
{
    const Apparence& look = LookVisu();
    // Works on a copy of the window's palette, so the roles not set below keep their colours.
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, zr8::versQColor(look.CouleurFond));
    palette.setColor(QPalette::WindowText, zr8::versQColor(look.CouleurPolice));
    palette.setColor(QPalette::Base, zr8::versQColor(look.CouleurFond));
    palette.setColor(QPalette::Text, zr8::versQColor(look.CouleurPolice));
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
    fenetre.setFont(PoliceLook(look).Font);
}

void ApplyLook(QMainWindow& fenetre, ControlesLecteur& c)
{
    Apparence& look = LookVisu();
    // Must come first: everything below reads the same object through this reference.
    LitFichierApparence(Visu().Dossiers.DossierDonnees, look);
    AppliqueCouleursLook(fenetre);
    for (TQJPanel* panneau : {c.PanelMosaiques, c.PanelAudio, c.PanelApparence}) {
        panneau->SetCaptionColorFrom(look.CouleurTitres);
        panneau->SetPanelColorFrom(look.CouleurFond);
        panneau->SetPanelColorTo(look.CouleurFond);
    }
    // The search is recursive, so buttons inside the panels are dressed too; those created later
    // are not.
    for (TQJBouton* bouton : fenetre.findChildren<TQJBouton*>())
        AppliqueApparenceBouton(bouton);
    QPalette bandeau = c.GroupeBoutons->palette();
    bandeau.setColor(QPalette::Window, zr8::versQColor(look.CouleurBandeau));
    c.GroupeBoutons->setPalette(bandeau);
    c.GroupeBoutons->setAutoFillBackground(true);
}
