/*
 * Searches till lines by point of sale, operation, seller and free text over a period, then
 * replays the one picked. The Charge methods fill the choices, Filtres turns the ticked ones into
 * optional criteria, and RechercheCaisses sends the request and appends the lines found. A replay
 * takes the row at IndexResultatL, parses its text, opens the playback and, for some till codes,
 * calls MontreFenetresCaisse. Operations and ListeOperations must stay in the same order, because
 * a combo box index is used directly as an index into the vector.
 */
#include "viewer/search/onglets/onglet_caisses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "controls/qjv_bouton.h"
#include "platform/folders.h"
#include "platform/texte_formate.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/recherche_caisses.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/impression.h"

namespace {

// Used both as the field's maximum length and as the cut in Filtres, so the text typed and the
// filter sent keep the same limit.
constexpr int TailleFiltreLibre = 100;
// Highest till code for which a replay calls MontreFenetresCaisse; codes start at 1.
constexpr int NombreCaissesFenetres = 16;

} // namespace

OngletCaisses::OngletCaisses(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageLeo");
    Construit();
    Connecte();
}

void OngletCaisses::Construit()
{
    auto* caisses = BoiteOnglet(this, "GroupeCaisses", "Points de vente ", {8, 8, 250, 274});
    ListeCaisses = new QListWidget(caisses);
    ListeCaisses->setObjectName("ListeCaisses");
    ListeCaisses->setGeometry(8, 20, 234, 246);
    // Rows toggle on a plain click; LignesChoisies later reads this selection from the top.
    ListeCaisses->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* criteres = BoiteOnglet(this, "GroupeCriteresL", "Critères de recherche ", {266, 8, 450, 150});
    FlafCaisseOperation = CaseOnglet(criteres, "FlafCaisseOperation", "Opération recherchée", {8, 22, 170, 22});
    ListeOperations = new QComboBox(criteres);
    ListeOperations->setObjectName("ListeOperations");
    ListeOperations->setGeometry(184, 20, 258, 24);
    ListeOperations->setMaxVisibleItems(40);
    FlafCaisseVendeur = CaseOnglet(criteres, "FlafCaisseVendeur", "Vendeur recherché", {8, 56, 170, 22});
    ListeVendeurs = new QComboBox(criteres);
    ListeVendeurs->setObjectName("ListeVendeurs");
    ListeVendeurs->setGeometry(184, 54, 258, 24);
    ListeVendeurs->setMaxVisibleItems(40);
    FlafCaisseLibre = CaseOnglet(criteres, "FlafCaisseLibre", "Filtre libre", {8, 90, 170, 22});
    FiltreLibre = new QLineEdit(criteres);
    FiltreLibre->setObjectName("FiltreLibre");
    FiltreLibre->setGeometry(184, 88, 258, 24);
    FiltreLibre->setMaxLength(TailleFiltreLibre);
    auto* periode = BoiteOnglet(this, "GroupePeriodeL", "Période de recherche ", {724, 8, 250, 150});
    LibelleOnglet(periode, "LabelDuL", "du", {8, 30, 24, 20});
    DateDebL = DateOnglet(periode, "DateDebL", {36, 28, 130, 24});
    LibelleOnglet(periode, "LabelAuL", "au", {8, 64, 24, 20});
    DateFinL = DateOnglet(periode, "DateFinL", {36, 62, 130, 24});
    BoutonOKL = BoutonOnglet(this, "BoutonOKL", "Lancer la recherche", {266, 170, 200, 30});
    LabelRechercheL = LabelRechercheOnglet(this, "LabelRechercheL", {480, 166, 200, 40});
    auto* resultats = BoiteOnglet(this, "GroupeResultatsL", "Résultats de recherche ", {8, 290, 966, 270});
    ListeResL = new QListWidget(resultats);
    ListeResL->setObjectName("ListeResL");
    ListeResL->setGeometry(8, 20, 950, 204);
    BoutonImpSelL = BoutonOnglet(resultats, "BoutonImpSelL", "Imprimer sélection", {8, 230, 160, 30});
    BoutonImpToutL = BoutonOnglet(resultats, "BoutonImpToutL", "Imprimer tout", {176, 230, 130, 30});
}

