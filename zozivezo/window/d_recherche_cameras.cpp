/*
 * Runs the camera search dialog. The constructor builds controls, timers and probes, then
 * FormCreate starts a first search. RechercheCameras empties the list and launches several
 * finders: probes whose replies arrive through Repond, and the Huatu threads and Trovalux program,
 * whose findings timers merge from text files. All these routes end in AjouteLigne, which drops a
 * MAC address already listed and refreshes the conflict warning. Each list item carries its
 * original line under RoleLigne, and Lignes and LigneChoisie read that instead of the displayed
 * text.
 */
#include "zozivezo/window/d_recherche_cameras.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <cstdio>
#include <thread>

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/cadre_boite.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/decouverte/fichiers_trouves.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/prises_sondes.h"
#include "zozivezo/window/decouverte/th_huatu.h"
#include "zozivezo/window/logique/liens.h"

namespace {

constexpr int RoleLigne = Qt::UserRole; // the line's Windows-1252 bytes

// For display only: the column functions work on the original Windows-1252 line, not on this text.
QString Texte(const std::string& cp1252)
{
    return QString::fromStdString(zr8::cp1252ToUtf8(cp1252));
}

TQJBouton* Bouton(QWidget* parent, const char* nom, const char* texte, int x, int y, int largeur = 110)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setGeometry(x, y, largeur, 25);
    return b;
}

QComboBox* ListeDeroulante(QWidget* parent, const char* nom, const QStringList& elements)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->addItems(elements);
    return c;
}

// The fields of the second row, each after its caption, from left to right.
struct ChampLegende {
    const char* nomLegende;
    const char* legende;
    QWidget* champ;
    int largeur;
};

// Lays the fields out from x = 10, each caption as wide as its text plus 4. If a caption measures
// 50 and its field 130, the field starts at 10 + 50 + 4 = 64 and the next caption at 64 + 130 + 16
// = 210. Returns the captions so that AppliqueSkin can give them the form's font.
std::vector<QLabel*> PlaceChamps(QWidget* parent, std::initializer_list<ChampLegende> champs, int y)
{
    std::vector<QLabel*> legendes;
    int x = 10;
    for (const ChampLegende& c : champs) {
        auto* l = new QLabel(QString::fromUtf8(c.legende), parent);
        l->setObjectName(c.nomLegende);
        l->setBuddy(c.champ);
        const int largeur = l->fontMetrics().horizontalAdvance(l->text()) + 4;
        l->setGeometry(x, y, largeur, 22);
        c.champ->setGeometry(x + largeur + 4, y, c.largeur, 22);
        x += largeur + 4 + c.largeur + 16;
        legendes.push_back(l);
    }
    return legendes;
}

// Empty when there is no work folder; callers then skip their step and the rest of the search goes
// on.
std::optional<std::filesystem::path> FichierTravail(const char* nom)
{
    const auto dossier = zr8::workFolder();
    if (!dossier)
        return std::nullopt;
    return *dossier / nom;
}

} // namespace

// One set of settings shared by all instances of the dialog. The constructor already reads the
// broadcast address and passes the set to the probes, so changes meant for a new dialog belong
// before its creation.
ParametresDecouverte& TDRechercheCameras::Parametres()
{
    static ParametresDecouverte parametres;
    return parametres;
}

