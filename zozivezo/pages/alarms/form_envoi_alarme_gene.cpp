/*
 * Loads, checks, edits and saves the settings of one transmitter record. Construction has a fixed
 * order: controls are created, each plain field is bound to its control, ranges and lists are set,
 * styles are copied, and the handlers are connected last. Bound fields then travel through the
 * frame's bindings, while the input pair and the output pair are held in members that the page
 * loads, compares and writes itself. The text lines behind the two device lists are kept next to
 * them, so that a list position can be turned into a pair and back. A mail test passes the values
 * on screen to its dialog through the program state.
 */
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"

#include <QKeyEvent>
#include <algorithm>

#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "controls/shell/listes.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/d_test_mails.h"
#include "zozivezo/pages/alarms/lignes_listes.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/pages/frame/registre_fiches.h"

using namespace zr8;

namespace {

using T = ParametresTransmetteur;

// No copy is made: the reference looks straight into the caller's bytes, so it is valid only as
// long as that buffer, and the buffer must hold a whole record.
const T& transmetteur(const uint8_t* octets) { return *reinterpret_cast<const T*>(octets); }
T& transmetteur(uint8_t* octets) { return *reinterpret_cast<T*>(octets); }

// A field value has a text part and a number part; this fills the number and leaves the text
// empty, for the adapters below.
ValeurChamp nombre(int64_t n) { return {{}, n}; }

// The one-character key: the character's byte, 0 when the edit is empty.
AdaptateurControle adapteTouche(QLineEdit* edit)
{
    // The general adapter is taken first and only its reading and showing are replaced, so its
    // other parts stay as they were.
    AdaptateurControle a = adapte(edit);
    a.lit = [edit] {
        // The key is stored as a character code, not as the digit's value: "5" reads as 53 and "#"
        // as 35. The uint8_t cast keeps bytes above 127 positive where char is signed.
        const std::string t = depuisQString(edit->text());
        return nombre(t.empty() ? 0 : uint8_t(t[0]));
    };
    a.affiche = [edit](const ValeurChamp& v) {
        // Zero must become an empty text; otherwise the edit would receive a NUL character and no
        // longer read as empty.
        edit->setText(v.nombre == 0 ? QString() : versQString(std::string(1, char(v.nombre))));
    };
    return a;
}

// The serial port list: the port is the list position + 1.
AdaptateurControle adaptePortSerie(QComboBox* liste)
{
    AdaptateurControle a = adapte(liste);
    // COM3 stands at position 2 and reads as 3. With no line selected the position is -1, which
    // reads as 0.
    a.lit = [liste] { return nombre(liste->currentIndex() + 1); };
    // The exact inverse of the reading: 3 selects position 2, and 0 gives -1, which clears the
    // selection.
    a.affiche = [liste](const ValeurChamp& v) { liste->setCurrentIndex(int(v.nombre) - 1); };
    return a;
}

// The kind of the inhibition input: 1 with "Stable" checked, else 0.
AdaptateurControle adapteStable(QRadioButton* stable, QRadioButton* impulsion)
{
    // Showing a value checks one button or the other rather than unchecking one, since Qt does not
    // let the checked button of an exclusive group be unchecked directly. Listening to one button
    // is enough: choosing the other switches this one off and so toggles it too.
    return {stable, [stable] { return nombre(stable->isChecked() ? 1 : 0); },
            [stable, impulsion](const ValeurChamp& v) { (v.nombre != 0 ? stable : impulsion)->setChecked(true); },
            [stable](std::function<void()> rappel) { QObject::connect(stable, &QRadioButton::toggled, stable, rappel); }};
}

// Characters a filtered edit keeps: digits and the given others; editing keys always pass.
bool toucheAdmise(const QKeyEvent& touche, std::string_view autres)
{
    // Arrows and bare modifier keys carry no text and pass. Backspace carries a control character,
    // so it is recognised by its key code instead.
    const QString texte = touche.text();
    if (texte.isEmpty() || touche.key() == Qt::Key_Backspace)
        return true;
    // The test below 128 comes first for two reasons. QChar::isDigit also accepts the digits of
    // other scripts, and the cast to char drops the high bits: U+012A would become 0x2A, which is
    // "*".
    return std::all_of(texte.begin(), texte.end(), [autres](QChar c) {
        return (c.unicode() < 128 && c.isDigit()) ||
               (c.unicode() < 128 && autres.find(char(c.unicode())) != std::string_view::npos);
    });
}

std::string texte(const QLineEdit* e) { return depuisQString(e->text()); }

} // namespace

