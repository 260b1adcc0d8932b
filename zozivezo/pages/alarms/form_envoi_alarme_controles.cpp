// The alarm-rule page's controls and their layout: the weekly grid on top, the label, then the
// camera, input and system triggers beside the actions and their recipients.
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/places.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/entete_hebdo.h"

namespace {

constexpr int LargeurBouton = 80, HauteurBouton = 25;
// The rule fits the window at its default size: the weekly grid on top, the panels under it
// with their rows close together and the actions in two columns.
constexpr int Ecart = 2, MargePanneau = 2, HauteurMinListe = 34, LignesActions = 8;

// Tightens a layout and returns it with its own type, so it can wrap a `new` expression. Nested
// layouts pass a margin of 0; otherwise the 2 pixels of the panel would be added again at each
// level.
template <class L> L* serre(L* disposition, int marge = MargePanneau)
{
    disposition->setContentsMargins(marge, marge, marge, marge);
    disposition->setSpacing(Ecart);
    return disposition;
}

using zr8::Nomme;

QCheckBox* caseACocher(QWidget* parent, const char* nom, const char* texte)
{
    return Nomme(new QCheckBox(QString::fromUtf8(texte), parent), nom);
}

// The size is fixed, so the Add and Remove buttons match under the three lists and do not grow
// with the panel.
TQJBouton* boutonEnvoi(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    b->setFixedSize(LargeurBouton, HauteurBouton);
    return b;
}

} // namespace

// Builds one "all or list" block: two mode buttons, a grid and its two buttons. The created
// widgets come back through the reference parameters, which are the page's members, so these are
// unset until the call returns. The caller places the returned panel; click handlers are attached
// later, in construitControles.
TPanel* TFormEnvoiAlarme::construitListe(QWidget* parent, const char* nom, const char* nomGrille, const char* nomOn,
                                         const char* textOn, const char* nomOff, const char* textOff,
                                         const char* nomAjout, const char* nomRetrait, QRadioButton*& on,
                                         QRadioButton*& off, QTableWidget*& grille, TQJBouton*& ajout,
                                         TQJBouton*& retrait, Qt::Orientation choix)
{
    auto* p = Nomme(new TPanel(parent), nom);
    on = Nomme(new QRadioButton(QString::fromUtf8(textOn), p), nomOn);
    off = Nomme(new QRadioButton(QString::fromUtf8(textOff), p), nomOff);
    // The group makes the two modes exclusive and is owned by the panel. Checking `off` releases
    // `on`, so `on` emits `toggled` in both directions; that is why the single connection at the
    // end of this method sees every switch.
    auto* groupe = new QButtonGroup(p);
    groupe->addButton(on);
    groupe->addButton(off);
    grille = Nomme(new QTableWidget(p), nomGrille);
    // Both headers are hidden, so a column title has to be an ordinary cell of the grid.
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One whole row at a time can be selected, so a removal has a single entry to act on,
    // whichever cell was clicked.
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A low minimum lets the grid shrink when the window is short. It has the stretch in its
    // column, so it also takes the spare height.
    grille->setMinimumHeight(HauteurMinListe);
    ajout = boutonEnvoi(p, nomAjout, "Ajouter");
    retrait = boutonEnvoi(p, nomRetrait, "Supprimer");
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ajout);
    boutons->addWidget(retrait);
    boutons->addStretch(1);
    // The two modes one under the other, or side by side where the panel is wide enough.
    auto* modes = serre(new QBoxLayout(choix == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight), 0);
    modes->addWidget(on);
    modes->addWidget(off);
    // Side by side, the stretch keeps the two buttons together on the left. One under the other
    // they need none.
    if (choix == Qt::Horizontal)
        modes->addStretch(1);
    auto* colonne = serre(new QVBoxLayout(p), 0);
    colonne->addLayout(modes);
    colonne->addWidget(grille, 1);
    colonne->addLayout(boutons);
    // Every switch of a mode runs the modification test, which asks before emptying a list.
    connect(on, &QRadioButton::toggled, this, [this](bool) { VerifieModifications(); });
    return p;
}

