/*
 * Builds the widgets, menus and timers of the main window and stores their addresses in
 * ControlesLecteur, without attaching any behaviour. CreeControlesLecteur lays out a scrolling
 * left column, the pane area and a bottom stack, and the helpers fill them in turn. A control is
 * appended to its parent's layout as it is created, so a container needs its layout before its
 * children, and the order of the calls is the order on screen. Qt parents own all the widgets; the
 * pointers in the structure own nothing and become valid during this call, which must therefore
 * come before any code that connects handlers.
 */
#include "viewer/shell/controles_lecteur.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "controls/canevas.h"
#include "controls/colonne_defilante.h"
#include "controls/minuterie.h"
#include "controls/pictogrammes.h"
#include "controls/places.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

// Creates a named control, sets its text through whichever setter its type has, and appends it to
// the parent's layout. The choice is made at compile time: SetCaption for the TQJ types, setText
// for labels, boxes and edits, setTitle for a group box. A slider or a list has none of these and
// gets no text.
template <class T> T* NouveauControle(QWidget* parent, const char* nom, const char* texte = nullptr)
{
    auto* controle = zr8::Nomme(new T(parent), nom);
    if constexpr (std::is_same_v<T, TQJBouton> || std::is_same_v<T, TQJPanel>)
        controle->SetCaption(QString::fromUtf8(texte ? texte : ""));
    else if constexpr (requires { controle->setText(QString()); })
        controle->setText(QString::fromUtf8(texte ? texte : ""));
    else if constexpr (requires { controle->setTitle(QString()); })
        controle->setTitle(QString::fromUtf8(texte ? texte : ""));
    // A parent without a layout still owns the control but does not place it, hence the need to
    // give containers their layout first.
    if (parent && parent->layout())
        parent->layout()->addWidget(controle);
    return controle;
}

// Makes a plain container with a row, or a column when `vertical`, and a margin of 2 pixels.
// Unlike NouveauControle it reads parent without a null test, so a parent is required.
QWidget* Groupe(QWidget* parent, const QString& nom, bool vertical = false)
{
    auto* groupe = new QWidget(parent);
    groupe->setObjectName(nom);
    // A layout built with a widget as its parent installs itself on that widget, so the pointer
    // need not be kept.
    if (vertical)
        new QVBoxLayout(groupe);
    else
        new QHBoxLayout(groupe);
    groupe->layout()->setContentsMargins(2, 2, 2, 2);
    if (parent->layout())
        parent->layout()->addWidget(groupe);
    return groupe;
}

QSlider* Curseur(QWidget* parent, const char* nom, int min, int max)
{
    auto* curseur = NouveauControle<QSlider>(parent, nom);
    curseur->setOrientation(Qt::Horizontal);
    // A new slider stands at 0 and setRange pulls it into the range: OpaciteLEO, from 50 to 250,
    // starts at 50 until CommandesFenetre sets 120.
    curseur->setRange(min, max);
    return curseur;
}

// A tight column: the left column holds the tree and three panels on a screen 800 pixels high.
void Colonne(QWidget* w)
{
    auto* colonne = new QVBoxLayout(w);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(2);
}

