// The device page's controls, their layout and the 136 input rows.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cstdio>

#include "controls/defilement_prevu.h"
#include "controls/places.h"
#include "controls/tcolor.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/recorder/spin_fleches.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/polices_skin.h"
#include "libs/store/langue.h"

namespace {

constexpr TColor CouleurTexteSaisie = 6237734;
// rendLignesVisibles repeats the row height and the top margin as the plain numbers 25 and 5:
// change them together, or the scrolled height no longer matches the rows.
constexpr int HauteurLigne = 25, HautPremiereLigne = 5, HauteurControle = 21;
// A row ends with its 22-pixel picker button at 705: the rows fit the page without scrolling sideways.
constexpr int LargeurLigne = 730;

using zr8::Nomme;

QLabel* legende(QWidget* parent, const char* nom, const char* texte)
{
    // The literals are UTF-8, hence fromUtf8 for the accents.
    return Nomme(new QLabel(QString::fromUtf8(texte), parent), nom);
}

// The picture of the row buttons (ImageBtnMsg): a small loudspeaker in the buttons' text colour,
// which the skin makes readable on them.
QImage imageBoutonMessage(const QColor& couleur)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(couleur);
    // Without a pen the two shapes have no outline and read as a single figure.
    p.setPen(Qt::NoPen);
    p.drawRect(2, 5, 4, 6);
    p.drawPolygon(QPolygon({{6, 5}, {11, 1}, {11, 15}, {6, 11}}));
    return image;
}

// White edits and lists written in the page's input colour.
void couleursSaisie(QWidget* w)
{
    // Starts from the widget's own palette, so only the two roles below change.
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, zr8::versQColor(CouleurTexteSaisie));
    w->setPalette(palette);
}

QString nomLigne(const char* prefixe, int n)
{
    char numero[8];
    // Three digits with leading zeros: row 7 gives "DynEtatIn007". Rows run from 1 to 136, so the
    // buffer is large enough.
    std::snprintf(numero, sizeof numero, "%03d", n);
    return QString::fromLatin1(prefixe) + QString::fromLatin1(numero);
}

// A state item "%-*s \t%d" of width 100.
QString itemEtat(const std::string& texte, int valeur)
{
    // Padding pushes the number out of sight to the right: "Ouvert" gets 94 spaces, then a space,
    // the TAB and its value, which valeurItem reads back. A longer text is not cut.
    std::string item = texte;
    if (item.size() < 100)
        item.resize(100, ' ');
    return zr8::versQString(item + " \t" + std::to_string(valeur));
}

} // namespace