// Builds the three trigger panels but does not place them: construitControles does that once the
// actions exist too.
void TFormEnvoiAlarme::construitDeclencheurs(QWidget* contenu)
{
    PanelAlarmesCams = Nomme(new TPanel(contenu), "PanelAlarmesCams");
    LabelAlarmesCameras = Nomme(new QLabel(QString::fromUtf8("Alarmes caméras"), PanelAlarmesCams),
                                "LabelAlarmesCameras");
    cbSurAlarmeMvt = caseACocher(PanelAlarmesCams, "cbSurAlarmeMvt", "Détection Mouvement");
    cbSurAlarmeObjet = caseACocher(PanelAlarmesCams, "cbSurAlarmeObjet", "Détection Objet suspect");
    cbSurAlarmeSens = caseACocher(PanelAlarmesCams, "cbSurAlarmeSens", "Détection Sens interdit");
    cbSurDefautVideo = caseACocher(PanelAlarmesCams, "cbSurDefautVideo", "Défaut vidéo");
    cbSurInactivite = caseACocher(PanelAlarmesCams, "cbSurInactivite", "Inactivité");
    cbSurAlarmeFtp = caseACocher(PanelAlarmesCams, "cbSurAlarmeFtp", "Alarme FTP");
    PanelCam = construitListe(PanelAlarmesCams, "PanelCam", "GridCameras", "rbCamGeneralOn",
                              "Depuis Toutes les caméras", "rbCamGeneralOff", "Depuis celles de la liste", "BtnCamAjt",
                              "BtnCamSuppr", rbCamGeneralOn, rbCamGeneralOff, GridCameras, BtnCamAjt, BtnCamSuppr);
    // declencheursCameras() reads the six members, so the boxes have to be created before this
    // layout is filled. Its order is the order on screen.
    auto* cams = serre(new QVBoxLayout(PanelAlarmesCams));
    cams->addWidget(LabelAlarmesCameras);
    for (QCheckBox* c : declencheursCameras())
        cams->addWidget(c, 0);
    // Replaces the spacing of 2 that serre() has just set, for the whole column, so that the six
    // boxes leave more height to the camera list.
    cams->setSpacing(0);
    cams->addWidget(PanelCam, 1);

    PanelAlarmesPeriphs = Nomme(new TPanel(contenu), "PanelAlarmesPeriphs");
    cbSurAlarmeIo = caseACocher(PanelAlarmesPeriphs, "cbSurAlarmeIo", "Alarme périphériques");
    PanelPeriph = construitListe(PanelAlarmesPeriphs, "PanelPeriph", "GridPeriphs", "rbIoGeneralOn",
                                 "Depuis tous les périphériques", "rbIoGeneralOff", "Depuis ceux de la liste",
                                 "BtnPeriphAjt", "BtnPeriphSuppr", rbIoGeneralOn, rbIoGeneralOff, GridPeriphs,
                                 BtnPeriphAjt, BtnPeriphSuppr);
    auto* periphs = serre(new QVBoxLayout(PanelAlarmesPeriphs));
    periphs->addWidget(cbSurAlarmeIo);
    // The list panel has the only stretch, so the check box keeps its height and the list takes
    // the rest.
    periphs->addWidget(PanelPeriph, 1);

    PanelAlarmesSysteme = Nomme(new TPanel(contenu), "PanelAlarmesSysteme");
    cbSurAlarmeSysteme = caseACocher(PanelAlarmesSysteme, "cbSurAlarmeSysteme", "Alarme système");
    LabelConsignes = Nomme(new QLabel(QStringLiteral("Fichier de consignes"), PanelAlarmesSysteme), "LabelConsignes");
    EditFichierConsignes = Nomme(new QLineEdit(PanelAlarmesSysteme), "EditFichierConsignes");
    // The user cannot type a file name here; the field changes through code, such as the binding
    // at load. Text in a read-only edit can still be selected and copied.
    EditFichierConsignes->setReadOnly(true);
    BtnMsgAudioAlarmeSys = Nomme(new TQJBouton(PanelAlarmesSysteme), "BtnMsgAudioAlarmeSys");
    BtnMsgAudioAlarmeSys->SetCaption("...");
    BtnMsgAudioAlarmeSys->setFixedSize(25, 21);
    auto* systeme = serre(new QGridLayout(PanelAlarmesSysteme));
    // The box and the caption span both columns, so their width does not push the "..." button
    // away from the edit on the last row.
    systeme->addWidget(cbSurAlarmeSysteme, 0, 0, 1, 2);
    systeme->addWidget(LabelConsignes, 1, 0, 1, 2);
    systeme->addWidget(EditFichierConsignes, 2, 0);
    systeme->addWidget(BtnMsgAudioAlarmeSys, 2, 1);
}