void CreePanneaux(QWidget* gauche, ControlesLecteur& c)
{
    c.PanelMosaiques = NouveauControle<TQJPanel>(gauche, "PanelMosaiques", "Mosaïques");
    // Comes before the check boxes, which would otherwise find no layout in the panel and lie on
    // top of each other.
    Colonne(c.PanelMosaiques);
    c.FlagAutoRemplissage = NouveauControle<QCheckBox>(c.PanelMosaiques, "FlagAutoRemplissage", "auto-sél. depuis");
    c.DebutAutoRemplissage = NouveauControle<QLineEdit>(c.PanelMosaiques, "DebutAutoRemplissage", "1");
    c.DebutAutoRemplissage->setMaximumWidth(40);
    // The mosaic buttons go below (mosaiques_lecteur); the panel unrolls to hold them.
    c.PanelMosaiques->resize(c.PanelMosaiques->width(), 250);
    // The same 250 as the height just given, so the panel comes back to this size when it is
    // unrolled.
    c.PanelMosaiques->SetUnrollHeight(250);
    c.FlagCycle = NouveauControle<QCheckBox>(c.PanelMosaiques, "FlagCycle", "Permuter tt");
    c.LabelSecondes = NouveauControle<QLabel>(c.PanelMosaiques, "LabelSecondes", "sec");

    c.PanelApparence = NouveauControle<TQJPanel>(gauche, "PanelApparence", "Apparence");
    Colonne(c.PanelApparence);
    c.CaseAjuster = NouveauControle<QCheckBox>(c.PanelApparence, "CaseAjuster", "Ajuster");
    c.CaseTailleReelle = NouveauControle<QCheckBox>(c.PanelApparence, "CaseTailleReelle", "T. réelle");
    c.FlagMasquerBandeaux = NouveauControle<QCheckBox>(c.PanelApparence, "FlagMasquerBandeaux", "Masquer les bandeaux");
    c.CbToujoursVisible = NouveauControle<QCheckBox>(c.PanelApparence, "CbToujoursVisible", "Toujours visible");
    c.LabelQ = NouveauControle<QLabel>(c.PanelApparence, "LabelQ", "Q. MJPEG");
    c.QMjpeg = Curseur(c.PanelApparence, "QMjpeg", 1, 4);
    c.LabelF = NouveauControle<QLabel>(c.PanelApparence, "LabelF", "Fluidité");
    c.FMjpeg = Curseur(c.PanelApparence, "FMjpeg", 1, 5);
    c.LabelOpaciteLEO = NouveauControle<QLabel>(c.PanelApparence, "LabelOpaciteLEO", "Opacité");
    c.OpaciteLEO = Curseur(c.PanelApparence, "OpaciteLEO", 50, 250);

    c.PanelAudio = NouveauControle<TQJPanel>(gauche, "PanelAudio", "Audio");
    Colonne(c.PanelAudio);
    c.CaseSonTempsReel = NouveauControle<QCheckBox>(c.PanelAudio, "CaseSonTempsReel", "Live Temps Réel");
    // A child of the left column and not of PanelAudio, so it stays on screen when that panel is
    // rolled up; the sort boxes and the two labels below are placed likewise.
    c.cbFlagGestionJoystick = NouveauControle<QCheckBox>(gauche, "cbFlagGestionJoystick", "Gestion du Joystick");
    // The position in this table is the index in CasesTriArbre, which other code uses to tell the
    // boxes apart. The loop runs over the array's size, so a box added there needs an entry here.
    const std::pair<const char*, const char*> tris[] = {
        {"CaseTriCameras", "Tri caméras"}, {"CaseTriEnregistreurs", "Tri enregistreurs"}, {"CaseTriPlans", "Tri plans"}};
    for (std::size_t i = 0; i < c.CasesTriArbre.size(); ++i)
        c.CasesTriArbre[i] = NouveauControle<QCheckBox>(gauche, tris[i].first, tris[i].second);
    // Both labels start empty; their text is set later, once it is known.
    c.LabelUser = NouveauControle<QLabel>(gauche, "LabelUser");
    c.LabelVersion = NouveauControle<QLabel>(gauche, "LabelVersion");
}

// A captioned button wide enough for its caption.
TQJBouton* BoutonLegende(QWidget* parent, const char* nom, const char* legende)
{
    auto* b = NouveauControle<TQJBouton>(parent, nom, legende);
    // The width is measured from the caption that NouveauControle has just set, so it follows the
    // font and the text: a caption 60 pixels wide gives a minimum of 72. It is a minimum, and the
    // layout may still widen the button.
    b->setMinimumSize(zr8::largeurTexte(b->Font(), b->Caption()) + 12, 24);
    return b;
}