// The order matters: FormCreate launches a search, which needs the list, the broadcast field, the
// timers and Prises.
TDRechercheCameras::TDRechercheCameras(QWidget* owner) : QDialog(owner)
{
    setObjectName("DRechercheCameras");
    setWindowTitle(QStringLiteral("Recherche de caméras"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFixedSize(780, 676);
    setFont(QFont("Tahoma", 8));
    CreeControles();
    CreeTimers();
    Prises = new PrisesSondes(
        Parametres(), [this](Sonde s, const std::string& d, const std::string& e) { Repond(s, d, e); }, this);
    // Centre on centre, using the size fixed above: for an owner centred at (960, 540) the dialog
    // goes to (571, 203).
    if (owner)
        move(owner->geometry().center() - rect().center());
    FormCreate();
}

TDRechercheCameras::~TDRechercheCameras() = default;

void TDRechercheCameras::CreeControles()
{
    BoutonRecherche = Bouton(this, "BoutonRecherche", "Rechercher", 10, 10);
    BoutonTous = Bouton(this, "BoutonTous", "Tous", 130, 10, 70);
    BoutonAucun = Bouton(this, "BoutonAucun", "Aucun", 210, 10, 70);
    BoutonImport = Bouton(this, "BoutonImport", "Importer BDD", 290, 10);
    BoutonReglage = Bouton(this, "BoutonReglage", "Régler les caméras", 410, 10, 130);
    // Same place as BoutonImport: FormCreate shows one or the other, never both.
    BoutonImportCamera = Bouton(this, "BoutonImportCamera", "Importer Caméra", 290, 10);
    BoutonWeb = Bouton(this, "BoutonWeb", "Page Web", 550, 10, 100);
    BoutonAdrIP = Bouton(this, "BoutonAdrIP", "@ip", 660, 10, 50);
    BoutonFermer = Bouton(this, "BoutonFermer", "Fermer", 660, 640, 110);
    EditBroadcast = new QLineEdit(QString::fromStdString(Parametres().broadcast), this);
    EditBroadcast->setObjectName("EditBroadcast");
    EditBroadcast->setMaxLength(20);
    EditBroadcast->setToolTip(QStringLiteral("Adresse où la recherche et le changement d'adresse IP sont diffusés"));
    EditFPS = ListeDeroulante(this, "EditFPS", {"5", "10", "15", "20", "25", ""});
    EditResolution = ListeDeroulante(this, "EditResolution", {"640x480", "960x540", "1280x720", "1920x1080", "2688x1520", ""});
    EditQualite = ListeDeroulante(this, "EditQualite", {"1 (basse)", "2", "3", "4", "5", "6", "7", "8", "9", QStringLiteral("10 (élevée)")});
    // Index 4 is the entry "5".
    EditQualite->setCurrentIndex(4);
    // What "Régler les caméras" sets on each camera.
    for (QComboBox* c : {EditFPS, EditResolution, EditQualite})
        c->setToolTip(QStringLiteral("Réglage appliqué par « Régler les caméras »"));
    LegendesChamps = PlaceChamps(this, {{"LabelBroadcast", "Diffusion", EditBroadcast, 130},
                                        {"LabelFPS", "Images/s", EditFPS, 60},
                                        {"LabelResolution", "Résolution", EditResolution, 100},
                                        {"LabelQualite", "Qualité", EditQualite, 100}},
                                 45);
    BoutonImport->setToolTip(QStringLiteral("Ajoute les caméras cochées à la configuration"));
    BoutonImportCamera->setToolTip(QStringLiteral("Prend la caméra sélectionnée pour cette page"));
    BoutonAdrIP->setToolTip(QStringLiteral("Change l'adresse IP de la caméra sélectionnée"));
    BoutonWeb->setToolTip(QStringLiteral("Ouvre la page web de la caméra sélectionnée"));
    QFont fixe("Courier New", 8);
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setFixedPitch(true);
    LabelEntete = new QLabel(QStringLiteral("   Marque               Modèle               Adresse MAC          Adresse ip           Port Http"), this);
    LabelEntete->setObjectName("LabelEntete");
    LabelEntete->setFont(fixe);
    LabelEntete->setGeometry(10, 78, 760, 18);
    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    Liste->setFont(fixe);
    // Sorted by displayed text, so a row's position says nothing about the order of arrival and
    // can change when a camera is added.
    Liste->setSortingEnabled(true);
    Liste->setGeometry(10, 96, 760, 500);
    LabelConflit = new QLabel(QStringLiteral("CONFLIT D'ADRESSE IP"), this);
    LabelConflit->setObjectName("LabelConflit");
    LabelConflit->setStyleSheet("color: red; font-weight: bold; font-size: 16px;");
    LabelConflit->setGeometry(10, 604, 300, 24);
    // Hidden until AjouteLigne finds two cameras in conflict.
    LabelConflit->hide();
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName("LabelInfo");
    LabelInfo->setStyleSheet("color: blue; font-weight: bold;");
    LabelInfo->setGeometry(320, 604, 450, 20);
    LabelInfo->hide();
    Jauge = new QProgressBar(this);
    Jauge->setObjectName("Jauge");
    Jauge->setGeometry(10, 640, 640, 20);
    Jauge->hide();
    BoutonFermer->OnClick = [this](QObject*) { reject(); };
    BoutonRecherche->OnClick = [this](QObject*) { RechercheCameras(); };
    BoutonTous->OnClick = [this](QObject*) { BoutonTousClick(); };
    BoutonAucun->OnClick = [this](QObject*) { BoutonAucunClick(); };
    BoutonWeb->OnClick = [this](QObject*) { BoutonWebClick(); };
    BoutonAdrIP->OnClick = [this](QObject*) { BoutonAdrIPClick(); };
    BoutonReglage->OnClick = [this](QObject*) { BoutonReglageClick(); };
    BoutonImport->OnClick = [this](QObject*) { BoutonImportClick(); };
    BoutonImportCamera->OnClick = [this](QObject*) { BoutonImportCameraClick(); };
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { ListeDblClick(); });
}

void TDRechercheCameras::CreeTimers()
{
    // Creates a timer without starting it. The search, Trovalux and automatic adjustment handlers
    // stop their own timer first and so act once per start; the Huatu one keeps ticking.
    auto timer = [this](const char* nom, int ms, void (TDRechercheCameras::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(nom);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    TimerRecherche = timer("TimerRecherche", 1000, &TDRechercheCameras::TimerRechercheTimer);
    TimerParametrage = timer("TimerParametrage", 250, &TDRechercheCameras::TimerParametrageTimer);
    TimerRegleCamerasZEL = timer("TimerRegleCamerasZEL", 2500, &TDRechercheCameras::TimerRegleCamerasZELTimer);
    TimerHuatu = timer("TimerHuatu", 1000, &TDRechercheCameras::TimerHuatuTimer);
    TimerUniview = timer("TimerUniview", Parametres().delaiTrovaluxMs, &TDRechercheCameras::TimerUniviewTimer);
}

void TDRechercheCameras::AppliqueSkin()
{
    // The look of the program's other boxes: the form colour and font, its own outline.
    const TColor fondLook = Etat().Look.CouleurFondFormulaire;
    FixeCouleurFond(this, fondLook);
    for (QLabel* l : LegendesChamps)
        AppliquePolice(l, PoliceFormulaire());
    EncadreBoite(this, Etat().Look.CouleurPanneauBoutons, 2);
    for (TQJBouton* b : findChildren<TQJBouton*>())
        AppliqueSkinBouton(b);
    // The column header reads as part of the list, whatever the form's colour.
    QPalette entete = LabelEntete->palette();
    entete.setColor(QPalette::Window, Liste->palette().color(QPalette::Base));
    entete.setColor(QPalette::WindowText, Liste->palette().color(QPalette::Text));
    LabelEntete->setPalette(entete);
    LabelEntete->setAutoFillBackground(true);
    // The conflict and progress texts keep their red and blue where those read on the form's
    // colour, else a lighter shade of them (a dark form).
    const QColor fond = zr8::versQColor(fondLook);
    // setStyleSheet replaces the whole sheet set in CreeControles, so the weight and size have to
    // be given again along with the colour.
    const auto couleurTexte = [&fond](QLabel* l, const QColor& couleur, const QColor& clair, const char* style) {
        l->setStyleSheet(QStringLiteral("color: %1; %2").arg(zr8::couleurLisible(couleur, fond, clair).name(),
                                                              QString::fromLatin1(style)));
    };
    couleurTexte(LabelConflit, Qt::red, QColor(255, 120, 120), "font-weight: bold; font-size: 16px;");
    couleurTexte(LabelInfo, Qt::blue, QColor(130, 170, 255), "font-weight: bold;");
}

// Sets the starting state, then searches. MarqueBrenvik must be set before the probes leave,
// because Repond uses it to read the replies.
void TDRechercheCameras::FormCreate()
{
    NbProcesseurs = int32_t(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown, which also lands in the modest
    // case. Two processors preselect 20 images/s and 1280x720, eight preselect 25 and 1920x1080.
    const bool petit = NbProcesseurs < 4;
    EditFPS->setCurrentIndex(petit ? 3 : 4);
    EditResolution->setCurrentIndex(petit ? 2 : 3);
    std::error_code ec;
    // The overload with an error code makes an unreadable path count as absent instead of
    // throwing.
    MarqueBrenvik = std::filesystem::exists(zr8::programFolder() / "Brenvik.dll", ec) ? 1 : 0;
    CameraChoisie = 0;
    AppliqueSkin();
    const bool complete = RechercheComplete == 1;
    // A complete search works on checked lines to import or adjust; otherwise the dialog only
    // picks one camera for the page that opened it.
    for (TQJBouton* b : {BoutonTous, BoutonAucun, BoutonImport, BoutonReglage})
        b->setVisible(complete);
    BoutonImportCamera->setVisible(!complete);
    Prises->OuvreEcouteDns(); // refused: no Axis answers this time
    TimerHuatu->start();
    RechercheCameras();
    raise();
    // The 2.5 s interval leaves time for replies to fill the list before the adjustment runs.
    if (ReglageAutomatique == 1)
        TimerRegleCamerasZEL->start();
}

// Starts every finder and returns without waiting; the lines come in later through the event loop.
void TDRechercheCameras::RechercheCameras()
{
    Liste->clear();
    ParametresHuatu huatu;
    huatu.groupe = Parametres().groupeHuatu;
    huatu.portSonde = Parametres().portSondeHuatu;
    huatu.portEcoute = Parametres().portEcouteHuatu;
    huatu.interfaceMulticast = Parametres().interfaceMulticast;
    huatu.attenteMs = Parametres().attenteHuatuMs;
    // The name must match the one TimerHuatuTimer reads.
    if (const auto fichier = FichierTravail("huatu.txt")) {
        huatu.fichier = *fichier;
        LesThreadsHuatu().Lance(huatu);
    }
    Prises->EnvoieRequeteDns();
    // The order of the conditions matters: EnvoieSonde comes before the IPGanz test so that every
    // probe except WS is sent, while only a failed IPGanz probe beeps. The address is read from
    // the field, so an edit applies from the next search.
    for (Sonde s : ToutesSondes)
        if (s != Sonde::WS && !Prises->EnvoieSonde(s, EditBroadcast->text()) && s == Sonde::IPGanz)
            QApplication::beep();
    LanceTrovalux();
}

void TDRechercheCameras::LanceTrovalux()
{
    const auto fichier = FichierTravail("Trovalux.txt");
    if (!fichier)
        return;
    std::error_code ec;
    // Removes the previous result so that the timer can't merge cameras from an earlier search. A
    // file that doesn't exist is not an error.
    std::filesystem::remove(*fichier, ec);
    const auto programme = zr8::findProgram("Trovalux.exe");
    if (!programme)
        return;
    // Replacing the pointer destroys the ChildProgram object of an earlier search.
    Trovalux = std::make_unique<zr8::ChildProgram>(*programme, std::vector<std::string>{}, fichier->parent_path());
    if (Trovalux->started()) {
        // The delay is read again here because the settings may have changed since CreeTimers.
        // start() on a running timer begins the wait afresh.
        TimerUniview->setInterval(Parametres().delaiTrovaluxMs);
        TimerUniview->start();
    }
}

// Called by Prises for each reply. Data that LitReponse can't read as a camera is dropped without
// a message.
void TDRechercheCameras::Repond(Sonde sonde, const std::string& donnees, const std::string& expediteur)
{
    const auto camera = LitReponse(sonde, reinterpret_cast<const uint8_t*>(donnees.data()), donnees.size(),
                                   {expediteur, MarqueBrenvik != 0});
    if (camera)
        AjouteLigne(LigneCameraTrouvee(*camera));
}

// The original lines in displayed order, whether checked or not.
std::vector<std::string> TDRechercheCameras::Lignes() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < Liste->count(); ++i)
        lignes.push_back(Liste->item(i)->data(RoleLigne).toByteArray().toStdString());
    return lignes;
}

// The MAC column is the identity of a camera: the first line with a given address stays and later
// ones are ignored, so a camera answering several probes appears once.
void TDRechercheCameras::AjouteLigne(const std::string& ligne)
{
    if (CameraDejaListee(Lignes(), ColonneCoupee(ligne, ColonneMac)))
        return;
    auto* element = new QListWidgetItem(Texte(ligne));
    // Kept beside the displayed text because the column functions and Lignes need the original
    // bytes.
    element->setData(RoleLigne, QByteArray::fromStdString(ligne));
    element->setFlags(element->flags() | Qt::ItemIsUserCheckable);
    element->setCheckState(Qt::Unchecked);
    Liste->addItem(element);
    // Judged over the whole list, since the new line may clash with any earlier one.
    LabelConflit->setVisible(VerifieConflitsIP(Lignes()));
}

void TDRechercheCameras::CocheTout(bool coche)
{
    for (int i = 0; i < Liste->count(); ++i)
        Liste->item(i)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

void TDRechercheCameras::BoutonTousClick() { CocheTout(true); }
void TDRechercheCameras::BoutonAucunClick() { CocheTout(false); }

// The highlighted line, which is independent of the check boxes; an empty string means that none
// is selected.
std::string TDRechercheCameras::LigneChoisie() const
{
    const QListWidgetItem* element = Liste->currentItem();
    return element ? element->data(RoleLigne).toByteArray().toStdString() : std::string();
}

void TDRechercheCameras::BoutonWebClick()
{
    const std::string ligne = LigneChoisie();
    if (ligne.empty())
        return;
    char adresse[64];
    // Fits the buffer: 7 characters for the scheme, at most 20 for the address, a colon, at most
    // 11 for an int and the final NUL make 40 of 64.
    std::snprintf(adresse, sizeof adresse, "http://%.20s:%d", ColonneSansBlancs(ligne, ColonneIp).c_str(),
                  int(PortLigne(ligne)));
    LanceProgramme({"xdg-open", adresse});
}

// Runs every second for as long as the timer is on, picking up cameras as they are found.
void TDRechercheCameras::TimerHuatuTimer()
{
    const auto fichier = FichierTravail("huatu.txt");
    if (!fichier)
        return;
    // The section is left below only if this call entered it; the merge runs either way.
    const bool tenu = reglages::EntreSectionCritique() == 0;
    // The first callback reads the list anew at each call, so lines added earlier in the same
    // merge count as listed.
    FusionneHuatu(*fichier, {[this](const std::string& mac) { return CameraDejaListee(Lignes(), mac); },
                             [this](const std::string& l) { AjouteLigne(l); }});
    if (tenu)
        reglages::QuitteSectionCritique();
}

// Reads the Trovalux result once, delaiTrovaluxMs after the program was started.
void TDRechercheCameras::TimerUniviewTimer()
{
    TimerUniview->stop();
    if (const auto fichier = FichierTravail("Trovalux.txt"))
        FusionneTrovalux(*fichier, {[this](const std::string& mac) { return CameraDejaListee(Lignes(), mac); },
                                    [this](const std::string& l) { AjouteLigne(l); }});
}

// Gives one delayed search per start of the timer.
void TDRechercheCameras::TimerRechercheTimer()
{
    TimerRecherche->stop();
    RechercheCameras();
}

void TDRechercheCameras::TimerRegleCamerasZELTimer()
{
    // Stopped first, so the timer can't fire again should the adjustment process events.
    TimerRegleCamerasZEL->stop();
    BoutonReglageClick();
}

// A double click and the "@ip" button share one path.
void TDRechercheCameras::ListeDblClick() { ChangeAdresseIPCamera(); }
void TDRechercheCameras::BoutonAdrIPClick() { ChangeAdresseIPCamera(); }
// Also reached from TimerRegleCamerasZELTimer, without any click.
void TDRechercheCameras::BoutonReglageClick() { RegleCameras(); }
void TDRechercheCameras::BoutonImportCameraClick() { ChoisitCameraPourFiche(); }
