// The alarm transmitter page offscreen, with scripted boxes and pickers: the mail check, the
// one-character key, the two-digit number edits, the device lists by model, a stored pair no
// line offers, the test mail of unsaved edits, the seven sound buttons, the tree rebuilt after a
// save, and a golden round trip of every field on a record of random bytes.
#include <QTabWidget>
#include <gtest/gtest.h>
#include <cstring>
#include <random>

#include "fixture_alarmes.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/recherche.h"
#include "platform/cp1252.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/alarms/d_test_mails.h"
#include "zozivezo/pages/alarms/form_envoi_alarme_gene.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "tests/support/saisies_ports.h"

namespace {

using namespace zr8;
using namespace zr8::test;

using T = ParametresTransmetteur;

// Raw image of the record, zero bytes included, used to prove that a refused validation or a test
// mail writes nothing.
std::string octetsDeEnvoiAlarmeGene(const T& t) { return {reinterpret_cast<const char*>(t.octets()), T::Taille}; }

// The offsets where two records differ.
std::vector<std::size_t> differences(const std::string& a, const std::string& b)
{
    // Compares up to the shorter length; the callers pass images of the same size. Listing offsets
    // makes a failure point at the field concerned, where comparing two binary strings would print
    // unreadable text.
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            d.push_back(i);
    return d;
}

// Opens the transmitter page on a single record with id 1. The page is built by Ouvre, which reads
// the record, so a test sets its fields through R() first and opens the page afterwards.
class PageTransmetteur : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        T& t = Tables().ParametresTransmetteurs[0];
        // Starting values that the controls display without altering: a page opened on this record
        // reports no modification until a control is changed.
        t.FixeId(1);
        t.FixeLibelle("Transmetteur");
        t.FixePortAlarmeEs(60);
        t.FixeDureeAppelTelephone(1);
        t.FixeToucheAcquittement('*');
        t.FixeEssaisAcquittement(1);
        t.FixePortSerieModemSms(2);
        t.FixeDureeInhibition(1);
        Tables().NbTransmetteurs = 1;
        // The third host action is replaced by one that notes the index it receives, so a test can
        // check both the number of tree rebuilds and their argument.
        ActionsHoteFiches() = ActionsHote{{}, {}, [this](int index) { arbres.push_back(index); }, {}};
        panelForm.resize(1000, 760);
    }
    void TearDown() override
    {
        // Deleted ahead of its parent panelForm, which would otherwise delete it in its own
        // destructor and leave this pointer dangling.
        delete page;
        // The lambda captures this fixture and would be left with a dead pointer.
        ActionsHoteFiches() = {};
        VideTables();
    }
    // Replaces any page opened before, which lets a loop call it once per case; a reference from
    // an earlier call is invalid afterwards. The id is set before AfficheDonnees because that call
    // loads the record.
    TFormEnvoiAlarmeGene& Ouvre()
    {
        delete page;
        page = new TFormEnvoiAlarmeGene(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = 1;
        page->AfficheDonnees();
        page->show();
        return *page;
    }
    T& R() { return Tables().ParametresTransmetteurs[0]; }
    // Fills the six mail edits in the order server, login, password, sender name, sender address,
    // fallback address; the test tables list their texts in the same order.
    void EcritMail(TFormEnvoiAlarmeGene& p, std::array<const char*, 6> textes)
    {
        QLineEdit* edits[] = {p.EditSmtpServeur,  p.EditSmtpLogin,     p.EditSmtpPassword,
                              p.EditSmtpExpeNom,  p.EditSmtpExpeEmail, p.EditSmtpRepliEmail};
        for (std::size_t i = 0; i < 6; ++i)
            edits[i]->setText(QString::fromUtf8(textes[i]));
    }

    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    TFormEnvoiAlarmeGene* page = nullptr;
    std::vector<int> arbres;
};