void OngletCaisses::Connecte()
{
    BoutonOKL->OnClick = [this](QObject*) { RechercheCaisses(); };
    // The title is built at the click, not at the search, so it follows the criteria as they stand
    // when printing.
    BoutonImpSelL->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResL, TitreImpression(), true); };
    BoutonImpToutL->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResL, TitreImpression(), false); };
    connect(ListeResL, &QListWidget::itemDoubleClicked, this, [this] { ListeResLDblClick(); });
}

void OngletCaisses::ChargeOperationsCaisse()
{
    // The leading :: reaches the free function; without it the name would resolve to this method,
    // which takes no arguments. The vector is replaced before the combo box is refilled from it,
    // which keeps the two aligned.
    Operations = ::ChargeOperationsCaisse(zr8::programFolder(), TypesCaisses().PresenceStrator);
    ListeOperations->clear();
    for (const OperationCaisse& o : Operations)
        ListeOperations->addItem(Texte(o.Libelle));
    // The first addItem selected row 0; -1 restores "nothing chosen", which Filtres and
    // TitreImpression both test.
    ListeOperations->setCurrentIndex(-1);
}

void OngletCaisses::ChargeVendeursCaisse()
{
    ListeVendeurs->clear();
    for (const std::string& v : ::ChargeVendeursCaisse(zr8::programFolder()))
        ListeVendeurs->addItem(Texte(v));
    // As for the operations, no seller is preselected, so a ticked filter requires a real choice.
    ListeVendeurs->setCurrentIndex(-1);
}

void OngletCaisses::ChargeListeCaisses()
{
    ListeCaisses->clear();
    for (const std::string& l : ::ChargeListeCaisses(SitesRechercheVisualisateur(), Visu().Mots.ModeMultiSites))
        ListeCaisses->addItem(Texte(l));
}

// An unticked box leaves its optional without a value, meaning no filter. The first ticked
// criterion that lacks a value shows its message and returns false; outputs already filled by then
// do not matter, because the caller drops the whole request.
bool OngletCaisses::Filtres(std::optional<OperationCaisse>& operation, std::optional<std::string>& vendeur,
                            std::optional<std::string>& libre) const
{
    if (FlafCaisseOperation->isChecked()) {
        const int i = ListeOperations->currentIndex();
        // Three bounds apply: -1 means nothing chosen, MaxOperationsCaisse is the limit on usable
        // operations, and the vector's size protects the access below. An entry past either upper
        // bound gets the same message as no choice.
        if (i < 0 || i >= MaxOperationsCaisse || i >= static_cast<int>(Operations.size())) {
            MessageOnglet("Veuillez sélectionner une opération");
            return false;
        }
        operation = Operations[static_cast<std::size_t>(i)];
    }
    if (FlafCaisseVendeur->isChecked()) {
        if (ListeVendeurs->currentIndex() < 0) {
            MessageOnglet("Veuillez sélectionner un vendeur");
            return false;
        }
        // Converted first, then cut, so the 50 counts Windows-1252 bytes.
        vendeur = Cp1252(ListeVendeurs->currentText()).substr(0, 50);
    }
    if (FlafCaisseLibre->isChecked()) {
        libre = Cp1252(FiltreLibre->text()).substr(0, TailleFiltreLibre);
        // Tested after the conversion, on the very bytes that would be sent.
        if (libre->empty()) {
            MessageOnglet("Veuillez saisir un filtre libre");
            return false;
        }
    }
    return true;
}

