/*
 * Builds the main window of the settings program and runs it from start to end. Construction lays
 * out the tree, the page area and the message band, then loads the language and the model list.
 * The first show places the window and logs the user on; only then is the tree filled and the
 * camera search of an empty configuration allowed to start. Pages reach the window through the
 * function table ActionsHoteFiches. Closing validates and saves, raises the program's end flag,
 * gives the threads time to see it and lets the event loop end.
 */
#include "zozivezo/window/form_reglage.h"

#include "controls/contraste.h"
#include "zozivezo/window/commandes/menus_objets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScreen>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/fenetre_maximisee.h"
#include "controls/qjv_bouton.h"
#include "controls/shell/langue_qt.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/cp1252.h"
#include "platform/lines.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/form_login.h"
#include "libs/store/actions_differees.h"
#include "libs/store/etat_programme.h"
#include "libs/store/ini_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/langue.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/messages.h"
#include "libs/store/sauvegarde_images.h"
#include "libs/store/skin.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/applique_libelles.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/bande_messages.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/connexion_automatique.h"
#include "zozivezo/window/couleur_qt.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/fin_trace_zones.h"
#include "zozivezo/window/form_a_propos_de.h"
#include "zozivezo/window/form_skin_gen.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/largeur_arbre.h"
#include "zozivezo/window/logique/multilingue.h"
#include "zozivezo/window/logique/sauvegarde_reglages.h"
#include "zozivezo/window/placeholders_apercu.h"
#include "controls/style_contours.h"

