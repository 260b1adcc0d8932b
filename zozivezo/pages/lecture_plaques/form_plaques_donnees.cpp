// The plate reading page's load, modification test, check and save.
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/lecture_plaques/positions_zones.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/wiegand.h"

using namespace zr8;

namespace {

using C = ParametresCamera;

// Views the raw bytes as the record without copying them. The pointer must address a whole
// ParametresCamera, and what is set through the second overload lands directly in the caller's
// buffer.
const C& camera(const uint8_t* e) { return *reinterpret_cast<const C*>(e); }
C& camera(uint8_t* e) { return *reinterpret_cast<C*>(e); }

int32_t nombre(const QLineEdit* e) { return atol32(depuisQString(e->text())); }

// Always gives false, so that a check can show its message and fail in a single return statement.
bool refuse(const std::string& texte)
{
    zr8::Boite(texte, "Erreur", BoiteOk);
    return false;
}

bool refuse(const char* texte) { return refuse(ansi(texte)); }

} // namespace

// Rebuilds the device and number from the text of the selected item. With nothing selected the
// index is -1 and a default choice is returned, which EcritPage then stores.
ChoixPeripherique TFormPlaques::choix(const QComboBox* liste) const
{
    if (liste->currentIndex() < 0)
        return {};
    return ChoixDeItem(depuisQString(liste->currentText()));
}

int TFormPlaques::indexAffiche(const QComboBox* liste, ChoixPeripherique voulu) const
{
    for (int i = 0; i < liste->count(); ++i)
        if (ChoixDeItem(depuisQString(liste->itemText(i))) == voulu)
            return i;
    // An empty list gives -1, which setCurrentIndex takes as no selection.
    return liste->count() > 0 ? 0 : -1;
}

// Fills what the links do not cover. afficheAssocier and afficheLimites read the check boxes and
// not the record, so they show the right state only when the linked fields have been loaded before
// this call.
void TFormPlaques::ChargePage(const uint8_t* enregistrement)
{
    const C& c = camera(enregistrement);
    chargement_ = true;
    LabelLibelle->setText(versQString(c.Libelle()));
    LstPeriphsE->setCurrentIndex(indexAffiche(LstPeriphsE, {c.IdPeriphEntreePlaques(), c.EntreePlaques()}));
    LstPeriphsS->setCurrentIndex(indexAffiche(LstPeriphsS, {c.IdPeriphSortiePlaques(), c.SortiePlaques()}));
    ComboTailleReductionX->setCurrentIndex(IndexFractionAffiche(c.ZonePlaquesTailleX()));
    ComboTailleReductionY->setCurrentIndex(IndexFractionAffiche(c.ZonePlaquesTailleY()));
    ComboTailleReductionXMvt->setCurrentIndex(IndexFractionAffiche(c.ZoneMvtPlaquesTailleX()));
    ComboTailleReductionYMvt->setCurrentIndex(IndexFractionAffiche(c.ZoneMvtPlaquesTailleY()));
    chargement_ = false;
    GroupeReduction->setVisible(c.ReductionPlaques() != 0);
    GroupeReductionMvt->setVisible(c.ReductionMvtPlaques() != 0);
    // The first tick comes through the event loop, so it cannot run before the zones and the
    // picture size are set below.
    TimerInit->start();
    afficheAssocier();
    const QSize panneau = PanelImage->size();
    // The record holds percents and the page works in pixels of the panel. The second copy is the
    // reference PageModifiee compares with to tell whether a zone was moved.
    ZoneRouge = ZoneRougeChargee = PixelsDepuisPourcents(c.ZonePlaquesX(), c.ZonePlaquesY(), panneau);
    ZoneVerte = ZoneVerteChargee = PixelsDepuisPourcents(c.ZoneMvtPlaquesX(), c.ZoneMvtPlaquesY(), panneau);
    LargeurImage = c.LargeurImagePlaques();
    HauteurImage = c.HauteurImagePlaques();
    afficheLimites();
}

// Tests only what has no link. A zone's size and corner count only while its reduction is ticked,
// and a device only while its box is ticked: moving the red zone and then unticking its reduction
// leaves no zone change to save. The picture size counts in every case, so a new size from the
// preview marks the page as modified.
bool TFormPlaques::PageModifiee(const uint8_t* enregistrement) const
{
    const C& c = camera(enregistrement);
    const bool rouge = cbReduction->isChecked(), vert = cbReductionMvt->isChecked();
    // Lists are compared with the record as the load shows it: a stored index or device that
    // no item has shows as none or as the first item, and the page is unchanged after a load.
    const auto differe = [](const QComboBox* liste, int32_t stocke) {
        return liste->currentIndex() != IndexFractionAffiche(stocke);
    };
    return (rouge && (differe(ComboTailleReductionX, c.ZonePlaquesTailleX()) ||
                      differe(ComboTailleReductionY, c.ZonePlaquesTailleY()) || ZoneRouge != ZoneRougeChargee)) ||
           (vert && (differe(ComboTailleReductionXMvt, c.ZoneMvtPlaquesTailleX()) ||
                     differe(ComboTailleReductionYMvt, c.ZoneMvtPlaquesTailleY()) || ZoneVerte != ZoneVerteChargee)) ||
           LargeurImage != c.LargeurImagePlaques() || HauteurImage != c.HauteurImagePlaques() ||
           (cbEntreePlaques->isChecked() && LstPeriphsE->currentIndex() !=
                                                indexAffiche(LstPeriphsE, {c.IdPeriphEntreePlaques(), c.EntreePlaques()})) ||
           (cbSortiePlaques->isChecked() && LstPeriphsS->currentIndex() !=
                                                indexAffiche(LstPeriphsS, {c.IdPeriphSortiePlaques(), c.SortiePlaques()}));
}