TEST_F(PageTransmetteur, TheMailCheckListsEveryMissingPiece)
{
    // The expected lines are in code page 1252 and end with CR LF. Their order is part of the
    // check, since a refusal joins one line per missing piece into a single message.
    const std::string serveur = "Serveur Smtp\r\n", login = "Identifiant\r\n",
                      adresse = ansi("Adresse expéditeur") + "\r\n", repli = "Adresse de repli\r\n";
    struct Cas {
        const char* nom;
        std::array<const char*, 6> textes; // server, login, password, sender name, address, fallback
        // Empty when the page must accept the case, otherwise the exact text of the error box.
        std::optional<std::string> erreurs;
    };
    // The rule these cases pin down: six empty edits mean no mail and are accepted, but as soon as
    // one is filled, the server, the login, the sender address and the fallback address are
    // required. A missing password or sender name is not reported, while a blank inside the sender
    // name is.
    const Cas cas[] = {
        {"all six empty", {"", "", "", "", "", ""}, std::nullopt},
        {"only the password", {"", "", "pw", "", "", ""}, serveur + login + adresse + repli},
        {"only the sender name", {"", "", "", "zr8", "", ""}, serveur + login + adresse + repli},
        {"a blank in the sender name",
         {"smtp.example.com", "alice", "", "Site Nord", "a@example.com", "r@example.com"},
         ansi("Espaces interdits dans Nom expéditeur") + "\r\n"},
        {"complete without a password", {"smtp.example.com", "alice", "", "zr8", "a@example.com", "r@example.com"},
         std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        delete page;
        // Ouvre deletes whatever page points to, so the pointer must be cleared after this
        // deletion or the same page would be deleted twice.
        page = nullptr;
        SetUp(); // a fresh record for each case
        TFormEnvoiAlarmeGene& p = Ouvre();
        // The boxes accumulate over the fixture's life, so the list is emptied for the count below
        // to concern this case alone.
        messages.shown.clear();
        p.SpinDelaiAlarmesMn->setValue(5); // the page is modified even when the mail is empty
        EcritMail(p, c.textes);
        const std::string avant = octetsDeEnvoiAlarmeGene(R());
        EXPECT_EQ(p.ValideDonnees(false), !c.erreurs.has_value());
        if (c.erreurs) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].texte, *c.erreurs);
            EXPECT_EQ(messages.shown[0].titre, "Erreur");
            // Every mail text and the delay of 5 were on screen, so an unchanged image shows that
            // validation finishes its checks before writing the first field.
            EXPECT_EQ(octetsDeEnvoiAlarmeGene(R()), avant) << "nothing written";
            EXPECT_TRUE(p.DonneesModifiees);
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(R().DelaiEntreAlarmes(), 5);
            EXPECT_EQ(R().SmtpServeur(), c.textes[0]);
        }
    }
}

TEST_F(PageTransmetteur, TheKeyAndTheTwoDigitNumberEdits)
{
    R().FixeHeureMail(8);
    R().FixeMinuteMail(5);
    // Negative on purpose: 8, 5 and 0 are padded to two digits as "08", "05" and "00", while -3
    // already takes two characters and stays as it is.
    R().FixeTempsInactivite(-3);
    TFormEnvoiAlarmeGene& p = Ouvre();
    EXPECT_EQ(p.EditHeureMail->text(), "08");
    EXPECT_EQ(p.EditMinuteMail->text(), "05");
    EXPECT_EQ(p.EditTempsInactivite->text(), "-3");
    EXPECT_EQ(p.EditTempsSortiesStables->text(), "00");
    EXPECT_EQ(p.EditTelDecrocheTouche->text(), "*");
    EXPECT_FALSE(p.DonneesModifiees);

    p.EditTelDecrocheTouche->clear();
    // Numbers are read leniently here: "8h" gives 8, "x" gives 0 and "2525 " gives 2525. The
    // stored hour was already 8, yet the page counts as modified because the text differs from
    // "08".
    p.EditHeureMail->setText("8h");
    EXPECT_TRUE(p.DonneesModifiees);
    p.EditMinuteMail->setText("x");
    p.EditPortSmtp->setText("2525 ");
    ASSERT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(R().ToucheAcquittement(), 0) << "an empty key stores 0";
    EXPECT_EQ(R().HeureMail(), 8);
    EXPECT_EQ(R().MinuteMail(), 0) << "no digits: 0";
    EXPECT_EQ(R().PortSmtp(), 2525);
}