void CreeBoutonsLive(QWidget* bas, ControlesLecteur& c)
{
    // Kept as one group so that the whole row can be hidden or shown at once; CommandesFenetre
    // also opens its popup menu from it.
    c.GroupeBoutons = Groupe(bas, "GroupeBoutons");
    QWidget* g = c.GroupeBoutons;
    c.BoutonMagneto = BoutonLegende(g, "BoutonMagneto", "Magnéto");
    c.BoutonMasquer = BoutonLegende(g, "BoutonMasquer", "Plein écran");
    c.BoutonZozivezo = BoutonLegende(g, "BoutonZozivezo", "Réglage");
    c.BoutonLogon = BoutonLegende(g, "BoutonLogon", "Logon");
    c.BoutonHistorique = BoutonLegende(g, "BoutonHistorique", "Historique");
    c.BoutonEtatCam = BoutonLegende(g, "BoutonEtatCam", "Enreg.");
    c.BoutonChoixEcran = BoutonLegende(g, "BoutonChoixEcran", "Choix Ecran");
    c.BoutonSauveEcran = BoutonLegende(g, "BoutonSauveEcran", "Sauve Ecran");
}

// The buttons that playback shows while it hides the live row: they sit in the alarm band,
// which playback keeps, beside its tabs.
void CreeBoutonsModeMagneto(QWidget* bandeau, ControlesLecteur& c)
{
    QWidget* g = Groupe(bandeau, "BoutonsModeMagneto");
    // Replaces the margins set by Groupe: the alarm band is low and already has margins of its
    // own.
    g->layout()->setContentsMargins(0, 0, 0, 0);
    // Keeps the buttons packed in the top left corner instead of spread over the space left in the
    // band.
    g->layout()->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    c.BoutonLive = BoutonLegende(g, "BoutonLive", "Monitoring");
    c.BoutonRecherche = BoutonLegende(g, "BoutonRecherche", "Recherche");
    c.BoutonCalendrier = BoutonLegende(g, "BoutonCalendrier", "Calendrier");
    c.BoutonComparer = BoutonLegende(g, "BoutonComparer", "Comparer");
}

void CreeAlarmes(QWidget* bas, ControlesLecteur& c)
{
    c.GroupeAlarmes = Groupe(bas, "GroupeAlarmes");
    // Must stay equal to HauteurOngletAffichage in commandes_fenetre, which compares the band's
    // height with it to decide whether to resize.
    c.GroupeAlarmes->setFixedHeight(68);
    // The three tabs stand in a column at the left of the band, with the two lists, the detection
    // panel and the playback buttons following to the right.
    QWidget* onglets = Groupe(c.GroupeAlarmes, "OngletsEtats", true);
    c.BoutonAlarme = NouveauControle<TQJBouton>(onglets, "BoutonAlarme", "Alarmes");
    c.BoutonAffichage = NouveauControle<TQJBouton>(onglets, "BoutonAffichage", "Affichage");
    c.BoutonAcquitter = NouveauControle<TQJBouton>(onglets, "BoutonAcquitter", "Acquitter");
    for (TQJBouton* b : {c.BoutonAlarme, c.BoutonAffichage, c.BoutonAcquitter})
        b->setMinimumSize(90, 18);
    c.ListeAlarmes = NouveauControle<QListWidget>(c.GroupeAlarmes, "ListeAlarmes");
    c.ListeEtats = NouveauControle<QListWidget>(c.GroupeAlarmes, "ListeEtats");
    // Created empty here, with just its column layout ready to receive controls.
    c.PanelDetection = Groupe(c.GroupeAlarmes, "PanelDetection", true);
    CreeBoutonsModeMagneto(c.GroupeAlarmes, c);
}

