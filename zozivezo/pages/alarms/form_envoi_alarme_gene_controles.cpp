// The alarm transmitter page's controls: the four tabs and their layout, and the handlers that
// are no binding's.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/places.h"
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"
#include "zozivezo/pages/recorder/spin_fleches.h"

namespace {

using zr8::Nomme;

// The rows stand close: the general tab, the longest, fits the window at its default size.
constexpr int EcartRangees = 2;

QLabel* libelleGene(QWidget* parent, const char* texte, const char* nom = "")
{
    // The captions are UTF-8 literals with accented letters, hence fromUtf8. The name is optional
    // because units such as "mn" are not looked up from here.
    return Nomme(new QLabel(QString::fromUtf8(texte), parent), nom);
}

QLineEdit* edit(QWidget* parent, const char* nom, int largeur = 0)
{
    // A width of 0 sets no fixed width and leaves the size to the layout.
    auto* e = Nomme(new QLineEdit(parent), nom);
    if (largeur > 0)
        e->setFixedWidth(largeur);
    return e;
}

// Creates a SpinFleches but returns it as a QSpinBox, which is all the bindings and ranges need.
QSpinBox* spin(QWidget* parent, const char* nom) { return Nomme(new SpinFleches(parent), nom); }

QCheckBox* cocheGene(QWidget* parent, const char* nom, const char* texte)
{
    return Nomme(new QCheckBox(QString::fromUtf8(texte), parent), nom);
}

TQJBouton* boutonGene(QWidget* parent, const char* nom, const char* texte, int largeur)
{
    auto* b = Nomme(new TQJBouton(parent), nom);
    b->SetCaption(QString::fromUtf8(texte));
    // The height is the same for every button made here; the width is the caller's, 30 for the
    // "..." buttons and 100 for the mail test.
    b->setFixedSize(largeur, 25);
    return b;
}

// A row of a grid: a caption, then the widgets side by side from column 1.
void rangee(QGridLayout* g, QWidget* legende, std::initializer_list<QWidget*> widgets)
{
    // Read before anything is added, because adding grows the count. Qt reports one row for an
    // empty grid, so the first call fills row 1, the next row 2, and row 0 stays empty.
    const int ligne = g->rowCount();
    // Without a caption column 0 stays blank, and the widgets still line up with those of the
    // other rows.
    if (legende)
        g->addWidget(legende, ligne, 0);
    // Created without a parent; addLayout below hands it to the grid, which then owns it.
    auto* h = new QHBoxLayout;
    for (QWidget* w : widgets)
        h->addWidget(w);
    // The stretch takes the spare width, so the widgets stay together on the left.
    h->addStretch(1);
    g->addLayout(h, ligne, 1);
}

QGridLayout* grille(QWidget* w)
{
    // Passing the widget makes this its layout, so it suits a page that holds nothing but one
    // grid. The general tab stacks several blocks and builds its grids by hand.
    auto* g = new QGridLayout(w);
    // Column 1 takes the spare width, and the captions in column 0 keep the width they need.
    g->setColumnStretch(1, 1);
    g->setVerticalSpacing(EcartRangees);
    return g;
}

// A titled panel of the general tab.
TPanel* panneauGene(QWidget* parent, const char* nom, QLabel* titre, QGridLayout*& g)
{
    auto* p = Nomme(new TPanel(parent), nom);
    auto* colonne = new QVBoxLayout(p);
    colonne->setContentsMargins(EcartRangees, EcartRangees, EcartRangees, EcartRangees);
    colonne->setSpacing(EcartRangees);
    // The caller had to create the title before the panel existed, with the page as parent, so it
    // is moved into the panel here.
    titre->setParent(p);
    colonne->addWidget(titre);
    // A second layout cannot be installed on the panel, which already has its column, so the grid
    // is created bare and nested into it below.
    g = new QGridLayout;
    g->setColumnStretch(1, 1);
    g->setVerticalSpacing(EcartRangees);
    colonne->addLayout(g);
    return p;
}

} // namespace

