/*
 * Edits the records of the cash register table: label, number, address, automatic opening, model
 * and list of cameras. The simple fields go through the bindings in Liaisons, while ChargePage,
 * PageModifiee and EcritPage handle the model and the cameras, which have no binding. The model
 * selected in LstModeles is the state the rest depends on: it sets the camera limit and decides
 * whether the opening box is shown. VerifieCaisse turns the outcome of the input rules into
 * messages and a yes or no for the caller.
 */
#include "zozivezo/pages/caisse/form_caisse.h"

#include <algorithm>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/caisse/modeles_caisses.h"
#include "zozivezo/pages/caisse/regles_caisse.h"
#include "zozivezo/pages/cameras/liste_cameras_travail.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using C = ParametresCaisse;

// Views raw record bytes as a ParametresCaisse without a copy, so the pointer must designate a
// whole record of this table.
const ParametresCaisse& caisse(const uint8_t* enregistrement)
{
    return *reinterpret_cast<const ParametresCaisse*>(enregistrement);
}
ParametresCaisse& caisse(uint8_t* enregistrement) { return *reinterpret_cast<ParametresCaisse*>(enregistrement); }

// A view of the table itself, not a copy. The count is clamped to 0..CapaciteCaisses so that a
// wrong NbCaisses cannot make the span run past the array.
std::span<const ParametresCaisse> caissesUtilisees()
{
    const TablesParametres& t = Tables();
    return {t.ParametresCaisses.data(), std::size_t(std::clamp(t.NbCaisses, 0, CapaciteCaisses))};
}

int boite(int numero, std::string texte, std::string titre, int style)
{
    return Boite(std::move(texte), std::move(titre), style, numero);
}

} // namespace

// The order matters: the bindings and the style copies use the controls, so these are built first,
// and PrepareSaisie fills them last.
TFormCaisse::TFormCaisse(QWidget* proprietaire) : FicheCameras(ClasseFiche::TFormCaisse, proprietaire)
{
    setWindowTitle("Caisse enregistreuse");
    LabelForm->setText("Caisse enregistreuse");
    construitControles();
    construitBoutons();
    Source = SourceDe(Tables().ParametresCaisses, ChercheCaisse, TrieCaisses);
    construitLiaisons();
    FormCreate(PanelCams);
    CopieStyleBouton(ButtonOk, ButtonSelect);
    CopieStyleBouton(ButtonOk, ButtonSuppr);
    PrepareSaisie();
}