// The transport, film, photo and bookmark buttons show pictures with their hints; the search
// steps and the zone search keep their short captions.
void CreeBoutonsMagneto(QWidget* g, ControlesLecteur& c)
{
    // Holds the address of the field to fill, so one loop can create the button, store it in the
    // structure and give it its picture.
    struct Image {
        TQJBouton** bouton;
        const char* nom;
        Pictogramme pictogramme;
        const char* bulle;
    };
    // The order of the entries is the order of the buttons in the row. A new button needs its
    // field in ControlesLecteur and one line here.
    const Image images[] = {
        {&c.BoutonPlay, "BoutonPlay", Pictogramme::Lecture, "Lecture"},
        {&c.BoutonPause, "BoutonPause", Pictogramme::Pause, "Pause"},
        {&c.BoutonStop, "BoutonStop", Pictogramme::Stop, "Stop"},
        {&c.BoutonPrecedent, "BoutonPrecedent", Pictogramme::ImagePrecedente, "Image précédente"},
        {&c.BoutonSuivant, "BoutonSuivant", Pictogramme::ImageSuivante, "Image suivante"},
        {&c.BoutonDebAvi, "BoutonDebAvi", Pictogramme::DebutFilm, "Marquer Début Film AVI"},
        {&c.BoutonFinAvi, "BoutonFinAvi", Pictogramme::FinFilm, "Marquer Fin Film AVI"},
        {&c.BoutonAvi, "BoutonAvi", Pictogramme::Film, "Film AVI"},
        {&c.BoutonPhoto, "BoutonPhoto", Pictogramme::Photo, "Photo"},
        {&c.BoutonSignetSuivant, "BoutonSignetSuivant", Pictogramme::SignetSuivant, "Atteindre le signet suivant"},
        {&c.BoutonSignetPlus, "BoutonSignetPlus", Pictogramme::SignetPlus, "Ajouter un signet"},
        {&c.BoutonSignetMoins, "BoutonSignetMoins", Pictogramme::SignetMoins, "Supprimer tous les signets"}};
    // No caption is passed: the picture stands for the button and the hint gives its meaning.
    for (const Image& i : images) {
        *i.bouton = NouveauControle<TQJBouton>(g, i.nom);
        PosePictogramme(**i.bouton, i.pictogramme, QString::fromUtf8(i.bulle));
    }
    struct Legende {
        TQJBouton** bouton;
        const char* nom;
        const char* legende;
        const char* bulle;
    };
    const Legende legendes[] = {
        {&c.BoutonRechercheMoins, "BoutonRechercheMoins", "-", "Recherche Avant"},
        {&c.BoutonRecherchePlus, "BoutonRecherchePlus", "  +", "Recherche Après"},
        {&c.BoutonRechercheZones, "BoutonRechercheZones", "R", "Recherche par zones"}};
    // Created after the picture buttons, so these three end the row.
    for (const Legende& l : legendes) {
        *l.bouton = NouveauControle<TQJBouton>(g, l.nom, l.legende);
        (*l.bouton)->setFixedSize(30, 30);
        (*l.bouton)->setToolTip(QString::fromUtf8(l.bulle));
    }
}

// A cursor under its label.
QSlider* CurseurLegende(QWidget* parent, const char* nom, int max, QLabel*& label, const char* nomLabel,
                        const char* legende)
{
    // The name is built from the cursor's, for instance "CurseurMagnetoColonne"; the QByteArray
    // makes the + a concatenation rather than an addition of pointers.
    QWidget* colonne = Groupe(parent, nom + QByteArray("Colonne"), true);
    colonne->layout()->setContentsMargins(0, 0, 0, 0);
    // Created before the cursor, which puts it above in the column. The reference parameter hands
    // the label back to the caller beside the returned cursor.
    label = NouveauControle<QLabel>(colonne, nomLabel, legende);
    return Curseur(colonne, nom, 0, max);
}

