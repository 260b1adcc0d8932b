/*
 * Dresses a window in the look's colours and fonts, finding its widgets by object name and passing
 * over names the window lacks. ApplyLook loads the look file into the object LookVisu() returns,
 * then runs the passes in a fixed order: backgrounds, fonts, bands, buttons, titles, and last the
 * readability pass, which corrects text against the colours the others have set. Unrolled panels
 * are measured at the very end, when their fonts are final. AppliqueApparenceBouton and
 * AppliqueCouleursLook can also be called alone; they use the look as it stands, without reading
 * the file.
 */
#include "viewer/panes/habillage_lecteur.h"

#include <algorithm>

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSlider>

#include "controls/bouton_detache.h"
#include "controls/style_contours.h"
#include "controls/canevas.h"
#include "controls/contraste.h"
#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

// Added to a button colour to get its disabled shade: each of the three bytes rises by 16, so
// 0x804020 becomes 0x905030. This holds while no byte is above 0xEF.
constexpr int32_t EcartDesactive = 0x101010;
constexpr int NombreTitres = 16;

// Object names of the roll-up panels. SurRollUps looks them up as TQJPanel, so a widget of another
// class under one of these names is passed over.
const char* const RollUps[] = {"PanelMosaiques", "PanelApparence", "PanelDetection", "PanelAudio"};

QFont PoliceQt(const Apparence& look)
{
    return QFont(zr8::versQString(look.NomPolice), look.TaillePolice);
}

Police PoliceLook(const Apparence& look)
{
    return Police{PoliceQt(look), look.CouleurPolice};
}

// Searches the whole tree under the form, not just its direct children, and answers null when no
// child has both the name and the type T. Callers must test the result.
template <typename T = QWidget>
T* Trouve(QWidget& form, const char* nom)
{
    return form.findChild<T*>(QString::fromLatin1(nom));
}

// Works on a copy of the widget's palette so that the other roles keep their colours. The role is
// set for all colour groups at once, disabled included.
void Couleur(QWidget* w, QPalette::ColorRole role, int32_t couleur)
{
    QPalette palette = w->palette();
    palette.setColor(role, zr8::versQColor(couleur));
    w->setPalette(palette);
}

// A TQJPanel paints from its own properties, so the palette is not used for it; equal From and To
// colours make its gradient flat, and the border disappears into it. Other widgets get three roles
// because, depending on their class, Qt paints the background from Window, Base or Button.
// Auto-fill is needed for a plain widget to paint its Window colour at all.
void FondHabillageLecteur(QWidget* w, int32_t couleur)
{
    if (auto* panneau = qobject_cast<TQJPanel*>(w)) {
        panneau->SetPanelColorFrom(couleur);
        panneau->SetPanelColorTo(couleur);
        panneau->SetColor(couleur);
        panneau->SetBorderColor(couleur);
        return;
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        Couleur(w, role, couleur);
    w->setAutoFillBackground(true);
}

// Changes the point size alone. A TQJPanel carries its own font record, which is read, altered and
// set back so that its family and colour survive.
void Taille(QWidget* w, int taille)
{
    if (auto* panneau = qobject_cast<TQJPanel*>(w)) {
        Police police = panneau->Font();
        police.Font.setPointSize(taille);
        panneau->SetFont(police);
        return;
    }
    QFont police = w->font();
    police.setPointSize(taille);
    w->setFont(police);
}

// The font name, then the colour.
void NomEtCouleur(QWidget* w, const Apparence& look)
{
    // The size is left alone, so a widget that needs the whole look goes through Taille as well,
    // as the tree does in Polices.
    if (auto* panneau = qobject_cast<TQJPanel*>(w)) {
        Police police = panneau->Font();
        police.Font.setFamily(zr8::versQString(look.NomPolice));
        police.Color = look.CouleurPolice;
        panneau->SetFont(police);
        return;
    }
    QFont police = w->font();
    police.setFamily(zr8::versQString(look.NomPolice));
    w->setFont(police);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Couleur(w, role, look.CouleurPolice);
}

// Runs the action at once on each widget found, in list order, so lambdas may capture locals of
// the caller by reference.
template <typename F>
void SurChacun(QWidget& form, std::initializer_list<const char*> noms, F&& action)
{
    for (const char* nom : noms)
        if (QWidget* w = Trouve(form, nom))
            action(w);
}

template <typename F>
void SurRollUps(QWidget& form, F&& action)
{
    for (const char* nom : RollUps)
        if (auto* panneau = Trouve<TQJPanel>(form, nom))
            action(panneau);
}

// Has to come before the other passes: it sets the window-wide colours, over which they then put
// the colours of particular widgets.
void Fonds(QWidget& form, const Apparence& look)
{
    // The window itself stands for the panels that cover it: every child without a colour of its
    // own takes the background and the font colour.
    AppliqueCouleursLook(form);
    auto fond = [&](QWidget* w) { FondHabillageLecteur(w, look.CouleurFond); };
    SurChacun(form, {"Tree", "GroupeArbre", "BoxMosaiques", "PanelBoutons", "ListeAlarmes", "ListeEtats",
                     "GroupeCmdMagneto", "GroupeAlarmes", "CurseurMagneto", "CurseurSecondes"}, fond);
    SurRollUps(form, fond);
    SurChacun(form, {"FlagAutoRemplissage", "DebutAutoRemplissage", "CaseAjuster", "CaseTailleReelle", "FlagCycle",
                     "FlagMasquerBandeaux", "CbToujoursVisible", "DureeCycle", "FlagVisuNormale", "FlagVisuMontrer",
                     "FlagVisuMasquer", "CaseSonTempsReel"}, fond);
    // FondHabillageLecteur does not touch the caption colour, so it is set apart. Lisibilite later
    // measures the caption text and the arrow against it.
    SurRollUps(form, [&](TQJPanel* p) { p->SetCaptionColorFrom(look.CouleurTitres); });
    // The menu bar's captions on the window's background.
    for (QMenuBar* barre : form.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        // The bar's own Window colour is what the text must be read against. The look's font
        // colour is the one wanted, and the bar's present colour for the role is the fallback.
        const QColor fond = barre->palette().color(QPalette::Window);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText})
            Couleur(barre, role, zr8::depuisQColor(zr8::couleurLisible(zr8::versQColor(look.CouleurPolice), fond,
                                                                        barre->palette().color(role))));
    }
}