// Gives every control member its value. The header sets none of them, so no other method may use a
// control before this one has run.
void TFormEnvoiAlarmeGene::construitControles()
{
    // PanelFenetreSaisie belongs to the frame and must already exist here, which it does once the
    // base class is constructed.
    auto* contenu = new QWidget(PanelFenetreSaisie);
    Onglet = Nomme(new QTabWidget(contenu), "Onglet");
    PageGeneral = construitGeneral();
    PageMessagerie = construitMessagerie();
    PageSms = construitSms();
    PageTelealarme = construitTelealarme();
    // The pages were created without a parent; addTab hands them to the tab widget, which owns
    // them from then on. The order of the calls is the order of the tabs.
    Onglet->addTab(PageGeneral, QString::fromUtf8("Général"));
    Onglet->addTab(PageMessagerie, QStringLiteral("Messagerie"));
    Onglet->addTab(PageSms, QStringLiteral("Sms"));
    Onglet->addTab(PageTelealarme, QString::fromUtf8("Télé-alarme"));
    auto* disposition = new QVBoxLayout(contenu);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Onglet);
    PlaceContenu(contenu);
}

QWidget* TFormEnvoiAlarmeGene::construitGeneral()
{
    auto* page = Nomme(new QWidget, "PageGeneral");
    auto* colonne = new QVBoxLayout(page);
    colonne->setSpacing(EcartRangees);
    // The page already has its column as layout, so this grid gets no parent and is nested by
    // addLayout. It has to be there before rangee adds widgets that belong on the page.
    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    g->setVerticalSpacing(EcartRangees);
    colonne->addLayout(g);
    SpinDelaiAlarmesMn = spin(page, "SpinDelaiAlarmesMn");
    rangee(g, libelleGene(page, "Délai entre alarmes", "LabelDelaiAlarmesMn"), {SpinDelaiAlarmesMn, libelleGene(page, "mn")});
    EditMsgAudioAlarme = edit(page, "EditMsgAudioAlarme", 240);
    BtnMsgAudioAlarme = boutonGene(page, "BtnMsgAudioAlarme", "...", 30);
    rangee(g, libelleGene(page, "Alarme vidéo", "LabelMsgAudioAlarme"), {EditMsgAudioAlarme, BtnMsgAudioAlarme});
    EditMsgAudioDefaut = edit(page, "EditMsgAudioDefaut", 240);
    BtnMsgAudioDefaut = boutonGene(page, "BtnMsgAudioDefaut", "...", 30);
    rangee(g, libelleGene(page, "Défaut vidéo", "LabelMsgAudioDefaut"), {EditMsgAudioDefaut, BtnMsgAudioDefaut});
    SpinAlarmeIoPort = spin(page, "SpinAlarmeIoPort");
    rangee(g, libelleGene(page, "Port écoute Périphérique", "LabelAlarmeIoPort"), {SpinAlarmeIoPort});

    // One variable serves the four panels in turn: each panneauGene call points it at a new grid,
    // so the rows of a panel must be added before the next panel is created.
    QGridLayout* p = nullptr;
    PanelInhibition = panneauGene(page, "PanelInhibition", libelleGene(page, "Inhibition des alarmes", "LabelInhibition"), p);
    LstPeriphs = Nomme(new QComboBox(PanelInhibition), "LstPeriphs");
    // Together with the policy on the next line, this bases the width on 36 characters instead of
    // the longest line. The list is filled later, and a long device name must not widen the whole
    // page.
    LstPeriphs->setMinimumContentsLength(36);
    LstPeriphs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    rangee(p, libelleGene(PanelInhibition, "Périphérique / Entrée", "LabelPeriphOutput"), {LstPeriphs});
    LstEtatInhibIo = Nomme(new QComboBox(PanelInhibition), "LstEtatInhibIo");
    // The two radio buttons share PanelInhibition as parent, and Qt makes such buttons exclusive.
    // adapteStable relies on it: giving one of them another parent would let both be checked.
    RbStable = Nomme(new QRadioButton(QStringLiteral("Stable"), PanelInhibition), "RbStable");
    RbImpulsion = Nomme(new QRadioButton(QStringLiteral("Impulsionnelle"), PanelInhibition), "RbImpulsion");
    rangee(p, libelleGene(PanelInhibition, "Etat d'inhibition", "LabelStatus"), {LstEtatInhibIo, RbStable, RbImpulsion});
    SpinDureeInhib = spin(PanelInhibition, "SpinDureeInhib");
    rangee(p, libelleGene(PanelInhibition, "Durée inhibition", "LabelSortieDuree"),
           {SpinDureeInhib, libelleGene(PanelInhibition, "min")});
    colonne->addWidget(PanelInhibition);

    PanelWD = panneauGene(page, "PanelWD", libelleGene(page, "Chien de garde (CDG : témoin de bon fonctionnement)"), p);
    LstPeriphsWD = Nomme(new QComboBox(PanelWD), "LstPeriphsWD");
    // The same fixed basis for the width as in the input list above, for the same reason.
    LstPeriphsWD->setMinimumContentsLength(36);
    LstPeriphsWD->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    rangee(p, libelleGene(PanelWD, "Périphérique / Sortie"), {LstPeriphsWD});
    cbWDDefCamera = cocheGene(PanelWD, "cbWDDefCamera", "CDG si au moins une caméra en défaut (sur la totalité)");
    // The check box carries its own text, so the row has no caption and the box lines up with the
    // controls above it.
    rangee(p, nullptr, {cbWDDefCamera});
    cbEnvoiMailSiOK = cocheGene(PanelWD, "cbEnvoiMailSiOK", "Envoie journalier de mail");
    EditHeureMail = edit(PanelWD, "EditHeureMail", 32);
    EditMinuteMail = edit(PanelWD, "EditMinuteMail", 32);
    EditAdresseMailOK = edit(PanelWD, "EditAdresseMailOK", 300);
    // The daily mail takes a single row: its switch, the hour and minute as two edits, and the
    // address it goes to.
    rangee(p, nullptr, {cbEnvoiMailSiOK, EditHeureMail, libelleGene(PanelWD, "H"), EditMinuteMail, EditAdresseMailOK});
    colonne->addWidget(PanelWD);

    PanelInactivite = panneauGene(page, "PanelInactivite", libelleGene(page, "Inactivité"), p);
    EditTempsInactivite = edit(PanelInactivite, "EditTempsInactivite", 48);
    rangee(p, libelleGene(PanelInactivite, "Pas de détection pendant"),
           {EditTempsInactivite, libelleGene(PanelInactivite, "secondes")});
    cbTempoDefaut = cocheGene(PanelInactivite, "cbTempoDefaut", "Temporiser défaut vidéo");
    SpinTempoDefaut = spin(PanelInactivite, "SpinTempoDefaut");
    rangee(p, nullptr, {cbTempoDefaut, SpinTempoDefaut, libelleGene(PanelInactivite, "sec")});
    colonne->addWidget(PanelInactivite);

    PanelSorties = panneauGene(page, "PanelSorties", libelleGene(page, "Sorties stables"), p);
    EditTempsSortiesStables = edit(PanelSorties, "EditTempsSortiesStables", 48);
    rangee(p, libelleGene(PanelSorties, "Faire retomber au bout de"),
           {EditTempsSortiesStables, libelleGene(PanelSorties, "minutes"), libelleGene(PanelSorties, "(0 si non géré)")});
    cbAcquitBip = cocheGene(PanelSorties, "cbAcquitBip", "Acquitter les Bips sonores");
    rangee(p, nullptr, {cbAcquitBip});
    colonne->addWidget(PanelSorties);
    // Takes the spare height below the last panel, so that the panels do not spread apart in a
    // tall window.
    colonne->addStretch(1);
    return page;
}

