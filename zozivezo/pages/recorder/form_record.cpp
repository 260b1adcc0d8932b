// The recorder page's controls, their bounds and their binding to the recorder record.
#include "zozivezo/pages/recorder/form_record.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "zozivezo/pages/recorder/spin_fleches.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

namespace {

using E = ParametresEnregistreur;

QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

// The page's controls in rows of (caption, control, note), filled column after column.
class Rangees {
public:
    // Rows are filled from the top at ligne_ and colonne_; one block of rows uses three grid
    // columns, for the caption, the control and the note.
    Rangees(QWidget* parent, int lignesParColonne)
        : parent_(parent), grille_(new QGridLayout(parent)), lignesParColonne_(lignesParColonne)
    {
        grille_->setContentsMargins(0, 0, 0, 0);
        grille_->setVerticalSpacing(2);
    }

    // The label is created but not yet in the grid; it gets its cell when it is handed to place as
    // the caption.
    QLabel* libelle(const char* nom, const char* utf8)
    {
        auto* l = new QLabel(texte(utf8), parent_);
        l->setObjectName(nom);
        return l;
    }
    // Names the control, puts it in the current row and moves on to the next one. It returns the
    // same pointer with its own type, so a caller can create, place and store a control in one
    // statement.
    template <class W> W* place(const char* nom, W* w, QLabel* legende, const char* note = nullptr)
    {
        w->setObjectName(nom);
        // Without a caption the first column of the row stays empty, and the control still lines
        // up with those above it.
        if (legende)
            grille_->addWidget(legende, ligne_, colonne_);
        grille_->addWidget(w, ligne_, colonne_ + 1);
        if (note)
            grille_->addWidget(new QLabel(texte(note), parent_), ligne_, colonne_ + 2);
        // With 14 rows to a block, the 14th control lands on row 13; the counter then returns to
        // row 0 and colonne_ goes from 0 to 3 for the 15th.
        if (++ligne_ == lignesParColonne_) {
            ligne_ = 0;
            colonne_ += 3;
        }
        return w;
    }
    QSpinBox* port(const char* nom, const char* legende, const char* transport, int min = 1)
    {
        auto* s = place(nom, new SpinFleches(parent_), libelle("", legende), transport);
        // 65535 is the highest port number. The default QSpinBox maximum of 99 would cut off
        // nearly all ports, so the range has to be set before a record is loaded.
        s->setRange(min, 65535);
        return s;
    }
    QCheckBox* coche(const char* nom, const char* legende)
    {
        // A check box carries its own text, so it is placed without a caption.
        return place(nom, new QCheckBox(texte(legende), parent_), nullptr);
    }
    QLineEdit* adresse(const char* nom, QLabel* legende)
    {
        auto* e = place(nom, new QLineEdit(parent_), legende);
        e->setMaxLength(15);
        // Digits and "." only, as the address keys allow.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), e));
        return e;
    }
    QSlider* curseur(const char* nom, const char* groupe, int max, int pas)
    {
        auto* c = place(nom, new QSlider(Qt::Horizontal, parent_), libelle("", groupe), "Précis … Rapide");
        // Arrow keys, page steps and ticks share the same step: a range of 0 to 2000 by 500 shows
        // five marks, one of 0 to 5 by 1 shows six.
        c->setRange(0, max);
        c->setSingleStep(pas);
        c->setPageStep(pas);
        c->setTickInterval(pas);
        c->setTickPosition(QSlider::TicksBelow);
        return c;
    }
    QWidget* parent() const { return parent_; }
    // The room left on the right stays empty rather than stretching the controls.
    void termine() { grille_->setColumnStretch(grille_->columnCount(), 1); }

private:
    QWidget* parent_;
    QGridLayout* grille_;
    int lignesParColonne_;
    int ligne_ = 0;
    int colonne_ = 0;
};

} // namespace

