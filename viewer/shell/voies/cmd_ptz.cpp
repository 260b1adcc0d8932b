/*
 * Drives the camera of the PTZ target pane by raising request flags in that pane's record. The
 * constructor builds the controls, then FormCreate translates and styles them, marks the panel
 * open and loads the camera through PrendVoie. Each action reads the target anew from Ptz(),
 * checks it with Autorisee, or with VoieValide alone for stops, and writes under the pane's lock.
 * A new target arrives as a bus message or a direct PrendVoie call, so the caller must set
 * Ptz().VoiePtz and the preset right first.
 */
#include "viewer/shell/voies/cmd_ptz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cstdio>
#include <algorithm>
#include <string>

#include "controls/qjv_bouton.h"
#include "platform/boite_message.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/etat_live.h"
#include "viewer/shell/voies/placement_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "viewer/live/regles_souris.h"
#include "viewer/shell/lecteur_principale.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/historique.h"

namespace {

constexpr int LargeurClient = 181, HauteurClient = 444;
// The grid buttons in DirectionPtz order.
constexpr std::array<int, 8> BoutonsDeplacement{21, 26, 27, 28, 29, 30, 31, 32};
constexpr std::array<int, 8> BoutonsLents{35, 36, 37, 38, 39, 40, 41, 42};
constexpr std::array<int, 8> BoutonsCentrage{17, 18, 19, 20, 22, 23, 24, 25};
const char* const Fleches[8] = {"\u2196", "\u2191", "\u2197", "\u2190", "\u2192", "\u2199", "\u2193", "\u2198"};

// The place of a direction's button in a 3 x 3 grid of 50 x 34 cells.
QRect Cellule(int i)
{
    // Cell 4, the centre, is skipped: i = 4 gives cell 5, column 2 of row 1, so x = 8 + 2 * 54 =
    // 116 and y = 20 + 36 = 56. The centre at (62, 56) is left for the "+" and "-" buttons, each
    // 16 px high.
    const int cellule = i < 4 ? i : i + 1;
    return {8 + cellule % 3 * 54, 20 + cellule / 3 * 36, 50, 34};
}

// A titled column's width: the grids' 173 px, or more where the title needs it in the font the
// panel has (the title, its indent beside the frame's corner, and a few pixels to spare).
int LargeurColonne(const QGroupBox& groupe)
{
    return std::max(173, groupe.fontMetrics().horizontalAdvance(groupe.title()) + 20);
}

} // namespace