namespace {

// The window behind FormReglage(): set at the start of FormCreate and null again after
// FormDestroy, so callers outside that span get null.
TFormReglage* instance = nullptr;

constexpr int LargeurMinimale = 1024;
constexpr int HauteurMinimale = 768;
constexpr int64_t AttenteFinMs = 1000;
// The values kept in LangueInterface, without the cedilla the menu shows. Their order must match
// the menu's: item 2 stores entry 1, "English".
constexpr const char* NomsLangues[] = {"Francais", "English", "Deutsch"};

// A memo target usable from any thread: the line is added on the window's own thread.
CibleMemo cibleMemo(QPlainTextEdit* memo)
{
    return [memo](const std::string& ligne) {
        // The text is converted on the calling thread and captured by value, so the caller's
        // string may go away before the line is added. Since memo is also the context object, Qt
        // drops a queued call once memo is destroyed.
        QString texte = zr8::versQString(ligne);
        QMetaObject::invokeMethod(memo, [memo, texte] { memo->appendPlainText(texte); }, Qt::QueuedConnection);
    };
}

void colorie(QWidget* w, QPalette::ColorRole role, int32_t couleur)
{
    QColor c = CouleurQt(couleur);
    // A colour that does not convert to a valid one leaves the widget with the palette it had.
    if (!c.isValid())
        return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QTimer* minuterie(QObject* parent, int ms, bool seule)
{
    auto* t = new QTimer(parent);
    t->setInterval(ms);
    t->setSingleShot(seule);
    return t;
}

} // namespace

TFormReglage* FormReglage() { return instance; }

TFormReglage::TFormReglage(zr8::bus::BusQt* bus, std::vector<std::string> parametres, QWidget* parent)
    : QMainWindow(parent), parametres_(std::move(parametres))
{
    // Check boxes and radio buttons stand out on every page and dialog of the program.
    zr8::InstalleStyleContours();
    construit();
    // Without a bus the window works the same, except that it cannot be asked to come to the
    // front.
    if (bus)
        connect(bus, &zr8::bus::BusQt::messageRecu, this, &TFormReglage::ApplicationEvents1Message);
    // FormCreate uses the memos, the message band and the timers, so it comes after construit.
    FormCreate();
}

// The child widgets still exist here, since Qt deletes them in the base class destructor;
// FormDestroy can therefore still use the pages and the panel.
TFormReglage::~TFormReglage() { FormDestroy(); }

void TFormReglage::construit()
{
    setObjectName("FormReglage");
    setWindowTitle(QString::fromUtf8("Réglages"));
    setMinimumSize(LargeurMinimale, HauteurMinimale);
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    PanelBandeau = new QWidget(centre);
    PanelBandeau->setObjectName("PanelBandeau");
    auto* bandeau = new QHBoxLayout(PanelBandeau);
    ImageBarreTitre = new QLabel(PanelBandeau);
    ImageBarreTitre->setObjectName("ImageBarreTitre");
    LabelGrandTitre = new QLabel(QStringLiteral("ZR8 (H264)"), PanelBandeau);
    LabelGrandTitre->setObjectName("LabelGrandTitre");
    LabelGrandTitre->setFont(QFont(QStringLiteral("Arial"), -1));
    QFont titre = LabelGrandTitre->font();
    titre.setPixelSize(32);
    LabelGrandTitre->setFont(titre);
    bandeau->addWidget(ImageBarreTitre);
    bandeau->addWidget(LabelGrandTitre, 1);
    // The title's own line height is its band's: the pages keep the room a window frame takes
    // from a maximised window on a 1280 x 800 screen.
    const QMargins marges = bandeau->contentsMargins();
    bandeau->setContentsMargins(marges.left(), 0, marges.right(), 0);
    colonne->addWidget(PanelBandeau);

    auto* horizontal = new QSplitter(Qt::Horizontal, centre);
    PanelGauche = new QWidget(horizontal);
    PanelGauche->setObjectName("PanelGauche");
    // This panel has no layout: the filter watches its resizing, and PanelGaucheResize then places
    // the tree in it.
    PanelGauche->installEventFilter(this);
    TreeViewRec = new QTreeWidget(PanelGauche);
    TreeViewRec->setObjectName("TreeViewRec");
    TreeViewRec->header()->hide();
    PanelClient = new QWidget(horizontal);
    PanelClient->setObjectName("PanelClient");
    auto* client = new QVBoxLayout(PanelClient);
    client->setContentsMargins(0, 0, 0, 0);
    PanelForm = new QWidget(PanelClient);
    PanelForm->setObjectName("PanelForm");
    client->addWidget(PanelForm);
    // The tree keeps its width when the window grows: the pages get the rest.
    horizontal->setChildrenCollapsible(false);
    horizontal->setStretchFactor(0, 0);
    horizontal->setStretchFactor(1, 1);
    // The border is passed as a function and not as a number, so that it can be read again after
    // the skin has changed.
    TailleArbre = new LargeurArbre(horizontal, TreeViewRec, [] { return 2 * std::max(Skin().BorderWidth, 0); });
    colonne->addWidget(horizontal, 1);

    PanelLog = new BandeMessages(centre);
    // These members are second pointers to the widgets created by the band, kept so that the
    // window can use them under its own names.
    PanelBoutons = PanelLog->PanelBoutons;
    BoutonArchiver = PanelLog->BoutonArchiver;
    BoutonArchiver->OnClick = [this](QObject*) { BoutonArchiverClick(); };
    ImageDataStatus = PanelLog->ImageDataStatus;
    MemoMessages = PanelLog->MemoMessages;
    MemoAlarmes = PanelLog->MemoAlarmes;
    MemoJournal = PanelLog->MemoJournal;
    colonne->addWidget(PanelLog);
    setCentralWidget(centre);
    resize(LargeurMinimale, HauteurMinimale);
    construitMenus();
    construitMinuteries();

    Arbre = new ArbreReglage(TreeViewRec, this);
    Arbre->MenuSurvolArbre = [this](QTreeWidgetItem* noeud) { MenuSurvolArbre(noeud); };
    // The page host works with the tree, so Arbre has to be created before it.
    Hote = new HoteFiches(this, PanelForm, Arbre);
    Hote->AppliqueLibelles = [this] { AppliqueLibelles(); };
    // What the pages ask of the window after a save.
    ActionsHoteFiches() = ActionsHote{[this] { FicheValidee(); }, [this] { Arbre->TimerArbre->start(); },
                                      [this](int index) { RemplitArbre(index); },
                                      [this](const std::string& objet, int id, const std::string& propriete) {
                                          RafraichitArbre(objet, id, propriete);
                                      },
                                      [] { EnvoieReloadEnregistreur(); }, [this] { AppliqueSkin(); }};
    // Installed on the application, the filter sees the events of every widget and dialog. The
    // window is its parent, so it goes away with the window.
    qApp->installEventFilter(new FinTraceZonesFiltre(this));
}

void TFormReglage::construitMenus()
{
    menuBar()->setObjectName("MenuPrincipal");
    MenuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    MenuFichier->setObjectName("MenuFichier");
    auto item = [](QMenu* menu, const char* nom, const char* legende, auto&& commande) {
        QAction* a = menu->addAction(QString::fromUtf8(legende), commande);
        a->setObjectName(QString::fromLatin1(nom));
        return a;
    };
    Rechercjedecamras1 =
        item(MenuFichier, "Rechercjedecamras1", "Recherche de caméras", [this] { Rechercjedecamras1Click(); });
    Claviervirtuel1 = item(MenuFichier, "Claviervirtuel1", "Clavier virtuel", [this] { Claviervirtuel1Click(); });
    Exportationmultisites1 = item(MenuFichier, "Exportationmultisites1", "Exportation multi-sites",
                                  [this] { Exportationmultisites1Click(); });
    MenuFichierEnvoi = item(MenuFichier, "MenuFichierEnvoi", "Envoyer", [this] { MenuFichierEnvoiClick(); });
    MenuQuitter = item(MenuFichier, "MenuQuitter", "&Quitter", [this] { close(); });
    ConstruitMenusObjets(*this, MenuFichier, MenuQuitter);
    MenuLangues = menuBar()->addMenu(QStringLiteral("Langue"));
    MenuLangues->setObjectName("MenuLangues");
    const char* noms[] = {"Français", "English", "Deutsch"};
    // The addresses of the members let the loop fill them. The captured i is a copy, so the three
    // items pass 1, 2 and 3 to MenuLangClick.
    QAction** items[] = {&MenuLang1, &MenuLang2, &MenuLang3};
    for (int i = 0; i < 3; ++i) {
        *items[i] = item(MenuLangues, "", noms[i], [this, i] { MenuLangClick(i + 1); });
        (*items[i])->setObjectName(QStringLiteral("MenuLang%1").arg(i + 1));
        (*items[i])->setCheckable(true);
    }
    // Only a starting mark: CocheLangue sets it from the settings once the language tables are
    // loaded.
    MenuLang1->setChecked(true);
    // The look editor's menu, hidden: nothing shows it.
    MenuSkins = menuBar()->addMenu(QStringLiteral("Skins"));
    MenuSkins->setObjectName("MenuSkins");
    MenuSkins->menuAction()->setVisible(false);
    MenuSkinDef = item(MenuSkins, "MenuSkinDef", "Définir", [this] { MenuSkinDefClick(); });
    MenuAide = menuBar()->addMenu(QStringLiteral("?"));
    MenuAide->setObjectName("MenuAide");
    MenuAideVersion = item(MenuAide, "MenuAideVersion", "à propos de...", [this] { MenuAideVersionClick(); });
    MenuAideF1 = item(MenuAide, "MenuAideF1", "Aide", [this] { MenuAideF1Click(); });
    MenuAideF1->setShortcut(QKeySequence(Qt::Key_F1));
}

void TFormReglage::construitMinuteries()
{
    // Closing goes through this timer because it is asked for in the constructor or during the
    // first show; it fires only when the event loop runs. FormShow also reads its active state as
    // the sign that the program is closing.
    TimerAutoClose = minuterie(this, 250, true);
    connect(TimerAutoClose, &QTimer::timeout, this, &TFormReglage::FermeSansQuestion);
    // The modified flag is polled once a second, so whoever changes it does not have to tell the
    // window.
    TimerModifConfig = minuterie(this, 1000, false);
    connect(TimerModifConfig, &QTimer::timeout, this, [this] { ImageDataStatus->setVisible(Tables().ConfigModifiee != 0); });
    TimerModifConfig->start();
    TimerInit = minuterie(this, 50, true);
    TimerInitCam = minuterie(this, 50, true);
    // Two single shots in a row: the first looks whether any camera is configured, and only with
    // none does the second open the search.
    connect(TimerInit, &QTimer::timeout, this, [this] {
        if (Tables().NbCameras == 0)
            TimerInitCam->start();
    });
    connect(TimerInitCam, &QTimer::timeout, this, &TFormReglage::TimerInitCamTimer);
}

void TFormReglage::FormCreate()
{
    instance = this;
    ReglagesProgramme& r = Etat().Reglages;
    const QRect bureau = screen() ? screen()->virtualGeometry() : QRect();
    // A place kept on a larger desktop is brought back: left 2500 on a desktop 1920 wide becomes
    // 0.
    if (bureau.width() < r.FenetreGauche)
        r.FenetreGauche = 0;
    if (bureau.height() < r.FenetreHaut)
        r.FenetreHaut = 0;
    TimerAutoClose->stop();
    Etat().MemoMessagesCible = cibleMemo(MemoMessages);
    Etat().MemoJournalCible = cibleMemo(MemoJournal);
    // While this is 0, FormCloseQuery lets the window close without asking or saving the
    // configuration.
    Etat().UtilisateurConnecte = 0;
    FermetureAuto = false;
    if (!r.ImageFond.empty())
        AfficheImageFond(zr8::versQString(r.ImageFond));
    PanelLog->ButtonMessagesClick();
    VideFichesOuvertes();
    if (auto* connexion = dynamic_cast<ConnexionApercu*>(&ApercuProgramme()))
        connexion->ReconnexionApercu = false;
    Etat().IndexVoieApercu = 0;
    AppliqueSkin();
    // Without its language file or its model list the program cannot work: it closes.
    if (!ChargeMultilingue() || !chargeListeModeles()) {
        // The constructor still returns a whole window; FormShow finds this timer running and
        // leaves out the log-on.
        TimerAutoClose->start();
        return;
    }
    ChargeJournal();
    AppliqueLibelles();
}

void TFormReglage::AppliqueSkin()
{
    AppliqueSkinFenetrePrincipale(this, LabelGrandTitre, PanelBandeau, PanelGauche, PanelClient, PanelForm, PanelLog,
                                  ImageBarreTitre);
    // The menu buttons also give the skin the look's button colours, which every page's buttons take.
    PanelLog->AppliqueLookBoutons();
}

void TFormReglage::AfficheImageFond(const QString& chemin)
{
    const QPixmap image(chemin);
    if (image.isNull())
        return; // a picture that cannot be read is ignored
    QPalette p = PanelForm->palette();
    p.setBrush(QPalette::Window, image);
    PanelForm->setPalette(p);
    // Without this a plain QWidget does not paint its palette's background, and the picture would
    // not show.
    PanelForm->setAutoFillBackground(true);
}

bool TFormReglage::chargeListeModeles()
{
    LstModelesSeq.clear();
    const std::filesystem::path liste = FichierDevices("modeles.lst");
    std::error_code ec;
    // A missing list is accepted and leaves LstModelesSeq empty; only a list that exists but
    // cannot be read makes the program close. With ec, exists does not throw, and an error counts
    // as missing.
    if (liste.empty() || !std::filesystem::exists(liste, ec))
        return true;
    if (std::optional<std::vector<zr8::TextLine>> lignes = zr8::readTextLines(liste)) {
        for (zr8::TextLine& l : *lignes)
            LstModelesSeq.push_back(std::move(l.text));
        return true;
    }
    AfficheMessage(zr8::ansi("Unable to load file /Impossible de charger le fichier: ") + liste.string(),
                   "TFormReglage::Formcreate", 48, true);
    return false;
}

bool TFormReglage::ChargeMultilingue()
{
    // Qt's own dialogs (the folder picker) and every date follow the program's language too.
    zr8::AppliqueLangueQt(QLocale(QString::fromStdString(CodeLangueCourante())));
    // The leading :: calls the free function; without it the name would find this method.
    return ::ChargeMultilingue(Etat().Dossiers.RepProgramme);
}

void TFormReglage::AppliqueLibelles()
{
    const TablesLangue& tables = Langue();
    // Until the tables are loaded the texts given by construit stay, and no table is indexed.
    if (!tables.LanguesChargees)
        return;
    // Texts are numbered from 1 and the table from 0, so text 274 is at index 273.
    MenuLangues->setTitle(zr8::versQString(tables.LibellesLangue[274 - 1]));
    CocheLangue();
    const std::string& titre = Etat().Look.TitreLook;
    LabelGrandTitre->setText(zr8::versQString(titre.empty() ? tables.LibellesLangue[105 - 1] : titre));
    AppliqueAssignations(this, LibellesFenetrePrincipale(tables));
    AppliqueLibellesFichesOuvertes();
}

void TFormReglage::RemplitArbre(int index)
{
    Arbre->RemplitArbre(index);
    // The width is adjusted after the filling, when the new nodes are there to be measured.
    TailleArbre->Ajuste();
}

void TFormReglage::RafraichitArbre(const std::string& objet, int id, const std::string& propriete)
{
    // The tree is rebuilt before the search, since an index found in the former ListBoxTreeData
    // could point to another node afterwards.
    RemplitArbre(0);
    Arbre->SelectionneNoeud(ChercheNoeud(Arbre->ListBoxTreeData, objet, id, propriete));
}

void TFormReglage::RafraichitArbrePropriete(const std::string& objet, const std::string& idTexte,
                                            const std::string& propriete)
{
    // Same order as in RafraichitArbre, for a node known by a text identifier instead of a number.
    RemplitArbre(0);
    Arbre->SelectionneNoeud(ChercheNoeudPropriete(Arbre->ListBoxTreeData, objet, idTexte, propriete));
}

bool TFormReglage::ValideFicheCourante() { return Hote->ValideFicheCourante(); }

bool TFormReglage::FicheCouranteModifiee() const { return Hote->FicheCouranteModifiee(); }

void TFormReglage::FicheValidee() { Hote->FicheValidee(); }

void TFormReglage::FixeSelecteursZone(QWidget* dRectangle, QWidget* rectangle2)
{
    Hote->FixeSelecteursZone(dRectangle, rectangle2);
}

void TFormReglage::FermeSansQuestion()
{
    // Tells FormCloseQuery to leave out the save question; with a user logged on, the rest of the
    // end sequence still runs.
    FermetureAuto = true;
    close();
}

void TFormReglage::MenuFichierEnvoiClick() { EnvoieConfiguration(); }

void TFormReglage::MenuAideVersionClick()
{
    TFormAProposDe apropos(this);
    ExecuteModal(ClasseFiche::TFormAProposDe, apropos);
}

void TFormReglage::MenuSkinDefClick()
{
    {
        // The inner block destroys the editor before the window takes the skin again.
        TFormSkinGen editeur(this);
        AppliqueLibelles();
        ExecuteModal(ClasseFiche::TFormSkinGen, editeur);
    }
    AppliqueSkin();
}

void TFormReglage::MenuLangClick(int langue)
{
    // A checkable item ticks itself when clicked: the marks follow the language code either way.
    if (!ValideFicheCourante()) {
        // The current page refused to be left: the language stays, and the tick Qt has just moved
        // is put back.
        CocheLangue();
        return;
    }
    Etat().Reglages.LangueInterface = NomsLangues[langue - 1];
    CocheLangue();
    // A copy and not a reference: ChargeMultilingue reloads the tables, and TraduitMessages needs
    // the messages as they were before.
    const TableMessages avant = Langue().MessagesLangue;
    ChargeMultilingue();
    PanelLog->TraduitMessages(avant);
    AppliqueLibelles();
    AppliqueLangueFichesOuvertes();
    TraduitApercu();
    RemplitArbre(0);
}

void TFormReglage::CocheLangue()
{
    QAction* items[] = {MenuLang1, MenuLang2, MenuLang3};
    const std::string& langue = Etat().Reglages.LangueInterface;
    // A language name outside the three leaves the ticks as they were instead of clearing them
    // all.
    for (int i = 0; i < 3; ++i)
        if (langue == NomsLangues[0] || langue == NomsLangues[1] || langue == NomsLangues[2])
            items[i]->setChecked(langue == NomsLangues[i]);
}

bool TFormReglage::DemandeSauvegarde() { return ::DemandeSauvegarde([this] { return ValideFicheCourante(); }); }

void TFormReglage::ChargeJournal() { PanelLog->ChargeJournal(); }

void TFormReglage::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window is shown again, but placing and log-on must
    // happen once.
    if (premierAffichage_) {
        premierAffichage_ = false;
        FormShow();
    }
}