TEST_F(PageTransmetteur, AForcedSmtpPortTakesOneTo65535AndTheRestIsRefusedAtOk)
{
    for (const bool force : {true, false}) {
        for (const CasPort& cas : CasPorts()) {
            SCOPED_TRACE((force ? "forced <- " : "not forced <- ") + cas.saisi.toStdString());
            R().FixeForcePortSmtp(force ? 1 : 0);
            // Put back before each page opens, since an accepted case has just stored its own port
            // in this record.
            R().FixePortSmtp(25);
            TFormEnvoiAlarmeGene& p = Ouvre();
            const std::string avant = octetsDeEnvoiAlarmeGene(R());
            messages.shown.clear();
            TapePort(p.EditPortSmtp, cas.saisi);
            // The typed text must stay whole, so the range check at validation sees what the user
            // entered and not a shortened number that might pass.
            EXPECT_EQ(p.EditPortSmtp->text(), cas.saisi) << "nothing cut as it is typed";
            ASSERT_TRUE(p.DonneesModifiees);
            // Not forced, the port is not used and 0 ("none", as a new record holds) is taken too.
            const bool accepte = cas.accepte || (!force && cas.saisi == "0");
            EXPECT_EQ(p.ValideDonnees(false), accepte);
            if (accepte) {
                EXPECT_TRUE(messages.shown.empty());
                EXPECT_EQ(R().PortSmtp(), cas.saisi.toInt());
                continue;
            }
            ASSERT_EQ(messages.shown.size(), 1u);
            // The lower bound in the message follows the check box: 1 when the port is forced, 0
            // when it is not. The upper bound is 65535 in both cases.
            EXPECT_EQ(messages.shown[0].texte, TextePortRefuse(ansi("Forcer le port SMTP"), force ? 1 : 0, 65535));
            EXPECT_EQ(octetsDeEnvoiAlarmeGene(R()), avant);
            EXPECT_TRUE(p.DonneesModifiees);
        }
    }
}

TEST_F(PageTransmetteur, TheTestMailRefusesAForcedPortOutOfRange)
{
    TFormEnvoiAlarmeGene& p = Ouvre();
    p.cbForcePortSmtp->setChecked(true);
    p.EditPortSmtp->setText("99999");
    p.BoutonTestMailClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 110);
    // The port is checked before the dialog is requested, so a refusal ends the click with the
    // message box alone.
    EXPECT_TRUE(selections.demandes.empty()) << "no test dialog";
}

TEST_F(PageTransmetteur, TheDeviceListsFollowTheModels)
{
    // Each pair is a device type and the last argument of PosePeripherique. The four devices get
    // the ids 20 to 23 and the labels IO0 to IO3.
    const std::pair<int32_t, int32_t> modeles[] = {{0, 4}, {13, 2}, {4, 3}, {2, 1}};
    for (std::size_t i = 0; i < std::size(modeles); ++i) {
        PosePeripherique(int(i), int32_t(20 + i), ("IO" + std::to_string(i)).c_str(), 8, modeles[i].second);
        Tables().ParametresPeripheriques[i].FixeTypePeripherique(modeles[i].first);
    }
    TFormEnvoiAlarmeGene& p = Ouvre();
    ASSERT_EQ(p.LstPeriphs->count(), 1 + 8 + 2 + 1 + 1);
    EXPECT_EQ(p.LstPeriphs->itemText(0), QString("Aucun")) << "shown without its padding";
    EXPECT_EQ(p.LstPeriphs->itemText(1), QString::fromUtf8("IO0, Entrée 1"));
    EXPECT_EQ(p.LstPeriphs->itemText(8), QString::fromUtf8("IO0, Entrée 8"));
    EXPECT_EQ(p.LstPeriphs->itemText(10), QString::fromUtf8("IO1, Entrée 2"));
    EXPECT_EQ(p.LstPeriphs->itemText(11), QString::fromUtf8("IO2, Entrée 1"));
    ASSERT_EQ(p.LstPeriphsWD->count(), 1 + 4 + 2 + 1) << "model 4 offers no watchdog output";
    EXPECT_EQ(p.LstPeriphsWD->itemText(7), QStringLiteral("IO3, Sortie 1"));

    p.LstPeriphs->setCurrentIndex(10);
    p.LstPeriphsWD->setCurrentIndex(1);
    p.LstPeriphsWD->setCurrentIndex(0);
    EXPECT_EQ(std::pair(p.InhibPeripherique, p.InhibEntree), std::pair(21, 2));
    EXPECT_EQ(std::pair(p.WDPeripherique, p.WDSortie), std::pair(0, 1)) << "line 0 carries (0, 1)";
    ASSERT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(std::pair(R().InhibPeripherique(), R().InhibEntree()), std::pair(21, 2));
    EXPECT_EQ(std::pair(R().WDPeripherique(), R().WDSortie()), std::pair(0, 1));
}

