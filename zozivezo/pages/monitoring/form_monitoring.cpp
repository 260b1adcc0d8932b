/*
 * Builds the page of one screen and ties it to its record. The label, the mosaic code and the
 * cycle box go through Liaisons, while pane contents are read by ChargePage into Cases, edited
 * there, compared by PageModifiee and written back by EcritPage. A layout choice changes
 * DispositionCourante, and DessineMosaique turns that code and Cases into the preview. The
 * controls must exist before the bindings and the application-wide event filter, since both use
 * their pointers. Pane tags count from 1, whereas Cases and CaseSelectionnee count from 0.
 */
#include "zozivezo/pages/monitoring/form_monitoring.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/qt/texte_qt.h"
#include "platform/message_service.h"
#include "zozivezo/pages/monitoring/case_mosaique.h"
#include "zozivezo/pages/monitoring/image_disposition.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/tris.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

constexpr int LongueurLibelle = 20;

// The screens of the first monitoring record, the one the settings program edits.
SourceFiche sourceEcran(const int32_t& idEcran)
{
    SourceFiche s;
    // The id is captured by reference, so the lookup follows the page's current IdDonnees2, and
    // the page must outlive this source. An unknown monitoring id gives -1 without looking for the
    // screen.
    s.cherche = [&idEcran](int32_t idMonitoring) {
        return ChercheMonitoring(idMonitoring) < 0 ? -1 : ChercheEcran(idEcran);
    };
    s.enregistrement = [](int32_t index) {
        return Tables().ParametresMonitorings[0].Ecran(std::size_t(index)).octets();
    };
    s.taille = ParametresEcran::Taille;
    s.trie = TrieEcrans;
    return s;
}

} // namespace

TFormMonitoring::TFormMonitoring(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormMonitoring, proprietaire)
{
    setWindowTitle(QStringLiteral("Monitoring"));
    LabelForm->setText(QStringLiteral("Monitoring"));
    construitControles();
    Source = sourceEcran(IdDonnees2);
    construitLiaisons();
    FormCreate(PanelDisposition);
    qApp->installEventFilter(this); // key preview: the page sees its keys before its controls
}

TFormMonitoring::~TFormMonitoring() { qApp->removeEventFilter(this); }

void TFormMonitoring::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->addWidget(construitLigneLibelle());
    PanelMosaique = new TPanel(contenu);
    PanelMosaique->setObjectName("PanelMosaique");
    PanelMosaique->SetColor(clGray);
    PanelMosaique->SetBevelOuter(bvNone);
    PanelMosaique->setMinimumSize(320, 240);
    PanelMosaique->installEventFilter(this);
    colonne->addWidget(PanelMosaique, 1);
    construitCases();
    LabelPanelDisposition = new QLabel(QString::fromUtf8("Disposition"), contenu);
    LabelPanelDisposition->setObjectName("LabelPanelDisposition");
    colonne->addWidget(LabelPanelDisposition);
    colonne->addWidget(construitDispositions());
    cbNoCycle = new QCheckBox(QString::fromUtf8("Ne pas inclure cet écran dans les cycles"), contenu);
    cbNoCycle->setObjectName("cbNoCycle");
    colonne->addWidget(cbNoCycle);
    PlaceContenu(contenu);
}

QWidget* TFormMonitoring::construitLigneLibelle()
{
    auto* ligne = new QWidget;
    auto* h = new QHBoxLayout(ligne);
    h->setContentsMargins(0, 0, 0, 0);
    LabelLibelle = new QLabel(QString::fromUtf8("Libellé"), ligne);
    LabelLibelle->setObjectName("LabelLibelle");
    EditLibelle = new QLineEdit(ligne);
    EditLibelle->setObjectName("EditLibelle");
    EditLibelle->setMaxLength(LongueurLibelle);
    h->addWidget(LabelLibelle);
    h->addWidget(EditLibelle, 1);
    return ligne;
}