TFormRecord::TFormRecord(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormRecord, proprietaire)
{
    LabelForm->setText(texte("Enregistreur"));
    Source = SourceDe(Tables().ParametresEnregistreurs, ChercheEnregistreur);
    // The file choice goes through a function member, so another one can be set in its place. The
    // Qt dialog used by default returns an empty string when the user cancels.
    ChoixFichier = [](QWidget* page, const QString& dossier, const QString& filtre) {
        return QFileDialog::getOpenFileName(page, QString(), dossier, filtre);
    };
    // The order matters: lieChamps hands over the control pointers that construitControles sets,
    // and the ranges and bindings are in place by the time FormCreate runs.
    construitControles();
    lieChamps();
    FormCreate();
}

void TFormRecord::construitControles()
{
    // The addresses, ports and files in two columns, the options under them in three: so the
    // whole page fits the window at its default size.
    QVBoxLayout* pile = PlaceColonneDefilante();
    // The layout's own widget becomes the parent of both groups, so they scroll together.
    QWidget* contenu = pile->parentWidget();
    auto* champs = new QWidget(contenu);
    auto* options = new QWidget(contenu);
    pile->addWidget(champs);
    pile->addWidget(options);
    pile->addStretch(1);
    // The 28 controls placed through r fill exactly two blocks of 14, the first ending with
    // SpinPortCaissesLeo. One more would open a third block to the right, so raise the row count
    // when adding to this list.
    Rangees r(champs, 14);
    // The two address captions are kept in members, unlike the other captions, which are created
    // within the call that places them.
    LabelAdresseIp = r.libelle("LabelAdresseIp", "Adresse serveur");
    EditAdresseIp = r.adresse("EditAdresseIp", LabelAdresseIp);
    EditLibelle = r.place("EditLibelle", new QLineEdit(champs), r.libelle("LabelLibelle", "Libellé"));
    EditLibelle->setMaxLength(20);
    SpinNbVoies = r.place("SpinNbVoies", new SpinFleches(champs), r.libelle("LabelNbVoies", "Nombre de voies"));
    SpinNbVoies->setRange(1, 120);
    SpinNbVoies->setFocusPolicy(Qt::ClickFocus); // out of the tab order
    SpinServeurWebPort = r.port("SpinServeurWebPort", "Port Http", "TCP/IP (suivant également utilisé)");
    SpinServeurWebPortHttps = r.port("SpinServeurWebPortHttps", "Port Https", "TCP/IP");
    spinPortFtp = r.port("spinPortFtp", "Port serveur FTP", "TCP/IP");
    SpinRedistVideoPort = r.port("SpinRedistVideoPort", "Port redistribution vidéo", "TCP/IP");
    SpinEnvoiAlameMonitoringPort = r.port("SpinEnvoiAlameMonitoringPort", "Port envoi alarme monitoring", "UDP");
    LabelAlarmeGestionIp = r.libelle("LabelAlarmeGestionIp", "Adresse serveur d'alarmes");
    EditAlarmeGestionIp = r.adresse("EditAlarmeGestionIp", LabelAlarmeGestionIp);
    SpinAlarmeGestionPort = r.port("SpinAlarmeGestionPort", "Port serveur d'alarmes", "UDP");
    SpinAlarmeNetIoPort = r.port("SpinAlarmeNetIoPort", "Port Alarme Net IO entrantes", "UDP");
    SpinAlarmeCameraPort = r.port("SpinAlarmeCameraPort", "Port Alarme Caméra", "TCP");
    SpinAlarmeConfigPort = r.port("SpinAlarmeConfigPort", "Port Alarme Config", "UDP");
    SpinPortCaissesLeo = r.port("SpinPortCaissesLeo", "Port Caisses LEO2", "TCP");
    SpinPortCaissesOmc = r.port("SpinPortCaissesOmc", "Port Caisses OMC", "TCP");
    SpinPortCaissesStrator = r.port("SpinPortCaissesStrator", "Port Caisses Strator Neo", "TCP");
    SpinPortAxc = r.port("SpinPortAxc", "Port Contrôle d'accès", "UDP");
    SpinPortMesure = r.port("SpinPortMesure", "Port points de mesures", "UDP");
    SpinPortRecoFace = r.port("SpinPortRecoFace", "Port reco. faciale", "UDP");
    SpinPortDetectMvtSimp = r.port("SpinPortDetectMvtSimp", "Port Det. Mvt. Simp.", "TCP");
    SpinPortSensivic = r.port("SpinPortSensivic", "Port Sensivic", "TCP");
    // The two number plate ports accept 0, while the other ports start at 1.
    spinPortPlaques = r.port("spinPortPlaques", "Port Lecture de plaques", "TCP", 0);
    spinPortInfoPlaques = r.port("spinPortInfoPlaques", "Port Info Plaques", "UDP", 0);
    SpinJournalMaxKo = r.place("SpinJournalMaxKo", new SpinFleches(champs),
                               r.libelle("LabelJournalMaxKo", "Taille max journal"), "Ko");
    // The size is in Ko, so the journal can be limited to between 100 Ko and about 100 Mo.
    SpinJournalMaxKo->setRange(100, 100000);
    PotarCompressionStreaming = r.curseur("PotarCompressionStreaming", "Zoom des caméras Axis ", 2000, 500);
    PotarPTZAxis = r.curseur("PotarPTZAxis", "Pilotage des caméras Axis ", 5, 1);
    EditFicGeneral = r.place("EditFicGeneral", new QLineEdit(champs),
                             r.libelle("LabelFicGeneral", "Fichier général multi-quelvo"));
    EditFicGeneral->setMaxLength(200);
    // Having no caption, the button falls in the control column on the row right under
    // EditFicGeneral, the path it serves.
    BtnSelRep = r.place("BtnSelRep", new TQJBouton(champs), nullptr);
    BtnSelRep->SetCaption("...");
    BtnSelRep->setFixedSize(75, 25);
    BtnSelRep->OnClick = [this](QObject*) { BtnSelRepClick(); };

    // With 7 rows to a block, the 19 check boxes and the quality group make blocks of 7, 7 and 6.
    // The order of the calls decides the place: cbAdmDistanceLimitee comes right after
    // cbAdmDistance so as to sit under it.
    Rangees o(options, 7);
    cbDeconAutoClientsAdsl = o.coche("cbDeconAutoClientsAdsl", "Déconnexion auto clients ADSL");
    cbAccesAnonyme = o.coche("cbAccesAnonyme", "Autoriser connexion anonyme");
    cbInterdireNonHeberges = o.coche("cbInterdireNonHeberges", "Interdire clients non hébergés");
    cbEncodageMP4Adsl = o.coche("cbEncodageMP4Adsl", "Encoder en MP4 pour clients ADSL");
    cbNoEnregAudio = o.coche("cbNoEnregAudio", "Ne pas enregistrer l'audio");
    cbAdmDistance = o.coche("cbAdmDistance", "Autoriser l'administration à distance");
    cbAdmDistanceLimitee = o.coche("cbAdmDistanceLimitee", "limitée");
    cbTrfMinuteDistant = o.coche("cbTrfMinuteDistant", "Charger les minutes entières pour les magnétos distants");
    cbJournaliserDetections = o.coche("cbJournaliserDetections", "Journaliser les détections");
    cbJournaliserPTZ = o.coche("cbJournaliserPTZ", "Journaliser les commandes PTZ");
    cbMasquerCPU = o.coche("cbMasquerCPU", "Masquer les alertes CPU");
    cbReboot = o.coche("cbReboot", "Redémarrage journalier à 00H00");
    cbRebootCam = o.coche("cbRebootCam", "Redémarrage des caméras au démarrage");
    cbRebootAdsl = o.coche("cbRebootAdsl", "Redémarrage après DCNX clients ADSL");
    cbBridage = o.coche("cbBridage", "Ne pas brider à 4 coeurs");
    cbNOCPU = o.coche("cbNOCPU", "Pas de contrôle CPU");
    cbAudioDblClick = o.coche("cbAudioDblClick", "Activer audio sur double-click");
    cbBipLocal = o.coche("cbBipLocal", "Bip sonore local uniquement");
    cbQualiteDoubleClick = o.coche("cbQualiteDoubleClick", "Flux enregistré sur double-click");

    GroupQualiteWeb = o.place("GroupQualiteWeb", new QGroupBox(texte("Qualité MJPEG pour connexions Web "), options),
                              nullptr);
    auto* qualite = new QVBoxLayout(GroupQualiteWeb);
    cbQualiteMaxWeb = new QRadioButton(texte("Bonne"), GroupQualiteWeb);
    cbQualiteMoyWeb = new QRadioButton(texte("Moyenne"), GroupQualiteWeb);
    cbQualiteMinWeb = new QRadioButton(texte("Faible"), GroupQualiteWeb);
    // The three buttons exclude one another because they share GroupQualiteWeb as parent. A new
    // choice fires toggled twice, once for the button that goes off and once for the one that goes
    // on.
    for (QRadioButton* b : {cbQualiteMaxWeb, cbQualiteMoyWeb, cbQualiteMinWeb}) {
        qualite->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this] { VerifieModifications(); });
    }
    cbQualiteMaxWeb->setObjectName("cbQualiteMaxWeb");
    cbQualiteMoyWeb->setObjectName("cbQualiteMoyWeb");
    cbQualiteMinWeb->setObjectName("cbQualiteMinWeb");
    GroupQualiteWeb->hide();

    // Called once the controls are placed, because the stretch goes to the column after those in
    // use at that moment.
    r.termine();
    o.termine();
    // SpinNbVoies has no binding in lieChamps, so its changes are passed on by hand here.
    connect(SpinNbVoies, &QSpinBox::valueChanged, this, [this] { VerifieModifications(); });
    // toggled fires for a value set by code as well as for a click, so the handler also runs when
    // loading a record changes the box.
    connect(cbAdmDistance, &QCheckBox::toggled, this, [this] { cbAdmDistanceClick(); });
}