// The control members have no value until construitControles has run, so everything that reads
// them comes after it.
TFormEnvoiAlarmeGene::TFormEnvoiAlarmeGene(QWidget* proprietaire)
    : CadreFiche(ClasseFiche::TFormEnvoiAlarmeGene, proprietaire)
{
    setWindowTitle(QString::fromUtf8("Envoi d'alarmes (généralités)"));
    LabelForm->setText(QStringLiteral("Gestionnaire d'alarmes"));
    construitControles();
    Source = SourceDe(Tables().ParametresTransmetteurs, ChercheTransmetteur);
    construitLiaisons();
    PanelFenetreSaisie->setEnabled(false);
    InitialiseControles();
    // PanelInhibition and ButtonOk are the models for the copies below, which is why the copies
    // come after this call.
    FormCreate(PanelInhibition);
    for (TPanel* p : {PanelWD, PanelInactivite, PanelSorties})
        CopieStylePanneau(PanelInhibition, p);
    for (TQJBouton* b : {BtnMsgAudioAlarme, BtnMsgAudioDefaut, BtnDecrocheMsgInvite, BtnAcquitMsgInvite,
                         BtnAcquitMsgEchec, BtnAcquitMsgOk, BtnAcquitMsgNeant, BoutonTestMail})
        CopieStyleBouton(ButtonOk, b);
    PanelFenetreSaisie->setEnabled(true);
    // Connected last, so that nothing done to the two device lists during construction can reach
    // their handlers and overwrite the pairs.
    connecte();
}