QWidget* TFormMonitoring::construitDispositions()
{
    PanelDisposition = new TPanel;
    PanelDisposition->setObjectName("PanelDisposition");
    PanelDisposition->setFocusPolicy(Qt::ClickFocus);
    GroupeDispositions = new QButtonGroup(this);
    auto* grille = new QGridLayout(PanelDisposition);
    int colonne = 0;
    for (const ChoixDisposition& c : ChoixDispositions()) {
        auto* image = new ImageDisposition(TexteDisposition(c.code), c.image, PanelDisposition);
        const int32_t code = c.code;
        image->SurClic = [this, code] { ImageDispositionClick(code); };
        auto* bouton = new QRadioButton(PanelDisposition);
        bouton->setObjectName(QString::fromLatin1(c.bouton));
        // The button's id is the mosaic code, not its column: the sixth button, for instance, has
        // id 14. This lets idClicked and button(code) work with codes directly.
        GroupeDispositions->addButton(bouton, code);
        grille->addWidget(image, 0, colonne, Qt::AlignHCenter);
        grille->addWidget(bouton, 1, colonne, Qt::AlignHCenter);
        ++colonne;
    }
    grille->setColumnStretch(colonne, 1);
    return PanelDisposition;
}

void TFormMonitoring::construitCases()
{
    PopupMenuCases = new QMenu(this);
    PopupMenuCases->setObjectName("PopupMenuCases");
    // The menu is shared by the 16 panes and its commands receive none of them: they act on
    // CaseSelectionnee.
    MenuAjtCam = PopupMenuCases->addAction(QString::fromUtf8("Ajouter Caméra"), this, [this] { ChoisitCameraCase(); });
    MenuAjtCam->setObjectName("MenuAjtCam");
    MenuAjtPlan = PopupMenuCases->addAction(QString::fromUtf8("Ajouter Plan"), this, [this] { ChoisitPlanCase(); });
    MenuAjtPlan->setObjectName("MenuAjtPlan");
    MenuSupprimer = PopupMenuCases->addAction(QString::fromUtf8("Supprimer"), this, [this] { SupprimeCase(); });
    MenuSupprimer->setObjectName("MenuSupprimer");
    // The panes are created once, whatever the layout; DessineMosaique hides those a layout does
    // not use. Pane 0 gets tag 1 and pane 15 tag 16, which leaves 0 to mean no pane.
    for (int p = 0; p < NbCasesEcran; ++p) {
        auto* c = new CaseMosaique(p + 1, PanelMosaique);
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(c, &QWidget::customContextMenuRequested, this,
                [this, c](const QPoint& point) { PopupMenuCases->popup(c->mapToGlobal(point)); });
        c->SurAppui = [this](int tag) { Panel1MouseDown(tag); };
        c->GlisserArme = [this] { return GlisserArme != 0; };
        c->SurRelache = [this](int) { Panel1MouseUp(); };
        c->SurDoubleClic = [this](int) { Panel1DblClick(); };
        c->SurClic = [this](int) { Panel1Click(); };
        c->SurFinGlisser = [this](int tagCible) { Panel1EndDrag(tagCible); };
        Panels[std::size_t(p)] = c;
    }
}

void TFormMonitoring::construitLiaisons()
{
    LiaisonControle libelle{{champLie(ParametresEcran::ChampLibelle)}, adapte(EditLibelle)};
    libelle.libelle = true;
    Liaisons.ajoute(libelle);
    // The layout orders nothing, but the tree shows it as the screen's icon: its change is a
    // label change too.
    AdaptateurControle disposition;
    disposition.controle = PanelDisposition;
    // The buttons are not read back: a code without a button, such as 12, is thus kept as loaded
    // instead of being lost.
    disposition.lit = [this] { return ValeurChamp{{}, DispositionCourante}; };
    disposition.affiche = [this](const ValeurChamp& v) { afficheDisposition(int32_t(v.nombre)); };
    disposition.surChangement = [this](std::function<void()> rappel) {
        // idClicked follows a click, by mouse or through click(), but not setChecked: showing a
        // record does not report a change.
        connect(GroupeDispositions, &QButtonGroup::idClicked, this, [this, rappel](int code) {
            DispositionCourante = code;
            DessineMosaique();
            rappel();
        });
    };
    LiaisonControle mosaique{{champLie(ParametresEcran::ChampMosaique)}, std::move(disposition)};
    mosaique.libelle = true;
    Liaisons.ajoute(mosaique);
    Liaisons.ajoute({{champLie(ParametresEcran::ChampHorsCycle)}, adapte(cbNoCycle)});
}

