/*
 * Shows the plates of the file and starts each action on them: add, modify, delete, export. Liste
 * and lignes_ are filled together, so a row number leads to the text and id that name a record.
 * Before an edit the record is read again from the file and passed to the dialog through the
 * session. After a plate is written or deleted, the whole list is rebuilt from the file.
 */
#include "plates/rp_principale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cerrno>

#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "plates/apparence_plaques.h"
#include "plates/edition_plaque.h"
#include "plates/rp_detail.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/remplace_par_renommage.h"
#include "controls/style_contours.h"

using zr8::ansi;
using zr8::versQString;

namespace {

// The records of the file; nothing, with errno set, when it cannot be opened (a missing file
// included: the list then says nothing rather than "0 plaque").
std::optional<std::vector<ParametresPlaque>> litPlaques(const std::filesystem::path& repDonnees)
{
    // Cleared first, so that an old errno is not taken for the cause of this failure; a failure
    // that sets none is reported as EIO.
    errno = 0;
    auto plaques = LitEnregistrements<ParametresPlaque>(repDonnees / NomFichierPlaques);
    if (!plaques && errno == 0)
        errno = EIO;
    return plaques;
}

} // namespace

// The controls must exist before the list is loaded into them.
TRP_Principale::TRP_Principale(SessionPlaques& session) : session_(session)
{
    // Check boxes and radio buttons stand out in every window of the program.
    zr8::InstalleStyleContours();
    construitControles();
    ChargeListePlaques();
    setWindowTitle(versQString(TitreBoitesPlaques() + " (" + session_.TexteDonnees.substr(0, 200) + ")"));
}

void TRP_Principale::construitControles()
{
    FondFormulairePlaques(this);
    resize(900, 600);
    Liste = new QListWidget(this);
    PrepareListePlaques(Liste);
    QFont police = Liste->font();
    police.setBold(true);
    police.setPixelSize(16);
    Liste->setFont(police);
    Panel1 = BarreBoutonsPlaques(this, 50);
    auto* rangee = new QHBoxLayout(Panel1);
    BoutonAjout = BoutonPlaques(Panel1, "Ajouter");
    BoutonModif = BoutonPlaques(Panel1, "Modifier");
    BoutonSuppr = BoutonPlaques(Panel1, "Supprimer");
    BoutonExport = BoutonPlaques(Panel1, "Exporter");
    LabelInfo = new QLabel(Panel1);
    LabelInfo->setStyleSheet("color: white; font-weight: bold;");
    BoutonFermer = BoutonPlaques(Panel1, "Fermer");
    for (QWidget* w : {BoutonAjout, BoutonModif, BoutonSuppr, BoutonExport})
        rangee->addWidget(w);
    rangee->addSpacing(20);
    rangee->addWidget(LabelInfo);
    rangee->addStretch();
    rangee->addWidget(BoutonFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(Liste);
    colonne->addWidget(Panel1);

    BoutonAjout->OnClick = [this](QObject*) { BoutonAjoutClick(); };
    BoutonModif->OnClick = [this](QObject*) { ModifiePlaqueSelectionnee(); };
    BoutonSuppr->OnClick = [this](QObject*) { BoutonSupprClick(); };
    BoutonExport->OnClick = [this](QObject*) { BoutonExportClick(); };
    BoutonFermer->OnClick = [this](QObject*) { BoutonFermerClick(); };
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { ModifiePlaqueSelectionnee(); });
}

// Row i of Liste must stay the line lignes_[i]: both are emptied together and filled in the same
// order. Pointers got from LigneSelectionnee are invalid after this call.
void TRP_Principale::ChargeListePlaques()
{
    Liste->clear();
    lignes_.clear();
    const auto plaques = litPlaques(session_.RepDonnees);
    if (!plaques) {
        session_.EcritErreurFichier(NomFichierPlaques, errno);
        return;
    }
    lignes_ = LignesPlaques(*plaques);
    for (const LignePlaque& ligne : lignes_)
        Liste->addItem(versQString(ligne.texte));
    LabelInfo->setText(versQString(TexteNombrePlaques(plaques->size())));
}

// The pointer leads into lignes_ and holds until the list is next loaded.
const LignePlaque* TRP_Principale::LigneSelectionnee() const
{
    const int ligne = Liste->currentRow();
    // currentRow is -1 when there is no current row, and a current row can be unselected; both
    // count as no selection.
    if (ligne < 0 || ligne >= int(lignes_.size()) || !Liste->item(ligne)->isSelected())
        return nullptr;
    return &lignes_[std::size_t(ligne)];
}

// ModeModification and Origine must be set before this call, and PlaqueCourante too when
// modifying.
void TRP_Principale::OuvreDetail()
{
    // Reset here, so that a dialog closed without writing does not reload the list because of an
    // earlier success.
    session_.PlaqueEnregistree = false;
    TRP_Detail detail(this, session_);
    detail.exec();
    if (session_.PlaqueEnregistree)
        ChargeListePlaques();
}

void TRP_Principale::BoutonAjoutClick()
{
    session_.ModeModification = false;
    // An add has no origin; this drops the one left by an earlier modification.
    session_.Origine.reset();
    OuvreDetail();
}

// Reached from the button and from a double click on a row.
void TRP_Principale::ModifiePlaqueSelectionnee()
{
    const LignePlaque* ligne = LigneSelectionnee();
    if (!ligne) {
        BoitePlaques(ansi("Veuillez sélectionner une plaque"));
        return;
    }
    // A list line holds just the text and the id, so the full record comes from the file as it is
    // now. An unreadable file and a record no longer there both give -1 and the same box.
    const auto plaques = LitFichierPlaques(session_.RepDonnees);
    const int32_t index = plaques ? IndexPlaque(*plaques, *ligne) : -1;
    if (index < 0) {
        BoitePlaques("Erreur BDD");
        return;
    }
    session_.PlaqueCourante = (*plaques)[std::size_t(index)];
    session_.ModeModification = true;
    // A copy, because saving in the dialog reloads the list and so destroys the line `ligne`
    // points to.
    session_.Origine = *ligne;
    OuvreDetail();
}

void TRP_Principale::BoutonSupprClick()
{
    const LignePlaque* ligne = LigneSelectionnee();
    if (!ligne) {
        BoitePlaques(ansi("Veuillez sélectionner une plaque"));
        return;
    }
    // Any answer other than OK leaves the file as it is.
    if (BoitePlaques(ansi("Veuillez confirmer la suppression de cette plaque"), zr8::BoiteOkAnnuler) != zr8::ReponseOk)
        return;
    // `ligne` is used for the last time here, before the reload empties lignes_.
    if (SupprimePlaque(session_.RepDonnees, *ligne))
        ChargeListePlaques();
}

void TRP_Principale::BoutonExportClick()
{
    // The export reads the file again rather than the list, whose lines carry no Wiegand number,
    // so it also holds changes made since the list was loaded.
    const auto plaques = litPlaques(session_.RepDonnees);
    if (!plaques)
        session_.EcritErreurFichier(NomFichierPlaques, errno);
    const std::string texte = TexteExportPlaques(plaques.value_or(std::vector<ParametresPlaque>{}));
    if (!RemplaceParRenommage(session_.RepDonnees / "plaques.txt", texte)) {
        BoitePlaques(ansi("Erreur de création de fichier"));
        return;
    }
    // Names the folder as the INI writes it, though the file was written through RepDonnees.
    BoitePlaques(ansi("Le fichier ") + session_.TexteDonnees.substr(0, 200) + ansi("\\plaques.txt a été généré"));
}
