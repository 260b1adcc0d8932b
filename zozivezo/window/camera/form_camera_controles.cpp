// The camera page's controls, their layout, bounds and lists (InitialiseControlesCamera).
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/debut_visible.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "zozivezo/window/camera/form_camera.h"

namespace {

// The zone list has a blank entry before these, so an entry's index is its zone number.
constexpr int NbZones = 50;
// The input list has one more entry than this, a blank one at the end.
constexpr int NbEntrees = 8;
constexpr int NbAmplifications = 10;
constexpr int LargeurVignette = 120, HauteurVignette = 90;
constexpr int HauteurLignePreset = 20;
// The live picture keeps the 11:9 shape of the camera's CIF picture, at the size that leaves
// the fields above it in sight in the window's default size.
constexpr int LargeurApercu = 242, HauteurApercu = 198;

// The length is passed along because a string_view need not end with a NUL.
QString texte(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The rows of the page's grid, each a caption label (may be null), its control and what stands
// beside it (pick button, warning), laid out once all are made in columns of equal length.
class Grille {
public:
    explicit Grille(QWidget* parent) : parent_(parent) {}
    // Only records the row; the control joins a layout when dispose runs. The order of the calls
    // is the order down the columns, and the control comes back with its own type so that it can
    // be assigned to its member directly.
    template <class W> W* ajoute(const char* nom, W* w, QLabel* libelle = nullptr)
    {
        w->setObjectName(nom);
        rangees_.push_back({libelle, w, {}});
        return w;
    }
    // `w` stands right of the control of the row added last.
    template <class W> W* aCote(W* w)
    {
        // Needs a row to be there already: back() on an empty list is undefined.
        rangees_.back().aCote.push_back(w);
        return w;
    }
    // Places the recorded rows column after column. Each page column takes two grid columns, one
    // for captions and one for controls.
    void dispose(int colonnes)
    {
        auto* grille = new QGridLayout(parent_);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->setVerticalSpacing(EcartLignes);
        // Rounds up so that no row is left over: the page's 41 rows in 3 columns give (41 + 2) / 3
        // = 14 lines, that is columns of 14, 14 and 13 rows.
        const int lignes = (int(rangees_.size()) + colonnes - 1) / colonnes;
        for (int i = 0; i < int(rangees_.size()); ++i) {
            const int ligne = i % lignes, colonne = 2 * (i / lignes);
            const Rangee& r = rangees_[std::size_t(i)];
            if (r.libelle)
                grille->addWidget(r.libelle, ligne, colonne);
            // A check box carries its own caption: it takes the caption's room too.
            const bool coche = qobject_cast<QCheckBox*>(r.controle);
            const int debut = coche ? colonne : colonne + 1, largeur = coche ? 2 : 1;
            // A control with nothing beside it goes straight into the grid; the others need a
            // horizontal layout of their own, in which the control takes the spare width.
            if (r.aCote.empty()) {
                grille->addWidget(r.controle, ligne, debut, 1, largeur);
                continue;
            }
            auto* rang = new QHBoxLayout;
            rang->setSpacing(EcartLignes);
            rang->addWidget(r.controle, 1);
            for (QWidget* w : r.aCote)
                rang->addWidget(w);
            // The grid takes ownership of the nested layout here; until then it has no parent.
            grille->addLayout(rang, ligne, debut, 1, largeur);
        }
        // The empty line after the last one takes the spare height, which keeps the rows packed at
        // the top.
        grille->setRowStretch(lignes, 1);
    }
    // Makes the caption without adding a row; it gets its place when it is passed with its control
    // to one of the methods below.
    QLabel* libelle(const char* nom, std::string_view utf8)
    {
        auto* l = new QLabel(texte(utf8), parent_);
        l->setObjectName(nom);
        return l;
    }
    QCheckBox* coche(const char* nom, std::string_view utf8) { return ajoute(nom, new QCheckBox(texte(utf8), parent_)); }
    QSpinBox* spin(const char* nom, QLabel* libelle, int min, int max)
    {
        auto* s = ajoute(nom, new QSpinBox(parent_), libelle);
        // QSpinBox also pulls a value set by code to the nearest bound, so the range has to cover
        // what the records may hold.
        s->setRange(min, max);
        return s;
    }
    SaisiePort* port(const char* nom, QLabel* libelle) { return ajoute(nom, new SaisiePort(parent_), libelle); }
    QLineEdit* edit(const char* nom, QLabel* libelle, int longueur, bool lectureSeule = false)
    {
        auto* e = ajoute(nom, new QLineEdit(parent_), libelle);
        // The limit also cuts texts set by code, not just typed ones, which is why a folder's
        // length has to be checked before it is put into its edit.
        e->setMaxLength(longueur);
        // Read-only stops typing but not setText, so the page can still fill such a field.
        e->setReadOnly(lectureSeule);
        return e;
    }
    QComboBox* liste(const char* nom, QLabel* libelle) { return ajoute(nom, new QComboBox(parent_), libelle); }
    TQJBouton* bouton(const char* nom, std::string_view utf8)
    {
        auto* b = ajoute(nom, new TQJBouton(parent_));
        b->SetCaption(texte(utf8));
        b->setFixedHeight(25);
        // Wide enough for its caption ("Recherche de caméras"), at least the usual 75.
        b->setMinimumWidth(std::max(75, b->fontMetrics().horizontalAdvance(texte(utf8)) + 24));
        return b;
    }
    // A pick button ("...", "Paramétrer") beside the control of the row added last, as wide as
    // its caption.
    TQJBouton* boutonACote(const char* nom, std::string_view utf8)
    {
        auto* b = aCote(new TQJBouton(parent_));
        b->setObjectName(nom);
        b->SetCaption(texte(utf8));
        b->setFixedSize(b->fontMetrics().horizontalAdvance(texte(utf8)) + 16, 23);
        return b;
    }
    // Attaches a warning sign to the row added last, hidden until the page shows it, as
    // TexteVoieCamera does for the channel.
    QLabel* avertissement(const char* nom, std::string_view indice)
    {
        auto* l = aCote(new QLabel(QStringLiteral("⚠"), parent_));
        l->setObjectName(nom);
        l->setToolTip(texte(indice));
        l->hide();
        return l;
    }

private:
    // Holds plain pointers: the widgets belong to their Qt parent and not to the row.
    struct Rangee {
        QLabel* libelle;
        QWidget* controle;
        std::vector<QWidget*> aCote;
    };
    // Serves both as the gap between lines and as the gap between a control and what stands beside
    // it.
    static constexpr int EcartLignes = 2;
    QWidget* parent_;
    std::vector<Rangee> rangees_;
};

} // namespace

// Sets the control pointers, which the class leaves without a value, so it must run before the
// constructor binds or connects anything. Lists, the thumbnail's size and the preset cells are
// left to InitialiseControlesCamera.
void TFormCamera::construitControles()
{
    // The fields in three columns, the live picture, the thumbnail and the preset names in a
    // row under them: side by side they would not fit the window.
    QVBoxLayout* pile = PlaceColonneDefilante();
    QWidget* contenu = pile->parentWidget();
    auto* champs = new QWidget(contenu);
    pile->addWidget(champs);
    // The helper lasts only for this method; the widgets it makes are children of champs and
    // outlive it.
    Grille g(champs);

    // Has no caption and stays empty until chargeEnregistrement writes the loaded camera's label
    // into it.
    LabelVoieNom = g.ajoute("LabelVoieNom", new QLabel(champs));
    LabelLibelle = g.libelle("LabelLibelle", "Libellé");
    // The 20 characters allowed here are a tighter bound than the 100 of FiltreLibelle.
    EditLibelle = g.edit("EditLibelle", LabelLibelle, 20);
    cbActive = g.coche("cbActive", "Active");
    LabelModeles = g.libelle("LabelModeles", "Modèle");
    LstModeles = g.liste("LstModeles", LabelModeles);
    LstModeles->setMaxVisibleItems(30);
    ComboBoxEntree = g.liste("ComboBoxEntree", g.libelle("LabelEntree", "Entrée"));
    LabelCompression = g.libelle("LabelCompression", "Compression");
    cbCompression = g.liste("cbCompression", LabelCompression);
    // Must directly follow cbCompression, because the sign joins the row added last; the same
    // holds for the pick buttons and the other warnings.
    ImageWarningCompression = g.avertissement("ImageWarningCompression", "La compression vidéo a été modifiée");
    LabelAdresseIp = g.libelle("LabelAdresseIp", "Adresse IP");
    EditAdresseIp = g.edit("EditAdresseIp", LabelAdresseIp, 39);
    EditUser = g.edit("EditUser", g.libelle("LabelUser", "Utilisateur"), 20);
    EditMdp = g.edit("EditMdp", g.libelle("LabelMdp", "Mot de passe"), 20);
    EditMdp->setEchoMode(QLineEdit::Password);
    LabelHttpPort = g.libelle("LabelHttpPort", "Port HTTP");
    SpinHttpPort = g.port("SpinHttpPort", LabelHttpPort);
    LabelRtspPort = g.libelle("LabelRtspPort", "Port RTSP");
    SpinRtspPort = g.port("SpinRtspPort", LabelRtspPort);
    LabelRtspPortUnicast = g.libelle("LabelRtspPortUnicast", "Port RTSP unicast");
    SpinRtspPortUnicast = g.port("SpinRtspPortUnicast", LabelRtspPortUnicast);
    LabelPortTemperature = g.libelle("LabelPortTemperature", "Port température");
    spinPortTemperature = g.port("spinPortTemperature", LabelPortTemperature);
    LstFamillesCam = g.liste("LstFamillesCam", g.libelle("LabelFamillesCam", "Zone"));
    // Read-only because it merely shows TexteVoieCamera; the channel itself is held in
    // IdEnregistreur and VoieEnregistreur.
    EditLibelleVoie = g.edit("EditLibelleVoie", g.libelle("LabelVoie", "Voie"), 100, true);
    BtnSelVoie = g.boutonACote("BtnSelVoie", "...");
    ImageWarningVoie = g.avertissement("ImageWarningVoie", "La caméra doit être sur une voie de l'enregistreur");
    SpinDaysEnr = g.spin("SpinDaysEnr", g.libelle("LabelDaysEnr", "Jours d'enregistrement"), 1, 90);
    LabelCheminStockage = g.libelle("LabelCheminStockage", "Répertoire de stockage");
    // Not typed by hand: the folder comes from the record, from the pick button or from the page's
    // own proposal.
    EditCheminStockage = g.edit("EditCheminStockage", LabelCheminStockage, 255, true);
    BtnSelRep = g.boutonACote("BtnSelRep", "...");
    ImageWarningStockage = g.avertissement("ImageWarningStockage", "Le répertoire de stockage a été modifié.");
    cbStockageBis = g.coche("cbStockageBis", "Double stockage");
    // Passes no caption, as the check box of the row before already names this field; its caption
    // cell stays empty.
    EditCheminStockageBis = g.edit("EditCheminStockageBis", nullptr, 255, true);
    for (QLineEdit* dossier : {EditCheminStockage, EditCheminStockageBis})
        zr8::MontreDebutTexte(*dossier);
    QJBouton1 = g.boutonACote("QJBouton1", "...");

    cbPtz = g.coche("cbPtz", "Pilotable");
    cbTourelle = g.coche("cbTourelle", "Gestion d'une tourelle");
    BtnTourelle = g.boutonACote("BtnTourelle", "Paramétrer");
    cbAudio = g.coche("cbAudio", "Audio");
    cbAudioLocal = g.coche("cbAudioLocal", "Audio local");
    cbAmpliSon = g.liste("cbAmpliSon", g.libelle("LabelAmpliSon", "Amplification"));
    SpinRetardAudio = g.spin("SpinRetardAudio", g.libelle("LabelRetardAudio", "Retard audio (ms)"), 0, 5000);
    // The arrows move by 10 ms, but a value in between can still be typed.
    SpinRetardAudio->setSingleStep(10);
    EditMsgAudio = g.edit("EditMsgAudio", g.libelle("LabelMsgAudio", "Message audio"), 30, true);
    BtnSelAlarme = g.boutonACote("BtnSelAlarme", "...");
    cbVignetteDynamique = g.coche("cbVignetteDynamique", "Vignette dynamique");
    cbDistante = g.coche("cbDistante", "Caméra distante");
    cbDoubleFlux = g.coche("cbDoubleFlux", "Double-flux");
    LabelFpsFixe = g.libelle("LabelFpsFixe", "Images/s");
    SpinFpsFixe = g.spin("SpinFpsFixe", LabelFpsFixe, 1, 25);
    cbEncodageVolee = g.coche("cbEncodageVolee", "Encodage à la volée");
    // Shares the row of cbEncodageVolee instead of having its own. aCote does not name the widget,
    // so the name is set separately.
    ComboBoxQualiteEncodage = g.aCote(new QComboBox(champs));
    ComboBoxQualiteEncodage->setObjectName("ComboBoxQualiteEncodage");
    LabelFpsH264 = g.libelle("LabelFpsH264", "Images/s H264");
    SpinFpsH264 = g.spin("SpinFpsH264", LabelFpsH264, 1, 30);
    cbUltraRapide = g.coche("cbUltraRapide", "Ultra rapide (> 30)");
    cbRotation90 = g.coche("cbRotation90", "Rotation 90°");
    cbCarteSD = g.coche("cbCarteSD", "Carte SD");
    SpinVarNVG = g.spin("SpinVarNVG", g.libelle("LabelVarNVG", "Variable NVG"), 0, 9999);
    cbPrioritaireNVG = g.coche("cbPrioritaireNVG", "Prioritaire");
    cbRebootDefaut = g.coche("cbRebootDefaut", "Redémarrer caméra si en défaut");
    cbFluxReduit = g.coche("cbFluxReduit", "Flux live réduit");
    cbFluxReduitStocke = g.coche("cbFluxReduitStocke", "Flux réduit stocké");
    BoutonRechercheCameras = g.bouton("BoutonRechercheCameras", "Recherche de caméras");
    // Has to come after the last call that adds a row or a neighbour, since a control recorded
    // later would be in no layout.
    g.dispose(3);

    auto* droite = new QWidget(contenu);
    auto* ligne = new QHBoxLayout(droite);
    ligne->setContentsMargins(0, 0, 0, 0);
    PanelCamera = new TPanel(droite);
    PanelCamera->setObjectName("PanelCamera");
    PanelCamera->setFixedSize(LargeurApercu, HauteurApercu);
    Image = new QLabel(PanelCamera);
    Image->setObjectName("Image");
    // Stretches each picture to the label, whatever size the picture has.
    Image->setScaledContents(true);
    auto* cadreImage = new QVBoxLayout(PanelCamera);
    // The margin of 1 pixel on each side leaves 240 x 196 of the panel's 242 x 198 to the picture.
    cadreImage->setContentsMargins(1, 1, 1, 1);
    cadreImage->addWidget(Image);
    LabelStatVitesse = new QLabel(droite);
    LabelStatVitesse->setObjectName("LabelStatVitesse");
    ImageVignette = new QLabel(droite);
    ImageVignette->setObjectName("ImageVignette");
    BtnVignette = new TQJBouton(droite);
    BtnVignette->setObjectName("BtnVignette");
    BtnVignette->SetCaption(texte("Vignette"));
    BtnVignette->setFixedSize(75, 25);
    LabelGridPresets = new QLabel(texte("Libellés presets"), droite);
    LabelGridPresets->setObjectName("LabelGridPresets");
    GridNomsPresets = new QTableWidget(droite);
    GridNomsPresets->setObjectName("GridNomsPresets");
    auto* vignette = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelStatVitesse, ImageVignette, BtnVignette})
        vignette->addWidget(w);
    vignette->addStretch(1);
    auto* presets = new QVBoxLayout;
    presets->addWidget(LabelGridPresets);
    presets->addWidget(GridNomsPresets);
    ligne->addWidget(PanelCamera, 0, Qt::AlignTop);
    ligne->addLayout(vignette);
    ligne->addLayout(presets);
    // Takes the spare width, so the preview, thumbnail and presets stay together at the left.
    ligne->addStretch(1);
    pile->addWidget(droite);
    // Takes the spare height, so both blocks stay at the top when the window is taller than the
    // page.
    pile->addStretch(1);
    // The page fills the input panel: the frame's filler between title and buttons gives way.
    if (auto* disposition = qobject_cast<QBoxLayout*>(PanelFenetreSaisie->layout()))
        for (int i = 0; i < disposition->count(); ++i)
            if (disposition->itemAt(i)->spacerItem())
                disposition->setStretch(i, 0);
}