// The actions are built from one table, which gives the member, the object name and the caption,
// then the recipients' block goes under them.
void TFormEnvoiAlarme::construitActions(QWidget* contenu)
{
    PanelMedia = Nomme(new TPanel(contenu), "PanelMedia");
    LabelActions = Nomme(new QLabel(QString::fromUtf8("Action(s) à effectuer"), PanelMedia), "LabelActions");
    // The table holds the addresses of the members, not their values: they are still unset here
    // and the loop fills them. Its order decides the place on screen and is independent of the
    // order in actions() and in the bindings.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> cases[] = {
        {&cbEnvoiMail, {"cbEnvoiMail", "Envoi Mail"}},
        {&cbEnvoiSms, {"cbEnvoiSms", "Envoi SMS"}},
        {&cbBipSonore, {"cbBipSonore", "Bip sonore (haut-parleur PC)"}},
        {&cbMonitoringPlan, {"cbMonitoringPlan", "Ecran prédéfini"}},
        {&cbMonitoringPleinEcran, {"cbMonitoringPleinEcran", "Alarme Plein écran"}},
        {&cbPresetCamera, {"cbPresetCamera", "Preset Caméra"}},
        {&cbAlCamera, {"cbAlCamera", "Alarme Caméra (périph)"}},
        {&cbSortieIo, {"cbSortieIo", "Sortie périphérique"}},
        {&cbMsgVocalTel, {"cbMsgVocalTel", "Téléalarme (option)"}},
        {&cbPrendreInstantane, {"cbPrendreInstantane", "SnapShot (instantané)"}},
        {&cbEnvoiFtp, {"cbEnvoiFtp", "Transmission via FTP"}},
        {&cbMsgHpPc, {"cbMsgHpPc", "Hauts-parleurs PC"}},
        {&cbConsigne, {"cbConsigne", "Consigne"}},
        {&cbTaIp, {"cbTaIp", "TéléAlarme IP (module externe)"}},
        {&cbNVG, {"cbNVG", "NVG (module externe)"}},
    };
    auto* grille = serre(new QGridLayout, 0);
    // With 8 rows per column, i = 7 goes to row 7 of column 0 and i = 8 to row 0 of column 1. The
    // fifteen boxes make a column of 8 and one of 7; a seventeenth would open a third column.
    int i = 0;
    for (const auto& [membre, noms] : cases) {
        *membre = caseACocher(PanelMedia, noms.first, noms.second);
        grille->addWidget(*membre, i % LignesActions, i / LignesActions); // two columns, down then across
        ++i;
    }
    // The user cannot change this box, but it keeps its binding: the rule's value is shown, takes
    // part in the checks and is written back on save.
    cbEnvoiFtp->setEnabled(false);
    // The recipients' modes are laid side by side because this panel gets twice the width factor
    // of its neighbours.
    PanelDest = construitListe(PanelMedia, "PanelDest", "GridDestinataires", "rbDestGeneralOn",
                               "Vers tous les destinataires", "rbDestGeneralOff", "Vers ceux de la liste", "BtnDestAjt",
                               "BtnDestSuppr", rbDestGeneralOn, rbDestGeneralOff, GridDestinataires, BtnDestAjt,
                               BtnDestSuppr, Qt::Horizontal);
    auto* media = serre(new QVBoxLayout(PanelMedia));
    media->addWidget(LabelActions);
    media->addLayout(grille);
    media->addWidget(PanelDest, 1);
}

// Creates everything before laying it out, then attaches the clicks. The constructor must call it
// before anything that uses a control.
void TFormEnvoiAlarme::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    // The header builds the weekly grid, the label and its edit together and returns the three
    // pointers. The callback lets it start the page's modification test without knowing the page's
    // class.
    const EnteteHebdo entete = PlaceEnteteHebdo(this, contenu, [this] { VerifieModifications(); });
    PanelPlanning = entete.planning;
    LabelLibelle = entete.libelle;
    EditLibelle = entete.edit;
    construitDeclencheurs(contenu);
    construitActions(contenu);
    // The input and system panels share one column. Only the first has a stretch, so the system
    // panel keeps its natural height at the bottom.
    auto* milieu = serre(new QVBoxLayout, 0);
    milieu->addWidget(PanelAlarmesPeriphs, 1);
    milieu->addWidget(PanelAlarmesSysteme);
    auto* panneaux = serre(new QHBoxLayout, 0);
    // The factors are 1, 1 and 2: of 800 pixels to share, the cameras and the middle column get
    // about 200 each and the actions about 400, as long as their minimum sizes allow it.
    panneaux->addWidget(PanelAlarmesCams, 1);
    panneaux->addLayout(milieu, 1);
    panneaux->addWidget(PanelMedia, 2);
    auto* disposition = serre(new QVBoxLayout(contenu), 0);
    disposition->addWidget(PanelPlanning);
    // The panels take the spare height, while the weekly grid above has no stretch factor.
    disposition->addLayout(panneaux, 1);
    PlaceContenu(contenu);
    // The handlers ignore the sender, since each button has its own method. The Add and Remove
    // buttons of a list are disabled by verifieMode while its "all" mode is on, so a click reaches
    // these methods in list mode.
    BtnCamAjt->OnClick = [this](QObject*) { BtnCamAjtClick(); };
    BtnPeriphAjt->OnClick = [this](QObject*) { BtnPeriphAjtClick(); };
    BtnDestAjt->OnClick = [this](QObject*) { BtnDestAjtClick(); };
    BtnCamSuppr->OnClick = [this](QObject*) { BtnCamSupprClick(); };
    BtnPeriphSuppr->OnClick = [this](QObject*) { BtnPeriphSupprClick(); };
    BtnDestSuppr->OnClick = [this](QObject*) { BtnDestSupprClick(); };
    BtnMsgAudioAlarmeSys->OnClick = [this](QObject*) { BtnMsgAudioAlarmeSysClick(); };
}
