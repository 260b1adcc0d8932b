#include "zozivezo/pages/backup/form_backup.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>

#include "libs/store/chargement/chargement_configuration.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/pages/backup/actions_restaurees.h"
#include "zozivezo/pages/backup/contenu_backup.h"
#include "zozivezo/pages/backup/essai_restauration.h"
#include "zozivezo/pages/backup/question_corrections.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/vignettes_suivies.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/panneau_titre.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/polices_skin.h"
#include "zozivezo/pages/frame/registre_fiches.h"

namespace fs = std::filesystem;

namespace {

constexpr int HauteurBoutons = 40;
constexpr int LargeurBouton = 75;

// Language texts of the page.
constexpr int LibelleTitreBackup = 50, LibelleTitreRestauration = 51;
constexpr int LibelleOkBackup = 52, LibelleOkRestauration = 53;
constexpr int MessageConfirmation = 8, MessageCreationImpossible = 14, MessageTermine = 16,
              MessageErreurOperation = 17, MessageErreur = 18, MessageRemplacer = 19,
              MessageAffichageImpossible = 25, MessageDossierAbsent = 28, MessageDossier = 29,
              MessageSauvegarde = 50, MessageCorrections = 131;

std::string libelle(int numero, const char* defaut) { return Libelle(numero, zr8::ansi(defaut)); }
std::string message(int numero, const char* defaut) { return Message(numero, zr8::ansi(defaut)); }

// A box through the message service; the answer.
// A line of the message memo and the journal, not in a box.
void rapport(const std::string& texte, const char* titre) { AfficheMessage(texte, titre, zr8::BoiteOk, false); }

fs::path cheminDe(const QString& texte) { return fs::path(texte.toStdString()); }

// The line of the restore's report naming the files the backup did not hold; empty without any.
std::string texteLaisses(const std::vector<std::string>& laisses)
{
    if (laisses.empty())
        return {};
    std::string texte = zr8::ansi("\r\nAbsents de la sauvegarde, laissés tels quels : ");
    for (std::size_t i = 0; i < laisses.size(); ++i)
        texte += (i ? ", " : "") + laisses[i];
    return texte;
}

} // namespace

TFormBackup::TFormBackup(QWidget* proprietaire) : FicheReglage(ClasseFiche::TFormBackup, proprietaire)
{
    setAttribute(Qt::WA_DeleteOnClose); // FormClose: the close frees the page
    setFocusPolicy(Qt::ClickFocus);
    ChoixDossier = [](QWidget* page, const QString& dossier) {
        return QFileDialog::getExistingDirectory(page, QString(), dossier);
    };
    construitControles();
    FormCreate();
}

void TFormBackup::construitControles()
{
    const PanneauTitre panneaux = PlacePanneauTitre(this);
    PanelFenetreSaisie = panneaux.saisie;
    PanelTitre = panneaux.titre;
    LabelForm = panneaux.libelle;

    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* grille = new QGridLayout(contenu);
    LabelRepertoire = new QLabel("Destination", contenu);
    LabelRepertoire->setObjectName("LabelRepertoire");
    EditRep = new QLineEdit(contenu);
    EditRep->setObjectName("EditRep");
    EditRep->setReadOnly(true); // no paste or drop either: only "..." changes the folder
    EditRep->setMinimumWidth(400);
    EditRep->installEventFilter(this);
    BtnSelRep = new QPushButton("...", contenu);
    BtnSelRep->setObjectName("BtnSelRep");
    BtnSelRep->setFixedWidth(30);
    connect(BtnSelRep, &QPushButton::clicked, this, [this] { BtnSelRepClick(); });
    grille->addWidget(LabelRepertoire, 0, 0);
    grille->addWidget(EditRep, 0, 1);
    grille->addWidget(BtnSelRep, 0, 2);
    grille->setColumnStretch(3, 1);
    grille->setRowStretch(1, 1);

    PanelBoutons = new TPanel(PanelFenetreSaisie);
    PanelBoutons->setObjectName("PanelBoutons");
    PanelBoutons->setFixedHeight(HauteurBoutons);
    PanelBoutons->installEventFilter(this);
    ButtonOk = new TQJBouton(PanelBoutons);
    ButtonOk->setObjectName("ButtonOk");
    ButtonOk->SetCaption("Ok");
    ButtonOk->resize(LargeurBouton, 25);
    ButtonOk->move(ButtonOk->x(), (HauteurBoutons - ButtonOk->height()) / 2);
    ButtonOk->OnClick = [this](QObject*) { ButtonOkClick(); };

    auto* disposition = new QVBoxLayout(PanelFenetreSaisie);
    disposition->addWidget(PanelTitre);
    disposition->addWidget(contenu, 1);
    disposition->addWidget(PanelBoutons);
}

void TFormBackup::FormCreate()
{
    AppliqueSkinFormulaire(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons);
    AppliquePolice(this, PoliceFormulaire());
    // The program folder's "Backups" folder.
    EditRep->setText(QString::fromStdString((Etat().Dossiers.RepProgramme / "Backups").string()));
}