void CreeCommandesMagneto(QWidget* bas, ControlesLecteur& c)
{
    // Two rows: the cursors and buttons, then the hours and speed (commandes_magneto), which also
    // puts the date and the playing time into "Date / heure".
    c.GroupeCmdMagneto = Groupe(bas, "GroupeCmdMagneto", true);
    QWidget* g = Groupe(c.GroupeCmdMagneto, "LigneCmdMagneto");
    c.CurseurMagneto = CurseurLegende(g, "CurseurMagneto", 3599, c.Label3, "Label3", "Minute");
    // This cursor has 3600 positions against 60 for the seconds. At the minimum widths one pixel
    // covers about 20 positions here and about one there, which is why the seconds cursor is
    // needed for an exact setting.
    c.CurseurMagneto->setMinimumWidth(180);
    c.CurseurSecondes = CurseurLegende(g, "CurseurSecondes", 59, c.Label7, "Label7", "Sec");
    c.CurseurSecondes->setMinimumWidth(60);
    // "Heure" goes before the hour buttons (commandes_magneto).
    c.Label6 = new QLabel("Heure", c.GroupeCmdMagneto);
    // Made without NouveauControle, which would have appended it to the layout of GroupeCmdMagneto
    // at once; here it has its parent but no place yet.
    c.Label6->setObjectName("Label6");
    QWidget* boutons = Groupe(g, "BoutonsMagneto");
    boutons->layout()->setSpacing(2);
    boutons->layout()->setContentsMargins(0, 0, 0, 0);
    CreeBoutonsMagneto(boutons, c);
    c.GroupBox1 = NouveauControle<QGroupBox>(g, "GroupBox1", "Repérage ");
    // The group box needs its own layout before the two boxes and the button are created in it.
    new QVBoxLayout(c.GroupBox1);
    c.FlagDessinerReperageBlanc = NouveauControle<QCheckBox>(c.GroupBox1, "FlagDessinerReperageBlanc", "Dessiner Blanc");
    c.FlagDessinerReperageNoir = NouveauControle<QCheckBox>(c.GroupBox1, "FlagDessinerReperageNoir", "Dessiner Noir");
    c.BoutonToutEffacer = NouveauControle<TQJBouton>(c.GroupBox1, "BoutonToutEffacer", "Tout Effacer");
    c.BoutonToutEffacer->setFixedSize(110, 26);
    c.GroupBox2 = NouveauControle<QGroupBox>(g, "GroupBox2", "Date / heure ");
    // Left empty here, but already installed so that controls added later are stacked in the box.
    new QVBoxLayout(c.GroupBox2);
    // A separate group, so that the label and the field can be shown or hidden together.
    c.PanelMDP = Groupe(g, "PanelMDP", true);
    // Not stored in the structure: its text does not change, and it goes with PanelMDP.
    NouveauControle<QLabel>(c.PanelMDP, "LabelMotDePasse", "Mot de passe");
    c.MotDePasse = NouveauControle<QLineEdit>(c.PanelMDP, "MotDePasse");
    c.MotDePasse->setEchoMode(QLineEdit::Password);
    c.MotDePasse->setMaximumWidth(120);
    c.MotDePasse->setToolTip("Mot de passe des vidéos cryptées");
}

void CreeImagesEtIcones(QWidget* centre, ControlesLecteur& c)
{
    const std::pair<QLabel**, const char*> modeles[] = {
        {&c.ModeleEtorON, "ModeleEtorON"}, {&c.ModeleEtorOFF, "ModeleEtorOFF"},
        {&c.ModelPoussoirOFF, "ModelPoussoirOFF"}, {&c.ModelPoussoirON, "ModelPoussoirON"},
        {&c.ModelCamera, "ModelCamera"}, {&c.ModelCamera2, "ModelCamera2"}};
    // These labels are hidden and put in no layout, so they take no room in the window; other code
    // reaches them through the structure or by name.
    for (const auto& [image, nom] : modeles) {
        *image = new QLabel(centre);
        (*image)->setObjectName(nom);
        (*image)->hide();
    }
    c.ZoneVoies = new QWidget(centre);
    // The object name differs from the field's: a search by name has to ask for "PanelImage".
    c.ZoneVoies->setObjectName("PanelImage");
    // The panes are created inside ZoneVoies, whose place in the grid is given later by
    // CreeControlesLecteur.
    CreeGroupesVoies(c.ZoneVoies);
}

void CreeMenu(QMainWindow& fenetre, ControlesLecteur& c)
{
    // menuBar() creates the bar on first use. The three actions have no handler yet and are kept
    // in the structure so that one can be connected.
    QMenu* menu = fenetre.menuBar()->addMenu("Visualisation");
    c.MenuZoom = menu->addAction("Zoom");
    c.MenuZoom->setObjectName("MenuZoom");
    c.MenuParler = menu->addAction("Parler");
    c.MenuParler->setObjectName("MenuParler");
    c.MenuChoixCamera = menu->addAction("Choix d'une caméra");
    c.MenuChoixCamera->setObjectName("MenuChoixCamera");
}

} // namespace

