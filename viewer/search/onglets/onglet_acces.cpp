/*
 * Searches access-control events by control, period, person and status, then replays the one
 * picked. A search checks the criteria, fills a DemandeAcces and appends the lines returned by
 * RechercheAcces to the result list, all inside the button's click. The tab keeps its results only
 * as those rows: a replay takes the row at IndexResultatA and parses its text back. That index is
 * also reachable through IndexResultat, so code holding the OngletResultats interface can move it
 * and call AfficheResultatMagneto without a double click.
 */
#include "viewer/search/onglets/onglet_acces.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "controls/qjv_bouton.h"
#include "platform/texte_formate.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/controles_acces.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/search/tickets_caisse.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/impression.h"

namespace {

constexpr std::size_t TailleFiltre = 100;

// The filter's text when its box is ticked; an empty text shows `message` and stops the search.
bool Filtre(const QCheckBox& caseFiltre, const QString& texte, const char* message, std::optional<std::string>& r)
{
    // No value in `r` means no filter, which differs from a ticked box with an empty text: that
    // one returns false and ends the search.
    if (!caseFiltre.isChecked())
        return true;
    // The cut follows the conversion, so the limit counts Windows-1252 bytes. The person field
    // already stops at 40 characters, while the status can be typed freely and may be longer.
    r = Cp1252(texte).substr(0, TailleFiltre);
    if (!r->empty())
        return true;
    MessageOnglet(message);
    return false;
}

} // namespace

OngletAcces::OngletAcces(QWidget* parent) : QWidget(parent)
{
    setObjectName("PageAXC");
    Construit();
    Connecte();
}

void OngletAcces::Construit()
{
    auto* acces = BoiteOnglet(this, "GroupeAXC", "Contrôles d'accès ", {8, 8, 250, 274});
    ListeAXC = new QListWidget(acces);
    ListeAXC->setObjectName("ListeAXC");
    ListeAXC->setGeometry(8, 20, 234, 246);
    // Each click toggles a row, so several controls can be chosen without a modifier key.
    ListeAXC->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* criteres = BoiteOnglet(this, "GroupeCriteresA", "Critères de recherche ", {266, 8, 450, 120});
    FlagFiltrePersonne = CaseOnglet(criteres, "FlagFiltrePersonne", "Filtre personne", {8, 22, 170, 22});
    FiltrePersonne = new QLineEdit(criteres);
    FiltrePersonne->setObjectName("FiltrePersonne");
    FiltrePersonne->setGeometry(184, 20, 258, 24);
    FiltrePersonne->setMaxLength(40);
    FlagFiltreStatus = CaseOnglet(criteres, "FlagFiltreStatus", "Filtre statut", {8, 56, 170, 22});
    FiltreStatus = new QComboBox(criteres);
    FiltreStatus->setObjectName("FiltreStatus");
    FiltreStatus->setGeometry(184, 54, 258, 24);
    FiltreStatus->setEditable(true);
    for (const char* s : {"** OK **", "badge inconnu", "code inconnu", "inactif", "hors periode", "zone interdite"})
        FiltreStatus->addItem(QString::fromUtf8(s));
    // Adding the first entry to an empty combo box selects it. Going back to -1 leaves the text
    // empty, so ticking the filter without choosing a status brings up the message instead of
    // searching for "** OK **".
    FiltreStatus->setCurrentIndex(-1);
    auto* periode = BoiteOnglet(this, "GroupePeriodeA", "Période de recherche ", {724, 8, 250, 120});
    LibelleOnglet(periode, "LabelDuA", "du", {8, 30, 24, 20});
    DateDebA = DateOnglet(periode, "DateDebA", {36, 28, 130, 24});
    LibelleOnglet(periode, "LabelAuA", "au", {8, 64, 24, 20});
    DateFinA = DateOnglet(periode, "DateFinA", {36, 62, 130, 24});
    BoutonOKA = BoutonOnglet(this, "BoutonOKA", "Lancer la recherche", {266, 140, 200, 30});
    LabelRechercheA = LabelRechercheOnglet(this, "LabelRechercheA", {480, 136, 200, 40});
    auto* resultats = BoiteOnglet(this, "GroupeResultatsA", "Résultats de recherche ", {8, 290, 966, 270});
    ListeResA = new QListWidget(resultats);
    ListeResA->setObjectName("ListeResA");
    ListeResA->setGeometry(8, 20, 950, 204);
    // The columns line up in a fixed-pitch font ("Courier New" on the original platform).
    QFont fixe("DejaVu Sans Mono");
    // If the named font is absent, the hint asks Qt for another fixed-pitch one.
    fixe.setStyleHint(QFont::Monospace);
    ListeResA->setFont(fixe);
    BoutonImpSelA = BoutonOnglet(resultats, "BoutonImpSelA", "Imprimer sélection", {8, 230, 160, 30});
    BoutonImpToutA = BoutonOnglet(resultats, "BoutonImpToutA", "Imprimer tout", {176, 230, 130, 30});
}