void TFormBackup::FormResize() { PlacePanneaux(this, PanelTitre, LabelForm, PanelFenetreSaisie, PanelBoutons); }

void TFormBackup::PanelBoutonsResize()
{
    ButtonOk->move(PanelBoutons->width() - 2 * ButtonOk->width() - 10, ButtonOk->y());
}

void TFormBackup::resizeEvent(QResizeEvent* evenement)
{
    FicheReglage::resizeEvent(evenement);
    FormResize();
}

bool TFormBackup::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelBoutons && evenement->type() == QEvent::Resize)
        PanelBoutonsResize();
    if (objet == EditRep && evenement->type() == QEvent::KeyPress)
        return EditRepKeyPress(static_cast<QKeyEvent*>(evenement));
    return FicheReglage::eventFilter(objet, evenement);
}

bool TFormBackup::EditRepKeyPress(QKeyEvent* touche)
{
    // The focus still moves on with Tab.
    return touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab;
}

void TFormBackup::BtnSelRepClick()
{
    const QString choisi = ChoixDossier(this, EditRep->text());
    if (!choisi.isEmpty())
        EditRep->setText(choisi);
}

bool TFormBackup::AfficheModeBackup()
{
    try {
        const bool backup = ModeBackup == 1;
        const QString titre = zr8::versQString(backup ? libelle(LibelleTitreBackup, "Sauvegarde de la configuration")
                                                      : libelle(LibelleTitreRestauration,
                                                                "Restauration de la configuration"));
        setWindowTitle(titre);
        ButtonOk->SetCaption(zr8::versQString(backup ? libelle(LibelleOkBackup, "Sauvegarder")
                                                     : libelle(LibelleOkRestauration, "Restaurer")));
        LabelForm->setText(titre);
        // The button is wide enough for its caption, and keeps its place from the right.
        const int largeur = ButtonOk->fontMetrics().horizontalAdvance(ButtonOk->Caption()) + 20;
        ButtonOk->resize(std::max(LargeurBouton, largeur), ButtonOk->height());
        PanelBoutonsResize();
        return true;
    } catch (const std::exception&) {
        AfficheMessage(message(MessageAffichageImpossible, "Impossible d'afficher les informations"),
                       message(MessageErreur, "Erreur"), zr8::BoiteOk, false);
        return false;
    }
}

void TFormBackup::ButtonOkClick()
{
    setFocus();
    ExecuteBackup();
}

bool TFormBackup::ExecuteBackup() { return ModeBackup == 2 ? RestaureConfiguration() : SauveConfiguration(); }

bool TFormBackup::SauveConfiguration()
{
    const fs::path dossier = cheminDe(EditRep->text());
    const std::string nomDossier = zr8::depuisQString(EditRep->text());
    auto creationImpossible = [&] {
        zr8::Boite(RemplitTexte(message(MessageCreationImpossible, "Impossible de créer le dossier %s"), {nomDossier}),
              message(MessageErreurOperation, "Erreur pendant l'opération"), zr8::BoiteOk, MessageCreationImpossible);
        return false;
    };
    // A cut path would name another folder: a folder too long is refused before anything is done.
    if (CheminBackupTropLong(dossier))
        return creationImpossible();
    std::error_code ec;
    if (!fs::exists(dossier, ec)) {
        if (zr8::Boite(message(MessageDossierAbsent, "Le dossier n'existe pas. Le créer ?"),
                  message(MessageDossier, "Dossier"), zr8::BoiteOuiNon | zr8::BoiteIconeQuestion,
                  MessageDossierAbsent)
            != zr8::ReponseOui)
            return false;
        fs::create_directories(dossier, ec);
        if (ec || !fs::is_directory(dossier, ec))
            return creationImpossible();
    }
    int erreurs = 0;
    try {
        std::string texteErreur;
        const std::string date = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
        if (!EcritBackup(dossier, date, texteErreur)) {
            rapport(texteErreur, "Exportation");
            ++erreurs;
        }
    } catch (const std::exception& e) {
        rapport(e.what(), "Exportation");
        ++erreurs;
    }
    const std::string titre = message(MessageSauvegarde, "Sauvegarde");
    if (erreurs > 0) {
        zr8::Boite(titre + ": " + message(MessageErreurOperation, "Erreur pendant l'opération"), titre,
              zr8::BoiteIconeAttention);
        return false;
    }
    zr8::Boite(message(MessageTermine, "Opération terminée"), titre, zr8::BoiteOk, MessageTermine);
    return true;
}