QWidget* TFormEnvoiAlarmeGene::construitMessagerie()
{
    auto* page = Nomme(new QWidget, "PageMessagerie");
    QGridLayout* g = grille(page);
    // The first two elements are references to the members themselves, so the loop below can
    // create each control and store its pointer in the right member.
    const std::tuple<QLabel*&, QLineEdit*&, const char*, const char*, const char*> champs[] = {
        {LabelSmtpServeur, EditSmtpServeur, "LabelSmtpServeur", "EditSmtpServeur", "Serveur Smtp"},
        {LabelSmtpLogin, EditSmtpLogin, "LabelSmtpLogin", "EditSmtpLogin", "Identifiant"},
        {LabelSmtpPassword, EditSmtpPassword, "LabelSmtpPassword", "EditSmtpPassword", "Mot de passe"},
        {LabelSmtpExpeNom, EditSmtpExpeNom, "LabelSmtpExpeNom", "EditSmtpExpeNom", "Nom expéditeur"},
        {LabelSmtpExpeEmail, EditSmtpExpeEmail, "LabelSmtpExpeEmail", "EditSmtpExpeEmail", "Adresse expéditeur"},
        {LabelSmtpRepliEmail, EditSmtpRepliEmail, "LabelSmtpRepliEmail", "EditSmtpRepliEmail", "Adresse de repli"},
    };
    // The const applies to the tuple and not to what its references point to, which is why the two
    // assignments are allowed.
    for (const auto& [legende, saisie, nomLegende, nomSaisie, texte] : champs) {
        // These captions are kept as members because VerifieDonnees quotes their text in its error
        // messages. Changing a caption changes the message too.
        legende = libelleGene(page, texte, nomLegende);
        saisie = edit(page, nomSaisie, 360);
        rangee(g, legende, {saisie});
    }
    // Changes only what is displayed: text() still returns what was typed, as the binding and the
    // mail test need.
    EditSmtpPassword->setEchoMode(QLineEdit::Password);
    cbForcePortSmtp = cocheGene(page, "cbForcePortSmtp", "Forcer le port SMTP");
    EditPortSmtp = edit(page, "EditPortSmtp", 64);
    rangee(g, nullptr, {cbForcePortSmtp, EditPortSmtp});
    BoutonTestMail = boutonGene(page, "BoutonTestMail", "Test Mails", 100);
    rangee(g, nullptr, {BoutonTestMail});
    // rowCount() is one past the last row in use. Eight rows fill 1 to 8 here, so the stretch
    // falls on the empty row 9 and pushes the others up.
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget* TFormEnvoiAlarmeGene::construitSms()
{
    auto* page = Nomme(new QWidget, "PageSms");
    QGridLayout* g = grille(page);
    lstSmsModemPort = Nomme(new QComboBox(page), "lstSmsModemPort");
    rangee(g, libelleGene(page, "Port Série", "LabelSmsModemPort"), {lstSmsModemPort});
    // The array holds the addresses of the members, so that the loop can set each pointer as well
    // as use it.
    QLineEdit** commandes[] = {&EditSmsModemInit1, &EditSmsModemInit2, &EditSmsModemInit3, &EditSmsModemInit4,
                               &EditSmsModemInit5};
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 while the index counts from 0: the edit at index 0 is named
        // EditSmsModemInit1 and its caption reads "Commande 1".
        const std::string n = std::to_string(i + 1);
        *commandes[i] = edit(page, ("EditSmsModemInit" + n).c_str(), 220);
        auto* legende = new QLabel(QStringLiteral("Commande %1").arg(i + 1), page);
        legende->setObjectName(QString::fromStdString("LabelSmsModemInit" + n));
        rangee(g, legende, {*commandes[i]});
    }
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

QWidget* TFormEnvoiAlarmeGene::construitTelealarme()
{
    auto* page = Nomme(new QWidget, "PageTelealarme");
    QGridLayout* g = grille(page);
    EditTelAdresseIpBoitier = edit(page, "EditTelAdresseIpBoitier", 140);
    rangee(g, libelleGene(page, "Adresse IP boîtier", "LabelTelAdresseIpBoitier"), {EditTelAdresseIpBoitier});
    EditTelPrefixeSortant = edit(page, "EditTelPrefixeSortant", 110);
    rangee(g, libelleGene(page, "Préfixe sortant", "LabelTelPrefixeSortant"), {EditTelPrefixeSortant});
    SpinTelDureeAppelSec = spin(page, "SpinTelDureeAppelSec");
    rangee(g, libelleGene(page, "Durée des appels", "LabelTelDureeAppelSec"), {SpinTelDureeAppelSec, libelleGene(page, "s")});
    EditTelDecrocheTouche = edit(page, "EditTelDecrocheTouche", 32);
    rangee(g, libelleGene(page, "Touche pour décroché", "LabelToucheDecroche"), {EditTelDecrocheTouche});
    // Builds a whole sound row and stores both controls through the references. It captures page
    // and g by reference, which is fine as it is used only within this method. The row works once
    // connecte() has paired its button with its edit.
    auto son = [&](QLineEdit*& saisie, TQJBouton*& choix, const char* nomSaisie, const char* nomBouton,
                   const char* nomLegende, const char* texte) {
        saisie = edit(page, nomSaisie, 240);
        choix = boutonGene(page, nomBouton, "...", 30);
        rangee(g, libelleGene(page, texte, nomLegende), {saisie, choix});
    };
    son(EditTelDecrocheMsgInvite, BtnDecrocheMsgInvite, "EditTelDecrocheMsgInvite", "BtnDecrocheMsgInvite",
        "LabelTelDecrocheMsgInvite", "Msg d'invite décroché");
    SpinTelRepetitions = spin(page, "SpinTelRepetitions");
    rangee(g, libelleGene(page, "Répétitions msg alarme", "LabelTelRepetitions"),
           {SpinTelRepetitions, libelleGene(page, "fois", "LabelRepets1")});
    cbTelAcquitFlag = cocheGene(page, "cbTelAcquitFlag", "Acquittement / Code");
    EditTelAcquitCode = edit(page, "EditTelAcquitCode", 110);
    // The check box takes the caption's place in column 0, so the switch and the code it goes with
    // share one row.
    rangee(g, cbTelAcquitFlag, {EditTelAcquitCode});
    son(EditTelAcquitMsgInvite, BtnAcquitMsgInvite, "EditTelAcquitMsgInvite", "BtnAcquitMsgInvite",
        "LabelTelAcquitMsgInvite", "Msg d'invite d'acquit");
    SpinTelAcquitEssais = spin(page, "SpinTelAcquitEssais");
    rangee(g, libelleGene(page, "Tentatives d'acquit.", "LabelTelAcquitEssais"),
           {SpinTelAcquitEssais, libelleGene(page, "fois", "LabelRepets2")});
    son(EditTelAcquitMsgEchec, BtnAcquitMsgEchec, "EditTelAcquitMsgEchec", "BtnAcquitMsgEchec",
        "LabelTelAcquitMsgEchec", "Msg d'échec d'acquit");
    son(EditTelAcquitMsgOk, BtnAcquitMsgOk, "EditTelAcquitMsgOk", "BtnAcquitMsgOk", "LabelTelAcquitMsgOk",
        "Msg acquit OK");
    son(EditTelAcquitMsgNeant, BtnAcquitMsgNeant, "EditTelAcquitMsgNeant", "BtnAcquitMsgNeant",
        "LabelTelAcquitMsgNeant", "Msg pas d'acquit");
    cbTelAcquitArretSiUn = cocheGene(page, "cbTelAcquitArretSiUn", "Arrêt au 1er acquit");
    rangee(g, nullptr, {cbTelAcquitArretSiUn});
    SpinTelAcquitReiterations = spin(page, "SpinTelAcquitReiterations");
    rangee(g, libelleGene(page, "Réitération (si pas d'acquit)", "LabelTelAcquitReiterations"),
           {SpinTelAcquitReiterations, libelleGene(page, "fois", "LabelRepets3")});
    g->setRowStretch(g->rowCount(), 1);
    return page;
}

// Runs at the end of the constructor, when all the controls exist and the lists are filled.
void TFormEnvoiAlarmeGene::connecte()
{
    // This table is the one link between a sound button and its edit. BtnDecrocheMsgInviteClick
    // searches it, and the loop below connects the buttons listed in it, so a new sound row needs
    // an entry here.
    boutonsSons_ = {{BtnMsgAudioAlarme, EditMsgAudioAlarme},         {BtnMsgAudioDefaut, EditMsgAudioDefaut},
                    {BtnDecrocheMsgInvite, EditTelDecrocheMsgInvite}, {BtnAcquitMsgInvite, EditTelAcquitMsgInvite},
                    {BtnAcquitMsgEchec, EditTelAcquitMsgEchec},       {BtnAcquitMsgOk, EditTelAcquitMsgOk},
                    {BtnAcquitMsgNeant, EditTelAcquitMsgNeant}};
    // Read-only stops typing but not setText, so the picker and the bindings can still fill these
    // edits.
    for (QLineEdit* e : {EditMsgAudioAlarme, EditMsgAudioDefaut, EditTelDecrocheMsgInvite, EditTelAcquitMsgInvite})
        e->setReadOnly(true);
    for (auto& [b, saisie] : boutonsSons_) {
        // The capture copies the button's pointer. A reference to the loop variable would no
        // longer be usable when the click comes, and capturing a structured binding by its bare
        // name is not allowed before C++20.
        b->OnClick = [this, b = b](QObject*) { BtnDecrocheMsgInviteClick(b); };
    }
    BoutonTestMail->OnClick = [this](QObject*) { BoutonTestMailClick(); };
    // The new position sent by the signal is ignored, because the handler reads the list itself.
    connect(LstPeriphs, &QComboBox::currentIndexChanged, this, [this] { LstPeriphsChange(); });
    connect(LstPeriphsWD, &QComboBox::currentIndexChanged, this, [this] { LstPeriphsWDChange(); });
    // These are the four edits that eventFilter tests for. An edit added to one place and not the
    // other would go unfiltered.
    for (QLineEdit* e : {EditTelAdresseIpBoitier, EditTelDecrocheTouche, EditTelAcquitCode, EditTelPrefixeSortant})
        e->installEventFilter(this);
}