// Ties each record field to the control that shows it. A new plain field needs an entry here,
// whereas the two device pairs go through ChargePage, PageModifiee and EcritPage.
void TFormEnvoiAlarmeGene::construitLiaisons()
{
    // Each call adds a binding of one field to one control. The adapter is moved because the
    // binding keeps it.
    auto lie = [this](ChampLie champ, AdaptateurControle a) { Liaisons.ajoute({{champ}, std::move(a)}); };
    const std::pair<ChampLie, QSpinBox*> spins[] = {
        {champLie(T::ChampDelaiEntreAlarmes), SpinDelaiAlarmesMn},
        {champLie(T::ChampPortAlarmeEs), SpinAlarmeIoPort},
        {champLie(T::ChampDureeInhibition), SpinDureeInhib},
        {champLie(T::ChampDureeTempoDefaut), SpinTempoDefaut},
        {champLie(T::ChampDureeAppelTelephone), SpinTelDureeAppelSec},
        {champLie(T::ChampRepetitionsTelephone), SpinTelRepetitions},
        {champLie(T::ChampEssaisAcquittement), SpinTelAcquitEssais},
        {champLie(T::ChampTelAcquitReiterations), SpinTelAcquitReiterations},
    };
    for (const auto& [champ, spin] : spins)
        lie(champ, adapte(spin));
    const std::pair<ChampLie, QCheckBox*> cases[] = {
        {champLie(T::ChampWDDefCamera), cbWDDefCamera},     {champLie(T::ChampEnvoiMailSiOK), cbEnvoiMailSiOK},
        {champLie(T::ChampTempoDefaut), cbTempoDefaut},     {champLie(T::ChampAcquitterBips), cbAcquitBip},
        {champLie(T::ChampForcePortSmtp), cbForcePortSmtp}, {champLie(T::ChampTelAcquitFlag), cbTelAcquitFlag},
        {champLie(T::ChampTelAcquitArretSiUn), cbTelAcquitArretSiUn},
    };
    for (const auto& [champ, coche] : cases)
        lie(champ, adapte(coche));
    const std::pair<ChampLie, QLineEdit*> textes[] = {
        {champLie(T::ChampSmtpServeur), EditSmtpServeur},
        {champLie(T::ChampSmtpLogin), EditSmtpLogin},
        {champLie(T::ChampSmtpPassword), EditSmtpPassword},
        {champLie(T::ChampSmtpExpeNom), EditSmtpExpeNom},
        {champLie(T::ChampSmtpExpeEmail), EditSmtpExpeEmail},
        {champLie(T::ChampSmtpRepliEmail), EditSmtpRepliEmail},
        {champLie(T::ChampMsgAudioAlarme), EditMsgAudioAlarme},
        {champLie(T::ChampMsgAudioDefaut), EditMsgAudioDefaut},
        {champLie(T::ChampAdresseMailOK), EditAdresseMailOK},
        {champLie(T::ChampSmsModemInit1), EditSmsModemInit1},
        {champLie(T::ChampSmsModemInit2), EditSmsModemInit2},
        {champLie(T::ChampSmsModemInit3), EditSmsModemInit3},
        {champLie(T::ChampSmsModemInit4), EditSmsModemInit4},
        {champLie(T::ChampSmsModemInit5), EditSmsModemInit5},
        {champLie(T::ChampTelAdresseIpBoitier), EditTelAdresseIpBoitier},
        {champLie(T::ChampTelDecrocheMsgInvite), EditTelDecrocheMsgInvite},
        {champLie(T::ChampTelAcquitCode), EditTelAcquitCode},
        {champLie(T::ChampTelAcquitMsgInvite), EditTelAcquitMsgInvite},
        {champLie(T::ChampTelAcquitMsgEchec), EditTelAcquitMsgEchec},
        {champLie(T::ChampTelAcquitMsgOk), EditTelAcquitMsgOk},
        {champLie(T::ChampTelAcquitMsgNeant), EditTelAcquitMsgNeant},
        {champLie(T::ChampTelPrefixeSortant), EditTelPrefixeSortant},
    };
    for (const auto& [champ, edit] : textes)
        lie(champ, adapte(edit));
    // The port has an adapter of its own; the same edit is read again by portSmtp() for the
    // checks.
    lie(champLie(T::ChampPortSmtp), adaptePort(EditPortSmtp));
    const std::pair<ChampLie, QLineEdit*> entiers16[] = {
        {champLie(T::ChampHeureMail), EditHeureMail},
        {champLie(T::ChampMinuteMail), EditMinuteMail},
        {champLie(T::ChampTempsInactivite), EditTempsInactivite},
        {champLie(T::ChampTempsSortiesStables), EditTempsSortiesStables},
    };
    for (const auto& [champ, edit] : entiers16)
        lie(champ, adapteNombre(edit, 2));
    // The last four fields need a conversion or a choice list: a character code, a position
    // shifted by one, a list, and two radio buttons that share one field.
    lie(champLie(T::ChampToucheAcquittement), adapteTouche(EditTelDecrocheTouche));
    lie(champLie(T::ChampPortSerieModemSms), adaptePortSerie(lstSmsModemPort));
    lie(champLie(T::ChampEtatInhibIo), adapte(LstEtatInhibIo));
    lie(champLie(T::ChampInhibStable), adapteStable(RbStable, RbImpulsion));
}