TEST_F(PageTransmetteur, AStoredPairNoLineOffersStaysUntilAnotherIsChosen)
{
    PosePeripherique(0, 20, "IO0", 8, 2);
    R().FixeInhibPeripherique(20);
    R().FixeInhibEntree(9); // the model offers 8 inputs
    R().FixeWDPeripherique(77);
    R().FixeWDSortie(1); // no such device
    TFormEnvoiAlarmeGene& p = Ouvre();
    EXPECT_EQ(p.LstPeriphs->currentIndex(), 0);
    EXPECT_EQ(p.LstPeriphsWD->currentIndex(), 0);
    EXPECT_FALSE(p.DonneesModifiees);
    // An unrelated change that makes the page worth saving while neither list is touched.
    p.SpinDelaiAlarmesMn->setValue(7);
    ASSERT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(std::pair(R().InhibPeripherique(), R().InhibEntree()), std::pair(20, 9));
    EXPECT_EQ(std::pair(R().WDPeripherique(), R().WDSortie()), std::pair(77, 1));
    p.LstPeriphsWD->setCurrentIndex(2);
    ASSERT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(std::pair(R().WDPeripherique(), R().WDSortie()), std::pair(20, 2));
}

TEST_F(PageTransmetteur, TestMailsSendsTheValuesOnScreenAndLeavesThePageModified)
{
    TFormEnvoiAlarmeGene& p = Ouvre();
    EcritMail(p, {"127.0.0.1:2525", "alice", "s3cret", "zr8", "a@example.com", "r@example.com"});
    p.cbForcePortSmtp->setChecked(true);
    p.EditPortSmtp->setText("587");
    const std::string avant = octetsDeEnvoiAlarmeGene(R());
    // Declared outside the step because the lambda fills it by reference while the dialog is being
    // answered; the values are thus those in place when the dialog opens, whatever happens to them
    // later.
    ParametresSmtpTestBloc vu;
    selections.etapes.push_back([&vu](QDialog& d) {
        EXPECT_NE(dynamic_cast<TDTestMails*>(&d), nullptr);
        vu = Etat().ParametresSmtpTest;
        return int(QDialog::Rejected);
    });
    // Goes through the button's own handler, so the test also covers the link between the button
    // and the page's method.
    p.BoutonTestMail->OnClick(p.BoutonTestMail);
    EXPECT_EQ(selections.demandes, std::vector{ClasseFiche::TDTestMails});
    EXPECT_EQ(vu.SmtpServeur, "127.0.0.1:2525");
    EXPECT_EQ(vu.SmtpLogin, "alice");
    EXPECT_EQ(vu.SmtpPassword, "s3cret");
    EXPECT_EQ(vu.SmtpExpeNom, "zr8");
    EXPECT_EQ(vu.SmtpExpeEmail, "a@example.com");
    EXPECT_EQ(vu.SmtpRepliEmail, "r@example.com");
    EXPECT_EQ(vu.ForcePortSmtp, 1);
    EXPECT_EQ(vu.PortSmtp, 587);
    // Sending a test is not a save: the edits stay pending, and the user still has to confirm or
    // drop them.
    EXPECT_TRUE(p.DonneesModifiees);
    EXPECT_EQ(octetsDeEnvoiAlarmeGene(R()), avant) << "the record is not touched";
}