TCmdPtz::TCmdPtz(TLecteurPrincipale* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("CmdPtz");
    setWindowTitle("PTZ");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(4, 4, 173, 130);
    Grille(GroupBox2, BoutonsDeplacement);
    Bouton(GroupBox2, 33, "+", {62, 56, 50, 16});
    Bouton(GroupBox2, 34, "-", {62, 74, 50, 16});
    FlagRapide = new QCheckBox("Rapide", this);
    FlagRapide->setObjectName("FlagRapide");
    FlagRapide->setGeometry(8, 138, 165, 20);
    Label1 = new QLabel("Presets", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 160, 165, 16);
    GroupePreset = new QGroupBox(this);
    GroupePreset->setObjectName("GroupePreset");
    GroupePreset->setGeometry(4, 178, 173, 236);
    // The two radio buttons exclude each other because they share GroupePreset as parent; Preset
    // reads FlagSetPreset to choose between going to a preset and storing it.
    FlagGetPreset = new QRadioButton("Atteindre", GroupePreset);
    FlagGetPreset->setObjectName("FlagGetPreset");
    FlagGetPreset->setGeometry(6, 8, 80, 20);
    FlagGetPreset->setChecked(true);
    FlagSetPreset = new QRadioButton(QString::fromUtf8("Définir"), GroupePreset);
    FlagSetPreset->setObjectName("FlagSetPreset");
    FlagSetPreset->setGeometry(90, 8, 80, 20);
    for (int k = 1; k <= 16; ++k) {
        // Four buttons to a row: k = 6 gives column 1 of row 1, so x = 6 + 41 = 47 and y = 34 + 50
        // = 84.
        Bouton(GroupePreset, k, QString::number(k), {6 + (k - 1) % 4 * 41, 34 + (k - 1) / 4 * 50, 38, 44});
        QJBouton[static_cast<std::size_t>(k)]->OnClick = [this, k](QObject*) { Preset(k); };
    }
    FlagPlanningRondes = new QCheckBox("Pl. de rondes actif", this);
    FlagPlanningRondes->setObjectName("FlagPlanningRondes");
    FlagPlanningRondes->setGeometry(8, 418, 170, 20);
    connect(FlagPlanningRondes, &QCheckBox::clicked, this, [this] { FlagPlanningRondesClick(); });

    // To the right of the first width.
    GroupBox1 = new QGroupBox("Centrage ", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(LargeurClient + 4, 4, 173, 180);
    for (std::size_t i = 0; i < BoutonsCentrage.size(); ++i) {
        Bouton(GroupBox1, BoutonsCentrage[i], Fleches[i], Cellule(static_cast<int>(i)));
        QJBouton[BoutonsCentrage[i]]->OnClick = [this, i](QObject*) { Centrage(static_cast<DirectionPtz>(i)); };
    }
    BoutonZoomPlus = new TQJBouton(GroupBox1);
    BoutonZoomPlus->setObjectName("BoutonZoomPlus");
    BoutonZoomPlus->SetCaption("Zoom +");
    BoutonZoomPlus->setGeometry(8, 134, 76, 34);
    BoutonZoomPlus->OnClick = [this](QObject*) { ZoomPas(true); };
    BoutonZoomMoins = new TQJBouton(GroupBox1);
    BoutonZoomMoins->setObjectName("BoutonZoomMoins");
    BoutonZoomMoins->SetCaption("Zoom -");
    BoutonZoomMoins->setGeometry(90, 134, 76, 34);
    BoutonZoomMoins->OnClick = [this](QObject*) { ZoomPas(false); };
    GroupBox3 = new QGroupBox("Mouvement continu lent", this);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setGeometry(LargeurClient + 181, 4, 173, 130);
    Grille(GroupBox3, BoutonsLents);
    Bouton(GroupBox3, 43, "+", {62, 56, 50, 16});
    Bouton(GroupBox3, 44, "-", {62, 74, 50, 16});
    // Zoom runs from press to release, like the moves, so these buttons use the mouse events and
    // not OnClick.
    for (int n : {33, 43, 34, 44}) {
        const bool plus = n == 33 || n == 43;
        QJBouton[static_cast<std::size_t>(n)]->OnMouseDown = [this, plus](QObject*, TMouseButton, TShiftState, int, int) {
            ZoomContinu(plus);
        };
        QJBouton[static_cast<std::size_t>(n)]->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) {
            ZoomStop();
        };
    }
    PlaceColonnes();
}

// The panel opens with its three groups in sight (the first width alone hides the centring,
// the zoom steps and the slow moves) and grows no larger: there is nothing more to show. The
// titled columns are as wide as their titles need in the panel's font.
void TCmdPtz::PlaceColonnes()
{
    // QRect::right() is x + width - 1, so adding 5 leaves a 4 px gap. With both columns at 173 px,
    // GroupBox1 ends at 357, GroupBox3 starts at 362 and ends at 534, and the panel is 534 + 1 + 4
    // = 539 px wide.
    GroupBox1->resize(LargeurColonne(*GroupBox1), GroupBox1->height());
    GroupBox3->setGeometry(GroupBox1->geometry().right() + 5, GroupBox3->y(), LargeurColonne(*GroupBox3),
                           GroupBox3->height());
    const QSize tout(GroupBox3->geometry().right() + 1 + GroupBox2->x(), HauteurClient);
    // The new maximum goes first: on a second call with wider titles, the old one would hold the
    // resize back.
    setMaximumSize(tout);
    resize(tout);
}

TQJBouton* TCmdPtz::Bouton(QWidget* parent, int n, const QString& legende, QRect place)
{
    auto* b = new TQJBouton(parent);
    b->setObjectName(QString("QJBouton%1").arg(n));
    b->SetCaption(legende);
    b->setGeometry(place);
    QJBouton[static_cast<std::size_t>(n)] = b;
    return b;
}