// Sets the limits and fills the lists. It has to run before a record is shown, because spin boxes
// and edits cut what they are given to their limits, and a list can only select a line it already
// has.
void TFormEnvoiAlarmeGene::InitialiseControles()
{
    // A QSpinBox goes from 0 to 99 unless told otherwise, so without these ranges a stored port of
    // 10001 would show as 99 and read back as 99.
    const std::pair<QSpinBox*, std::pair<int, int>> bornes[] = {
        {SpinDelaiAlarmesMn, {0, 1440}}, {SpinAlarmeIoPort, {1, 65535}},   {SpinDureeInhib, {1, 1440}},
        {SpinTempoDefaut, {0, 600}},     {SpinTelDureeAppelSec, {1, 300}}, {SpinTelRepetitions, {0, 9}},
        {SpinTelAcquitEssais, {1, 9}},   {SpinTelAcquitReiterations, {0, 10}},
    };
    for (const auto& [spin, b] : bornes)
        spin->setRange(b.first, b.second);
    // The length limits below count characters and also hold for text set by the program, so a
    // longer value is cut when it is shown, not just when it is typed.
    for (QLineEdit* e : {EditSmtpServeur, EditSmtpLogin, EditSmtpPassword})
        e->setMaxLength(40);
    for (QLineEdit* e : {EditSmtpExpeNom, EditSmtpExpeEmail, EditSmtpRepliEmail})
        e->setMaxLength(50);
    for (QLineEdit* e : {EditMsgAudioAlarme, EditMsgAudioDefaut, EditTelDecrocheMsgInvite, EditTelAcquitMsgInvite,
                         EditTelAcquitMsgEchec, EditTelAcquitMsgOk, EditTelAcquitMsgNeant})
        e->setMaxLength(30);
    for (QLineEdit* e : {EditSmsModemInit1, EditSmsModemInit2, EditSmsModemInit3, EditSmsModemInit4, EditSmsModemInit5})
        e->setMaxLength(20);
    // Fifteen characters hold the longest dotted IPv4 address: four groups of three digits and
    // three dots.
    EditTelAdresseIpBoitier->setMaxLength(15);
    // One character, because adapteTouche reads the first byte and ignores the rest.
    EditTelDecrocheTouche->setMaxLength(1);
    EditTelAcquitCode->setMaxLength(10);
    EditTelPrefixeSortant->setMaxLength(10);
    EditAdresseMailOK->setMaxLength(100);
    for (QLineEdit* e : {EditHeureMail, EditMinuteMail})
        e->setMaxLength(2);
    // Four characters keep the number at 9999 or less, which a signed 16-bit integer can hold.
    for (QLineEdit* e : {EditTempsInactivite, EditTempsSortiesStables})
        e->setMaxLength(4);

    // Adding the first item to an empty combo box selects it and emits currentIndexChanged. The
    // blockers keep clearing and filling from looking like a choice by the user.
    const QSignalBlocker a(lstSmsModemPort), b(LstEtatInhibIo), c(LstPeriphs), d(LstPeriphsWD);
    lstSmsModemPort->clear();
    // The order is part of the stored value: adaptePortSerie takes position + 1 as the port, so
    // COM1 must stay first and no number may be skipped.
    for (int port = 1; port <= 4; ++port)
        lstSmsModemPort->addItem(QStringLiteral("COM%1").arg(port));
    LstEtatInhibIo->clear();
    LstEtatInhibIo->addItem(versQString(Libelle(64, ansi("à l'ouverture"))));
    LstEtatInhibIo->addItem(versQString(Libelle(63, ansi("à la fermeture"))));
    const std::string aucun = Libelle(11, "Aucun");
    lignesEntrees_ = LignesEntreesInhibition(aucun, Libelle(293, ansi("Entrée")));
    lignesSorties_ = LignesSortiesChienDeGarde(aucun);
    // Item i of a list is always line i of its vector. The list shows just the visible part of a
    // line, while the vector keeps the whole line with its device id and number. Sorting or
    // filtering one without the other would select the wrong device.
    for (auto [liste, lignesListe] : {std::pair{LstPeriphs, &lignesEntrees_}, std::pair{LstPeriphsWD, &lignesSorties_}}) {
        liste->clear();
        for (const std::string& l : *lignesListe)
            liste->addItem(TexteVisibleLigne(l));
    }
}

// Any list other than LstPeriphsWD gets the input lines.
const std::vector<std::string>& TFormEnvoiAlarmeGene::lignes(const QComboBox* liste) const
{
    return liste == LstPeriphsWD ? lignesSorties_ : lignesEntrees_;
}

// The way back from paireChoisie: from a pair to the position of the line that carries it.
int TFormEnvoiAlarmeGene::IndexLigneListe(int32_t idPeripherique, int32_t numero, const QComboBox* liste) const
{
    return IndexLigne(lignes(liste), idPeripherique, numero);
}

