// The storage page's controls, their bounds and their binding to the recorder record.
#include "zozivezo/pages/storage/form_stockage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

#include "zozivezo/pages/recorder/spin_fleches.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/pages/frame/registre_fiches.h"

namespace {

using E = ParametresEnregistreur;

QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

// Added to ListeAVI in this order, so a text's place here is its index in the box: 0 for 5
// minutes, 5 for 60 minutes. Inserting or moving a line shifts the index of those after it.
const char* const DureesAvi[] = {"films de 5 minutes",  "films de 10 minutes", "films de 15 minutes",
                                 "films de 20 minutes", "films de 30 minutes", "films de 60 minutes"};

// The rows of the page: a caption, its control and what follows it on the line.
class Lignes {
public:
    // The grid installs itself on `parent`, and column 1 takes the spare width, so the folder
    // edits grow while captions and buttons keep their size.
    explicit Lignes(QWidget* parent) : parent_(parent), grille_(new QGridLayout(parent))
    {
        grille_->setColumnStretch(1, 1);
    }
    // Hands the widget back with its own type, so that creating, naming and storing it fit in one
    // expression.
    template <class W> W* nomme(const char* nom, W* w)
    {
        w->setObjectName(nom);
        return w;
    }
    QLabel* libelle(const char* nom, const char* utf8) { return nomme(nom, new QLabel(texte(utf8), parent_)); }
    // One line: the widgets from the first column on, the last one taking the rest of the row.
    void ligne(std::initializer_list<QWidget*> widgets)
    {
        int colonne = 0;
        for (QWidget* w : widgets) {
            // The last widget spans what is left of four columns: in a row of three it starts at
            // column 2 and spans 2, in a row of two it spans 3, alone it spans 4. A null entry
            // leaves its column empty but still counts. Five widgets would bring the span down to
            // 0, so four is the limit.
            const bool dernier = colonne + 1 == int(widgets.size());
            if (w)
                grille_->addWidget(w, ligne_, colonne, 1, dernier ? 4 - colonne : 1);
            ++colonne;
        }
        ++ligne_;
    }
    QLineEdit* dossier(const char* nom)
    {
        auto* e = nomme(nom, new QLineEdit(parent_));
        e->setMinimumWidth(320);
        return e;
    }
    TQJBouton* points(const char* nom)
    {
        auto* b = nomme(nom, new TQJBouton(parent_));
        b->SetCaption("...");
        b->setFixedSize(30, 22);
        return b;
    }
    QSpinBox* spin(const char* nom, int min, int max)
    {
        auto* s = nomme(nom, new SpinFleches(parent_));
        // A QSpinBox brings any value set later into its range: 120 set on a box of 0 to 90 shows
        // 90.
        s->setRange(min, max);
        s->setMaximumWidth(80);
        return s;
    }
    QCheckBox* coche(const char* nom, const char* utf8) { return nomme(nom, new QCheckBox(texte(utf8), parent_)); }
    // Packs several widgets into one cell of the grid, for `ligne` to place as a single widget.
    // Null entries are not accepted here, unlike in `ligne`.
    QWidget* rangee(std::initializer_list<QWidget*> widgets)
    {
        auto* r = new QWidget(parent_);
        auto* h = new QHBoxLayout(r);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) {
            // The row becomes the owner, also of the plain captions that callers create without a
            // parent.
            w->setParent(r);
            h->addWidget(w);
        }
        // The stretch at the end keeps the controls packed to the left at their own widths.
        h->addStretch(1);
        return r;
    }
    QWidget* parent() const { return parent_; }

private:
    QWidget* parent_;
    QGridLayout* grille_;
    int ligne_ = 0;
};

// The radio pair of the autonomous cameras as one byte: 1 for the external USB disk.
zr8::AdaptateurControle adapteStockageAutonome(QRadioButton* interne, QRadioButton* externe)
{
    // Reading and listening need only `externe`: the buttons exclude each other, so each change of
    // choice toggles it. Writing checks one button and leaves Qt to uncheck the other, as
    // unchecking the checked button of an exclusive pair has no effect. Any value but 0 selects
    // the external disk, so a stored 2 reads back as 1.
    return {externe,
            [externe] {
                zr8::ValeurChamp v;
                v.nombre = externe->isChecked() ? 1 : 0;
                return v;
            },
            [interne, externe](const zr8::ValeurChamp& v) { (v.nombre != 0 ? externe : interne)->setChecked(true); },
            [externe](std::function<void()> rappel) {
                // `externe` is also the context of the connection, which therefore ends with the
                // button.
                QObject::connect(externe, &QRadioButton::toggled, externe, rappel);
            }};
}

} // namespace