void Polices(QWidget& form, const Apparence& look)
{
    // Children without a font of their own inherit this one; the named widgets below are set
    // explicitly because a font of their own would hide it.
    QFont propre = form.font();
    propre.setPointSize(look.TaillePolice);
    propre.setFamily(zr8::versQString(look.NomPolice));
    form.setFont(propre);
    Couleur(&form, QPalette::WindowText, look.CouleurPolice);
    auto taille = [&](QWidget* w) { Taille(w, look.TaillePolice); };
    SurChacun(form, {"GroupeArbre", "BoxMosaiques", "PanelBoutons", "ListeAlarmes", "ListeEtats", "GroupeCmdMagneto",
                     "GroupeAlarmes", "GroupeBoutons", "Label6", "Label3", "Label7", "LabelHeure", "LabelEtatPlay"},
              taille);
    SurRollUps(form, taille);
    auto nom = [&](QWidget* w) { NomEtCouleur(w, look); };
    SurChacun(form, {"Tree"}, [&](QWidget* w) {
        Taille(w, look.TaillePolice);
        NomEtCouleur(w, look);
    });
    SurChacun(form, {"FlagAutoRemplissage"}, nom);
    SurRollUps(form, nom);
    // LabelUser and LabelVitesse, like FlagAutoRemplissage above, get the family and colour but
    // are absent from the size list, so no point size is set on them here.
    SurChacun(form, {"LabelEtatPlay", "Label3", "Label6", "Label7", "LabelHeure", "LabelUser", "LabelVitesse"}, nom);
    // The group boxes draw their frame and title plainly, in the look's colour.
    SurChacun(form, {"GroupBox1", "GroupBox2"}, [&](QWidget* w) {
        NomEtCouleur(w, look);
        // The colour goes in as #rrggbb text. Setting the sheet replaces any sheet the box already
        // had, so running the pass again does not pile rules up.
        w->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(zr8::versQColor(look.CouleurPolice).name()));
    });
}

void Bandeaux(QWidget& form, const Apparence& look)
{
    SurChacun(form, {"PanelChoixCam", "PanelMDP"}, [&](QWidget* w) { FondHabillageLecteur(w, look.CouleurFond); });
    SurChacun(form, {"GroupeBoutons", "PanelBoutonsHeure"}, [&](QWidget* w) { FondHabillageLecteur(w, look.CouleurBandeau); });
}

// The lookup is by type as well as name: a name borne by something other than a TQJBouton is
// skipped.
void Boutons(QWidget& form, std::initializer_list<const char*> noms)
{
    for (const char* nom : noms)
        if (auto* bouton = Trouve<TQJBouton>(form, nom))
            AppliqueApparenceBouton(bouton);
}

