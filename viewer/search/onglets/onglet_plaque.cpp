/*
 * Lets the user search plate readings, look at them, print them and export them. Construit creates
 * the widgets and copies the pointers of ControlesLectures into the tab's own members, so both
 * names lead to the same controls; Connecte uses those members and therefore comes second.
 * Searching, showing and opening go to the shared functions with GenreLecture::Plaque, while
 * printing and exporting work on the lines present in ListePlaque. IndexResultatPlaque keeps the
 * row of the last double click for AfficheResultatMagneto.
 */
#include "viewer/search/onglets/onglet_plaque.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/export_plaques.h"
#include "viewer/search/onglets/vignette_onglet.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/impression.h"

namespace {

constexpr int LongueurPlaque = 20;
constexpr const char* TitreImpressionPlaques = "Recherche de Plaque";

// Keeps the order of the list and converts each text to Cp1252. The result is empty when the list
// is, or when `selection` is true and no row is selected.
std::vector<std::string> LignesExport(const QListWidget& liste, bool selection)
{
    std::vector<std::string> lignes;
    for (int i = 0; i < liste.count(); ++i)
        if (!selection || liste.item(i)->isSelected())
            lignes.push_back(Cp1252(liste.item(i)->text()));
    return lignes;
}

} // namespace

OngletPlaque::OngletPlaque(QWidget* parent) : QWidget(parent)
{
    setObjectName("PagePlaque");
    Construit();
    Connecte();
}

void OngletPlaque::Construit()
{
    cbPlaqueCherchee = RadioOnglet(this, "cbPlaqueCherchee", "Plaque recherchée ", {8, 8, 250, 22});
    PlaqueRecherchee = new QLineEdit(this);
    PlaqueRecherchee->setObjectName("PlaqueRecherchee");
    PlaqueRecherchee->setGeometry(28, 34, 230, 26);
    PlaqueRecherchee->setMaxLength(LongueurPlaque);
    cbPlaqueTout = RadioOnglet(this, "cbPlaqueTout", "Tout", {8, 66, 250, 22});
    cbPlaqueTout->setChecked(true);
    controles_ = ConstruitLectures(*this, "Plaque", 500);
    ListeCameraPlaque = controles_.Cameras;
    DateDebPlaque = controles_.Debut;
    DateFinPlaque = controles_.Fin;
    ListePlaque = controles_.Liste;
    BoutonOKPlaque = controles_.BoutonOK;
    LabelRecherchePlaque = controles_.Recherche;
    LabelPasImagePlaque = controles_.PasImage;
    ImageEvtPlaque = controles_.Image;
    BoutonImpSelPlaque = BoutonOnglet(this, "BoutonImpSelPlaque", "Imprimer sélection", {774, 170, 200, 30});
    BoutonImpToutPlaque = BoutonOnglet(this, "BoutonImpToutPlaque", "Imprimer tout", {774, 206, 200, 30});
    QJBouton3 = BoutonOnglet(this, "QJBouton3", "Exporter sélection", {774, 250, 200, 30});
    QJBouton4 = BoutonOnglet(this, "QJBouton4", "Exporter tout", {774, 286, 200, 30});
}

void OngletPlaque::Connecte()
{
    // The plate is typed in capitals, as the readings are stored.
    connect(PlaqueRecherchee, &QLineEdit::textEdited, this, [this](const QString& texte) {
        // setText() moves the cursor to the end, so its position is saved and put back; otherwise,
        // after a letter typed in the middle of "AB123", the next one would land at the end.
        // setText() does not emit textEdited, so the handler does not call itself.
        const int curseur = PlaqueRecherchee->cursorPosition();
        PlaqueRecherchee->setText(zr8::majusculesFichiers(texte));
        PlaqueRecherchee->setCursorPosition(curseur);
    });
    // clicked does not follow setChecked(), so the default choice made in Construit does not run
    // this.
    connect(cbPlaqueTout, &QRadioButton::clicked, this, [this] { cbPlaqueToutClick(); });
    BoutonOKPlaque->OnClick = [this](QObject*) { BoutonOKPlaqueClick(); };
    BoutonImpSelPlaque->OnClick = [this](QObject*) { ImprimeListe(window(), ListePlaque, TitreImpressionPlaques, true); };
    BoutonImpToutPlaque->OnClick = [this](QObject*) { ImprimeListe(window(), ListePlaque, TitreImpressionPlaques, false); };
    QJBouton3->OnClick = [this](QObject*) { ExportePlaques(true); };
    QJBouton4->OnClick = [this](QObject*) { ExportePlaques(false); };
    connect(ListePlaque, &QListWidget::itemClicked, this, [this] { ListePlaqueClick(); });
    connect(ListePlaque, &QListWidget::itemDoubleClicked, this, [this] { ListePlaqueDblClick(); });
}

void OngletPlaque::RemplitCameras(const std::vector<std::string>& libelles)
{
    RemplitListe(*ListeCameraPlaque, libelles);
}

void OngletPlaque::cbPlaqueToutClick()
{
    PlaqueRecherchee->clear();
}

void OngletPlaque::BoutonOKPlaqueClick()
{
    // A text typed while "Tout" stays checked is dropped here, so it cannot narrow the search, and
    // the field shows as much.
    if (cbPlaqueTout->isChecked())
        PlaqueRecherchee->clear();
    LanceLectures(controles_, GenreLecture::Plaque, Cp1252(PlaqueRecherchee->text()));
}

void OngletPlaque::ListePlaqueClick()
{
    // Without a current row the index is -1, which AfficheVignetteLecture ignores.
    AfficheVignetteLecture(controles_, GenreLecture::Plaque, ListePlaque->currentRow());
}

void OngletPlaque::ListePlaqueDblClick()
{
    DoubleClicLecture(controles_, GenreLecture::Plaque, IndexResultatPlaque, CacheDialogue);
}

void OngletPlaque::AfficheResultatMagneto()
{
    // The index is -1 before the first double click and can outlive the line it named;
    // OuvreLecture does nothing when the list has no such row.
    OuvreLecture(controles_, GenreLecture::Plaque, IndexResultatPlaque);
}

void OngletPlaque::ExportePlaques(bool selection)
{
    // The leading :: is needed: inside the class the plain name finds this method, not the free
    // function.
    const ResultatExportPlaques r = ::ExportePlaques(LignesExport(*ListePlaque, selection), Visu().Dossiers.DossierDonnees);
    const std::string fichier = zr8::utf8ToCp1252(r.fichier.string());
    switch (r.etat) {
    case ResultatExportPlaques::Etat::Rien:
        MessageOnglet("Il n'y a rien à exporter");
        break;
    case ResultatExportPlaques::Etat::Echec:
        MessageTitre(zr8::ansi("Impossible d'écrire le fichier ") + fichier, TitreBoitesRecherche);
        break;
    case ResultatExportPlaques::Etat::Ecrit:
        // Here the path is the message and the title announces the success, whereas the failure
        // box puts the path in its sentence.
        MessageTitre(fichier, zr8::ansi("Exportation terminée"));
        break;
    }
}
