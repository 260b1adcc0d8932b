/*
 * Loads a device record into the page, tells whether the page differs from it and writes it back,
 * with the chosen model deciding what can be edited. Plain fields are declared once in
 * construitLiaisons; ChargePage, PageModifiee and EcritPage handle the others and have to cover
 * the same set. MetAJourModele turns the model into count bounds, enabled fields and visible rows.
 * The enabled state of PanelFenetreSaisie is the guard they share: while it is off, change events
 * leave the counts and the rows alone.
 */
#include "zozivezo/pages/devices/form_periph_io.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/devices/modeles_peripheriques.h"
#include "zozivezo/pages/devices/regles_peripherique.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/skin/applique_skin.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"

using namespace zr8;

namespace {

using P = ParametresPeripherique;

// Views the frame's raw record bytes as a device record without copying, so the pointer must
// designate a record of the device table.
const P& peripherique(const uint8_t* e) { return *reinterpret_cast<const P*>(e); }
// The writable view: what EcritPage sets through it goes straight into the caller's buffer.
P& peripherique(uint8_t* e) { return *reinterpret_cast<P*>(e); }

// The number after the TAB of a list item; nullopt when it does not read.
std::optional<int32_t> valeurItem(const QString& item)
{
    bool lu = false;
    // Field 1 is what follows the first TAB: "Ouvert \t0" gives 0. Without a TAB the section is
    // empty and toInt fails.
    const int v = item.section('\t', 1, 1).trimmed().toInt(&lu);
    return lu ? std::optional<int32_t>(v) : std::nullopt;
}

// A threshold as the record keeps it: the leading number of at most 9 characters, like atol.
int32_t seuil(const QLineEdit* e) { return atol32(depuisQString(e->text()).substr(0, 9)); }

} // namespace

TFormPeriphIO::TFormPeriphIO(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormPeriphIO, proprietaire)
{
    setWindowTitle(QString::fromUtf8("Périphérique I/O"));
    LabelForm->setText(QString::fromUtf8("Périphérique I/O"));
    // The control pointers have no initial value, so this must run before the bindings, the model
    // list and the button styles use them.
    construitControles();
    Source = SourceDe(Tables().ParametresPeripheriques, CherchePeripherique, TriePeripheriques);
    construitLiaisons();
    // The rows are built hidden, then shown once.
    ScrollBoxEntrees->hide();
    FormCreate();
    RemplitModeles();
    CopieStyleBouton(ButtonOk, BoutonLibES);
    CopieStyleBouton(ButtonOk, BoutonHelp);
    construitLignes();
    ScrollBoxEntrees->show();
}

