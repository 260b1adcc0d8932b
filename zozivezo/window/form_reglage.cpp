#include "zozivezo/window/form_reglage.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/bus/qt/bus_qt.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/form_login.h"
#include "zozivezo/store/actions_differees.h"
#include "zozivezo/store/sauvegarde_images.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/ini_programme.h"
#include "zozivezo/store/journal_programme.h"
#include "zozivezo/store/tables/tables_parametres.h"
#include "zozivezo/store/verrous.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/connexion_automatique.h"
#include "zozivezo/window/couleur_qt.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/multilingue.h"

namespace {

TFormReglage* instance = nullptr;

constexpr int LargeurParDefaut = 1024;
constexpr int HauteurParDefaut = 720;

// A memo target usable from any thread: the line is added on the window's own thread.
CibleMemo cibleMemo(QPlainTextEdit* memo)
{
    return [memo](const std::string& ligne) {
        QString texte = zr8::versQString(ligne);
        QMetaObject::invokeMethod(memo, [memo, texte] { memo->appendPlainText(texte); }, Qt::QueuedConnection);
    };
}

void colorie(QWidget* w, QPalette::ColorRole role, int32_t couleur)
{
    QColor c = CouleurQt(couleur);
    if (!c.isValid())
        return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TFormReglage* FormReglage() { return instance; }

TFormReglage::TFormReglage(zr8::bus::BusQt* bus, std::vector<std::string> parametres, QWidget* parent)
    : QMainWindow(parent), parametres_(std::move(parametres))
{
    construit();
    if (bus)
        connect(bus, &zr8::bus::BusQt::messageRecu, this, &TFormReglage::ApplicationEvents1Message);
    FormCreate();
}

TFormReglage::~TFormReglage() { FormDestroy(); }

void TFormReglage::construit()
{
    setObjectName("FormReglage");
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    PanneauBoutons = new QWidget(centre);
    PanneauBoutons->setObjectName("PanneauBoutons");
    PanneauBoutons->setMinimumHeight(40);
    colonne->addWidget(PanneauBoutons);

    auto* horizontal = new QSplitter(Qt::Horizontal, centre);
    TreeViewRec = new QTreeWidget(horizontal);
    TreeViewRec->setObjectName("TreeViewRec");
    TreeViewRec->header()->hide();
    auto* droite = new QSplitter(Qt::Vertical, horizontal);
    PanelClient = new QWidget(droite);
    PanelClient->setObjectName("PanelClient");
    auto* client = new QVBoxLayout(PanelClient);
    client->setContentsMargins(0, 0, 0, 0);
    PanelForm = new QWidget(PanelClient);
    PanelForm->setObjectName("PanelForm");
    client->addWidget(PanelForm);
    auto* memos = new QSplitter(Qt::Horizontal, droite);
    MemoMessages = new QPlainTextEdit(memos);
    MemoMessages->setObjectName("MemoMessages");
    MemoJournal = new QPlainTextEdit(memos);
    MemoJournal->setObjectName("MemoJournal");
    for (QPlainTextEdit* memo : {MemoMessages, MemoJournal}) {
        memo->setReadOnly(true);
        memo->setMaximumBlockCount(1000);
    }
    droite->setStretchFactor(0, 4);
    droite->setStretchFactor(1, 1);
    droite->setSizes({HauteurParDefaut * 3 / 4, HauteurParDefaut / 4}); // most of the height to the page area
    horizontal->setStretchFactor(1, 3);
    colonne->addWidget(horizontal, 1);
    setCentralWidget(centre);
    resize(LargeurParDefaut, HauteurParDefaut);

    TimerFermeture = new QTimer(this);
    TimerFermeture->setSingleShot(true);
    TimerFermeture->setInterval(100);
    connect(TimerFermeture, &QTimer::timeout, this, &QWidget::close);
    Arbre = new ArbreReglage(TreeViewRec, this);
    Hote = new HoteFiches(this, PanelForm, Arbre);
    // What the pages ask of the window after a save.
    ActionsHoteFiches() = ActionsHote{[this] { FicheValidee(); }, [this] { Arbre->TimerArbre->start(); },
                                      [this](int index) { RemplitArbre(index); },
                                      [this](const std::string& objet, int id, const std::string& propriete) {
                                          RafraichitArbre(objet, id, propriete);
                                      }};
}

void TFormReglage::FormCreate()
{
    instance = this;
    VideFichesOuvertes();
    Etat().IndexVoieApercu = 0;
    Etat().MemoMessagesCible = cibleMemo(MemoMessages);
    Etat().MemoJournalCible = cibleMemo(MemoJournal);
    Etat().UtilisateurConnecte = 0;
    // The skin's colour on the window and on the page host, the panel that holds the forms.
    AppliqueSkinFenetrePrincipale(this, nullptr, nullptr, nullptr, PanelClient, PanelForm, nullptr, nullptr);
    // Without its language file the program cannot show its texts: it closes.
    if (!ChargeMultilingue())
        TimerFermeture->start();
}

bool TFormReglage::ChargeMultilingue() { return ::ChargeMultilingue(Etat().Dossiers.RepProgramme); }

void TFormReglage::RemplitArbre(int index) { Arbre->RemplitArbre(index); }

void TFormReglage::RafraichitArbre(const std::string& objet, int id, const std::string& propriete)
{
    Arbre->RemplitArbre(0);
    Arbre->SelectionneNoeud(ChercheNoeud(Arbre->ListBoxTreeData, objet, id, propriete));
}

void TFormReglage::RafraichitArbrePropriete(const std::string& objet, const std::string& idTexte,
                                            const std::string& propriete)
{
    Arbre->RemplitArbre(0);
    Arbre->SelectionneNoeud(ChercheNoeudPropriete(Arbre->ListBoxTreeData, objet, idTexte, propriete));
}

bool TFormReglage::ValideFicheCourante() { return Hote->ValideFicheCourante(); }

bool TFormReglage::FicheCouranteModifiee() const { return Hote->FicheCouranteModifiee(); }

void TFormReglage::FicheValidee() { Hote->FicheValidee(); }

void TFormReglage::FixeSelecteursZone(QWidget* dRectangle, QWidget* rectangle2)
{
    Hote->FixeSelecteursZone(dRectangle, rectangle2);
}

void TFormReglage::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (premierAffichage_) {
        premierAffichage_ = false;
        FormShow();
    }
}

void TFormReglage::FormShow()
{
    // The command line is never written to a trace or the journal: it may hold a password.
    std::string utilisateur = parametres_.size() > 0 ? parametres_[0] : std::string();
    std::string motDePasse = parametres_.size() > 1 ? parametres_[1] : std::string();
    const TablesParametres& tables = Tables();
    std::span<const ParametresUtilisateur> utilisateurs(tables.ParametresUtilisateurs.data(),
                                                        size_t(std::max(tables.NbUtilisateurs, 0)));
    // The window takes its look and place first: the log-on dialog is centred on it.
    appliqueLook();
    placeFenetre();
    if (TimerFermeture->isActive())
        return; // closing: the language file could not be loaded
    if (ConnexionAutomatique(utilisateurs, utilisateur, motDePasse))
        Etat().UtilisateurConnecte = 1;
    if (Etat().UtilisateurConnecte == 0)
        AfficheLogin(this);
    if (Etat().UtilisateurConnecte == 0)
        TimerFermeture->start();
    else
        RemplitArbre(0);
}

void TFormReglage::appliqueLook()
{
    const ValeursLook& look = Etat().Look;
    QFont police = font();
    if (!look.NomPolice.empty())
        police.setFamily(zr8::versQString(look.NomPolice));
    if (look.TaillePolice > 0)
        police.setPointSize(look.TaillePolice);
    setFont(police);
    colorie(this, QPalette::WindowText, look.CouleurPolice);
    for (QWidget* w : std::initializer_list<QWidget*>{TreeViewRec, MemoMessages, MemoJournal})
        colorie(w, QPalette::Base, look.CouleurArbre);
    colorie(TreeViewRec, QPalette::Text, look.CouleurTexteBouton);
    colorie(PanneauBoutons, QPalette::Window, look.CouleurPanneauBoutons);
    const std::string& titre = look.TitreLook.empty() ? Etat().Reglages.TitreFenetre : look.TitreLook;
    setWindowTitle(zr8::versQString(titre));
}

void TFormReglage::placeFenetre()
{
    const ReglagesProgramme& r = Etat().Reglages;
    if (r.FenetreLargeur > 0 && r.FenetreHauteur > 0) {
        move(r.FenetreGauche, r.FenetreHaut);
        resize(r.FenetreLargeur, r.FenetreHauteur);
    }
    if (r.FenetreEtat == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (r.FenetreEtat == 1)
        setWindowState(windowState() | Qt::WindowMinimized);
}

void TFormReglage::retientFenetre()
{
    ReglagesProgramme& r = Etat().Reglages;
    r.FenetreEtat = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    if (r.FenetreEtat != 0)
        return;
    r.FenetreGauche = std::max(x(), -4);
    r.FenetreHaut = std::max(y(), -4);
    r.FenetreLargeur = width();
    r.FenetreHauteur = height();
}

void TFormReglage::ApplicationEvents1Message(quint32 id, quint32, quint32)
{
    if (int32_t(id) != Etat().MessageZozivezoGetFocus)
        return;
    EcritTrace(zr8::ansi("Message de mise au premier plan reçu"));
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TFormReglage::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TFormReglage::FormCloseQuery()
{
    if (Etat().UtilisateurConnecte != 1)
        return true;
    // The save question and the save of every parameter file come here with the saving of the
    // configuration; a refused or failed save will keep the program open.
    ArreteMoteurPlaques();
    ApercuProgramme().DeconnecteCamera(Hote->CameraCourante);
    const bool tenu = EntreSectionCritique() == 0;
    Etat().FlagFinApplication = 1;
    if (tenu)
        QuitteSectionCritique();
    // The threads see the stop byte; the program entry waits for them once the loop has ended.
    EcritJournal("Fin application");
    // The reload datagram to the recorder goes here once the recorder's reload exists.
    return true;
}

void TFormReglage::FormClose()
{
    ApercuProgramme().DeconnecteCamera(Hote->CameraCourante);
    retientFenetre();
    EcritIniProgramme();
}

void TFormReglage::FormDestroy()
{
    Hote->LibereFiches();
    ActionsHoteFiches() = {};
    // Uncommitted deferred actions are forgotten and the picture backup folder emptied; the
    // work buffers are released here once they exist.
    SupprimeActionsDifferees();
    VideSauvegardeImages();
    Etat().MemoMessagesCible = nullptr;
    Etat().MemoJournalCible = nullptr;
    instance = nullptr;
}