// A grid of continuous-move buttons: pressed, the move; released (wherever), the stop.
void TCmdPtz::Grille(QGroupBox* groupe, const std::array<int, 8>& numeros)
{
    // The position in the list is the DirectionPtz value, the arrow and the cell all at once, so
    // the number lists and Fleches must keep the same order.
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        TQJBouton* b = Bouton(groupe, numeros[i], Fleches[i], Cellule(static_cast<int>(i)));
        const auto d = static_cast<DirectionPtz>(i);
        b->OnMouseDown = [this, d](QObject*, TMouseButton, TShiftState, int, int) { Mouvement(d); };
        b->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { Stop(); };
    }
}

// Call once after construction and before showing. The panel must have its target by then, since
// the last step loads that pane's camera.
void TCmdPtz::FormCreate()
{
    move(0, 0);
    std::string texte;
    const std::pair<int, QWidget*> textes[] = {
        {40, FlagRapide}, {41, Label1}, {42, FlagGetPreset}, {43, FlagSetPreset}, {44, FlagPlanningRondes}};
    // A text that TexteLangue does not deliver (result other than 0) leaves the caption set by the
    // constructor. Label1 is the one control here that is not a button, hence the cast to QLabel
    // below.
    for (const auto& [numero, controle] : textes)
        if (TexteLangue(numero, texte) == 0) {
            if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
                bouton->setText(zr8::versQString(texte));
            else
                static_cast<QLabel*>(controle)->setText(zr8::versQString(texte));
        }
    AppliqueCouleursLook(*this);
    // Measured again, since the titles must fit the font the panel has after the look is applied.
    PlaceColonnes();
    // Entry 0 stays null because the buttons are numbered from 1.
    for (TQJBouton* b : QJBouton)
        if (b)
            AppliqueApparenceBouton(b);
    AppliqueApparenceBouton(BoutonZoomPlus);
    AppliqueApparenceBouton(BoutonZoomMoins);
    // CommandesTitres::OpenPtz reads this flag to reuse the open panel instead of making a second
    // one; closeEvent clears it.
    Live().PanneauPTZOuvert = 1;
    PrendVoie();
}

// The target pane's camera as a whole: the choice to store presets from the user's rights on it,
// the title, then what its record says. What the camera before showed goes first, so that
// nothing of it stays when the new camera has no record.
void TCmdPtz::PrendVoie()
{
    FlagSetPreset->setEnabled(Ptz().DefinitionPresetAutorisee != 0);
    // A disabled button can stay checked, and Preset would then go on asking to store; the choice
    // falls back to "Atteindre".
    if (!FlagSetPreset->isEnabled())
        FlagGetPreset->setChecked(true);
    Titre();
    for (int k = 1; k <= 16; ++k)
        QJBouton[static_cast<std::size_t>(k)]->setToolTip({});
    // Positions 0, 2, 5 and 7 of BoutonsDeplacement, the diagonal arrows. LitCamera may have
    // hidden them for the camera before.
    for (int n : {21, 27, 30, 32})
        QJBouton[static_cast<std::size_t>(n)]->show();
    // setChecked does not emit clicked, so showing the state here or in LitCamera sends no patrol
    // request.
    FlagPlanningRondes->setChecked(false);
    if (!Visu().Mots.ModeMultiSites && Ptz().VoiePtz >= 0 && Ptz().VoiePtz < NombreVoies - 1)
        LitCamera();
}

// The target pane's camera record: preset hints, the diagonals of four-way models, the patrol box.
void TCmdPtz::LitCamera()
{
    const int voie = Ptz().VoiePtz;
    const int32_t cle = TableVoies[static_cast<std::size_t>(voie)].CleCamera;
    const auto cameras = LitEnregistrements<ParametresCamera>(Visu().Dossiers.DossierDonnees / "cameras_v1.dat");
    if (!cameras)
        return;
    for (const ParametresCamera& c : *cameras) {
        // The record is found by the camera's key, not by its place in the file; with no match,
        // the panel keeps the blank state PrendVoie gave it.
        if (c.Id() != cle)
            continue;
        // Presets count from 0 in the record and from 1 on the buttons. The hint keeps at most the
        // first 20 characters of the name.
        for (std::size_t k = 0; k < ParametresCamera::NbPresets; ++k)
            QJBouton[k + 1]->setToolTip(zr8::versQString(c.NomPreset(k).substr(0, 20)));
        if (DiagonalesMasquees(c.IndexModele()))
            for (int n : {21, 27, 30, 32})
                QJBouton[static_cast<std::size_t>(n)]->hide();
        FlagPlanningRondes->setChecked(Ptz().RondeActive[static_cast<std::size_t>(voie)] != 0);
        return;
    }
}