QString LegendeRedemarrage(int minimum)
{
    // Whole division: a minimum of 15 announces 7 %, and 1 announces 0 %. `arg` replaces only %1;
    // the final percent sign stays as text.
    return texte("Redémarrage serveur si espace disque < %1 %").arg(minimum / 2);
}

// The order counts: the controls must exist before lieChamps hands their pointers to the adapters,
// and Aujourdhui must be set before a load, since ChargePage calls it.
TFormStockage::TFormStockage(QWidget* proprietaire) : CadreFiche(ClasseFiche::TFormStockage, proprietaire)
{
    setWindowTitle("Stockage");
    LabelForm->setText("Stockage");
    Source = SourceDe(Tables().ParametresEnregistreurs, ChercheEnregistreur);
    // Called again at each load, so a page kept open past midnight takes the new day the next time
    // it loads.
    Aujourdhui = [] { return QDate::currentDate(); };
    construitControles();
    lieChamps();
    FormCreate();
    // The date edits get a look that carries only the form font's colour; its other two values
    // stay empty and 0.
    const PoliceLook police = PoliceFormulaire();
    for (QDateEdit* date : {DateDeb, DateFin})
        AppliquePolice(date, PoliceLook{{}, 0, police.Couleur});
    // After the binding's own handler: the modification test, then the caption.
    connect(SpinDisqueMin, &QSpinBox::valueChanged, this, [this] { afficheLegendeRedemarrage(); });
}