void TFormCamera::RemplitListeZones()
{
    LstFamillesCam->clear();
    // The blank entry at index 0 stands for no zone and shifts the others: "Zone 07" is at index
    // 7.
    LstFamillesCam->addItem(QString());
    for (int zone = 1; zone <= NbZones; ++zone)
        LstFamillesCam->addItem(QString::asprintf("Zone %02d", zone));
}

// Fills the lists and tables once the controls exist. It runs last in the constructor, before any
// camera is loaded, since a load selects entries by index and writes into the preset cells made
// here.
void TFormCamera::InitialiseControlesCamera()
{
    RemplitListeZones();
    ChargeListeModeles();
    RemplitListeCompressions();
    ComboBoxQualiteEncodage->clear();
    // Message 203 lands at index 0 and message 206 at index 3, so the order of these messages
    // fixes what a stored index means.
    for (int n = 203; n <= 206; ++n)
        ComboBoxQualiteEncodage->addItem(zr8::versQString(Libelle(n, "")));
    if (IdEnregistreur < 1)
        IdEnregistreur = 1;
    IndexEnregistreur = ChercheEnregistreur(IdEnregistreur);
    ComboBoxEntree->clear();
    // The index is one less than the number shown: "entrée 1" is index 0, the one
    // appliqueVisibilites selects when the list is hidden. The blank entry added after the loop
    // has index 8.
    for (int n = 1; n <= NbEntrees; ++n)
        ComboBoxEntree->addItem(texte("entrée ") + QString::number(n));
    ComboBoxEntree->addItem(QString());
    cbAmpliSon->clear();
    // Here too the index is one below the factor: "x 1" is index 0 and "x 10" is index 9.
    for (int n = 1; n <= NbAmplifications; ++n)
        cbAmpliSon->addItem(QStringLiteral("x %1").arg(n));
    ImageVignette->setFixedSize(LargeurVignette, HauteurVignette);
    GridNomsPresets->setColumnCount(2);
    // The rows and columns must be set before the cells are filled, because setItem ignores a cell
    // outside the table.
    GridNomsPresets->setRowCount(int(ParametresCamera::NbPresets));
    GridNomsPresets->horizontalHeader()->hide();
    GridNomsPresets->verticalHeader()->hide();
    GridNomsPresets->setColumnWidth(0, 20);
    GridNomsPresets->setColumnWidth(1, 200);
    for (int r = 0; r < GridNomsPresets->rowCount(); ++r) {
        GridNomsPresets->setRowHeight(r, HauteurLignePreset);
        auto* numero = new QTableWidgetItem(QString::number(r + 1));
        // Replaces the default flags, so the number can be neither edited nor selected.
        numero->setFlags(Qt::ItemIsEnabled); // the fixed column
        GridNomsPresets->setItem(r, 0, numero);
        // Keeps the default flags, so the name can be edited. The item has to exist because
        // chargePresets calls setText on it without testing for null.
        GridNomsPresets->setItem(r, 1, new QTableWidgetItem());
    }
    AjusteVitesseFixeH264();
    VignetteModifiee = 0;
    // The page starts on recorder 1; chargeVoie puts the camera's own recorder in its place at
    // each load.
    IdEnregistreur = 1;
    IndexEnregistreur = ChercheEnregistreur(IdEnregistreur);
}