void CreeControlesLecteur(QMainWindow& fenetre, ControlesLecteur& c)
{
    auto* centre = new QWidget(&fenetre);
    centre->setObjectName("Centre");
    // The grid is installed on `centre` at once, but widgets made with a bare `new` join it only
    // through the addWidget calls below.
    auto* grille = new QGridLayout(centre);
    // Narrow margins: with every right the playback row and the left column fill 1280 pixels.
    grille->setContentsMargins(2, 2, 2, 2);
    grille->setSpacing(2);
    auto* gauche = new QWidget(centre);
    gauche->setObjectName("Gauche");
    Colonne(gauche);
    // Keeps the panels together at the top when the column is taller than they are.
    gauche->layout()->setAlignment(Qt::AlignTop);
    auto* bas = new QWidget(centre);
    new QVBoxLayout(bas);
    // `gauche` and `bas` have their layouts by now. The calls on `bas` fix its order from top to
    // bottom: live buttons, alarm band, playback controls.
    CreePanneaux(gauche, c);
    CreeBoutonsLive(bas, c);
    CreeAlarmes(bas, c);
    CreeCommandesMagneto(bas, c);
    CreeImagesEtIcones(centre, c);
    // The left column scrolls when its unrolled panels are taller than the screen leaves them.
    auto* colonne = new ColonneDefilante(centre, gauche);
    colonne->setObjectName("ColonneGauche");
    // Row 0, column 0, over two rows and one column: the left column runs the full height, beside
    // both the panes and the bottom stack.
    grille->addWidget(colonne, 0, 0, 2, 1);
    grille->addWidget(c.ZoneVoies, 0, 1);
    grille->addWidget(bas, 1, 1);
    // With the stretch on column 1 and row 0, where the panes are, they receive the extra room
    // when the window grows; the left column and the bottom stack keep the size they need.
    grille->setColumnStretch(1, 1);
    grille->setRowStretch(0, 1);
    // The window takes ownership of `centre` and, through it, of the whole tree built above.
    fenetre.setCentralWidget(centre);
    CreeMenu(fenetre, c);
    // The timers are given an empty callback: their handlers are connected later to timeout, as
    // CommandesFenetre does for TimerLEO and TimerInitMonitoring.
    c.TimerInit = zr8::Minuterie(&fenetre, 250, true, {}, "TimerInit");
    c.TimerHorloge = zr8::Minuterie(&fenetre, 250, false, {}, "TimerHorloge");
    c.TimerLEO = zr8::Minuterie(&fenetre, 250, true, {}, "TimerLEO");
    c.TimerInitTaille = zr8::Minuterie(&fenetre, 10, true, {}, "TimerInitTaille");
    c.TimerWATCHDOG = zr8::Minuterie(&fenetre, 1000, false, {}, "TimerWATCHDOG");
    c.TimerPleinEcran = zr8::Minuterie(&fenetre, 250, true, {}, "TimerPleinEcran");
    c.TimerNettoie = zr8::Minuterie(&fenetre, 750, false, {}, "TimerNettoie");
    c.TimerInitMonitoring = zr8::Minuterie(&fenetre, 250, true, {}, "TimerInitMonitoring");
    c.TimerIniTLMDPanelFill = zr8::Minuterie(&fenetre, 10, true, {}, "TimerIniTLMDPanelFill");
    // Left empty here; CommandesFenetre::CreeMenus adds its entries.
    c.PopupMenu1 = new QMenu(&fenetre);
    c.PopupMenu1->setObjectName("PopupMenu1");
    // Created last, so it comes after LabelSecondes in the column of PanelMosaiques.
    c.DureeCycle = NouveauControle<QLineEdit>(c.PanelMosaiques, "DureeCycle", "10");
    c.DureeCycle->setMaximumWidth(40);
}