void OngletAcces::Connecte()
{
    BoutonOKA->OnClick = [this](QObject*) { BoutonOKAClick(); };
    BoutonImpSelA->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResA, TitreImpression(), true); };
    BoutonImpToutA->OnClick = [this](QObject*) { ImprimeListe(window(), ListeResA, TitreImpression(), false); };
    connect(ListeResA, &QListWidget::itemDoubleClicked, this, [this] { ListeResADblClick(); });
}

void OngletAcces::ChargeListeAXC()
{
    ListeAXC->clear();
    for (const std::string& l : ChargeListeAcces(SitesRechercheVisualisateur(), Visu().Mots.ModeMultiSites))
        ListeAXC->addItem(Texte(l));
}

void OngletAcces::BoutonOKAClick()
{
    // Reset before any check, so even a refused search leaves no current result;
    // AfficheResultatMagneto returns at once on -1.
    IndexResultatA = -1;
    DemandeAcces d;
    // The || stops at the first failure, so two ticked filters left empty give one message, the
    // one about the person.
    if (!Filtre(*FlagFiltrePersonne, FiltrePersonne->text(), "Veuillez saisir une personne", d.Personne) ||
        !Filtre(*FlagFiltreStatus, FiltreStatus->currentText(), "Veuillez saisir un statut", d.Status))
        return;
    d.Acces = LignesChoisies(*ListeAXC, MaxAccesRecherche, 50);
    if (d.Acces.empty()) {
        MessageOnglet("Veuillez sélectionner au moins un contrôle d'accès");
        return;
    }
    QuestionEffaceRecherche(*ListeResA);
    // This object lives until the method returns, so it spans both the search and the filling of
    // the list.
    const RetourRecherche retour(*LabelRechercheA);
    d.Sites = SitesRechercheVisualisateur();
    d.MultiSites = Visu().Mots.ModeMultiSites;
    d.Debut = JourDe(*DateDebA);
    d.Fin = JourDe(*DateFinA);
    d.Reglages = ReglagesControleVisualisateur();
    d.PortGlobal = Visu().PortServeur;
    // The new lines go below whatever rows QuestionEffaceRecherche left in the list.
    AjouteLignesResultat(*ListeResA, RechercheAcces(d));
}

void OngletAcces::ListeResADblClick()
{
    IndexResultatA = ListeResA->currentRow();
    if (IndexResultatA < 0)
        return;
    AfficheResultatMagneto();
    if (CacheDialogue)
        CacheDialogue();
}

void OngletAcces::AfficheResultatMagneto()
{
    // The index can be set from outside through IndexResultat, so both ends are checked before the
    // item is dereferenced.
    if (IndexResultatA < 0 || IndexResultatA >= ListeResA->count())
        return;
    QListWidgetItem* item = ListeResA->item(IndexResultatA);
    item->setCheckState(Qt::Checked);
    // The displayed text is the data: a change to the layout of the result lines must be matched
    // in AnalyseLigneAcces. The tick is set beforehand, so a row that cannot be parsed is ticked
    // too.
    const auto ligne = AnalyseLigneAcces(Cp1252(item->text()));
    if (!ligne)
        return;
    // The camera's access-control links come into pane record 0 with its other fields, under
    // the pane's lock, so pane 0's access playback thread follows this camera.
    ChoixOuverture choix;
    choix.Mosaique = 2;
    choix.SourceSeconde = ChoixOuverture::Seconde::Valeur;
    choix.ValeurSeconde = SecondeOuverture(NombreA(ligne->Heure, 6, 2));
    if (!OuvreLigne(*ligne, choix))
        return;
    // Reached only when OuvreLigne succeeded; the link is optional, hence the test before the
    // call.
    if (LiensOuvertureResultat().FenetresDonnees)
        LiensOuvertureResultat().FenetresDonnees(0);
}

std::string OngletAcces::TitreImpression() const
{
    // A filter is named only when its box is ticked and its text is not empty: with the status
    // "inactif" alone, the title is: Recherche pour le status "inactif". The %.50s format cuts
    // each text to 50 bytes.
    std::string titre = "Recherche";
    const std::string personne = Cp1252(FiltrePersonne->text());
    if (FlagFiltrePersonne->isChecked() && !personne.empty())
        titre += zr8::formatText(" pour la personne \"%.50s\"", personne.c_str());
    const std::string status = Cp1252(FiltreStatus->currentText());
    if (FlagFiltreStatus->isChecked() && !status.empty())
        titre += zr8::formatText(" pour le status \"%.50s\"", status.c_str());
    return titre;
}