void TFormRecord::lieChamps()
{
    using zr8::champLie;
    // Ajoute takes a list of fields for one control; here each control gets a list of a single
    // field. The adapter comes by value and is moved into the binding.
    auto lie = [this](zr8::ChampLie champ, zr8::AdaptateurControle a) {
        Liaisons.ajoute({{champ}, std::move(a)});
    };
    lie(champLie(E::ChampAdresseServeur), zr8::adapte(EditAdresseIp));
    lie(champLie(E::ChampLibelle), zr8::adapte(EditLibelle));
    // The controls in this table all have the same type, so the compiler cannot spot a wrong pair:
    // a swapped line would load and save one port under another's field. Some names differ between
    // the two sides, such as ChampPortCapteurs with SpinPortSensivic and ChampPortMoteurPlaques
    // with spinPortPlaques. The order of the lines need not follow the screen.
    const std::pair<zr8::ChampLie, QSpinBox*> spins[] = {
        {champLie(E::ChampPortWebHttp), SpinServeurWebPort},
        {champLie(E::ChampPortRedistributionVideo), SpinRedistVideoPort},
        {champLie(E::ChampPortAlarmeMonitoring), SpinEnvoiAlameMonitoringPort},
        {champLie(E::ChampPortGestionAlarmes), SpinAlarmeGestionPort},
        {champLie(E::ChampPortAlarmeEsReseau), SpinAlarmeNetIoPort},
        {champLie(E::ChampPortAlarmeCamera), SpinAlarmeCameraPort},
        {champLie(E::ChampPortAlarmeConfiguration), SpinAlarmeConfigPort},
        {champLie(E::ChampPortCaisseLeo), SpinPortCaissesLeo},
        {champLie(E::ChampPortControleAcces), SpinPortAxc},
        {champLie(E::ChampPortCaisseOmc), SpinPortCaissesOmc},
        {champLie(E::ChampTailleMaxJournalKo), SpinJournalMaxKo},
        {champLie(E::ChampPortMesures), SpinPortMesure},
        {champLie(E::ChampPortWebHttps), SpinServeurWebPortHttps},
        {champLie(E::ChampPortMoteurPlaques), spinPortPlaques},
        {champLie(E::ChampPortFtp), spinPortFtp},
        {champLie(E::ChampPortCaisseStrator), SpinPortCaissesStrator},
        {champLie(E::ChampPortDetectionSimplifiee), SpinPortDetectMvtSimp},
        {champLie(E::ChampPortRecoFaces), SpinPortRecoFace},
        {champLie(E::ChampPortInfoPlaques), spinPortInfoPlaques},
        {champLie(E::ChampPortCapteurs), SpinPortSensivic},
    };
    // The journal size goes through the same loop as the ports, since the adapter depends on the
    // kind of control and not on what the number means.
    for (const auto& [champ, spin] : spins)
        lie(champ, zr8::adapte(spin));
    lie(champLie(E::ChampAdresseGestionAlarmes), zr8::adapte(EditAlarmeGestionIp));
    lie(champLie(E::ChampCheminFichierGeneral), zr8::adapte(EditFicGeneral));
    // The cast passes the slider as its base class QAbstractSlider, the type for which the adapter
    // is wanted.
    lie(champLie(E::ChampPotarCompressionStreaming), zr8::adapte(static_cast<QAbstractSlider*>(PotarCompressionStreaming)));
    lie(champLie(E::ChampPotarPTZAxis), zr8::adapte(static_cast<QAbstractSlider*>(PotarPTZAxis)));
    // Each of the 19 check boxes of construitControles has its line here; a new box needs one as
    // well, or its state is not bound to the record. Field and caption have the same sense, so
    // nothing is inverted: cbBridage, whose caption says not to limit to 4 cores, goes with
    // ChampSansBridageCoeurs, and a tick means no limit in spite of the control's name.
    const std::pair<zr8::ChampLie, QCheckBox*> coches[] = {
        {champLie(E::ChampDeconnexionAutoClientsAdsl), cbDeconAutoClientsAdsl},
        {champLie(E::ChampAccesAnonyme), cbAccesAnonyme},
        {champLie(E::ChampInterdireNonHeberges), cbInterdireNonHeberges},
        {champLie(E::ChampEncodageMp4Adsl), cbEncodageMP4Adsl},
        {champLie(E::ChampPasEnregistrementAudio), cbNoEnregAudio},
        {champLie(E::ChampReglageDistant), cbAdmDistance},
        {champLie(E::ChampReglageDistantLimite), cbAdmDistanceLimitee},
        {champLie(E::ChampTransfertFichiersMinute), cbTrfMinuteDistant},
        {champLie(E::ChampJournalDetections), cbJournaliserDetections},
        {champLie(E::ChampJournalPtz), cbJournaliserPTZ},
        {champLie(E::ChampMasqueSurchargeCpu), cbMasquerCPU},
        {champLie(E::ChampRedemarrageJournalier), cbReboot},
        {champLie(E::ChampRedemarrageCamerasDemarrage), cbRebootCam},
        {champLie(E::ChampRedemarrageApresDeconnexionAdsl), cbRebootAdsl},
        {champLie(E::ChampSansBridageCoeurs), cbBridage},
        {champLie(E::ChampPasDeControleCpu), cbNOCPU},
        {champLie(E::ChampAudioDoubleClic), cbAudioDblClick},
        {champLie(E::ChampBipLocalSeul), cbBipLocal},
        {champLie(E::ChampBasculeQualiteDoubleClic), cbQualiteDoubleClick},
    };
    for (const auto& [champ, coche] : coches)
        lie(champ, zr8::adapte(coche));
}

void EnregistrePageEnregistreur(RegistreFiches& hote)
{
    // Hands the host a function that creates the page; no page is built at this point.
    hote.EnregistreFiche(ClasseFiche::TFormRecord, [](QWidget* proprietaire) { return new TFormRecord(proprietaire); });
}
