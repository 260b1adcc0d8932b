/*
 * Asks for one recorder's address, port and link kind, then downloads its configuration inside the
 * OK click. The constructor builds the controls and a short timer fills in the address and port.
 * OK copies the entries into the shared viewer state, runs TelechargementSite with callbacks for
 * the progress bar and the look, and closes the dialog on success. ConfigurationAbsente is set to
 * 1 by Cancel and 0 by OK, while a refused hosted log-on is told apart by ResultatIdentification
 * at 0.
 */
#include "viewer/shell/telechargement/d_telechargement.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/qjv_bouton.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/apparence.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/base/langues.h"
#include "viewer/shell/telechargement/telechargement_site.h"
#include "viewer/base/textes_lecteur.h"
#include "libs/store/enregistrements/octets.h"
#include "libs/store/mots_de_passe.h"

namespace {

constexpr int PortParDefaut = 6000;

// The dialog is the timer's context object, so the pending close is dropped if the dialog is
// destroyed first.
void AttendPuisFerme(QDialog& dialogue, int delaiMs)
{
    QTimer::singleShot(delaiMs, &dialogue, &QDialog::accept);
}

} // namespace

void AvanceJauge(QProgressBar& jauge)
{
    if (jauge.value() >= jauge.maximum())
        jauge.setValue(0);
    jauge.setValue(jauge.value() + 1);
    // repaint draws at once; the download runs inside the click handler, where an ordinary update
    // would wait for the event loop. With a range of 0 to 10, a bar at 10 goes to 0 and then shows
    // 1.
    jauge.repaint();
}

std::string ChargeApparence(QWidget& dialogue, TQJBouton* ok, TQJBouton* annuler)
{
    AppliqueCouleursLook(dialogue);
    AppliqueApparenceBouton(ok);
    AppliqueApparenceBouton(annuler);
    // Read again before the return, so the logo name answered comes from the look file as it is
    // now on disk.
    RelitApparenceBase();
    return LookVisu().FichierLogo;
}

// The window has no frame, so the Panel2 label stands in for the title bar. The captions set here
// are the fallback texts that PoseTextes then replaces.
TDTelechargement::TDTelechargement(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("DTelechargement");
    setWindowTitle(QString::fromUtf8("Téléchargement"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 8);
    Panel2 = new QLabel(QString::fromUtf8("   Téléchargement"), this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(24);
    Panel2->setStyleSheet("background-color: #164AA0; color: white; font-weight: bold;");
    colonne->addWidget(Panel2);

    GroupBox1 = new QGroupBox("Serveur quelvoZR8 ", this);
    auto* grille = new QGridLayout(GroupBox1);
    Label1 = new QLabel("Adresse ip", GroupBox1);
    AdresseIP = new QLineEdit(GroupBox1);
    AdresseIP->setMaxLength(39);
    Label2 = new QLabel("Port tcp", GroupBox1);
    Port = new QLineEdit(GroupBox1);
    Port->setMaxLength(5);
    FlagLocal = new QRadioButton(QString::fromUtf8("Réseau local"), GroupBox1);
    FlagLocal->setChecked(true);
    FlagAdsl = new QRadioButton("ADSL", GroupBox1);
    FlagRecupImages = new QCheckBox(QString::fromUtf8("Récup. les images"), GroupBox1);
    FlagRecupImages->setChecked(true);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(AdresseIP, 0, 1, 1, 2);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(Port, 1, 1);
    grille->addWidget(FlagLocal, 2, 0);
    grille->addWidget(FlagAdsl, 2, 1);
    grille->addWidget(FlagRecupImages, 2, 2);
    colonne->addWidget(GroupBox1);

    Jauge = new QProgressBar(this);
    Jauge->setRange(0, 10);
    Jauge->setValue(0);
    Jauge->setTextVisible(false);
    colonne->addWidget(Jauge);
    auto* boutons = new QHBoxLayout;
    QJBouton1 = new TQJBouton(this);
    QJBouton1->setObjectName("QJBouton1");
    QJBouton1->SetCaption("OK");
    QJBouton2 = new TQJBouton(this);
    QJBouton2->setObjectName("QJBouton2");
    QJBouton2->SetCaption("Annuler");
    for (TQJBouton* b : {QJBouton1, QJBouton2}) {
        b->setMinimumSize(90, 25);
        boutons->addWidget(b);
    }
    colonne->addLayout(boutons);
    PoseTextes();
    AppliqueCouleursLook(*this);
    AppliqueApparenceBouton(QJBouton1);
    AppliqueApparenceBouton(QJBouton2);

    // clicked follows user action and not setChecked, so the initial tick of FlagLocal above does
    // not run its handler.
    connect(FlagLocal, &QRadioButton::clicked, this, [this] { FlagLocalClick(); });
    connect(FlagAdsl, &QRadioButton::clicked, this, [this] { FlagAdslClick(); });
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    QJBouton2->OnClick = [this](QObject*) { QJBouton2Click(); };
    // The timer first fires once the event loop runs, so the address and port are read then and
    // not during construction.
    TimerInit = new QTimer(this);
    TimerInit->setInterval(10);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInitTimer(); });
    TimerInit->start();
}

