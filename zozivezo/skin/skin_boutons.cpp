/*
 * Gives buttons the colours and fonts of the skin, of the menu look or of a model button. These
 * three ways wrap their changes in restyle and share the same colour and font helpers. The colours
 * of ordinary buttons come from the shared Skin(), which styling a menu button rewrites from the
 * look, so the order of calls can matter.
 */
#include "controls/bouton_detache.h"
#include "controls/qjv_bouton.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/skin.h"

namespace {

// Restyles a button while it is disabled, so that no look is shown half-changed; the button
// then takes back its own state.
template <typename Style>
void restyle(TQJBouton* bouton, Style style)
{
    // Read before disabling, so a button that was already disabled stays so.
    const bool actif = bouton->Enabled();
    bouton->SetEnabled(false);
    style();
    // Paints at once, while the button is still disabled, instead of waiting for the event loop.
    bouton->repaint();
    bouton->SetEnabled(actif);
}

void fixeCouleurs(TQJBouton* b, TColor de, TColor a, TColor survolDe, TColor survolA)
{
    // Border and shadow take the gradient's first colour, though the border itself is hidden.
    b->SetBorderColor(de);
    b->SetBorderVisible(false);
    b->SetShadowColor(de);
    b->SetColorFrom(de);
    b->SetColorTo(a);
    b->SetColorOverFrom(survolDe);
    b->SetColorOverTo(survolA);
}

void fixePolices(TQJBouton* b, const Police& police, const Police& survol)
{
    b->SetFont(police);
    b->SetOverFont(survol);
}

void fixePolices(TQJBouton* b, const PoliceLook& look)
{
    // Each font is merged over the button's own, so an empty name or a size of 0 keeps what it
    // had.
    fixePolices(b, Fusionne(b->Font(), look), Fusionne(b->OverFont(), look));
}

// The model's colour, name and size, as the look gives them.
PoliceLook commeModele(const Police& modele) { return PoliceLook{modele.Font.family(), modele.Font.pointSize(), modele.Color}; }

} // namespace

void AppliqueSkinBouton(TQJBouton* bouton)
{
    if (!bouton)
        return;
    restyle(bouton, [bouton] {
        fixePolices(bouton, PoliceBouton());
        const ParametresSkin& s = Skin();
        fixeCouleurs(bouton, s.ButtonColorFrom, s.ButtonColorTo, s.ButtonOverColorFrom, s.ButtonOverColorTo);
    });
}

void AppliqueSkinBoutonMenu(TQJBouton* bouton, bool selectionne)
{
    if (!bouton)
        return;
    restyle(bouton, [bouton, selectionne] {
        const ValeursLook& look = Etat().Look;
        ParametresSkin& s = Skin();
        // Written to the shared skin, so later calls of AppliqueSkinBouton use these colours too.
        s.ButtonColorFrom = look.CouleurBoutonDe;
        s.ButtonColorTo = look.CouleurBoutonA;
        s.ButtonOverColorFrom = look.CouleurBoutonSurvolDe;
        s.ButtonOverColorTo = look.CouleurBoutonSurvolA;
        const TColor de = selectionne ? s.ButtonOverColorFrom : s.ButtonColorFrom;
        const TColor a = selectionne ? s.ButtonOverColorTo : s.ButtonColorTo;
        // The hover pair equals the resting pair, so the colours do not change under the mouse; a
        // selected button shows the hover colours all the time.
        fixeCouleurs(bouton, de, a, de, a);
        fixePolices(bouton, PoliceBouton());
    });
}

void CopieStyleBouton(const TQJBouton* modele, TQJBouton* cible)
{
    if (!modele || !cible)
        return;
    restyle(cible, [modele, cible] {
        fixeCouleurs(cible, modele->ColorFrom(), modele->ColorTo(), modele->OverColorFrom(), modele->OverColorTo());
        // A model font sized in pixels reports a point size of -1, which the merge takes as keep,
        // so the target's size stays.
        fixePolices(cible, Fusionne(cible->Font(), commeModele(modele->Font())),
                    Fusionne(cible->OverFont(), commeModele(modele->OverFont())));
    });
}

void DetacheBoutonDuFond(TQJBouton* bouton)
{
    if (bouton)
        zr8::DetacheDuFond(*bouton, zr8::versQColor(Skin().ButtonOverColorFrom), zr8::versQColor(PoliceBouton().Couleur));
}