TEST_F(PageTransmetteur, EachSoundButtonFillsItsOwnEdit)
{
    TFormEnvoiAlarmeGene& p = Ouvre();
    const std::pair<TQJBouton*, QLineEdit*> paires[] = {
        {p.BtnMsgAudioAlarme, p.EditMsgAudioAlarme},         {p.BtnMsgAudioDefaut, p.EditMsgAudioDefaut},
        {p.BtnDecrocheMsgInvite, p.EditTelDecrocheMsgInvite}, {p.BtnAcquitMsgInvite, p.EditTelAcquitMsgInvite},
        {p.BtnAcquitMsgEchec, p.EditTelAcquitMsgEchec},       {p.BtnAcquitMsgOk, p.EditTelAcquitMsgOk},
        {p.BtnAcquitMsgNeant, p.EditTelAcquitMsgNeant}};
    for (std::size_t i = 0; i < std::size(paires); ++i) {
        const std::string fichier = "son" + std::to_string(i) + ".wav";
        // The file name is captured by copy, as the variable belongs to one turn of the loop. The
        // mask is checked in the step because the picker exists just while it is being answered.
        selections.etapes.push_back([fichier](QDialog& d) {
            auto& selecteur = dynamic_cast<TFormListeFic&>(d);
            EXPECT_EQ(selecteur.Masques, "*.wav");
            selecteur.ChoixFichier = fichier;
            return int(QDialog::Accepted);
        });
        paires[i].first->OnClick(paires[i].first);
        // All seven edits are checked after each click: those up to i hold their file and the
        // later ones are still empty. A button wired to a neighbour's edit would fail at once, not
        // just at the end.
        for (std::size_t j = 0; j < std::size(paires); ++j)
            EXPECT_EQ(paires[j].second->text().toStdString(), j <= i ? "son" + std::to_string(j) + ".wav" : "")
                << i << " " << j;
    }
    EXPECT_TRUE(p.DonneesModifiees);
    paires[0].first->OnClick(paires[0].first); // the picker cancelled: the edit keeps its file
    EXPECT_EQ(p.EditMsgAudioAlarme->text(), "son0.wav");
}

TEST_F(PageTransmetteur, ASoundWhoseNameTheRecordCannotHoldWholeIsRefusedNeverCut)
{
    TFormEnvoiAlarmeGene& p = Ouvre();
    // 27 letters and the four of ".wav" make 31 characters, one more than the field holds;
    // substr(1) drops the first letter and gives exactly 30.
    const std::string nom31 = std::string(27, 'm') + ".wav";
    // One step per click, in this order: the first click receives the name that is too long, the
    // second the one that fits.
    for (const std::string& nom : {nom31, nom31.substr(1)})
        selections.etapes.push_back([nom](QDialog& d) {
            dynamic_cast<TFormListeFic&>(d).ChoixFichier = nom;
            return int(QDialog::Accepted);
        });
    p.BtnMsgAudioAlarme->OnClick(p.BtnMsgAudioAlarme);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, TexteNomTropLong(nom31, 30));
    // The refused name does not reach the edit even in part; a shortened name would designate
    // another file.
    EXPECT_EQ(p.EditMsgAudioAlarme->text(), "");
    p.BtnMsgAudioAlarme->OnClick(p.BtnMsgAudioAlarme);
    EXPECT_EQ(p.EditMsgAudioAlarme->text().toStdString(), nom31.substr(1)) << "30 characters: the whole field";
    ASSERT_TRUE(p.ValideDonnees(false));
    EXPECT_EQ(R().MsgAudioAlarme(), nom31.substr(1));
}