// Writes every unlinked field whether or not its box is ticked, so the hidden choices of a
// disabled option are kept for when it is ticked again.
void TFormPlaques::EcritPage(uint8_t* enregistrement)
{
    C& c = camera(enregistrement);
    c.FixeZonePlaquesTailleX(ComboTailleReductionX->currentIndex());
    c.FixeZonePlaquesTailleY(ComboTailleReductionY->currentIndex());
    c.FixeZoneMvtPlaquesTailleX(ComboTailleReductionXMvt->currentIndex());
    c.FixeZoneMvtPlaquesTailleY(ComboTailleReductionYMvt->currentIndex());
    const ChoixPeripherique entree = choix(LstPeriphsE), sortie = choix(LstPeriphsS);
    c.FixeIdPeriphEntreePlaques(entree.Id);
    c.FixeEntreePlaques(entree.Numero);
    c.FixeIdPeriphSortiePlaques(sortie.Id);
    c.FixeSortiePlaques(sortie.Numero);
    c.FixeLargeurImagePlaques(LargeurImage);
    c.FixeHauteurImagePlaques(HauteurImage);
    const QSize panneau = PanelImage->size();
    // Percents are whole numbers, so the conversion may lose a little: 100 pixels of a 481 pixel
    // panel are about 20.8 percent.
    const QPoint rouge = PourcentsDepuisPixels(ZoneRouge, panneau), vert = PourcentsDepuisPixels(ZoneVerte, panneau);
    c.FixeZonePlaquesX(rouge.x());
    c.FixeZonePlaquesY(rouge.y());
    c.FixeZoneMvtPlaquesX(vert.x());
    c.FixeZoneMvtPlaquesY(vert.y());
    // The reference takes the pixels as they stand, not the rounded percents read back. Otherwise
    // a page just saved could look modified.
    ZoneRougeChargee = ZoneRouge;
    ZoneVerteChargee = ZoneVerte;
}

// Checks run one after the other and the first failure shows its message and stops the save. Each
// depends on the box that puts the value to use, so a value left in a disabled option does not
// block the user.
bool TFormPlaques::VerifieLecturePlaque()
{
    // Without "Wiegand" ticked the port is not used, and 0 ("none", as a new camera holds) stays.
    const QString nomPort = FlagWiegand->text() + QStringLiteral(" : ") + LabelPort->text();
    if (!PortsAdmis({portSaisi(PortWiegand, nomPort, FlagWiegand->isChecked() ? PortMin : 0)}))
        return false;
    // The frame goes to a dotted IPv4 address: another text would send nothing, without a word.
    if (FlagWiegand->isChecked() && !AdresseCibleWiegand(depuisQString(AdresseWiegand->text()))) {
        // The focus moves before the message opens, so the user is back on the faulty field once
        // it is closed.
        AdresseWiegand->setFocus();
        return refuse(ansi("« ") + depuisQString(FlagWiegand->text()) + ansi(" » : « ") +
                      depuisQString(AdresseWiegand->text()) +
                      ansi(" » n'est pas une adresse IP (quatre nombres de 0 à 255 séparés par des points). "
                           "Rien n'est enregistré."));
    }
    const int32_t limite = nombre(EditLimiter);
    // Both boxes are needed: with cbEnregPlaques unticked the limit is hidden, and a message about
    // it would point at nothing on the page. 3 and 5 themselves are accepted.
    if (cbEnregPlaques->isChecked() && cbLimiter->isChecked() && (limite < 3 || limite > 5))
        return refuse("La limitation de caratères enregistrés doit être comprise entre 3 et 5");
    const int32_t images = nombre(EditNbImages);
    // The field takes two characters, so 0 and 21 to 99 can be typed and are caught here.
    if (cbDetectmvt->isChecked() && (images < 1 || images > 20))
        return refuse("Le nombre d'images en détection de mouvement doit être compris entre 1 et 20");
    return true;
}

void TFormPlaques::afficheLimites()
{
    // The list type is spelled out because the widgets have different classes, from which the
    // compiler cannot deduce a common pointer type. Hiding a field keeps its text.
    for (QWidget* w : std::initializer_list<QWidget*>{cbLimiter, EditLimiter, LabelLimiter})
        w->setVisible(cbEnregPlaques->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{cbLimiterSortie, EditLimiterSortie, LabelLimiterSortie})
        w->setVisible(cbSortiePlaques->isChecked());
}

void TFormPlaques::afficheAssocier()
{
    // Copying the red zone onto the green one needs both zones in use.
    BoutonAssocier->setVisible(cbReduction->isChecked() && cbReductionMvt->isChecked());
}