// Takes the pairs from the record first, then looks for the lines that match them. The members
// hold the truth and the lists merely show it.
void TFormEnvoiAlarmeGene::ChargePage(const uint8_t* enregistrement)
{
    const T& t = transmetteur(enregistrement);
    InhibPeripherique = t.InhibPeripherique();
    InhibEntree = t.InhibEntree();
    WDPeripherique = t.WDPeripherique();
    WDSortie = t.WDSortie();
    // Without the blockers, selecting a line here would run the change handlers, which take the
    // pair from the list. A stored pair with no matching line would then be lost while loading.
    const QSignalBlocker a(LstPeriphs), b(LstPeriphsWD);
    LstPeriphs->setCurrentIndex(IndexLigneListe(InhibPeripherique, InhibEntree, LstPeriphs));
    LstPeriphsWD->setCurrentIndex(IndexLigneListe(WDPeripherique, WDSortie, LstPeriphsWD));
}

// Compares the pairs and not the list positions, so a stored pair that has no line does not count
// as a change.
bool TFormEnvoiAlarmeGene::PageModifiee(const uint8_t* enregistrement) const
{
    const T& t = transmetteur(enregistrement);
    return InhibPeripherique != t.InhibPeripherique() || InhibEntree != t.InhibEntree() ||
           WDPeripherique != t.WDPeripherique() || WDSortie != t.WDSortie();
}

// Writes the pairs from the members without consulting the lists, so a pair that was never touched
// goes back as it came.
void TFormEnvoiAlarmeGene::EcritPage(uint8_t* enregistrement)
{
    T& t = transmetteur(enregistrement);
    t.FixeInhibPeripherique(InhibPeripherique);
    t.FixeInhibEntree(InhibEntree);
    t.FixeWDPeripherique(WDPeripherique);
    t.FixeWDSortie(WDSortie);
}

namespace {

// The pair a list's chosen line carries; (0, 0) with no line chosen.
std::pair<int32_t, int32_t> paireChoisie(const QComboBox* liste, const std::vector<std::string>& lignes)
{
    // The position is checked against the vector as well as for -1, since it is used as an index
    // into it.
    const int i = liste->currentIndex();
    if (i < 0 || std::size_t(i) >= lignes.size())
        return {0, 0};
    return {Champ2(lignes[std::size_t(i)]), Champ3(lignes[std::size_t(i)])};
}

} // namespace

void TFormEnvoiAlarmeGene::LstPeriphsChange()
{
    // The pair is updated before the check for changes, so that the check works on the new choice.
    std::tie(InhibPeripherique, InhibEntree) = paireChoisie(LstPeriphs, lignesEntrees_);
    VerifieModifications();
}

void TFormEnvoiAlarmeGene::LstPeriphsWDChange()
{
    std::tie(WDPeripherique, WDSortie) = paireChoisie(LstPeriphsWD, lignesSorties_);
    VerifieModifications();
}

// The SMTP port, forced: 1 to 65535; not forced, it is not used and keeps 0 ("none") as well.
PortSaisi TFormEnvoiAlarmeGene::portSmtp() const
{
    // VerifieDonnees and the mail test both take the port from here, so they apply the same
    // bounds. The check box caption goes along as the name of the field.
    return portSaisi(EditPortSmtp, cbForcePortSmtp->text(), cbForcePortSmtp->isChecked() ? PortMin : 0);
}

// The port is checked first, even when the mail fields are blank. Those may all stay blank, but
// one filled field makes the required ones compulsory.
bool TFormEnvoiAlarmeGene::VerifieDonnees()
{
    if (!PortsAdmis({portSmtp()}))
        return false;
    const std::vector<QLineEdit*> mail = {EditSmtpServeur,  EditSmtpLogin,     EditSmtpPassword,
                                          EditSmtpExpeNom,  EditSmtpExpeEmail, EditSmtpRepliEmail};
    // Six empty edits mean that mail is not set up, which is accepted. With just a password typed,
    // the test fails and the four required fields are all reported.
    if (std::all_of(mail.begin(), mail.end(), [](const QLineEdit* e) { return e->text().isEmpty(); }))
        return true;
    std::string erreurs;
    auto ligne = [&erreurs](const std::string& t) { erreurs += t + "\r\n"; };
    if (texte(EditSmtpExpeNom).substr(0, 200).find(' ') != std::string::npos)
        ligne("Espaces interdits dans " + depuisQString(LabelSmtpExpeNom->text()));
    // The sender name and the password are not in this table, so they may stay empty even when the
    // others are filled.
    const std::pair<QLineEdit*, QLabel*> requis[] = {{EditSmtpServeur, LabelSmtpServeur},
                                                     {EditSmtpLogin, LabelSmtpLogin},
                                                     {EditSmtpExpeEmail, LabelSmtpExpeEmail},
                                                     {EditSmtpRepliEmail, LabelSmtpRepliEmail}};
    for (const auto& [edit, legende] : requis)
        if (edit->text().isEmpty())
            ligne(depuisQString(legende->text()));
    if (erreurs.empty())
        return true;
    // The problems have been gathered one per line, so the user sees them together in one box.
    zr8::Boite(erreurs, "Erreur", BoiteOk);
    return false;
}

