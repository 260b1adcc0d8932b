/*
 * Applies the skin to the main window, to the standard forms and to their sub-panels. The form
 * variants share one routine that sets colours and fonts on the form and its panels, then styles
 * the buttons. If the form is a QDialog, it finally gets an outline and a coloured title band that
 * replace part of what was set before. Most colours of the forms come from the look, while Skin()
 * gives the caption colour, the borders and the main window's colours.
 */
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <initializer_list>

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/cadre_boite.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/skin.h"

namespace {

void sansBiseaux(TPanel* p)
{
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
}

// With equal backgrounds colour alone cannot set a panel apart, so the callers then give it a
// border or leave its bevels.
bool fondsEgaux() { return Skin().FormBackgroundColor == Skin().PanelBackgroundColor; }

void appliquePolice(QWidget* w, const PoliceLook& police)
{
    if (w)
        AppliquePolice(w, police);
}

// A box (a dialog of its own, not a page of the settings window): its title
// panel is a band of the look's button-panel colour with a title that reads on it, and the box
// draws its own outline in that colour.
constexpr int EpaisseurCadreBoite = 2;

void boite(QWidget* form, TPanel* titre, QLabel* labelTitre)
{
    const TColor bande = Etat().Look.CouleurPanneauBoutons;
    // The outline is drawn even when the form has no title panel.
    EncadreBoite(form, bande, EpaisseurCadreBoite);
    if (!titre)
        return;
    // The palette is set along with the panel's colour, so code that reads the palette also finds
    // the band behind the title.
    FixeCouleurPanneauEtPalette(titre, bande);
    if (labelTitre) {
        QPalette palette = labelTitre->palette();
        const TColor texte = zr8::couleurLisible(Skin().FormCaptionFontColor, bande, clWhite);
        // Only the text colour changes; the font applied earlier to the label stays.
        palette.setColor(QPalette::WindowText, zr8::versQColor(texte));
        labelTitre->setPalette(palette);
    }
}

// Steps shared by every standard form.
void formulaire(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons)
{
    const TColor fond = Etat().Look.CouleurFondFormulaire;
    const PoliceLook police = PoliceFormulaire();
    if (form) {
        FixeCouleurFond(form, fond);
        AppliquePolice(form, police);
    }
    for (TPanel* p : {titre, saisie, boutons})
        appliquePolice(p, police);
    if (titre) {
        titre->SetAlign(alTop);
        // Without edges the panel's margins drop to 0, so its colour fills it to the rim.
        EffaceBordsPanneau(titre);
        titre->SetColor(fond);
    }
    if (saisie) {
        sansBiseaux(saisie);
        saisie->SetBorderStyle(fondsEgaux() ? bsSingle : bsNone);
        saisie->SetColor(fond);
    }
    if (boutons) {
        EffaceBordsPanneau(boutons);
        // Only direct children are styled; a button inside a nested container keeps its look.
        for (TQJBouton* b : boutons->findChildren<TQJBouton*>(QString(), Qt::FindDirectChildrenOnly))
            AppliqueSkinBouton(b);
    }
    appliquePolice(labelTitre, police);
    // Must come last: it replaces the title's background and text colours set above. A page that
    // is not a QDialog keeps them, and a null form fails the cast.
    if (qobject_cast<QDialog*>(form))
        boite(form, titre, labelTitre);
}

void sousPanneau(TPanel* p)
{
    if (!p)
        return;
    AppliquePolice(p, PoliceFormulaire());
    p->SetColor(Etat().Look.CouleurFondFormulaire);
    // When the backgrounds are equal the bevels stay, as the only thing that marks the sub-panel
    // off.
    if (!fondsEgaux())
        sansBiseaux(p);
}

} // namespace

void CopieStylePanneau(const TPanel* modele, TPanel* cible)
{
    if (!modele || !cible)
        return;
    cible->SetBevelOuter(modele->BevelOuter());
    cible->SetBevelInner(modele->BevelInner());
    cible->SetBorderStyle(modele->BorderStyle());
    // Must precede SetColor. If the target's parent already shows the model's colour, SetColor
    // changes nothing and ParentColor stays on; under a parent of another colour the target takes
    // the model's colour as its own and ParentColor is cleared.
    cible->SetParentColor(modele->ParentColor());
    cible->SetColor(modele->Color());
}

void EffaceBordsPanneau(TPanel* panneau)
{
    if (!panneau)
        return;
    sansBiseaux(panneau);
    panneau->SetBorderStyle(bsNone);
}

void AppliqueSkinFenetrePrincipale(QWidget* fenetre, QLabel* titre, QWidget* panneauBandeau, QWidget* panneauGauche,
                                   QWidget* panneauClient, QWidget* panneauForm, QWidget* panneauLog,
                                   QLabel* imageTitre)
{
    const ParametresSkin& s = Skin();
    if (fenetre)
        FixeCouleurFond(fenetre, s.FormColor);
    QPixmap image;
    // The path is converted from code page 1252 first. If the name is empty or the image fails to
    // load, the label keeps its present picture.
    if (imageTitre && !s.TitleBackgroundPicture.empty()
        && image.load(QString::fromStdString(zr8::cp1252ToUtf8(s.TitleBackgroundPicture))))
        imageTitre->setPixmap(image);
    if (titre) {
        QPalette palette = titre->palette();
        palette.setColor(QPalette::WindowText, zr8::versQColor(s.TitleFontColor));
        titre->setPalette(palette);
    }
    // Each widget gets the form colour, but only a TPanel has a caption and bevels to clear. Its
    // border style is left alone.
    for (QWidget* w : {panneauBandeau, panneauGauche, panneauClient, panneauForm, panneauLog}) {
        if (!w)
            continue;
        FixeCouleurFond(w, s.FormColor);
        if (auto* p = qobject_cast<TPanel*>(w)) {
            p->SetCaption(QString());
            sansBiseaux(p);
        }
    }
}

void AppliqueSkinFormulaire(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons)
{
    formulaire(form, titre, labelTitre, saisie, boutons);
}

void AppliqueSkinFormulaireDetail(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons,
                                  TPanel* sous)
{
    formulaire(form, titre, labelTitre, saisie, boutons);
    sousPanneau(sous);
}

void AppliqueSkinFormulaireUtilisateur(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie,
                                       TPanel* boutons, TPanel* sous1, TPanel* sous2)
{
    formulaire(form, titre, labelTitre, saisie, boutons);
    sousPanneau(sous1);
    sousPanneau(sous2);
}

void PlacePanneaux(QWidget* form, TPanel*, QLabel*, TPanel* saisie, TPanel* boutons)
{
    if (!form || !saisie || !boutons)
        return;
    const int bord = Skin().BorderWidth;
    // Done before the host is looked up, so a form without a parent still gets this move but no
    // resizing.
    saisie->move(0, bord);
    const QWidget* hote = form->parentWidget();
    if (!hote)
        return;
    // The button panel's width follows the host, the input panel's size the form. With a border of
    // 4, a host 800 wide gives 796, and a form of 780 by 600 gives an input panel of 776 by 592,
    // leaving 4 pixels above and below.
    boutons->resize(hote->width() - bord, boutons->height());
    saisie->resize(form->width() - bord, form->height() - 2 * bord);
}