void TousLesBoutons(QWidget& form)
{
    Boutons(form, {"BoutonRechercheZones", "BoutonAffichage", "BoutonAlarme", "BoutonCalendrier", "BoutonChoixEcran",
                   "BoutonComparer", "BoutonEtatCam", "BoutonHistorique", "BoutonLive", "BoutonLogon",
                   "BoutonMagneto", "BoutonRecherche", "BoutonZozivezo", "BoutonSauveEcran", "BoutonMasquer",
                   "BoutonToutEffacer", "BoutonSignetSuivant", "BoutonSignetPlus", "BoutonSignetMoins",
                   "BoutonAcquitter"});
    // The acknowledge button stays dark red to red whatever the look.
    if (auto* acquitter = Trouve<TQJBouton>(form, "BoutonAcquitter")) {
        // Must follow the common pass above, which has just given this button the look's colours.
        // Red is the low byte in these values: 0x000080 is dark red and 0x0000FF full red.
        acquitter->SetColorFrom(0x000080);
        acquitter->SetColorTo(0x0000FF);
        acquitter->SetBorderColor(0x000080);
    }
    Boutons(form, {"BoutonPlay", "BoutonPause", "BoutonStop", "BoutonSuivant", "BoutonPrecedent", "BoutonPhoto",
                   "BoutonAvi", "BoutonDebAvi", "BoutonFinAvi", "BoutonRechercheMoins", "BoutonRecherchePlus"});
    // The hour buttons are named H0 to H23, without a leading zero.
    for (int h = 0; h < 24; ++h)
        if (auto* bouton = form.findChild<TQJBouton*>(QStringLiteral("H%1").arg(h)))
            AppliqueApparenceBouton(bouton);
}

void TitresEtLogos(QWidget& form, const Apparence& look)
{
    // Title names count from 1 and logo panes from 0: Titre1 goes with pane 0 and Titre16 with
    // pane 15. The logo is requested even when the form has no such title.
    for (int voie = 1; voie <= NombreTitres; ++voie) {
        if (QWidget* titre = form.findChild<QWidget*>(QStringLiteral("Titre%1").arg(voie))) {
            Couleur(titre, QPalette::Window, look.CouleurTitres);
            titre->setAutoFillBackground(true);
        }
        AfficheLogoVoie(voie - 1);
    }
}

// An unrolled panel takes the height its controls need in the look's font, and the column the
// width of its widest control; its unrolled height is remembered for the next unroll.
void DimensionneRollUp(TQJPanel* panneau)
{
    // A rolled-up panel is left alone, since resizing it would open it to its full height; one
    // without a layout has no size hint to go by.
    if (panneau->RollMode() != rmUnroll || !panneau->layout())
        return;
    const QSize besoin = panneau->layout()->totalSizeHint();
    panneau->setMinimumWidth(besoin.width());
    // The height can grow but not shrink: with 200 remembered and 240 needed it becomes 240, and a
    // later need of 180 still leaves 240.
    panneau->SetUnrollHeight(std::max(panneau->UnrollHeight(), besoin.height()));
    panneau->resize(panneau->width(), panneau->UnrollHeight());
    // The column's layout keeps the panel's former height until told its size hint changed.
    panneau->updateGeometry();
}

// Texts that would not read on their background take a readable colour: the look's text colour,
// else black or white. The look's own colours stay wherever they read.
void Lisibilite(QWidget& form, const Apparence& look)
{
    SurRollUps(form, [&](TQJPanel* p) {
        Police police = p->Font();
        // The text colour is settled first because the arrow, on the next line but one, falls back
        // on it.
        police.Color = zr8::couleurLisible(police.Color, p->CaptionColorFrom(), look.CouleurPolice);
        p->SetFont(police);
        p->SetArrowColor(zr8::couleurLisible(p->ArrowColor(), p->CaptionColorFrom(), police.Color));
    });
    // The labels of the pane title bars ("P", "L", "CPU") on the title colour.
    for (auto* titre : form.findChildren<QLabel*>(QRegularExpression("^Titre\\d+$"))) {
        const QPalette& barre = titre->palette();
        // Only labels lying directly on the bar are treated, since the bar's Window colour is the
        // background they are compared with. The label's current colour is the one wanted, the
        // bar's text colour the fallback.
        for (QLabel* l : titre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, zr8::couleurLisible(p.color(QPalette::WindowText),
                                                                 barre.color(QPalette::Window),
                                                                 barre.color(QPalette::WindowText)));
            l->setPalette(p);
        }
    }
    // The wanted colour and the fallback are the same here, so the font colour is either kept or
    // given up for black or white.
    const TColor texte = zr8::couleurLisible(look.CouleurPolice, look.CouleurFond, look.CouleurPolice);
    SurChacun(form, {"FlagDessinerReperageBlanc", "FlagDessinerReperageNoir"}, [&](QWidget* w) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            Couleur(w, role, texte);
    });
}

} // namespace