void TFormReglage::FormShow()
{
    // The command line is never written to a trace or the journal: it may hold a password.
    std::string utilisateur = parametres_.size() > 0 ? parametres_[0] : std::string();
    // The first parameter is the user and the second the password; a missing one gives an empty
    // text.
    std::string motDePasse = parametres_.size() > 1 ? parametres_[1] : std::string();
    const TablesParametres& tables = Tables();
    // The count is raised to at least 0, because a negative one turned into size_t would give a
    // huge length.
    std::span<const ParametresUtilisateur> utilisateurs(tables.ParametresUtilisateurs.data(),
                                                        size_t(std::max(tables.NbUtilisateurs, 0)));
    // The window takes its look and place first: the log-on dialog is centred on it.
    appliqueLook();
    placeFenetre();
    if (TimerAutoClose->isActive())
        return; // closing: the language file or the model list could not be loaded
    PanelLog->ButtonMessagesClick();
    if (ConnexionAutomatique(utilisateurs, utilisateur, motDePasse))
        Etat().UtilisateurConnecte = 1;
    // The dialog has its result read from UtilisateurConnecte, hence the second test below.
    if (Etat().UtilisateurConnecte == 0)
        AfficheLogin(this);
    if (Etat().UtilisateurConnecte == 0) {
        // No log-on means no program: the window closes through the timer, once this show event is
        // over.
        TimerAutoClose->start();
        return;
    }
    RemplitArbre(0);
    // The discovery of an empty configuration waits for the log-on.
    TimerInit->start();
}