// Creates each control under `contenu`, then places it; the order of the `ligne` calls is the
// order of the rows on screen. Values come later, through the binding and ChargePage.
void TFormStockage::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    // Only a helper for this call: the grid and the widgets belong to `contenu` and outlive it.
    Lignes l(contenu);

    LabelStockage = l.libelle("LabelStockage", "Stockage");
    EditRep = l.dossier("EditRep");
    BtnSelRep = l.points("BtnSelRep");
    l.ligne({LabelStockage, EditRep, BtnSelRep});

    LabelAlerteDisque = l.libelle("LabelAlerteDisque", "Alerte disque minimum en %");
    SpinDisqueMin = l.spin("SpinDisqueMin", 0, 90);
    // A first caption only: afficheLegendeRedemarrage replaces it at each load and whenever
    // SpinDisqueMin changes.
    cbRedemarrageAlerteDisque = l.coche("cbRedemarrageAlerteDisque", "Redémarrage serveur sir espace < x/2");
    l.ligne({LabelAlerteDisque, l.rangee({SpinDisqueMin, cbRedemarrageAlerteDisque})});

    LabelSpinJoursStock = l.libelle("LabelSpinJoursStock", "Jours à conserver (par défaut)");
    SpinJoursStockDefaut = l.spin("SpinJoursStockDefaut", 1, 90);
    LabelLegalWarning = l.libelle(
        "LabelLegalWarning",
        "(*) La loi française stipule que la conservation des enregistrements ne doit pas excéder 30 jours");
    // The (*) ties the box to the notice, which only informs: the range of the box goes up to 90
    // days.
    l.ligne({LabelSpinJoursStock, l.rangee({SpinJoursStockDefaut, new QLabel("(*)"), LabelLegalWarning})});

    LabelHeurePurge = l.libelle("LabelHeurePurge", "Heure de purge normale");
    HeureDePurge = l.spin("HeureDePurge", 0, 23);
    l.ligne({LabelHeurePurge, l.rangee({HeureDePurge})});

    LabelRepPooligFtp = l.libelle("LabelRepPooligFtp", "Répertoire FTP (pooling)");
    EditRepPoolingFtp = l.dossier("EditRepPoolingFtp");
    QJBouton1 = l.points("QJBouton1");
    l.ligne({LabelRepPooligFtp, EditRepPoolingFtp, QJBouton1});

    cbEncodeVolee =
        l.coche("cbEncodeVolee", "Autoriser l'encodage MP4 à la volée (nécessite beaucoup de ressources)");
    l.ligne({cbEncodeVolee});
    cbDetectionSimplifiee = l.coche("cbDetectionSimplifiee", "Autoriser la détection de mouvement simplifiée MP4  "
                                                             "(ne fonctionne pas avec tous les modèles)");
    // In no row of the grid, it would otherwise show in the corner of `contenu`. It stays bound to
    // its field in lieChamps, so it must exist even though it is hidden.
    cbDetectionSimplifiee->hide();

    cbFermetureAnnuelle = l.coche("cbFermetureAnnuelle", "Fermeture annuelle");
    DateDeb = l.nomme("DateDeb", new QDateEdit(contenu));
    DateFin = l.nomme("DateFin", new QDateEdit(contenu));
    for (QDateEdit* date : {DateDeb, DateFin}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat("dd/MM/yyyy");
        // The dates are not among the bound fields, so their changes have to ask for the
        // modification test themselves; PageModifiee then compares both pickers with the days
        // shown at the load.
        connect(date, &QDateEdit::dateChanged, this, [this] { VerifieModifications(); });
    }
    auto* periode = new QLabel(texte("(toute la période considérée comme des dimanches)"));
    periode->setWordWrap(true);
    l.ligne({cbFermetureAnnuelle, l.rangee({new QLabel("du"), DateDeb, new QLabel("au"), DateFin, periode})});

    cbForceRepExport = l.coche("cbForceRepExport", "Forcer le répertoire d'exportation");
    EditRepExport = l.dossier("EditRepExport");
    QJBouton2 = l.points("QJBouton2");
    l.ligne({cbForceRepExport, EditRepExport, QJBouton2});

    LabelRepExportSnapshot = l.libelle("LabelRepExportSnapshot", "Répertoire Export Snapshots");
    EditRepExportSnapshot = l.dossier("EditRepExportSnapshot");
    QJBouton3 = l.points("QJBouton3");
    l.ligne({LabelRepExportSnapshot, EditRepExportSnapshot, QJBouton3});

    LabelRepExportVideo = l.libelle("LabelRepExportVideo", "Répertoire Export Vidéos");
    EditRepExportVideo = l.dossier("EditRepExportVideo");
    QJBouton4 = l.points("QJBouton4");
    l.ligne({LabelRepExportVideo, EditRepExportVideo, QJBouton4});

    cbCrypterEnreg = l.coche("cbCrypterEnreg", "Crypter les enregistrements");
    LabelMdpEnreg = l.libelle("LabelMdpEnreg", "Mot de passe");
    EditMdpEnreg = l.nomme("EditMdpEnreg", new QLineEdit(contenu));
    EditMdpEnreg->setEchoMode(QLineEdit::Password);
    // QLineEdit applies this limit to text set from code as well as to typed text.
    EditMdpEnreg->setMaxLength(20);
    EditMdpEnreg->setMaximumWidth(200);
    l.ligne({cbCrypterEnreg, l.rangee({new QLabel(texte("(plus d'accès au magnéto par page WEB)")), LabelMdpEnreg,
                                       EditMdpEnreg})});

    cbTransformerEnAVI = l.coche("cbTransformerEnAVI", "Transformer les films en AVI");
    ListeAVI = l.nomme("ListeAVI", new QComboBox(contenu));
    for (const char* duree : DureesAvi)
        ListeAVI->addItem(texte(duree));
    l.ligne({cbTransformerEnAVI, l.rangee({ListeAVI, new QLabel(texte("(plus d'accès au magnéto)"))})});

    GroupAutonome = l.nomme("GroupAutonome", new QGroupBox(texte("Version Caméra Autonome ZELK9 "), contenu));
    auto* autonome = new QHBoxLayout(GroupAutonome);
    // The common parent GroupAutonome is what makes the two radio buttons exclude each other;
    // adapteStockageAutonome relies on it.
    cbLinuxInterne = l.nomme("cbLinuxInterne", new QRadioButton(texte("Stockage SD interne"), GroupAutonome));
    cbLinuxExterne = l.nomme("cbLinuxExterne", new QRadioButton(texte("Stockage disque USB externe"), GroupAutonome));
    autonome->addWidget(cbLinuxInterne);
    autonome->addWidget(cbLinuxExterne);
    // One button is checked from the start, so the pair has a choice even before a record is
    // loaded.
    cbLinuxInterne->setChecked(true);
    l.ligne({GroupAutonome});

    // Each folder button with the edit it fills. EditMdpEnreg must stay out of this table:
    // eventFilter lowers the text of whichever QLineEdit reaches it, which would change the
    // password.
    const std::pair<TQJBouton*, QLineEdit*> boutons[] = {{BtnSelRep, EditRep},
                                                         {QJBouton1, EditRepPoolingFtp},
                                                         {QJBouton2, EditRepExport},
                                                         {QJBouton3, EditRepExportSnapshot},
                                                         {QJBouton4, EditRepExportVideo}};
    for (const auto& [bouton, edit] : boutons) {
        // `edit` is captured by value, because the table is gone when the button is clicked.
        bouton->OnClick = [this, edit](QObject*) { choisitDossier(edit); };
        edit->installEventFilter(this); // its exit handler
    }
    PlaceContenu(contenu);
}