// Does not redraw the mosaic: the preview follows at the next DessineMosaique, such as the one in
// ChargePage. Code 14 checks its button; code 12 leaves DispositionCourante at 12 with no button
// on.
void TFormMonitoring::afficheDisposition(int32_t code)
{
    DispositionCourante = code;
    if (const ChoixDisposition* c = ChoixDeCode(code)) {
        GroupeDispositions->button(c->code)->setChecked(true);
        return;
    }
    // A code without layout text switches no button on.
    GroupeDispositions->setExclusive(false);
    // Qt refuses to uncheck the checked button of an exclusive group, hence the exclusivity lifted
    // around this loop and restored after it.
    for (QAbstractButton* b : GroupeDispositions->buttons())
        b->setChecked(false);
    GroupeDispositions->setExclusive(true);
}

// Uses click() rather than setChecked, so the picture takes the same path as its button and
// idClicked is emitted.
void TFormMonitoring::ImageDispositionClick(int32_t code)
{
    if (const ChoixDisposition* c = ChoixDeCode(code))
        GroupeDispositions->button(c->code)->click();
}

// Drops the state of the previous screen: no pane stays selected, so Delete and the pickers have
// no target until a pane is pressed. Cases is replaced before the drawing, which takes its
// captions from it.
void TFormMonitoring::ChargePage(const uint8_t* ecran)
{
    GlisserArme = 0;
    DoubleClic = 0;
    CaseSelectionnee = -1;
    Cases = LitCases(VueEcranConst(ecran));
    DessineMosaique();
}

bool TFormMonitoring::PageModifiee(const uint8_t* ecran) const
{
    return PremiereCaseDifferente(VueEcranConst(ecran), Cases) >= 0;
}

void TFormMonitoring::EcritPage(uint8_t* ecran) { EcritCases(VueEcran(ecran), Cases); }

bool TFormMonitoring::VerifieDonnees()
{
    const QString libelle = EditLibelle->text().trimmed();
    // Written back only when trimming changed it, which spares the field a needless change and
    // cursor move: " Hall " becomes "Hall", while "Hall" is left alone.
    if (libelle != EditLibelle->text())
        EditLibelle->setText(libelle);
    std::string entete;
    std::string probleme;
    // The duplicate test comes first, and an empty label is tested only when it finds none, so one
    // message is shown at most. An empty entete is what means success.
    if (LibelleEcranPris(Tables().ParametresMonitorings[0], IdDonnees2, depuisQString(libelle))) {
        entete = Message(46, "Libellé en double");
        probleme = Message(48, "Un autre écran porte déjà ce libellé");
    } else if (libelle.isEmpty()) {
        entete = Message(39, "Saisie obligatoire");
        probleme = depuisQString(LabelLibelle->text()) + "\r\n";
    }
    if (entete.empty())
        return true;
    AfficheMessage(entete + "\r\n\r\n" + probleme, Message(18, "Erreur"), BoiteOk, true);
    return false;
}

// Installed on the application, it meets the events of other windows too. Qt's isAncestorOf holds
// only within one window, so keys typed in a picker window owned by the page do not empty a pane.
bool TFormMonitoring::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelMosaique && evenement->type() == QEvent::Resize)
        DessineMosaique();
    // A key goes first to the focused control; its propagation to the parents is not seen again.
    if (evenement->type() == QEvent::KeyPress && objet == QApplication::focusWidget()
        && (objet == this || isAncestorOf(static_cast<QWidget*>(objet))))
        FormKeyDown(static_cast<QKeyEvent*>(evenement)->key());
    return CadreFiche::eventFilter(objet, evenement);
}

void EnregistrePageMonitoring(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormMonitoring,
                         [](QWidget* proprietaire) { return new TFormMonitoring(proprietaire); });
}
