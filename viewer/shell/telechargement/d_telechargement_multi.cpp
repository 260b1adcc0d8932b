/*
 * Asks for a list of recorders, typed by hand or supplied by a general server, and downloads them
 * all in one OK click. The number in NbEnreg drives the rows: each change of its text makes
 * NbEnregChange delete them and build new ones from Visu().Sites. OK reads the rows back as text,
 * runs TelechargementMulti and, when a general server replaces the list, shows the new rows
 * through MontreLignes. lignes_ holds the row controls and must stay in step with what contenuBox_
 * displays.
 */
#include "viewer/shell/telechargement/d_telechargement_multi.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/qjv_bouton.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/panes/habillage_lecteur.h"

namespace {

constexpr int HauteurLigne = 22;

// Placed by fixed geometry: the rows sit in contenuBox_, which has no layout.
QLineEdit* editeur(QWidget* parent, int gauche, int haut, int largeur, const QString& texte)
{
    auto* e = new QLineEdit(texte, parent);
    e->setGeometry(gauche, haut, largeur, 21);
    e->setStyleSheet("color: black; background-color: white;");
    return e;
}

QLabel* etiquette(QWidget* parent, const char* texte, int gauche, int haut)
{
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->move(gauche, haut);
    // The label must have its final size here, since AjouteLigne places the next box from its
    // right edge.
    l->adjustSize();
    return l;
}

} // namespace