TFormBackup::Restauration TFormBackup::restaureFichier(const fs::path& dossier)
{
    std::string erreur;
    if (CheminBackupTropLong(dossier)) {
        rapport(TexteOuvertureImpossible(CheminBackup(dossier), ENAMETOOLONG), "Importation");
        return {};
    }
    const std::optional<std::string> document = LitFichierBackup(CheminBackup(dossier), erreur);
    if (!document) {
        rapport(erreur, "Importation");
        return {};
    }
    std::string erreurScan;
    XmlScanner.Scanne(*document, erreurScan); // the element path and the count of contents
    const LectureBackup lecture = LitBackup(*document);
    if (!lecture.erreur.empty()) {
        rapport(lecture.erreur, "Importation");
        return {};
    }
    if (lecture.sansConfiguration) {
        rapport(zr8::ansi("Le fichier ne contient aucune configuration : rien n'est restauré"), "Importation");
        return {Restauration::SansConfiguration, 0};
    }
    std::vector<FichierBackup> fichiers = lecture.fichiers;
    const std::vector<RenommageDossier> dossiers = FiltreActionsRestaurees(fichiers);
    // Files that would not load are never put in place: the program would go on with half-loaded
    // tables, and its next save would write them over the restored files.
    ValeursChargement reparations;
    if (!RestaurationChargeable(fichiers, erreur, reparations)) {
        rapport(erreur.empty() ? zr8::ansi("La configuration de la sauvegarde ne se charge pas : rien n'est changé")
                               : erreur,
                "Importation");
        return {};
    }
    // A configuration the load would repair (a damaged or foreign backup: the program's own
    // backups load whole), or whose restore has the recorder rename recording folders, is put in
    // place only when the user agrees to what would be lost or moved.
    if (const std::string question = QuestionRestauration(reparations, dossiers); !question.empty() &&
        zr8::Boite(question, libelle(LibelleTitreRestauration, "Restauration de la configuration"),
                   zr8::BoiteOuiNon | zr8::BoiteIconeQuestion, MessageCorrections) != zr8::ReponseOui)
        return {Restauration::Refusee};
    const std::vector<std::string> laisses = FichiersLaissesTelsQuels(fichiers);
    const SuiviFichiersNommes suivi(RepertoireParametres());
    if (!RestaureFichiers(fichiers, erreur)) {
        rapport(erreur, "Importation");
        return {};
    }
    // The restored cameras and devices take back their thumbnails and labels files, named after
    // the labels they had.
    suivi.Suit(SuiviVignettes::Restauration);
    // The program takes the restored files as its start takes them: the password table, the INI
    // and the look, the tables with their load checks and repairs, the values kept from them,
    // the deferred actions.
    const bool charge = RelitConfigurationProgramme();
    return {charge ? Restauration::Restauree : Restauration::NonChargee, int(lecture.fichiers.size()), laisses};
}

bool TFormBackup::RestaureConfiguration()
{
    XmlScanner.NombreContenus = 0;
    // The plates that the plates editor and the viewer add straight to their file are part of
    // the configuration: the question says they go back to the backup's too.
    if (zr8::Boite(message(MessageRemplacer, "Remplacer la configuration par celle du fichier ? Les plaques "
                                             "d'immatriculation connues sont remplacées aussi : celles ajoutées "
                                             "depuis la sauvegarde sont perdues."),
              message(MessageConfirmation, "Confirmation"), zr8::BoiteOuiNon, MessageRemplacer)
        != zr8::ReponseOui)
        return false;
    Restauration r;
    try {
        r = restaureFichier(cheminDe(EditRep->text()));
    } catch (const std::exception& e) {
        rapport(e.what(), "Importation");
        r = {};
    }
    if (r.issue == Restauration::Refusee)
        return false; // the question said that nothing changes
    const ActionsHote& hote = ActionsHoteFiches();
    if (hote.AppliqueSkin)
        hote.AppliqueSkin();
    if (hote.RemplitArbre)
        hote.RemplitArbre(0);
    const std::string termine = message(MessageTermine, "Opération terminée");
    // The files changed on disk: the recorder takes them, even when this program could not load them.
    if ((r.issue == Restauration::Restauree || r.issue == Restauration::NonChargee) && hote.EnvoieReload)
        hote.EnvoieReload();
    switch (r.issue) {
    case Restauration::Restauree:
        zr8::Boite(termine + zr8::ansi(" : ") + std::to_string(r.fichiers) + zr8::ansi(" fichiers restaurés") +
                       texteLaisses(r.laisses),
                   libelle(LibelleTitreRestauration, "Restauration de la configuration"), zr8::BoiteOk, MessageTermine);
        return true;
    case Restauration::SansConfiguration:
        zr8::Boite(termine, termine, zr8::BoiteIconeAttention, MessageTermine);
        return true;
    case Restauration::Echec:
    case Restauration::Refusee:
    case Restauration::NonChargee:
        break;
    }
    zr8::Boite(message(MessageErreurOperation, "Erreur pendant l'opération"), message(MessageErreur, "Erreur"),
          zr8::BoiteOk, MessageErreurOperation);
    return false;
}

void EnregistrePageBackup(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormBackup, [](QWidget* p) { return new TFormBackup(p); });
    hote.EnregistreModeFiche(ClasseFiche::TFormBackup, [](FicheReglage& page, int32_t mode) {
        auto& backup = static_cast<TFormBackup&>(page);
        backup.ModeBackup = mode;
        backup.AfficheModeBackup();
    });
}