// One handler serves all the sound buttons; the button passed in decides which edit receives the
// choice.
void TFormEnvoiAlarmeGene::BtnDecrocheMsgInviteClick(TQJBouton* bouton)
{
    // The length passed to the picker comes from one sound field for all seven buttons, whose
    // edits share the same limit of 30 characters.
    const std::string choix = ChoisitMessageSon(this, CaracteresDe(T::ChampMsgAudioAlarme));
    const auto paire = std::find_if(boutonsSons_.begin(), boutonsSons_.end(),
                                    [bouton](const auto& p) { return p.first == bouton; });
    // An empty choice leaves the edit as it was, so this path cannot clear a sound.
    if (!choix.empty() && paire != boutonsSons_.end())
        paire->second->setText(versQString(choix));
    VerifieModifications();
}

// Works on the values on screen, so settings can be tried before they are saved. The shared block
// has to be filled before the dialog runs.
void TFormEnvoiAlarmeGene::BoutonTestMailClick()
{
    const PortSaisi port = portSmtp();
    if (!PortsAdmis({port}))
        return; // the test uses the values on screen: a port it could not use is refused first
    // The cut is made after the conversion from QString, so the limit counts bytes of the
    // converted text.
    auto coupe = [](const QLineEdit* e) { return texte(e).substr(0, LongueurTexteSmtpTest); };
    ParametresSmtpTestBloc& p = Etat().ParametresSmtpTest;
    p.SmtpServeur = coupe(EditSmtpServeur);
    p.SmtpLogin = coupe(EditSmtpLogin);
    p.SmtpExpeNom = coupe(EditSmtpExpeNom);
    p.SmtpExpeEmail = coupe(EditSmtpExpeEmail);
    p.SmtpRepliEmail = coupe(EditSmtpRepliEmail);
    p.SmtpPassword = coupe(EditSmtpPassword);
    p.ForcePortSmtp = cbForcePortSmtp->isChecked() ? 1 : 0;
    // The port is passed on even when it is not forced, with ForcePortSmtp beside it to tell the
    // two cases apart. A text that gives no port becomes 0.
    p.PortSmtp = LitPort(port.texte, port.min, port.max).value_or(0);
    TDTestMails dialogue(this);
    ExecuteModal(ClasseFiche::TDTestMails, dialogue);
}

// Sees the keys of the four edits on which connecte() installs it. Returning true swallows the key
// before the edit gets it.
bool TFormEnvoiAlarmeGene::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const auto& touche = static_cast<const QKeyEvent&>(*evenement);
        if (objet == EditTelAdresseIpBoitier && !toucheAdmise(touche, "."))
            return true;
        // These three take telephone keys: "#" goes through and "a" is dropped. The address edit
        // above takes digits and dots alone.
        if ((objet == EditTelDecrocheTouche || objet == EditTelAcquitCode || objet == EditTelPrefixeSortant) &&
            !toucheAdmise(touche, ".*#"))
            return true;
    }
    // Everything else goes on to the frame, whose own filter would stop working without this call.
    return CadreFiche::eventFilter(objet, evenement);
}

// Registers a function and builds nothing yet; the page is created when that function is called
// with its owner.
void EnregistrePageEnvoiAlarmeGene(RegistreFiches& hote)
{
    hote.EnregistreFiche(ClasseFiche::TFormEnvoiAlarmeGene,
                         [](QWidget* proprietaire) { return new TFormEnvoiAlarmeGene(proprietaire); });
}