// Builds the controls and connects them before FormCreate fills them in, because setting the count
// there relies on the textChanged connection to create the rows.
TDTelechargementMulti::TDTelechargementMulti(QWidget* parent) : QDialog(parent)
{
    setObjectName("DTelechargementMulti");
    setWindowTitle(QString::fromUtf8("Téléchargement"));
    auto* colonne = new QVBoxLayout(this);
    cgServeurGeneral = new QCheckBox(QString::fromUtf8("Utilisation d'un serveur général"), this);
    colonne->addWidget(cgServeurGeneral);

    GroupeServeurGeneral = new QWidget(this);
    auto* general = new QHBoxLayout(GroupeServeurGeneral);
    EditAdresseIpServeur = new QLineEdit(GroupeServeurGeneral);
    EditAdresseIpServeur->setMaxLength(40);
    EditPortServeur = new QLineEdit("12500", GroupeServeurGeneral);
    EditPortServeur->setMaxLength(5);
    general->addWidget(new QLabel("Adresse ip", GroupeServeurGeneral));
    general->addWidget(EditAdresseIpServeur);
    general->addWidget(new QLabel("Port", GroupeServeurGeneral));
    general->addWidget(EditPortServeur);
    colonne->addWidget(GroupeServeurGeneral);

    GroupeMulti = new QWidget(this);
    auto* multi = new QVBoxLayout(GroupeMulti);
    auto* nombre = new QHBoxLayout;
    NbEnreg = new QLineEdit("0", GroupeMulti);
    NbEnreg->setMaxLength(2);
    NbEnreg->setFixedWidth(40);
    nombre->addWidget(new QLabel("Nombre d'enregistreurs", GroupeMulti));
    nombre->addWidget(NbEnreg);
    nombre->addStretch();
    multi->addLayout(nombre);
    Box = new QScrollArea(GroupeMulti);
    // Created without a parent; setWidget hands its ownership to the scroll area.
    contenuBox_ = new QWidget;
    Box->setWidget(contenuBox_);
    Box->setMinimumSize(620, 160);
    multi->addWidget(Box);
    colonne->addWidget(GroupeMulti);

    auto* liaison = new QHBoxLayout;
    FlagLocal = new QRadioButton(QString::fromUtf8("Réseau local"), this);
    FlagLocal->setChecked(true);
    FlagAdsl = new QRadioButton("ADSL", this);
    FlagRecupImages = new QCheckBox(QString::fromUtf8("Récupérer les images"), this);
    liaison->addWidget(FlagLocal);
    liaison->addWidget(FlagAdsl);
    liaison->addWidget(FlagRecupImages);
    liaison->addStretch();
    colonne->addLayout(liaison);
    Jauge = new QProgressBar(this);
    Jauge->setTextVisible(false);
    Jauge->setRange(0, 10);
    colonne->addWidget(Jauge);
    auto* boutons = new QHBoxLayout;
    QJBouton1 = new TQJBouton(this);
    QJBouton1->SetCaption("OK");
    QJBouton2 = new TQJBouton(this);
    QJBouton2->SetCaption("Annuler");
    Button1 = new QPushButton("+", this);
    Button1->hide();
    for (TQJBouton* b : {QJBouton1, QJBouton2}) {
        b->setMinimumSize(90, 25);
        boutons->addWidget(b);
    }
    colonne->addLayout(boutons);

    connect(cgServeurGeneral, &QCheckBox::clicked, this, [this] { cgServeurGeneralClick(); });
    connect(NbEnreg, &QLineEdit::textChanged, this, [this] { NbEnregChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QJBouton1->OnClick = [this](QObject*) { QJBouton1Click(); };
    QJBouton2->OnClick = [this](QObject*) { QJBouton2Click(); };
    FormCreate();
}

TDTelechargementMulti::~TDTelechargementMulti()
{
    // Deleting a child widget takes it off its parent's list, so Qt does not delete the rows a
    // second time with contenuBox_.
    LibereLignes();
}

void TDTelechargementMulti::FormCreate()
{
    DefautsApparenceLecteur(LookVisu());
    AppliqueCouleursLook(*this);
    AppliqueApparenceBouton(QJBouton1);
    AppliqueApparenceBouton(QJBouton2);
    const ListeSites& sites = Visu().Sites;
    cgServeurGeneral->setChecked(sites.ServeurGeneralActif);
    EditAdresseIpServeur->setText(zr8::versQString(sites.AdresseServeurGeneral));
    EditPortServeur->setText(QString::number(sites.PortServeurGeneral));
    // setChecked does not emit clicked, so the handler is called by hand to show the group that
    // fits the saved choice.
    cgServeurGeneralClick();
    const QString nombre = QString::number(Visu().NbSites);
    // setText emits textChanged only when the text differs. With a saved count of 0 the box
    // already reads "0", so the handler has to be called directly; otherwise setText triggers it.
    if (NbEnreg->text() == nombre)
        NbEnregChange();
    else
        NbEnreg->setText(nombre);
}

// Clearing the list after the deletes leaves no dangling pointer, so a second call, as in the
// destructor, does nothing.
void TDTelechargementMulti::LibereLignes()
{
    for (LigneControles& l : lignes_)
        for (QWidget* w : std::initializer_list<QWidget*>{l.libelle, l.nom, l.labelAdresse, l.adresse, l.labelPort, l.port})
            delete w;
    lignes_.clear();
}

// Builds row i at height 22 * i, so row 3 starts at 66. A row past the end of the saved list gets
// the defaults of SiteListe.
void TDTelechargementMulti::AjouteLigne(int i)
{
    const ListeSites& sites = Visu().Sites;
    const SiteListe site = std::size_t(i) < sites.Sites.size() ? sites.Sites[std::size_t(i)] : SiteListe{};
    const int haut = HauteurLigne * i;
    LigneControles l;
    // Each box at its place, or just after its label when the label is wider in this font.
    auto apres = [](const QLabel* label, int x) { return std::max(x, label->geometry().right() + 4); };
    l.libelle = etiquette(contenuBox_, "Libellé", 5, haut + 5);
    l.nom = editeur(contenuBox_, apres(l.libelle, 71), haut, 145, zr8::versQString(site.Nom.substr(0, 20)));
    l.labelAdresse = etiquette(contenuBox_, "Adresse ip", l.nom->geometry().right() + 15, haut + 5);
    l.adresse =
        editeur(contenuBox_, apres(l.labelAdresse, 297), haut, 145, zr8::versQString(site.Adresse.substr(0, 40)));
    l.labelPort = etiquette(contenuBox_, "Port tcp", l.adresse->geometry().right() + 15, haut + 5);
    l.port = editeur(contenuBox_, apres(l.labelPort, 511), haut, 81, QString::number(site.Port));
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    for (QWidget* w : {static_cast<QWidget*>(l.libelle), static_cast<QWidget*>(l.nom), static_cast<QWidget*>(l.labelAdresse),
                       static_cast<QWidget*>(l.adresse), static_cast<QWidget*>(l.labelPort), static_cast<QWidget*>(l.port)})
        w->show();
    lignes_.push_back(l);
}

// Runs at each edit of the count, so typing 12 first builds one row and then twelve. The rows are
// refilled from Visu().Sites, and text typed in them but not saved there is lost.
void TDTelechargementMulti::NbEnregChange()
{
    LibereLignes();
    const int32_t n = zr8::atol32(zr8::depuisQString(NbEnreg->text()));
    // A count outside the range leaves no rows and keeps the previous NbSites.
    if (n >= 1 && n <= NombreMaxSitesListe) {
        Visu().NbSites = n;
        for (int i = 0; i < n; ++i)
            AjouteLigne(i);
    }
    // Without a layout the content does not grow by itself; the scroll area needs this size to
    // know what to scroll. Five rows give 5 * 22 + 4 = 114.
    contenuBox_->resize(600, HauteurLigne * int(lignes_.size()) + 4);
}

// The two groups exclude each other: the recorder rows are hidden while a general server is to
// supply the list.
void TDTelechargementMulti::cgServeurGeneralClick()
{
    const bool general = cgServeurGeneral->isChecked();
    GroupeServeurGeneral->setVisible(general);
    GroupeMulti->setVisible(!general);
}

void TDTelechargementMulti::Button1Click()
{
    const std::string texte = zr8::depuisQString(NbEnreg->text()).substr(0, 10);
    // Changing the text is enough: textChanged rebuilds the rows with one more.
    NbEnreg->setText(QString::number(zr8::atol32(texte) + 1));
}

void TDTelechargementMulti::QJBouton2Click()
{
    Lecteur().ConfigurationAbsente = 1;
    reject();
}

// One entry per row, in screen order; the port stays text as typed.
std::vector<LigneSite> TDTelechargementMulti::LignesSaisies() const
{
    std::vector<LigneSite> lignes;
    for (const LigneControles& l : lignes_)
        lignes.push_back({zr8::depuisQString(l.nom->text()), zr8::depuisQString(l.adresse->text()),
                          zr8::depuisQString(l.port->text())});
    return lignes;
}

// The general server's list: as many rows, filled from it.
void TDTelechargementMulti::MontreLignes(const std::vector<LigneSite>& lignes)
{
    // textChanged runs NbEnregChange inside this call, so lignes_ already has its new rows when
    // the loop starts. If the count is unchanged no signal comes and the present rows are reused.
    // The loop also stops at lignes_.size(), because a count out of range builds none.
    NbEnreg->setText(QString::number(lignes.size()));
    for (std::size_t i = 0; i < lignes.size() && i < lignes_.size(); ++i) {
        lignes_[i].nom->setText(zr8::versQString(lignes[i].nom));
        lignes_[i].adresse->setText(zr8::versQString(lignes[i].adresse));
        lignes_[i].port->setText(zr8::versQString(lignes[i].port));
    }
    // Fifteen steps for each recorder: three give a maximum of 45. The floor of 1 keeps an empty
    // list from a 0 to 0 range, which Qt shows as a busy bar.
    Jauge->setMaximum(std::max(1, 15 * int(lignes.size())));
}

// Runs the whole download before returning. The callbacks capture this dialog and are handed to a
// download object that lives no longer than this call.
void TDTelechargementMulti::QJBouton1Click()
{
    EtatVisualisateur& etat = Visu();
    EtatLecteur& lecteur = Lecteur();
    lecteur.ConfigurationAbsente = 0;
    lecteur.LiaisonLente = FlagAdsl->isChecked() ? 1 : 0;
    OptionsMulti options;
    options.serveurGeneral = cgServeurGeneral->isChecked();
    options.adresseGeneral = zr8::depuisQString(EditAdresseIpServeur->text());
    options.portGeneral = zr8::depuisQString(EditPortServeur->text());
    // A local link fetches the images whatever the box says; its tick counts with ADSL alone.
    options.images = !FlagAdsl->isChecked() || FlagRecupImages->isChecked();
    options.lignesRemplacees = [this](const std::vector<LigneSite>& l) { MontreLignes(l); };
    options.relitApparence = [] {
        RelitApparenceBase();
        return LookVisu().FichierLogo;
    };
    LienTelechargement lien;
    lien.avance = [this] { AvanceJauge(*Jauge); };
    const DossiersVisualisateur& d = etat.Dossiers;
    TelechargementMulti telechargement({d.DossierBase, d.DossierDonnees, d.DossierPlans, d.DossierConsignes}, lien);
    std::vector<LigneSite> lignes = LignesSaisies();
    // Sized for the typed rows; MontreLignes sets it again if the general server's list replaces
    // them.
    Jauge->setMaximum(std::max(1, 15 * int(lignes.size())));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FinMulti fin = telechargement.Telecharge(options, lignes);
    QApplication::restoreOverrideCursor();
    // The link built above names no host, so the server address and port are taken from the
    // download's own link, and only when it has one. This comes before the tests on the result, so
    // an interrupted or abandoned run updates them too.
    if (!telechargement.Lien().hote.empty()) {
        lecteur.AdresseServeur = telechargement.Lien().hote;
        etat.PortServeur = telechargement.Lien().port;
    }
    // An interrupted run leaves the dialog open for another try, while an abandoned one closes it
    // as rejected.
    if (fin == FinMulti::Interrompu)
        return;
    if (fin == FinMulti::Abandon) {
        reject();
        return;
    }
    // The size is read after the download, from the same list that was passed to Telecharge.
    etat.NbSites = int32_t(lignes.size());
    Jauge->setValue(Jauge->maximum());
    repaint();
    QTimer::singleShot(DelaiFermetureMs, this, &QDialog::accept);
}