// Ties each control to its field of the record through an adapter that reads, writes and watches
// it. DateDeb and DateFin are absent on purpose: ChargePage, PageModifiee and EcritPage handle
// them, and binding them too would give them two writers.
void TFormStockage::lieChamps()
{
    using zr8::champLie;
    using zr8::Chargement;
    using zr8::Comparaison;
    auto lie = [this](zr8::LiaisonChamp champ, zr8::AdaptateurControle a) { Liaisons.ajoute({champ, std::move(a)}); };
    // The folders show in lower case and are compared with the stored text in lower case; the
    // imposed export folder ignoring case.
    // A folder takes no more characters than the record keeps, as it is typed.
    auto dossier = [&](zr8::ChampLie champ, QLineEdit* edit, Comparaison comparaison = Comparaison::Exacte) {
        // The same length bounds the typing, the binding and the rewriting in EcritPage, which
        // adds one byte for the end of the text; change it only through LongueurDossier.
        edit->setMaxLength(int(LongueurDossier));
        lie({champ, comparaison, Chargement::Minuscules, LongueurDossier}, zr8::adapte(edit));
    };
    dossier(champLie(E::ChampRepertoireStockage), EditRep);
    dossier(champLie(E::ChampRepertoirePoolingFtp), EditRepPoolingFtp);
    dossier(champLie(E::ChampRepertoireExport), EditRepExport, Comparaison::SansCasse);
    dossier(champLie(E::ChampRepertoireExportSnapshots), EditRepExportSnapshot);
    dossier(champLie(E::ChampRepertoireExportVideos), EditRepExportVideo);
    lie({champLie(E::ChampMotDePasseEnregistrements)}, zr8::adapte(EditMdpEnreg));
    lie({champLie(E::ChampEspaceDisqueMini)}, zr8::adapte(SpinDisqueMin));
    lie({champLie(E::ChampNbJoursStockageDefaut)}, zr8::adapte(SpinJoursStockDefaut));
    lie({champLie(E::ChampHeurePurge)}, zr8::adapte(HeureDePurge));
    lie({champLie(E::ChampDureeFilmsAvi)}, zr8::adapte(ListeAVI));
    // Two widgets stand for one field here, hence an adapter of the page's own.
    lie({champLie(E::ChampStockageUsbExterne)}, adapteStockageAutonome(cbLinuxInterne, cbLinuxExterne));
    // The check boxes need no option beyond their field, so a new one takes one line here plus its
    // creation in construitControles.
    const std::pair<zr8::ChampLie, QCheckBox*> coches[] = {
        {champLie(E::ChampRedemarrageAlerteDisque), cbRedemarrageAlerteDisque},
        {champLie(E::ChampEncodageVoleeDisponible), cbEncodeVolee},
        {champLie(E::ChampDetectionSimplifieeMp4), cbDetectionSimplifiee},
        {champLie(E::ChampFermetureAnnuelle), cbFermetureAnnuelle},
        {champLie(E::ChampForceRepertoireExport), cbForceRepExport},
        {champLie(E::ChampCrypterEnregistrements), cbCrypterEnreg},
        {champLie(E::ChampTransformerEnAvi), cbTransformerEnAVI},
    };
    for (const auto& [champ, coche] : coches)
        lie({champ}, zr8::adapte(coche));
}

void EnregistrePageStockage(RegistreFiches& hote)
{
    // Registering builds nothing: the page is created when the registry calls this function.
    hote.EnregistreFiche(ClasseFiche::TFormStockage,
                         [](QWidget* proprietaire) { return new TFormStockage(proprietaire); });
}