void OngletCaisses::RechercheCaisses()
{
    // The former result is forgotten first, even if a criterion is then refused; the rows
    // themselves stay until QuestionEffaceRecherche is reached.
    IndexResultatL = -1;
    DemandeCaisses d;
    if (!Filtres(d.Operation, d.Vendeur, d.Libre))
        return;
    // At most MaxCaissesRecherche labels are kept, from the top of the list; selected rows beyond
    // that are left out without a message.
    d.Caisses = LignesChoisies(*ListeCaisses, MaxCaissesRecherche, 50);
    if (d.Caisses.empty()) {
        MessageOnglet("Veuillez sélectionner au moins une caisse");
        return;
    }
    QuestionEffaceRecherche(*ListeResL);
    // Declared before the request is completed and destroyed on return, so it covers the search
    // and the filling of the list.
    const RetourRecherche retour(*LabelRechercheL);
    d.Sites = SitesRechercheVisualisateur();
    d.MultiSites = Visu().Mots.ModeMultiSites;
    d.Debut = JourDe(*DateDebL);
    d.Fin = JourDe(*DateFinL);
    d.Reglages = ReglagesControleVisualisateur();
    d.PortGlobal = Visu().PortServeur;
    // The :: again selects the free function, which does the search; the method of the same name
    // only prepares the request and shows the lines.
    AjouteLignesResultat(*ListeResL, ::RechercheCaisses(d));
}

void OngletCaisses::ListeResLDblClick()
{
    // The row is stored first because AfficheResultatMagneto takes no argument and works from
    // IndexResultatL. The dialog is hidden even when the replay itself could not open.
    IndexResultatL = ListeResL->currentRow();
    if (IndexResultatL < 0)
        return;
    AfficheResultatMagneto();
    if (CacheDialogue)
        CacheDialogue();
}

void OngletCaisses::AfficheResultatMagneto()
{
    // Rejects -1 and an index left beyond the end of a shortened list, for which item() would
    // return null.
    if (IndexResultatL < 0 || IndexResultatL >= ListeResL->count())
        return;
    QListWidgetItem* item = ListeResL->item(IndexResultatL);
    // Ticked before the parse, so the box marks a row that was asked for, whether or not its
    // playback opens.
    item->setCheckState(Qt::Checked);
    const auto lue = AnalyseLigneCaisse(Cp1252(item->text()));
    if (!lue)
        return;
    // The till is identified by the label read from the row, looked up again among the current
    // sites; the code serves only after the playback has opened.
    const int32_t code = CodeCaisseParLibelle(SitesRechercheVisualisateur(), lue->Caisse);
    ChoixOuverture choix;
    choix.Mosaique = 2;
    // This flag, RazHeure and Demarre are set explicitly here, whereas the access-control tab
    // keeps the defaults of ChoixOuverture.
    choix.PremiereHeure = false;
    choix.RazHeure = false;
    choix.SourceSeconde = ChoixOuverture::Seconde::Valeur;
    choix.ValeurSeconde = SecondeOuverture(NombreA(lue->Ligne.Heure, 6, 2));
    choix.Demarre = false;
    if (!OuvreLigne(lue->Ligne, choix))
        return;
    // Codes 1 to 16 call the callback; with 0 or 17 the playback stays open without it. The
    // callback itself may be unset, hence the last test.
    if (code >= 1 && code <= NombreCaissesFenetres && MontreFenetresCaisse)
        MontreFenetresCaisse(code);
}

std::string OngletCaisses::TitreImpression() const
{
    std::string titre = "Recherche";
    const int i = ListeOperations->currentIndex();
    // The index is checked against the vector as well, since the title can be asked for with the
    // box ticked and nothing chosen; that criterion is then left out.
    if (FlafCaisseOperation->isChecked() && i >= 0 && i < static_cast<int>(Operations.size()))
        titre += zr8::formatText(" de l'op\xE9ration %.50s", Operations[static_cast<std::size_t>(i)].Libelle.c_str());
    if (FlafCaisseVendeur->isChecked() && ListeVendeurs->currentIndex() >= 0)
        titre += zr8::formatText(" sur le vendeur %.50s", Cp1252(ListeVendeurs->currentText()).c_str());
    const std::string libre = Cp1252(FiltreLibre->text());
    if (FlafCaisseLibre->isChecked() && !libre.empty())
        titre += zr8::formatText(" avec le filtre \"%.50s\"", libre.c_str());
    return titre;
}