// Creates the controls, lays them out, limits typing and connects the signals, without reading any
// record. The constructor calls it once, before everything that uses the control pointers. The
// connections come last, so nothing set while building reaches a handler.
void TFormPeriphIO::construitControles()
{
    auto* contenu = new QWidget(PanelFenetreSaisie);
    auto* champs = new QGridLayout;
    LabelLibelle = legende(contenu, "LabelLibelle", "Libellé");
    EditLibelle = Nomme(new QLineEdit(contenu), "EditLibelle");
    LabelAdresseIp = legende(contenu, "LabelAdresseIp", "Adresse IP");
    EditIp = Nomme(new QLineEdit(contenu), "EditIp");
    BtnShortcut = Nomme(new TQJBouton(contenu), "BtnShortcut");
    BtnShortcut->SetCaption("www");
    BtnShortcut->setFixedSize(40, 22);
    cbDistant = Nomme(new QCheckBox(QString::fromUtf8("Distant (derrière un routeur)"), contenu), "cbDistant");
    LabelAdresseIpBis = legende(contenu, "LabelAdresseIpBis", "Adresse IP (lan)");
    EditIpBis = Nomme(new QLineEdit(contenu), "EditIpBis");
    LabelModele = legende(contenu, "LabelModele", "Modèle");
    LstModeles = Nomme(new QComboBox(contenu), "LstModeles");
    // Sized for 18 characters rather than for the longest item, whose hidden number would
    // otherwise widen the whole column.
    LstModeles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LstModeles->setMinimumContentsLength(18);
    LabelInputs = legende(contenu, "LabelInputs", "Nombre d'entrées");
    SpinInputs = Nomme(new SpinFleches(contenu), "SpinInputs");
    LabelOutputs = legende(contenu, "LabelOutputs", "Nombre de sorties");
    SpinOutputs = Nomme(new SpinFleches(contenu), "SpinOutputs");
    LabelUser = legende(contenu, "LabelUser", "Login");
    EditUser = Nomme(new QLineEdit(contenu), "EditUser");
    LabelMdp = legende(contenu, "LabelMdp", "Mot de passe");
    EditMdp = Nomme(new QLineEdit(contenu), "EditMdp");
    EditMdp->setEchoMode(QLineEdit::Password); // never shown in clear
    LabelPort = legende(contenu, "LabelPort", "Port");
    SpinPort = Nomme(new SaisiePort(contenu), "SpinPort");
    cbFenetreAlarme = Nomme(new QCheckBox(QString::fromUtf8("Géré dans fenêtre d'alarme"), contenu), "cbFenetreAlarme");
    LabelLibelleCam = legende(contenu, "LabelLibelleCam", "Caméra");
    EditLibelleCam = Nomme(new QLineEdit(contenu), "EditLibelleCam");
    // Shows the camera's label only; chargeCamera fills it, and the link itself is
    // IdCameraChoisie.
    EditLibelleCam->setReadOnly(true);
    BtnSelCam = Nomme(new TQJBouton(contenu), "BtnSelCam");
    BtnSelCam->SetCaption("...");
    BtnSelCam->setFixedSize(22, 22);
    GroupeTemp = Nomme(new QGroupBox(QString::fromUtf8("Seuils de température en degrés "), contenu), "GroupeTemp");
    Label1 = legende(GroupeTemp, "Label1", "Seuil 1");
    SeuilTemp1 = Nomme(new QLineEdit(GroupeTemp), "SeuilTemp1");
    Label2 = legende(GroupeTemp, "Label2", "Seuil 2");
    SeuilTemp2 = Nomme(new QLineEdit(GroupeTemp), "SeuilTemp2");
    auto* seuils = new QHBoxLayout(GroupeTemp);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(SeuilTemp1),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(SeuilTemp2)})
        seuils->addWidget(w);
    // Hidden, like the help button, until MetAJourModele meets a model that uses it.
    GroupeTemp->hide();
    BoutonLibES = Nomme(new TQJBouton(contenu), "BoutonLibES");
    BoutonLibES->SetCaption(QString::fromUtf8("Libellés des entrées / sorties"));
    BoutonLibES->setFixedSize(200, 25);
    BoutonHelp = Nomme(new TQJBouton(contenu), "BoutonHelp");
    BoutonHelp->SetCaption("?");
    BoutonHelp->setFixedSize(25, 25);
    BoutonHelp->hide();

    auto* adresse = new QHBoxLayout;
    adresse->addWidget(EditIp);
    adresse->addWidget(BtnShortcut);
    auto* camera = new QHBoxLayout;
    camera->addWidget(EditLibelleCam);
    camera->addWidget(BtnSelCam);
    champs->addWidget(LabelLibelle, 0, 0);
    champs->addWidget(EditLibelle, 0, 1);
    champs->addWidget(LabelAdresseIp, 1, 0);
    champs->addLayout(adresse, 1, 1);
    champs->addWidget(cbDistant, 2, 1);
    champs->addWidget(LabelAdresseIpBis, 3, 0);
    champs->addWidget(EditIpBis, 3, 1);
    champs->addWidget(LabelLibelleCam, 4, 0);
    champs->addLayout(camera, 4, 1);
    // The position in this array is the grid row, so reordering the pairs reorders the right-hand
    // side of the page.
    const std::pair<QWidget*, QWidget*> droite[] = {{LabelModele, LstModeles}, {LabelInputs, SpinInputs},
                                                    {LabelOutputs, SpinOutputs}, {LabelUser, EditUser},
                                                    {LabelMdp, EditMdp},         {LabelPort, SpinPort}};
    for (int i = 0; i < int(std::size(droite)); ++i) {
        champs->addWidget(droite[i].first, i, 2);
        champs->addWidget(droite[i].second, i, 3);
    }
    champs->addWidget(cbFenetreAlarme, 6, 3);
    // Spans rows 5 and 6 of the two left columns, beside the port and the alarm box, so that it
    // adds no row of its own.
    champs->addWidget(GroupeTemp, 5, 0, 2, 2);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonLibES);
    boutons->addWidget(BoutonHelp);
    boutons->addStretch(1);
    // Column 4 holds no control: it takes the spare width, and the fields stay grouped on the
    // left.
    champs->setColumnStretch(4, 1);

    ScrollBoxEntrees = Nomme(new QScrollArea(contenu), "ScrollBoxEntrees");
    // The scroll area must not resize its content, because rendLignesVisibles sets the height from
    // the number of inputs.
    ScrollBoxEntrees->setWidgetResizable(false);
    ScrollBoxEntrees->setBackgroundRole(QPalette::Base);
    // The input rows are longer than any screen: they scroll in their own box, which takes the
    // page's height left under the fields.
    ScrollBoxEntrees->setProperty(kDefilementPrevu, true);
    // Six rows, or 150 pixels, stay visible even when the page is small.
    ScrollBoxEntrees->setMinimumHeight(6 * HauteurLigne);
    champs->setVerticalSpacing(2);
    auto* disposition = new QVBoxLayout(contenu);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addLayout(champs);
    disposition->addLayout(boutons);
    disposition->addWidget(ScrollBoxEntrees, 1);
    PlaceContenu(contenu);

    // Typing is limited by validators: a text the page sets (a camera's longer address, a
    // stored threshold of more digits) is shown whole and saved as it stands.
    const auto filtre = [](QLineEdit* e, const char* motif) {
        // The line edit is the validator's parent and deletes it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(motif), e));
    };
    // Fifteen characters are enough for the longest dotted IPv4 form, 255.255.255.255.
    filtre(EditIp, "[0-9.]{0,15}");
    filtre(EditIpBis, "[0-9.]*");
    // Any character is accepted here, not only digits; EcritPage keeps the leading number, so
    // "12a" is stored as 12.
    filtre(SeuilTemp1, ".{0,4}");
    filtre(SeuilTemp2, ".{0,4}");
    for (QWidget* w : {static_cast<QWidget*>(EditLibelle), static_cast<QWidget*>(EditIp),
                       static_cast<QWidget*>(EditIpBis), static_cast<QWidget*>(EditUser),
                       static_cast<QWidget*>(EditMdp), static_cast<QWidget*>(EditLibelleCam),
                       static_cast<QWidget*>(SeuilTemp1), static_cast<QWidget*>(SeuilTemp2)})
        couleursSaisie(w);
    EditLibelle->setMaxLength(20);
    // Unlike the validator, the maximum length also cuts a text set by the program: an address
    // copied from a camera is limited to 39 characters.
    EditIp->setMaxLength(39);
    EditIpBis->setMaxLength(39);
    EditUser->setMaxLength(20);
    EditMdp->setMaxLength(20);

    // Fires for changes made by the program too, so the choice made by ChargePage also goes
    // through LstModelesChange.
    connect(LstModeles, &QComboBox::currentIndexChanged, this, [this] { LstModelesChange(); });
    // The clicked signal answers the user only. With toggled, a load that unchecks the box would
    // also clear the LAN address; AfficheDonnees calls MetAJourDistant itself instead.
    connect(cbDistant, &QCheckBox::clicked, this, [this] { cbDistantClick(); });
    for (QLineEdit* e : {SeuilTemp1, SeuilTemp2})
        connect(e, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
    for (QSpinBox* s : {SpinInputs, SpinOutputs})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            // False while AfficheDonnees or MetAJourModele has the panel disabled, which stops the
            // handler from running again on the moves they cause. Measuring up to the page leaves
            // out the state of the page's own parents.
            if (PanelFenetreSaisie->isEnabledTo(this)) {
                MetAJourModele();
                VerifieModifications();
            }
        });
    BtnShortcut->OnClick = [this](QObject*) { BtnShortcutClick(); };
    BtnSelCam->OnClick = [this](QObject*) { BtnSelCamClick(); };
    BoutonLibES->OnClick = [this](QObject*) { BoutonLibESClick(); };
    BoutonHelp->OnClick = [this](QObject*) { BoutonHelpClick(); };
}