void TCmdPtz::Titre()
{
    const int voie = Ptz().VoiePtz;
    if (voie < 0 || voie >= NombreVoies - 1)
        return;
    char titre[24];
    // The precision stops the read at 20 bytes, even if the name has no terminator within them,
    // and the result with its own terminator fits the 24-byte buffer.
    std::snprintf(titre, sizeof titre, "%.20s", TableVoies[static_cast<std::size_t>(voie)].NomCamera);
    setWindowTitle(zr8::versQString(titre));
}

// The message ids are looked up at run time, hence the comparisons in place of a switch. The two
// parameters are ignored: the new target is read from Ptz().
bool TCmdPtz::ApplicationEvents1Message(uint32_t id, uint32_t, uint32_t)
{
    if (id == Visu().Messages[MessageZr8::NEW_INDICE_PTZ]) {
        PrendVoie();
        return true;
    }
    if (id == Visu().Messages[MessageZr8::FERME_PTZ]) {
        close();
        return true;
    }
    return false;
}

void TCmdPtz::closeEvent(QCloseEvent* evenement)
{
    Live().PanneauPTZOuvert = 0;
    QWidget::closeEvent(evenement);
}

bool TCmdPtz::VoieValide() const
{
    // The target must lie within the panes now in the mosaic and before the last entry of
    // TableVoies. The value is read on each call because the target can change while the panel is
    // open.
    const int voie = Ptz().VoiePtz;
    return voie >= 0 && voie < NombreVoiesMosaique.load() && voie < NombreVoies - 1;
}

// A request that moves the camera or changes what it stores: the user's right on the camera the
// target pane shows now, whatever the panel's buttons still allow (the pane may have been given
// another camera since the panel opened). Stops are always let through.
bool TCmdPtz::Autorisee(int octetDroit) const
{
    // VoieValide comes first because the rights are looked up by pane index. The PTZ right is
    // always needed, and another right comes on top of it: storing a preset takes both the PTZ and
    // the preset right.
    return VoieValide() && DroitCameraVoie(Ptz().VoiePtz, OctetDroitPtz) &&
           (octetDroit == OctetDroitPtz || DroitCameraVoie(Ptz().VoiePtz, octetDroit));
}

void TCmdPtz::Journal(const char* texte) const
{
    // Writes only when the recorder's settings ask for a PTZ journal. The pane index is not
    // checked here, so callers must have passed Autorisee.
    if (Lecteur().Enregistreur.JournalPtz())
        EcritHistorique("Commande PTZ", 'V', UtilisateurCourant(), 1,
                        TableVoies[static_cast<std::size_t>(Ptz().VoiePtz)].NomCamera, texte);
}

// Goes to preset k or stores it, k running from 1 to 16 as on the buttons. Storing needs a further
// right and a confirmation, and anything but yes leaves the record untouched.
void TCmdPtz::Preset(int k)
{
    const bool definir = FlagSetPreset->isChecked();
    if (!Autorisee(definir ? OctetDroitPreset : OctetDroitPtz))
        return;
    char texte[96];
    if (definir) {
        // The literal is cut after \xE9 because a hex escape takes in every hex digit that
        // follows, and the "f" of "finition" is one.
        std::snprintf(texte, sizeof texte, "Voulez-vous modifier la d\xE9" "finition du PRESET %d?", k);
        if (BoiteVisualisateur(texte, zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) != zr8::ReponseOui)
            return;
    }
    // The flag and the preset number are set under one lock, so the thread that takes the request
    // cannot pair it with an older number. The record counts presets from 0.
    SousVerrouVoie(Ptz().VoiePtz, [&](FicheVoie& v) {
        (definir ? v.DemandeSetPreset : v.DemandeGotoPreset) = 1;
        v.Preset = k - 1;
    });
    if (definir) {
        BoiteVisualisateur("Le PRESET est modifi\xE9", zr8::BoiteOk);
        std::snprintf(texte, sizeof texte, "Modification du Preset %d", k);
    } else {
        std::snprintf(texte, sizeof texte, "D\xE9placement au Preset %d", k);
    }
    Journal(texte);
}

