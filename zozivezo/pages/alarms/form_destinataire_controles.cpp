// The recipients page's controls and their layout.
#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "controls/places.h"
#include "zozivezo/pages/alarms/form_destinataire.h"
#include "zozivezo/pages/recorder/spin_fleches.h"

namespace {

using zr8::Nomme;

// The text goes through fromUtf8 because the captions hold accents, as in "Téléphone". The label
// becomes a child of `parent`, which then owns it.
QLabel* libelle(QWidget* parent, const char* nom, const char* texte)
{
    return Nomme(new QLabel(QString::fromUtf8(texte), parent), nom);
}

// `largeur` is a number of characters, not pixels. With this size policy the combo takes its width
// from that minimum and not from its longest line, so a long device or camera name loaded later
// does not widen the page.
QComboBox* liste(QWidget* parent, const char* nom, int largeur)
{
    auto* l = Nomme(new QComboBox(parent), nom);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    l->setMinimumContentsLength(largeur);
    return l;
}

// A panel with its title label above a grid of (label, control) rows.
QGridLayout* panneau(TPanel* p, QLabel* titre)
{
    // Building the layout on `p` installs it there, so this must run once per panel. The caller
    // adds its rows to the returned grid, which sits under the title.
    auto* colonne = new QVBoxLayout(p);
    colonne->addWidget(titre);
    auto* grille = new QGridLayout;
    // Column 3 has the only stretch factor, so it takes the spare width and columns 0 to 2 stay
    // close to the size of their contents. It works even where a panel puts nothing in that
    // column.
    grille->setColumnStretch(3, 1);
    colonne->addLayout(grille);
    return grille;
}

} // namespace

// Creation, layout and connections follow each other in that order, because the later steps use
// the member pointers set by the earlier ones.
void TFormDestinataire::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* champs = new QGridLayout;
    LabelLibelle = libelle(contenu, "LabelLibelle", "Libellé");
    EditLibelle = Nomme(new QLineEdit(contenu), "EditLibelle");
    LabelEmail = libelle(contenu, "LabelEmail", "Email");
    EditEmail = Nomme(new QLineEdit(contenu), "EditEmail");
    LabelTel = libelle(contenu, "LabelTel", "Téléphone");
    EditTel = Nomme(new QLineEdit(contenu), "EditTel");
    // The array copies the pointers, so it has to come after the six widgets are created.
    const std::pair<QLabel*, QLineEdit*> rangees[] = {{LabelLibelle, EditLibelle}, {LabelEmail, EditEmail},
                                                      {LabelTel, EditTel}};
    int ligne = 0;
    for (const auto& [legende, edit] : rangees) {
        champs->addWidget(legende, ligne, 0);
        // The row number moves on here, once both cells are placed: the e-mail label and its edit
        // both go to row 1, then `ligne` becomes 2 for the telephone.
        champs->addWidget(edit, ligne++, 1);
    }
    // One minimum is enough for the three edits: they share column 1, which is as wide as its
    // widest cell. The empty column 2 takes the rest of the width.
    EditEmail->setMinimumWidth(360);
    champs->setColumnStretch(2, 1);
    auto* disposition = new QVBoxLayout(contenu);
    disposition->addLayout(champs);
    // This call sets the four panel pointers that the loop below reads. Run after the loop, it
    // would leave the layout with unset pointers.
    construitPanneaux(contenu);
    for (TPanel* p : {PanelReseau, PanelPeriph, PanelCam, PanelMonitoring})
        disposition->addWidget(p);
    // The stretch at the bottom takes the spare height, so the panels stay packed under the text
    // fields.
    disposition->addStretch(1);
    PlaceContenu(contenu);
    // Digits and "." only, typed or pasted; the editing, moving and clipboard keys work as usual.
    EditIpNotif->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), EditIpNotif));
    // The colour swatch is a plain panel, so its events are handed to the page's eventFilter
    // instead of arriving through a signal as with a button.
    Couleur->installEventFilter(this);
    // `activated` fires on a choice by the user and not on setCurrentIndex. Filling or positioning
    // these three lists by code therefore leaves the stored ids alone; with currentIndexChanged a
    // load could replace them.
    connect(LstPeriphs, &QComboBox::activated, this, [this] { LstPeriphsChange(); });
    connect(LstCameras, &QComboBox::activated, this, [this] { LstCamerasChange(); });
    connect(LstEcrans, &QComboBox::activated, this, [this] { LstEcransChange(); });
    // Here currentIndexChanged is used, so the modification test also runs when the state is
    // changed by code.
    connect(LstEtatIo, &QComboBox::currentIndexChanged, this, [this] { VerifieModifications(); });
    // Switching between the two radio buttons emits `toggled` twice, once for the button released
    // and once for the one pressed. Testing `coche` keeps one handler call per switch. A
    // setChecked by code that changes the state triggers it too.
    connect(RbStable, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            RbStableClick();
    });
    connect(RbImpulsion, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            RbImpulsionClick();
    });
}