void TFormReglage::TimerInitCamTimer() { OuvreRechercheCameras(1); }

void TFormReglage::Rechercjedecamras1Click() { OuvreRechercheCameras(0); }

void TFormReglage::OuvreRechercheCameras(int reglageAutomatique)
{
    // These flags are static so that they are set before the dialog is constructed.
    // RechercheEnCours also keeps ApplicationEvents1Message from raising the window over the
    // search. The inner block destroys the dialog before they are cleared.
    TDRechercheCameras::RechercheEnCours = 1;
    TDRechercheCameras::RechercheComplete = 1;
    TDRechercheCameras::ReglageAutomatique = uint8_t(reglageAutomatique);
    {
        TDRechercheCameras recherche(this);
        ExecuteModal(ClasseFiche::TDRechercheCameras, recherche);
    }
    TDRechercheCameras::ReglageAutomatique = 0;
    TDRechercheCameras::RechercheEnCours = 0;
}

void TFormReglage::appliqueLook()
{
    const ValeursLook& look = Etat().Look;
    // Starts from the present font, so an empty name or a size of 0 in the look keeps that part of
    // it.
    QFont police = font();
    if (!look.NomPolice.empty())
        police.setFamily(zr8::versQString(look.NomPolice));
    if (look.TaillePolice > 0)
        police.setPointSize(look.TaillePolice);
    setFont(police);
    colorie(this, QPalette::WindowText, look.CouleurPolice);
    for (QWidget* w : std::initializer_list<QWidget*>{TreeViewRec, MemoMessages, MemoAlarmes, MemoJournal})
        colorie(w, QPalette::Base, look.CouleurArbre);
    // What an empty memo says reads on the memo's colour.
    if (look.CouleurArbre >= 0)
        for (QPlainTextEdit* m : {MemoMessages, MemoAlarmes, MemoJournal})
            colorie(m, QPalette::PlaceholderText,
                    int32_t(zr8::couleurLisible(TColor(0xA0A0A0), TColor(look.CouleurArbre), clWhite)));
    // The expand arrows are drawn in the window-text colour: the same as the nodes' text.
    colorie(TreeViewRec, QPalette::Text, look.CouleurTexteBouton);
    colorie(TreeViewRec, QPalette::WindowText, look.CouleurTexteBouton);
    colorie(PanelBoutons, QPalette::Window, look.CouleurPanneauBoutons);
    // The look's title goes before the one in the settings, as it does for the large title.
    const std::string& titre = look.TitreLook.empty() ? Etat().Reglages.TitreFenetre : look.TitreLook;
    setWindowTitle(zr8::versQString(titre));
}