// The button is hidden and disabled while its properties change, and both states are put back at
// the end. Any early return added in between would leave it hidden and disabled.
void AppliqueApparenceBouton(TQJBouton* bouton)
{
    const Apparence& look = LookVisu();
    // isHidden tells whether the button itself was hidden, so one whose window is not on screen
    // yet is not mistaken for a hidden one, as it would be with isVisible.
    const bool cache = bouton->isHidden(), actif = bouton->Enabled();
    bouton->hide();
    bouton->SetEnabled(false);
    bouton->SetFont(PoliceLook(look));
    bouton->SetOverFont(PoliceLook(look));
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->SetBorderColor(look.CouleurBoutonDe);
    bouton->SetShadowColor(look.CouleurBoutonDe);
    bouton->SetColorFrom(look.CouleurBoutonDe);
    bouton->SetColorTo(look.CouleurBoutonA);
    bouton->SetColorOverFrom(look.CouleurSurvolDe);
    bouton->SetColorOverTo(look.CouleurSurvolA);
    bouton->SetDisabledColorFrom(look.CouleurBoutonDe + EcartDesactive);
    bouton->SetDisabledColorTo(look.CouleurBoutonA + EcartDesactive);
    bouton->SetBorderVisible(false);
    zr8::DetacheDuFond(*bouton, zr8::versQColor(look.CouleurSurvolDe), zr8::versQColor(look.CouleurPolice));
    // The caption fits in the look's font.
    const int largeur = zr8::largeurTexte(bouton->Font(), bouton->Caption()) + 12;
    if (largeur > bouton->minimumWidth())
        bouton->setMinimumWidth(largeur);
    bouton->update();
    bouton->setHidden(cache);
    bouton->SetEnabled(actif);
}

void AppliqueCouleursLook(QWidget& fenetre)
{
    // The colours go into the window's palette, from which children that set none of their own
    // inherit. Base and Text matter for lists and entry fields, which do not paint from Window and
    // WindowText.
    const Apparence& look = LookVisu();
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, zr8::versQColor(look.CouleurFond));
    palette.setColor(QPalette::WindowText, zr8::versQColor(look.CouleurPolice));
    palette.setColor(QPalette::Base, zr8::versQColor(look.CouleurFond));
    palette.setColor(QPalette::Text, zr8::versQColor(look.CouleurPolice));
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
    fenetre.setFont(PoliceQt(look));
    // Check boxes, radio buttons and list check boxes stand out on the look's colours; so do the
    // buttons styled before the window took them.
    zr8::InstalleStyleContours();
    // Reaches each TQJBouton in the window at any depth, including those that TousLesBoutons does
    // not name.
    for (TQJBouton* b : fenetre.findChildren<TQJBouton*>())
        zr8::DetacheDuFond(*b, zr8::versQColor(look.CouleurSurvolDe), zr8::versQColor(look.CouleurPolice));
}

void ApplyLook(QWidget& form)
{
    // These three are hidden during the passes and then put back as they were. One that the form
    // lacks is skipped in both loops, so its entry in `visibles` is not used.
    const char* const curseurs[] = {"QMjpeg", "FMjpeg", "OpaciteLEO"};
    bool visibles[3] = {};
    for (int i = 0; i < 3; ++i)
        if (QWidget* curseur = Trouve(form, curseurs[i])) {
            visibles[i] = !curseur->isHidden();
            curseur->hide();
        }
    Apparence& look = LookVisu();
    // Fills the look in place through the reference, before anything is painted, so functions that
    // call LookVisu() themselves see the values just read.
    LitLignesLook(Visu().Dossiers.DossierDonnees / "visualisateur.lck", look, LignesVisualisateur);
    // Comes before TitresEtLogos, which has the logos displayed.
    ConvertitLogoJpeg(Visu().Dossiers.DossierDonnees, look.FichierLogo);
    Fonds(form, look);
    Polices(form, look);
    Bandeaux(form, look);
    TousLesBoutons(form);
    TitresEtLogos(form, look);
    // Has to stay after the passes above: it reads back the caption, title and text colours they
    // have set, and a later pass would overwrite its corrections.
    Lisibilite(form, look);
    for (int i = 0; i < 3; ++i)
        if (QWidget* curseur = Trouve(form, curseurs[i])) {
            curseur->setHidden(!visibles[i]);
            curseur->update();
        }
    // The layouts can tell the height they need only once the fonts are in place, so this follows
    // all the font changes.
    SurRollUps(form, DimensionneRollUp);
    if (QWidget* panneau = Trouve(form, "PanelApparence"))
        panneau->update();
}