// Each block creates the title and controls as children of their panel first, then asks panneau()
// for the grid and fills it. The lists stay empty here and no spin range is set.
void TFormDestinataire::construitPanneaux(QWidget* contenu)
{
    PanelReseau = Nomme(new TPanel(contenu), "PanelReseau");
    LabelNetAlarm = libelle(PanelReseau, "LabelNetAlarm", "Notification réseau");
    LabelIpNotif = libelle(PanelReseau, "LabelIpNotif", "Adresse IP");
    EditIpNotif = Nomme(new QLineEdit(PanelReseau), "EditIpNotif");
    LabelPort = libelle(PanelReseau, "LabelPort", "Port");
    SpinPortNotif = Nomme(new SpinFleches(PanelReseau), "SpinPortNotif");
    LabelProtocole = libelle(PanelReseau, "LabelProtocole", "Protocole");
    LstProtocoleNotif = liste(PanelReseau, "LstProtocoleNotif", 8);
    LabelMsgNotif = libelle(PanelReseau, "LabelMsgNotif", "Message");
    EditMsgNotif = Nomme(new QLineEdit(PanelReseau), "EditMsgNotif");
    QGridLayout* g = panneau(PanelReseau, LabelNetAlarm);
    g->addWidget(LabelIpNotif, 0, 0);
    g->addWidget(EditIpNotif, 0, 1);
    g->addWidget(LabelPort, 0, 2);
    // Column 3 is the one that stretches; without the left alignment the spin box could be drawn
    // out across the spare width.
    g->addWidget(SpinPortNotif, 0, 3, Qt::AlignLeft);
    g->addWidget(LabelProtocole, 1, 0);
    g->addWidget(LstProtocoleNotif, 1, 1);
    g->addWidget(LabelMsgNotif, 2, 0);
    // The message spans columns 1 to 3, so it runs under the address, the port label and the port.
    g->addWidget(EditMsgNotif, 2, 1, 1, 3);

    PanelPeriph = Nomme(new TPanel(contenu), "PanelPeriph");
    LabelPeriphAction = libelle(PanelPeriph, "LabelPeriphAction", "Action périphérique");
    LabelPeriphOutput = libelle(PanelPeriph, "LabelPeriphOutput", "Périphérique / Sortie");
    LstPeriphs = liste(PanelPeriph, "LstPeriphs", 36);
    LabelStatus = libelle(PanelPeriph, "LabelStatus", "Etat");
    LstEtatIo = liste(PanelPeriph, "LstEtatIo", 12);
    LabelSortieDuree = libelle(PanelPeriph, "LabelSortieDuree", "Durée");
    SpinDureeIo = Nomme(new SpinFleches(PanelPeriph), "SpinDureeIo");
    LabelSortieSecondes = libelle(PanelPeriph, "LabelSortieSecondes", "S");
    // These two buttons exclude each other because they are radio buttons with the same parent,
    // with no button group. Moving one of them to another parent would let both be checked.
    RbStable = Nomme(new QRadioButton(QStringLiteral("Stable"), PanelPeriph), "RbStable");
    RbImpulsion = Nomme(new QRadioButton(QStringLiteral("Impulsionnelle"), PanelPeriph), "RbImpulsion");
    g = panneau(PanelPeriph, LabelPeriphAction);
    g->addWidget(LabelPeriphOutput, 0, 0);
    g->addWidget(LstPeriphs, 0, 1, 1, 3);
    g->addWidget(LabelStatus, 1, 0);
    g->addWidget(LstEtatIo, 1, 1);
    g->addWidget(RbStable, 1, 2);
    g->addWidget(RbImpulsion, 1, 3, Qt::AlignLeft);
    g->addWidget(LabelSortieDuree, 2, 0);
    g->addWidget(SpinDureeIo, 2, 1);
    g->addWidget(LabelSortieSecondes, 2, 2);

    PanelCam = Nomme(new TPanel(contenu), "PanelCam");
    LabelCameraAction = libelle(PanelCam, "LabelCameraAction", "Action caméra");
    LabelCamera = libelle(PanelCam, "LabelCamera", "Caméra");
    LstCameras = liste(PanelCam, "LstCameras", 24);
    LabelPresetNo = libelle(PanelCam, "LabelPresetNo", "Preset");
    LstPresets = liste(PanelCam, "LstPresets", 10);
    LabelPresetDuree = libelle(PanelCam, "LabelPresetDuree", "Durée");
    SpinDureePreset = Nomme(new SpinFleches(PanelCam), "SpinDureePreset");
    LabelPresetSecondes = libelle(PanelCam, "LabelPresetSecondes", "S");
    LabelCouleur = libelle(PanelCam, "LabelCouleur", "Couleur");
    Couleur = Nomme(new TPanel(PanelCam), "Couleur");
    // The swatch has no contents to give it a size, so it is fixed at 40 by 20 pixels, and the
    // hand cursor shows that it can be clicked.
    Couleur->setFixedSize(40, 20);
    Couleur->setCursor(Qt::PointingHandCursor);
    g = panneau(PanelCam, LabelCameraAction);
    g->addWidget(LabelCamera, 0, 0);
    g->addWidget(LstCameras, 0, 1);
    g->addWidget(LabelPresetNo, 0, 2);
    g->addWidget(LstPresets, 0, 3, Qt::AlignLeft);
    g->addWidget(LabelPresetDuree, 1, 0);
    g->addWidget(SpinDureePreset, 1, 1);
    g->addWidget(LabelPresetSecondes, 1, 2);
    g->addWidget(LabelCouleur, 2, 0);
    g->addWidget(Couleur, 2, 1, Qt::AlignLeft);

    PanelMonitoring = Nomme(new TPanel(contenu), "PanelMonitoring");
    LabelActionMonitoring = libelle(PanelMonitoring, "LabelActionMonitoring", "Action monitoring");
    LabelEcran = libelle(PanelMonitoring, "LabelEcran", "Ecran prédéfini");
    LstEcrans = liste(PanelMonitoring, "LstEcrans", 24);
    g = panneau(PanelMonitoring, LabelActionMonitoring);
    g->addWidget(LabelEcran, 0, 0);
    g->addWidget(LstEcrans, 0, 1);
}