void TFormReglage::placeFenetre()
{
    const ReglagesProgramme& r = Etat().Reglages;
    // The kept normal place when it lies whole on a screen; otherwise (none kept yet, kept
    // maximised, or a screen that has since changed) maximised through the window manager, so
    // that the title bar and the close box show.
    const QRect garde(QPoint(r.FenetreGauche, r.FenetreHaut),
                      QSize(r.FenetreLargeur, r.FenetreHauteur).expandedTo(minimumSize()));
    // The stored sizes are tested and not garde, which is at least 1024 x 768 even when nothing
    // was kept.
    const bool gardee = r.FenetreLargeur > 0 && r.FenetreHauteur > 0;
    // Null when the centre lies on no screen, for instance one that has been unplugged.
    const QScreen* ecran = gardee ? QGuiApplication::screenAt(garde.center()) : nullptr;
    // A window shown minimised stays so, at its place for when it comes back.
    const bool reduite = isMinimized() || r.FenetreEtat == 1;
    // The whole rectangle must fit: 1024 wide at left 1000 would reach 2024, so on a screen 1920
    // wide the window is maximised.
    if (r.FenetreEtat != 2 && ecran && ecran->availableGeometry().contains(garde)) {
        move(garde.topLeft());
        resize(garde.size());
    } else {
        zr8::OuvreMaximisee(*this);
    }
    // The flag is added to the present state, so a maximised window comes back maximised.
    if (reduite)
        setWindowState(windowState() | Qt::WindowMinimized);
}