void TFormPeriphIO::construitLiaisons()
{
    // The label's binding is built apart because it alone carries the libelle flag.
    LiaisonControle libelle{{champLie(P::ChampLibelle)}, adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    Liaisons.ajoute({{champLie(P::ChampAdresseIp)}, adapte(EditIp)});
    Liaisons.ajoute({{champLie(P::ChampLogin)}, adapte(EditUser)});
    Liaisons.ajoute({{champLie(P::ChampMotDePasse)}, adapte(EditMdp)});
    Liaisons.ajoute({{champLie(P::ChampDistant)}, adapte(cbDistant)});
    Liaisons.ajoute({{champLie(P::ChampFenetreAlarme)}, adapte(cbFenetreAlarme)});
    Liaisons.ajoute({{champLie(P::ChampAdresseIpLan)}, adapte(EditIpBis)});
    Liaisons.ajoute({{champLie(P::ChampPortHttp)}, adapte(SpinPort)});
    Liaisons.ajoute({{champLie(P::ChampNbEntrees)}, adapte(SpinInputs)});
    Liaisons.ajoute({{champLie(P::ChampNbSorties)}, adapte(SpinOutputs)});
}

void TFormPeriphIO::RemplitModeles()
{
    // Filling an empty list selects its first item. Without the blocker, that would run
    // LstModelesChange from the constructor, when the widgets of Lignes are still null.
    const QSignalBlocker bloque(LstModeles);
    LstModeles->clear();
    QStringList items;
    for (std::size_t k = 0; k < NbModelesPeripheriques; ++k)
        items << versQString(ItemModelePeripherique(k));
    items.sort(Qt::CaseInsensitive); // a sorted list: the number after the TAB keeps the index
    LstModeles->addItems(items);
}

int32_t TFormPeriphIO::ModeleSelectionne() const
{
    // The list is sorted by text, so the position says nothing of the model: only the number in
    // the item does.
    const int position = LstModeles->currentIndex();
    if (position < 0)
        return 0;
    return std::max(0, valeurItem(LstModeles->itemText(position)).value_or(0));
}

int TFormPeriphIO::IndexListeModele(int32_t modele) const
{
    // An item whose number does not read never equals a model. The -1 returned for an absent model
    // clears the choice when ChargePage passes it to setCurrentIndex.
    for (int i = 0; i < LstModeles->count(); ++i)
        if (valeurItem(LstModeles->itemText(i)) == modele)
            return i;
    return -1;
}

int32_t TFormPeriphIO::EtatLigne(int ligne) const
{
    // The row index is not checked: it must lie between 0 and NbLignesEntrees - 1, and
    // construitLignes must have run.
    const QComboBox* liste = Lignes[std::size_t(ligne)].DynEtatIn;
    if (liste->currentIndex() < 0)
        return 1;
    return valeurItem(liste->currentText()).value_or(1);
}

bool TFormPeriphIO::AfficheDonnees()
{
    // The change events of the load find the input panel disabled.
    PanelFenetreSaisie->setEnabled(false);
    // The bounds left by the previous device's model are widened before the load. With a maximum
    // still at 8, a stored count of 16 would be cut to 8 on its way into the box.
    appliqueBornes(SpinInputs, 0, 136, 1);
    appliqueBornes(SpinOutputs, 0, 132, 1);
    const bool charge = CadreFiche::AfficheDonnees();
    PanelFenetreSaisie->setEnabled(true);
    // Needs the panel enabled again, since MetAJourModele otherwise returns before it sets the
    // bounds and the rows. It may move the counts, hence the comparison with the record comes
    // last.
    MetAJourModele();
    MetAJourDistant();
    VerifieModifications();
    return charge;
}

void TFormPeriphIO::chargeCamera(int32_t idCamera)
{
    // Kept before the lookup, so that saving a device whose camera is not found does not lose the
    // link.
    IdCameraChoisie = idCamera;
    const int32_t index = idCamera > 0 ? ChercheCamera(idCamera) : -1;
    if (index < 0)
        return; // a camera deleted meanwhile: its id is kept as it is
    const ParametresCamera& c = Tables().ParametresCameras[std::size_t(index)];
    // Address and port are copied into the device's own fields, which the bindings save; they are
    // not read from the camera again until the next call.
    EditIp->setText(versQString(c.Adresse()));
    SpinPort->setValeur(c.PortHttp());
    EditLibelleCam->setText(versQString(c.Libelle()));
}

void TFormPeriphIO::ChargePage(const uint8_t* enregistrement)
{
    const P& p = peripherique(enregistrement);
    // Remembered for libelleFichierES, which looks up the saved label by this id.
    idCharge_ = p.Id();
    SeuilTemp1->setText(QString::number(p.Seuil1()));
    SeuilTemp2->setText(QString::number(p.Seuil2()));
    // Must come before chargeCamera: the change event runs MetAJourModele, which sets
    // IdCameraChoisie to 0 for a model that has no camera.
    LstModeles->setCurrentIndex(IndexListeModele(p.TypePeripherique()));
    // Cleared first, because chargeCamera leaves the box untouched when it finds no camera.
    EditLibelleCam->clear();
    chargeCamera(p.IdCamera());
    const auto lignes = p.LignesEntrees();
    for (int i = 0; i < NbLignesEntrees; ++i) {
        LigneEntreePeripherique& l = Lignes[std::size_t(i)];
        const int32_t etat = lignes.entier(std::size_t(i), P::LigneContactFerme);
        // The state is matched by the number in the item, not by its position in the list.
        for (int k = 0; k < l.DynEtatIn->count(); ++k)
            if (valeurItem(l.DynEtatIn->itemText(k)) == etat)
                l.DynEtatIn->setCurrentIndex(k);
        l.DynEditTxtEntree->setText(versQString(p.MessageTexte(std::size_t(i))));
        l.DynEditMsgEntree->setText(versQString(p.MessageAudio(std::size_t(i))));
    }
}

bool TFormPeriphIO::PageModifiee(const uint8_t* enregistrement) const
{
    const P& p = peripherique(enregistrement);
    // Thresholds are compared as text, so "012" counts as a change from a stored 12 although
    // EcritPage would store 12 again.
    if (IdCameraChoisie != p.IdCamera() || depuisQString(SeuilTemp1->text()) != std::to_string(p.Seuil1()) ||
        depuisQString(SeuilTemp2->text()) != std::to_string(p.Seuil2()) || ModeleSelectionne() != p.TypePeripherique())
        return true;
    const auto lignes = p.LignesEntrees();
    for (int i = 0; i < NbLignesEntrees; ++i) {
        const LigneEntreePeripherique& l = Lignes[std::size_t(i)];
        // All 136 rows are compared, including those hidden because the device has fewer inputs.
        if (EtatLigne(i) != lignes.entier(std::size_t(i), P::LigneContactFerme) ||
            depuisQString(l.DynEditTxtEntree->text()) != p.MessageTexte(std::size_t(i)) ||
            depuisQString(l.DynEditMsgEntree->text()) != p.MessageAudio(std::size_t(i)))
            return true;
    }
    return false;
}

void TFormPeriphIO::EcritPage(uint8_t* enregistrement)
{
    P& p = peripherique(enregistrement);
    p.FixeTypePeripherique(ModeleSelectionne());
    p.FixeIdCamera(IdCameraChoisie);
    // Nine characters at most keep the number within int32_t: the largest is 999999999.
    p.FixeSeuil1(seuil(SeuilTemp1));
    p.FixeSeuil2(seuil(SeuilTemp2));
    auto lignes = p.LignesEntrees();
    // Collected in row order for the camera update below, one state for each of the 136 rows.
    std::vector<int32_t> etats;
    for (int i = 0; i < NbLignesEntrees; ++i) {
        const LigneEntreePeripherique& l = Lignes[std::size_t(i)];
        etats.push_back(EtatLigne(i));
        lignes.fixeEntier(std::size_t(i), P::LigneContactFerme, etats.back());
        p.FixeMessageTexte(std::size_t(i), depuisQString(l.DynEditTxtEntree->text()));
        p.FixeMessageAudio(std::size_t(i), depuisQString(l.DynEditMsgEntree->text()));
    }
    // Passes the states and the address on to the camera table, so a save here can also change
    // camera records. It follows the loop because it needs the full list of states.
    MetAJourCamerasPeripherique(Tables(), p.Id(), etats, p.AdresseIp());
}

void TFormPeriphIO::appliqueBornes(QSpinBox* spin, int32_t min, int32_t max, int32_t pas)
{
    // Qt moves the value inside the new bounds, as the page relies on.
    spin->setRange(min, max);
    spin->setSingleStep(pas);
}

void TFormPeriphIO::montreCamera(bool montre)
{
    LabelLibelleCam->setVisible(montre);
    EditLibelleCam->setVisible(montre);
    BtnSelCam->setVisible(montre);
}

void TFormPeriphIO::rendLignesVisibles()
{
    // Row i, counted from 0, shows when the count is at least i + 1. With 8 inputs, rows 0 to 7
    // show and the content is 25 * 8 + 5 = 205 pixels high, so the scroll bar stops at the last
    // visible row.
    const int nb = SpinInputs->value();
    for (int i = 0; i < NbLignesEntrees; ++i) {
        const LigneEntreePeripherique& l = Lignes[std::size_t(i)];
        for (QWidget* w : {static_cast<QWidget*>(l.DynLabelEntree), static_cast<QWidget*>(l.DynLabelEtatIn),
                           static_cast<QWidget*>(l.DynEtatIn), static_cast<QWidget*>(l.DynLabelTxtEntree),
                           static_cast<QWidget*>(l.DynEditTxtEntree), static_cast<QWidget*>(l.DynLabelMsgEntree),
                           static_cast<QWidget*>(l.DynEditMsgEntree), static_cast<QWidget*>(l.DynBtnMsgEntree)})
            w->setVisible(nb >= i + 1);
    }
    contenuEntrees_->resize(contenuEntrees_->width(), 25 * std::max(nb, 0) + 5);
}

// Applies the chosen model in two stages. The camera, address and threshold controls always follow
// it; the bounds, the shortcut button and the rows follow only if the panel was enabled on entry.
// During a load the second stage is skipped, and AfficheDonnees calls this again once the record
// is in place.
void TFormPeriphIO::MetAJourModele()
{
    const int32_t m = ModeleSelectionne();
    const ModelePeripherique& modele = ModelePeripheriqueDe(m);
    const bool actif = PanelFenetreSaisie->isEnabled();
    // Turned off so that the valueChanged handler of the two counts ignores the moves made by the
    // new bounds; otherwise it would call this method again.
    PanelFenetreSaisie->setEnabled(false);
    GroupeTemp->hide();
    BoutonHelp->hide();
    if (ModeleSurCamera(m) || ModeleProjecteur(m)) {
        montreCamera(true);
        EditIp->setEnabled(false); // address and port follow the camera
        SpinPort->setEnabled(false);
        if (m == ModeleTemperature) {
            GroupeTemp->setTitle(QString::fromUtf8("Seuils de température en degrés "));
            Label1->setText("Seuil 1");
            Label2->setText("Seuil 2");
            GroupeTemp->show();
        }
    } else {
        if (m == ModeleBatterie) {
            BoutonHelp->show();
            GroupeTemp->setTitle("Seuil de charge mini en %");
            Label1->setText("Seuil bas");
            Label2->setText("Seuil haut");
            GroupeTemp->show();
        }
        montreCamera(false);
        EditIp->setEnabled(true);
        // A model without a camera drops the link, and the next save stores 0.
        IdCameraChoisie = 0;
        EditLibelleCam->clear();
        SpinPort->setEnabled(modele.PageWeb == 1);
    }
    if (!actif)
        return; // a load or a model change in progress: the rows are left as they are
    ScrollBoxEntrees->setUpdatesEnabled(false);
    SpinInputs->setEnabled(false);
    SpinOutputs->setEnabled(false);
    appliqueBornes(SpinInputs, 0, 136, 1);
    appliqueBornes(SpinOutputs, 1, 132, 1);
    // Narrowing the range moves a count that lies outside it: 16 inputs become 8 under a model
    // whose maximum is 8.
    appliqueBornes(SpinInputs, modele.EntreesMin, modele.EntreesMax, modele.EntreesPas);
    appliqueBornes(SpinOutputs, modele.SortiesMin, modele.SortiesMax, modele.SortiesPas);
    // Equal bounds mean a fixed count, shown but not editable.
    SpinOutputs->setEnabled(modele.SortiesMin < modele.SortiesMax);
    SpinInputs->setEnabled(modele.EntreesMin < modele.EntreesMax);
    BtnShortcut->setEnabled(modele.PageWeb == 1);
    // Called after the bounds, because it reads the count they may just have moved.
    rendLignesVisibles();
    ScrollBoxEntrees->setUpdatesEnabled(true);
    PanelFenetreSaisie->setEnabled(actif);
}

void TFormPeriphIO::AjusteNombresES()
{
    // During a load the stored counts are kept as they are.
    if (!PanelFenetreSaisie->isEnabled())
        return;
    const ModelePeripherique& m = ModelePeripheriqueDe(ModeleSelectionne());
    // A step of 0 is tested first, as the modulo would divide by zero. With a minimum of 0 and a
    // step of 8, 16 is kept, while 12 leaves 4 and goes back to 0. The setValue call fires the
    // count's handler, which brings the rows into line.
    if (m.EntreesPas != 0 && SpinInputs->value() % m.EntreesPas != m.EntreesMin)
        SpinInputs->setValue(m.EntreesMin);
    if (m.SortiesPas != 0 && SpinOutputs->value() % m.SortiesPas != m.SortiesMin)
        SpinOutputs->setValue(m.SortiesMin);
}

void TFormPeriphIO::MetAJourDistant()
{
    EditIpBis->setEnabled(cbDistant->isChecked());
    LabelAdresseIpBis->setEnabled(cbDistant->isChecked());
}

bool TFormPeriphIO::VerifiePeripherique()
{
    // The port is checked first, on its own: a refused one ends the check before the label is
    // trimmed or the record rules run.
    if (!PortsAdmis({portSaisi(SpinPort, LabelPort->text())}))
        return false;
    // Trimmed in the box itself, so the saved label is the one that was checked.
    EditLibelle->setText(EditLibelle->text().trimmed());
    SaisiePeripherique s;
    s.Index = IndexDonnees;
    s.Id = IdDonnees;
    s.Libelle = depuisQString(EditLibelle->text());
    s.AdresseIp = depuisQString(EditIp->text());
    s.AdresseIpLan = depuisQString(EditIpBis->text());
    s.Distant = cbDistant->isChecked();
    s.PortHttp = SpinPort->valeur().value_or(0);
    s.Modele = ModeleSelectionne();
    s.NbEntrees = SpinInputs->value();
    s.NbSorties = SpinOutputs->value();
    s.IdCamera = IdCameraChoisie;
    s.LegendeLibelle = depuisQString(LabelLibelle->text());
    s.LegendeAdresseLan = depuisQString(LabelAdresseIpBis->text());
    // An empty Texte means accepted; the default text given here is for a label already in use.
    const ControlePeripherique c =
        VerifieSaisiePeripherique(Tables(), s, Message(48, ansi("Libellé déjà utilisé")));
    if (c.Texte.empty())
        return true;
    DemandeMessage d;
    d.numeroMessage = c.Message > 0 ? c.Message : -1;
    d.texte = c.Texte;
    // Messages 46 and 39 serve as a heading above the detail; for other numbers the detail stands
    // alone.
    if (c.Message == 46)
        d.texte = Message(46, ansi("Saisie refusée")) + "\r\n\r\n" + c.Texte;
    else if (c.Message == 39)
        d.texte = Message(39, "Champs obligatoires manquants") + "\r\n\r\n" + c.Texte;
    d.titre = Message(18, "Erreur");
    d.style = BoiteOk;
    messageService().affiche(d);
    return false;
}