TEST_F(PageTransmetteur, ASaveRebuildsTheTreeWithNoNodeSelected)
{
    TFormEnvoiAlarmeGene& p = Ouvre();
    p.SpinTelRepetitions->setValue(3);
    ASSERT_TRUE(p.ValideDonnees(false));
    // One save asks for one rebuild, with index 0.
    EXPECT_EQ(arbres, std::vector{0});
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

TEST_F(PageTransmetteur, GoldenRoundTripOfEveryField)
{
    // The fixed seed makes the random record identical from one run to the next.
    std::mt19937 alea(124);
    std::string o = RecordAleatoire(T::Taille, alea);
    PoseEntier(o, 4, 1);
    // Offsets and values of the 32-bit fields. They replace the random bytes wherever a control
    // has to show the field; an arbitrary number could lie outside the control's range, and the
    // page would then open as modified.
    const std::pair<std::size_t, int32_t> entiers[] = {{449, 8080}, {867, 30}, {903, 4},  {950, 3},  {1047, 15},
                                                       {1051, 3},   {1172, 6}, {1176, 0}, {1180, 0}, {1184, 1},
                                                       {1189, 90},  {1193, 0}, {1197, 0}, {1311, 587}, {1316, 120}};
    for (auto [offset, v] : entiers)
        PoseEntier(o, offset, v);
    const std::pair<std::size_t, std::string> textes[] = {
        {39, "smtp.example.com"}, {80, "alice"}, {121, "s3cret"}, {162, "alarme.wav"}, {418, "defaut.wav"},
        {674, "zr8"}, {725, "a@example.com"}, {776, "r@example.com"}, {827, "192.168.1.9"}, {872, "invite.wav"},
        {908, "1234#"}, {919, "acquit.wav"}, {954, "echec.wav"}, {985, "ok.wav"}, {1016, "neant.wav"},
        {1055, "ATZ"}, {1076, "AT+CMGF=1"}, {1097, ""}, {1118, "AT4"}, {1139, "AT5"}, {1160, "0"},
        {1207, "jour@example.com"}};
    // The texts are laid over the random bytes at the offsets listed above, including one empty
    // text, so that each edit opens on a known content.
    for (const auto& [offset, t] : textes)
        PoseTexte(o, offset, t);
    for (auto [offset, v] : std::initializer_list<std::pair<std::size_t, uint8_t>>{
             {871, '#'}, {907, 1}, {1171, 1}, {1188, 1}, {1201, 1}, {1202, 0}, {1310, 1}, {1315, 1}, {1322, 1}})
        PoseOctet(o, offset, v);
    for (auto [offset, v] : std::initializer_list<std::pair<std::size_t, int16_t>>{
             {1203, 23}, {1205, 59}, {1308, 600}, {1320, 1440}}) {
        // These fields are 16 bits wide, low byte first: 1440 is 0x05A0, so 0xA0 goes to offset
        // 1320 and 0x05 to 1321.
        o[offset] = char(uint16_t(v) & 0xFF);
        o[offset + 1] = char(uint16_t(v) >> 8);
    }
    // Done before the page opens, since the page reads the record once at loading. The id at
    // offset 4 was set to 1, the one Ouvre asks for.
    std::memcpy(R().octets(), o.data(), T::Taille);

    TFormEnvoiAlarmeGene& p = Ouvre();
    EXPECT_FALSE(p.DonneesModifiees) << "every control shows its field as it compares";
    EXPECT_EQ(p.EditSmtpPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(p.lstSmsModemPort->currentText(), "COM3");
    EXPECT_TRUE(p.RbStable->isChecked());
    // Typed without a leading zero to show that the number is stored, not its two-character form.
    p.EditHeureMail->setText("7");
    p.EditTempsSortiesStables->setText("-1");
    p.EditTelDecrocheTouche->setText("9");
    ASSERT_TRUE(p.ValideDonnees(false));
    // The same three changes are made in the expected image: 23 becomes 7 with a high byte of 0,
    // and -1 in 16 bits is 0xFF in both bytes at 1320 and 1321.
    PoseOctet(o, 1203, 7);
    PoseOctet(o, 1204, 0);
    PoseOctet(o, 1320, 0xFF);
    PoseOctet(o, 1321, 0xFF);
    PoseOctet(o, 871, '9');
    // An empty list means that the two images agree over the full record; otherwise the failure
    // prints the offsets that moved.
    EXPECT_EQ(differences(octetsDeEnvoiAlarmeGene(R()), o), std::vector<std::size_t>{})
        << "only the three changed fields moved; the other bytes are kept";
}

} // namespace