void TDTelechargement::PoseTextes()
{
    std::string titre;
    // The French title set by the constructor stays when the language text cannot be had.
    if (TexteLangue(196, titre) == 0)
        setWindowTitle(zr8::versQString(titre));
    PoseTexteLangue(*GroupBox1, 113);
    PoseTexteLangue(*Label1, 114);
    PoseTexteLangue(*Label2, 115);
    PoseTexteLangue(*FlagLocal, 116);
    PoseTexteLangue(*FlagAdsl, 117);
    PoseTexteLangue(*FlagRecupImages, 118);
    PoseTexteLangue(*QJBouton1, 119);
    PoseTexteLangue(*QJBouton2, 120);
}

void TDTelechargement::TimerInitTimer()
{
    // Stopped on its first tick: a repeating timer would overwrite what the user types every 10
    // ms.
    TimerInit->stop();
    AdresseIP->setText(zr8::versQString(Lecteur().AdresseServeur));
    const int32_t port = Visu().PortServeur;
    // A port of 0 or less counts as not configured, and the box then shows 6000.
    Port->setText(QString::number(port > 0 ? port : PortParDefaut));
}

// The box goes away because a local link fetches the images whatever its tick; QJBouton1Click
// reads it for ADSL alone.
void TDTelechargement::FlagLocalClick()
{
    FlagRecupImages->hide();
}

void TDTelechargement::FlagAdslClick()
{
    FlagRecupImages->show();
}

// ConfigurationAbsente is what tells this refusal from the one in QJBouton1Click, which also ends
// in reject.
void TDTelechargement::QJBouton2Click()
{
    Lecteur().ConfigurationAbsente = 1;
    reject();
}

// A download that fails leaves the dialog open with the entries in place, so OK can be pressed
// again. The link and the options are local to the click, and each attempt builds new ones.
void TDTelechargement::QJBouton1Click()
{
    EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    lecteur.ConfigurationAbsente = 0;
    lecteur.LiaisonLente = FlagAdsl->isChecked() ? 1 : 0;
    OptionsSite options;
    // A local link gives true even with the box unticked; ADSL with the box unticked gives false.
    options.images = !FlagAdsl->isChecked() || FlagRecupImages->isChecked();
    options.heberge = etat.Mots.ModeHeberge;
    // A pointer to the shared user record, not a copy.
    options.utilisateur = &Droits().FicheUtilisateur;
    options.chargeApparence = [this] { return ChargeApparence(*this, QJBouton1, QJBouton2); };
    const int32_t portAvant = etat.PortServeur;
    // Cut to LargeurAdresseServeur before it is stored; the options and the link both take this
    // stored form.
    lecteur.AdresseServeur = zr8::depuisQString(AdresseIP->text()).substr(0, LargeurAdresseServeur);
    etat.PortServeur = zr8::atol32(zr8::depuisQString(Port->text()));
    options.adresse = lecteur.AdresseServeur;

    LienTelechargement lien;
    lien.hote = lecteur.AdresseServeur;
    lien.port = etat.PortServeur;
    lien.avance = [this] { AvanceJauge(*Jauge); };
    // The link carries a login and password in hosted mode alone.
    if (options.heberge) {
        const ParametresUtilisateur& fiche = Droits().FicheUtilisateur;
        lien.login = fiche.Login();
        // The hosted log-on keeps the typed password in clear in the record's field.
        lien.motDePasse = std::string(zr8::vueTexte(fiche.MotDePasse(), TailleChampMotDePasse - 1));
    }
    const DossiersVisualisateur& d = etat.Dossiers;
    TelechargementSite telechargement({d.DossierBase, d.DossierDonnees, d.DossierPlans, d.DossierConsignes}, lien);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool termine = telechargement.Telecharge(options);
    // Restored before the result is looked at, so none of the returns below leaves the wait cursor
    // on.
    QApplication::restoreOverrideCursor();
    if (!termine && telechargement.IdentificationRefusee()) {
        // The recorder refused the hosted log-on: the main window ends the process.
        Droits().ResultatIdentification = 0;
        reject();
        return;
    }
    if (!termine)
        return;
    etat.PortServeur = portAvant;
    Jauge->setValue(Jauge->maximum());
    // Draws the full bar now, before the short delay that keeps it in view and then accepts the
    // dialog.
    repaint();
    AttendPuisFerme(*this, DelaiFermetureMs);
}