void TCmdPtz::Centrage(DirectionPtz d)
{
    int hauteur = 0, largeur = 0;
    // The picture size is needed to work out the point to centre on; without it, signalled by a
    // result other than 0, no request is made. TailleImageVoie takes height then width,
    // PointCentrage width then height.
    if (!Autorisee(OctetDroitPtz) || !form_ || !form_->Placement || form_->Placement->TailleImageVoie(Ptz().VoiePtz, hauteur, largeur) != 0)
        return;
    const ValeursPtz p = PointCentrage(d, largeur, hauteur);
    // Mouvement writes the same four Ptz fields, so each request fills all of them and leaves no
    // value from the other kind.
    SousVerrouVoie(Ptz().VoiePtz, [&p](FicheVoie& v) {
        v.DemandePtz = 1;
        v.PtzX = p.X;
        v.PtzY = p.Y;
        v.PtzH = p.H;
        v.PtzW = p.W;
    });
    Journal("D\xE9placement manuel");
}

void TCmdPtz::ZoomPas(bool plus)
{
    if (!Autorisee(OctetDroitPtz) || !form_)
        return;
    SousVerrouVoie(Ptz().VoiePtz, [plus](FicheVoie& v) { (plus ? v.DemandeZoomPlus : v.DemandeZoomMoins) = 1; });
}

void TCmdPtz::Mouvement(DirectionPtz d)
{
    if (!Autorisee(OctetDroitPtz))
        return;
    // The speed is fixed at the press: changing "Rapide" during a move counts from the next press
    // on. The move lasts until Stop raises DemandeStp.
    const ValeursPtz m = ValeursMouvement(d, FlagRapide->isChecked() ? Ptz().VitesseRapide : Ptz().VitesseLente);
    SousVerrouVoie(Ptz().VoiePtz, [&m](FicheVoie& v) {
        v.DemandeMvt = 1;
        v.PtzX = m.X;
        v.PtzY = m.Y;
        v.PtzH = m.H;
        v.PtzW = m.W;
    });
}

void TCmdPtz::Stop()
{
    // Only the target is checked, not the rights, so a move under way can still be stopped after
    // the right has gone.
    if (VoieValide())
        SousVerrouVoie(Ptz().VoiePtz, [](FicheVoie& v) { v.DemandeStp = 1; });
}

void TCmdPtz::ZoomContinu(bool plus)
{
    if (Autorisee(OctetDroitPtz))
        SousVerrouVoie(Ptz().VoiePtz,
                       [plus](FicheVoie& v) { (plus ? v.DemandeZoomContinuPlus : v.DemandeZoomContinuMoins) = 1; });
}

void TCmdPtz::ZoomStop()
{
    if (VoieValide())
        SousVerrouVoie(Ptz().VoiePtz, [](FicheVoie& v) { v.DemandeZoomStop = 1; });
}

void TCmdPtz::FlagPlanningRondesClick()
{
    if (!VoieValide())
        return;
    if (!Autorisee(OctetDroitPtz)) {
        // The box has already toggled when clicked arrives, so a refused click puts back the state
        // kept for the pane.
        FlagPlanningRondes->setChecked(Ptz().RondeActive[static_cast<std::size_t>(Ptz().VoiePtz)] != 0);
        return;
    }
    const bool coche = FlagPlanningRondes->isChecked();
    // Kept per pane outside the panel, so that LitCamera can show the box again when this pane is
    // next the target.
    Ptz().RondeActive[static_cast<std::size_t>(Ptz().VoiePtz)] = coche ? 1 : 0;
    SousVerrouVoie(Ptz().VoiePtz, [coche](FicheVoie& v) {
        v.DemandeRonde = 1;
        v.Ronde = coche ? 1 : 0;
    });
}