void TFormCaisse::construitLiaisons()
{
    LiaisonControle libelle{{champLie(C::ChampLibelle)}, adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    Liaisons.ajoute({{champLie(C::ChampCodeCaisse)}, adapte(SpinNumero)});
    Liaisons.ajoute({{champLie(C::ChampOuvertureAuto)}, adapte(cbFlagOuverture)});
    Liaisons.ajoute({{champLie(C::ChampAdresseIp), Comparaison::SansCasse}, adapte(EditAdresseIp)});
}

void TFormCaisse::PrepareSaisie()
{
    SpinNumero->setRange(1, 999999);
    // Clearing and refilling the list would emit selection changes while it is half built. The
    // signals stay blocked to the end of the method, hence the direct call to appliqueRegleModele.
    const QSignalBlocker bloque(LstModeles);
    LstModeles->clear();
    QStringList items;
    for (std::size_t i = 0; i < ModelesCaisses.size(); ++i)
        items << versQString(ItemModeleCaisse(i));
    items.sort(); // the list is sorted; the names' order is their indexes' order
    LstModeles->addItems(items);
    // Adding items to an empty combo box selects the first one, so the selection is removed
    // explicitly.
    LstModeles->setCurrentIndex(-1);
    EditLibelle->setMaxLength(20);
    EditAdresseIp->setMaxLength(15);
    cbFlagOuverture->setChecked(false);
    appliqueRegleModele();
}

// The model number is read back from the item's text, after the first tab, because the position in
// the sorted list is not the number. An item "Nom", tab, "12" gives 12; no selection or an
// unreadable number gives 0.
int32_t TFormCaisse::ModeleSelectionne() const
{
    const int position = LstModeles->currentIndex();
    if (position < 0)
        return 0;
    const QString item = LstModeles->itemText(position);
    bool nombre = false;
    const int modele = item.section('\t', 1, 1).trimmed().toInt(&nombre);
    return nombre ? modele : 0;
}

int TFormCaisse::PositionModele(int32_t modele) const
{
    for (int i = 0; i < LstModeles->count(); ++i) {
        bool nombre = false;
        // toInt returns 0 on failure, so without the test of nombre an unreadable item would match
        // model 0. The conversion stands on the left of && because it sets that flag.
        if (LstModeles->itemText(i).section('\t', 1, 1).trimmed().toInt(&nombre) == modele && nombre)
            return i;
    }
    return -1;
}

void TFormCaisse::appliqueRegleModele()
{
    // The index is tested too, since ModeleSelectionne also answers 0 when nothing is selected.
    cbFlagOuverture->setVisible(LstModeles->currentIndex() >= 0 && ModeleAOuverture(ModeleSelectionne()));
}

int TFormCaisse::limiteCameras() const
{
    // The smaller of two bounds: what the model accepts and what the record's camera list can
    // hold.
    return std::min(ModeleCaisseDe(ModeleSelectionne()).MaxCameras, int32_t(NbCamerasListe));
}

void TFormCaisse::LstModelesChange()
{
    VerifieModifications();
    appliqueRegleModele();
}

void TFormCaisse::AvantVerifieModifications()
{
    LabelNotaBene->setText(
        versQString(TexteNotaBene(Message(94, ansi("Ce modèle accepte %s caméra(s)")), limiteCameras())));
}

void TFormCaisse::ChargePage(const uint8_t* enregistrement)
{
    const ParametresCaisse& c = caisse(enregistrement);
    cameras_->PrepareGrilleCameras();
    LstModeles->setCurrentIndex(PositionModele(c.Modele()));
    // Called directly because setCurrentIndex emits nothing when the position stays the same.
    appliqueRegleModele();
    cameras_->Charge(c.ListeCameras());
}

bool TFormCaisse::PageModifiee(const uint8_t* enregistrement) const
{
    const ParametresCaisse& c = caisse(enregistrement);
    // Positions are compared, not model numbers: a stored model missing from the list gives -1,
    // equal to the empty selection it was loaded as, so it does not count as a change.
    return LstModeles->currentIndex() != PositionModele(c.Modele()) || cameras_->Modifiee(c.ListeCameras());
}

void TFormCaisse::EcritPage(uint8_t* enregistrement)
{
    ParametresCaisse& c = caisse(enregistrement);
    c.FixeModele(ModeleSelectionne());
    cameras_->Ecrit(c.ListeCameras());
}

bool TFormCaisse::VerifieCaisse()
{
    // The trimmed label is put back in the field, so the text checked is the text shown.
    EditLibelle->setText(EditLibelle->text().trimmed());
    SaisieCaisse s;
    s.Libelle = depuisQString(EditLibelle->text());
    s.Code = SpinNumero->value();
    s.Modele = ModeleSelectionne();
    s.NbCameras = cameras_->NbLignesCameras();
    const ControleCaisse c = VerifieSaisieCaisse(caissesUtilisees(), IndexDonnees, s);
    std::string lignes;
    if (c.LibelleVide)
        lignes += depuisQString(LabelLibelle->text()) + "\r\n";
    if (c.MaxCameras > 0)
        lignes += std::to_string(c.MaxCameras) + ansi(" caméra(s) associée(s) au plus pour ce modèle de caisse\r\n");
    if (c.Doublon == DoublonCaisse::Libelle)
        lignes += Message(48, ansi("Libellé déjà utilisé")) + "\r\n";
    if (c.Doublon == DoublonCaisse::Code)
        lignes += Message(105, ansi("Numéro déjà utilisé")) + "\r\n";
    const std::string erreur = Message(18, "Erreur");
    if (c.Refuse()) {
        // All the reasons share one box, but a duplicate decides its title and number. A number
        // already used together with too many cameras shows both lines under message 46, not 39.
        const bool doublon = c.Doublon != DoublonCaisse::Aucun;
        const std::string titre =
            doublon ? Message(46, ansi("Saisie refusée")) : Message(39, "Champs obligatoires manquants");
        boite(doublon ? 46 : 39, titre + " :\r\n\r\n" + lignes, erreur, BoiteOk);
        return false;
    }
    // Registers of a different model do not refuse the input, they only ask; any answer other than
    // yes returns false.
    if (c.Conflits > 0) {
        const std::string question =
            "Conflit : " + std::to_string(c.Conflits) +
            ansi(" caisse(s) sont de modèle différent.\r\n\r\nConfirmez-vous votre saisie (O/N) ?");
        return boite(-1, question, erreur, BoiteOuiNon) == ReponseOui;
    }
    return true;
}

void TFormCaisse::AjouteCameras()
{
    OptionsAjoutCameras o;
    o.limite = limiteCameras();
    o.finTexteLimite = ansi(" caméra(s) pour ce modèle de caisse");
    // The limit of 5 is also written in the text below, so the two must change together.
    o.maxParCamera = 5;
    o.texteParCamera = ansi("Une caméra ne peut être affectée à plus de 5 caisses");
    // The lambda reads the table and IndexDonnees when it is called, not when the options are
    // filled.
    o.compteAutres = [this](int32_t id, int plafond) {
        return CompteListesAvecCamera(caissesUtilisees(), IndexDonnees, id, plafond);
    };
    cameras_->AjouteCameras(o);
}

void EnregistrePageCaisse(RegistreFiches& hote)
{
    // Only a factory is registered: a page is built when the host calls it, with the parent it
    // passes.
    hote.EnregistreFiche(ClasseFiche::TFormCaisse, [](QWidget* proprietaire) { return new TFormCaisse(proprietaire); });
}