void TFormReglage::retientFenetre()
{
    ReglagesProgramme& r = Etat().Reglages;
    r.FenetreEtat = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // A maximised or minimised window has no normal place to read, so the last one kept stays in
    // the settings.
    if (r.FenetreEtat != 0)
        return;
    // A window partly off the left edge, say at -200, is kept as -4.
    r.FenetreGauche = std::max(x(), -4);
    r.FenetreHaut = std::max(y(), -4);
    r.FenetreLargeur = width();
    r.FenetreHauteur = height();
}

void TFormReglage::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFormReglage::FormResize()
{
    // This resize brings another resizeEvent, but the size then meets both minimums and the calls
    // stop there.
    if (width() < LargeurMinimale || height() < HauteurMinimale)
        resize(std::max(width(), LargeurMinimale), std::max(height(), HauteurMinimale));
}

bool TFormReglage::eventFilter(QObject* objet, QEvent* evenement)
{
    // The event is only observed: the base class still gets it and the panel is resized as usual.
    if (objet == PanelGauche && evenement->type() == QEvent::Resize)
        PanelGaucheResize();
    return QMainWindow::eventFilter(objet, evenement);
}

void TFormReglage::PanelGaucheResize()
{
    const int bord = std::max(Skin().BorderWidth, 0);
    // With a border of 3, a panel of 300 x 600 gives a tree of 294 x 594 at (3, 3). A panel
    // smaller than its borders gives 0, not a negative size.
    TreeViewRec->setGeometry(bord, bord, std::max(PanelGauche->width() - 2 * bord, 0),
                             std::max(PanelGauche->height() - 2 * bord, 0));
}