// Builds all 136 rows once; afterwards they are only shown or hidden, never created or deleted. It
// needs ScrollBoxEntrees from construitControles and the look of ButtonOk, which the row buttons
// copy.
void TFormPeriphIO::construitLignes()
{
    // Created without a parent; setWidget at the end hands it to the scroll area, which then owns
    // it and the rows in it.
    contenuEntrees_ = Nomme(new QWidget, "ContenuEntrees");
    contenuEntrees_->setAutoFillBackground(true);
    const PoliceLook police = PoliceFormulaire();
    // Drawn once, in the text colour of ButtonOk, and used by every row.
    const QImage image = imageBoutonMessage(zr8::versQColor(ButtonOk->Font().Color));
    // Fetched once before the loop rather than for each row.
    const std::string etat0 = Libelle(63, "Ouvert"), etat1 = Libelle(64, "Ferme");
    for (int i = 0; i < NbLignesEntrees; ++i) {
        // Names and captions count from 1, positions from 0: the third row has i = 2, n = 3 and
        // its top at 25 * 2 + 5 = 55.
        const int n = i + 1, haut = HauteurLigne * i + HautPremiereLigne;
        LigneEntreePeripherique& l = Lignes[std::size_t(i)];
        QWidget* p = contenuEntrees_;
        // The literal is split after \xE9 because the following "e" is also a hexadecimal digit
        // and would be read as part of the escape.
        l.DynLabelEntree = Nomme(new QLabel(zr8::versQString(Libelle(293, "Entr\xE9" "e") + " " + std::to_string(n)), p),
                                 nomLigne("DynLabelEntree", n));
        l.DynLabelEtatIn = Nomme(new QLabel("Etat normal", p), nomLigne("DynLabelEtatIn", n));
        l.DynEtatIn = Nomme(new QComboBox(p), nomLigne("DynEtatIn", n));
        // The numbers 0 and 1 are the values stored in the record. The first item becomes current
        // at once, and no handler is connected yet to react.
        l.DynEtatIn->addItems({itemEtat(etat0, 0), itemEtat(etat1, 1)});
        l.DynLabelTxtEntree = Nomme(new QLabel("Msg texte", p), nomLigne("DynLabelTxtEntree", n));
        l.DynEditTxtEntree = Nomme(new QLineEdit(p), nomLigne("DynEditTxtEntree", n));
        l.DynEditTxtEntree->setMaxLength(80);
        l.DynLabelMsgEntree = Nomme(new QLabel("Msg audio", p), nomLigne("DynLabelMsgEntree", n));
        l.DynEditMsgEntree = Nomme(new QLineEdit(p), nomLigne("DynEditMsgEntree", n));
        // Filled by the picker button and emptied by the Delete key through eventFilter, never
        // typed.
        l.DynEditMsgEntree->setReadOnly(true);
        l.DynEditMsgEntree->setMaxLength(30);
        l.DynBtnMsgEntree = Nomme(new TQJBouton(p), nomLigne("DynBtnMsgEntree", n));
        l.DynBtnMsgEntree->SetImage(image);
        l.DynBtnMsgEntree->SetImageLeft(3);
        l.DynBtnMsgEntree->SetImageTop(3);
        CopieStyleBouton(ButtonOk, l.DynBtnMsgEntree);
        // Each entry gives the left edge and the width. The last one ends at 705 + 22 = 727,
        // inside the 730 pixels of LargeurLigne.
        const std::pair<QWidget*, std::pair<int, int>> places[] = {
            {l.DynLabelEntree, {0, 70}},      {l.DynLabelEtatIn, {70, 75}},     {l.DynEtatIn, {150, 110}},
            {l.DynLabelTxtEntree, {265, 65}}, {l.DynEditTxtEntree, {335, 130}}, {l.DynLabelMsgEntree, {470, 95}},
            {l.DynEditMsgEntree, {570, 130}}, {l.DynBtnMsgEntree, {705, 22}},
        };
        for (const auto& [w, place] : places) {
            w->setGeometry(place.first, haut, place.second, w == l.DynBtnMsgEntree ? 22 : HauteurControle);
            // The tag counts from 0, unlike the number in the object's name.
            w->setProperty("tag", i);
            AppliquePolice(w, police);
        }
        for (QLabel* legendeLigne : {l.DynLabelEtatIn, l.DynLabelTxtEntree, l.DynLabelMsgEntree})
            legendeLigne->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QWidget* w : {static_cast<QWidget*>(l.DynEtatIn), static_cast<QWidget*>(l.DynEditTxtEntree),
                           static_cast<QWidget*>(l.DynEditMsgEntree)})
            couleursSaisie(w);
        // Also fires when ChargePage sets the states; the panel is disabled then, so
        // MetAJourModele stops before it touches the bounds and the rows.
        connect(l.DynEtatIn, &QComboBox::currentIndexChanged, this, [this] {
            MetAJourModele();
            VerifieModifications();
        });
        connect(l.DynEditTxtEntree, &QLineEdit::textChanged, this, [this] { VerifieModifications(); });
        // Lets the page see the Delete key. This box has no change signal connected, so the code
        // that alters it calls VerifieModifications itself.
        l.DynEditMsgEntree->installEventFilter(this);
        // The row number is captured by value, since the loop variable is gone by the time of the
        // click.
        l.DynBtnMsgEntree->OnClick = [this, i](QObject*) { BtnMsgEntreeClick(i); };
    }
    // Full size for 136 rows, 25 * 136 + 5 = 3405 pixels high; rendLignesVisibles later reduces
    // the height and keeps the width.
    contenuEntrees_->resize(LargeurLigne, HauteurLigne * NbLignesEntrees + HautPremiereLigne);
    // Laid out once, when the whole set of rows is in place.
    ScrollBoxEntrees->setWidget(contenuEntrees_);
}