void TFormReglage::ApplicationEvents1Message(quint32 id, quint32, quint32)
{
    // The number to compare with is held in the program state, so it is read at run time; other
    // messages on the bus are ignored.
    if (int32_t(id) != Etat().MessageZozivezoGetFocus)
        return;
    EcritTrace(zr8::ansi("Message de mise au premier plan reçu"));
    // While the camera discovery is open, the window stays where it is.
    if (TDRechercheCameras::RechercheEnCours) {
        show();
        return;
    }
    // A minimised window has to be restored first, since raising alone would not bring it back.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TFormReglage::closeEvent(QCloseEvent* event)
{
    // A refusal, from the user or from a failed save, leaves the window open and working.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Still false when nobody was logged on, as FormCloseQuery then returns early; FormClose keeps
    // the window's place in that case.
    if (!sequenceFinFaite_)
        FormClose();
    event->accept();
    // The program ends, also from inside a dialog's loop (the camera discovery); the program
    // entry then joins the threads.
    if (sequenceFinFaite_ && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool TFormReglage::FormCloseQuery()
{
    if (Etat().UtilisateurConnecte != 1)
        return true;
    if (!FermetureAuto) {
        // This and the failed save below return before anything has been stopped or written as
        // final, so the session can go on.
        if (!DemandeSauvegarde())
            return false;
        if (Tables().ConfigModifiee) {
            if (!EnregistreConfiguration())
                return false;
            zr8::clock().sleepMs(AttenteFinMs);
            // Cleared only after a successful save; a failed one leaves the mark and its indicator
            // as they were.
            Tables().ConfigModifiee = 0;
        } else {
            EnvoieDisplay();
        }
    }
    // The place and the language chosen while the program ran are kept for the next start.
    retientFenetre();
    // Writes the place that retientFenetre has just put in the settings, hence the order.
    EcritIniProgramme();
    TailleArbre->Retient();
    ArreteMoteurPlaques();
    ApercuProgramme().DeconnecteCamera(Hote->CameraCourante);
    // The flag is raised whether or not the lock was obtained, but only a lock obtained here is
    // given back.
    const bool tenu = reglages::EntreSectionCritique() == 0;
    Etat().FlagFinApplication = 1;
    if (tenu)
        reglages::QuitteSectionCritique();
    // Leaves time to the threads that poll the flag, such as TH_Huatu, to see it and end by
    // themselves.
    zr8::clock().sleepMs(AttenteFinMs);
    EcritJournal("Fin application");
    EnvoieReloadEnregistreur();
    // The message loop then ends and the program entry joins the threads before it returns 0.
    sequenceFinFaite_ = true;
    return true;
}

void TFormReglage::FormClose()
{
    // The same steps as in FormCloseQuery for the preview, the place and the tree's width, without
    // the end flag or its wait.
    ApercuProgramme().DeconnecteCamera(Hote->CameraCourante);
    retientFenetre();
    EcritIniProgramme();
    TailleArbre->Retient();
}

void TFormReglage::FormDestroy()
{
    // The pages go first, while the window and the functions they may call are still there.
    Hote->LibereFiches();
    // The functions in this table capture the window, so they must not outlive it.
    ActionsHoteFiches() = {};
    SupprimeActionsDifferees();
    VideSauvegardeImages();
    // Both targets hold a bare pointer to a memo that is about to be deleted; cleared, they can no
    // longer be called with it.
    Etat().MemoMessagesCible = nullptr;
    Etat().MemoJournalCible = nullptr;
    instance = nullptr;
}
