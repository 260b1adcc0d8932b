// The camera IP dialog on the block its caller fills: what "Valider", "Annuler" and the close box
// leave in the block, the edit limits and the skin of its buttons.
#include <QLineEdit>

#include "controls/qjv_bouton.h"
#include "fixture_dialogues.h"
#include "zozivezo/pages/dialogs/d_param_ip_camera.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/skin/polices_skin.h"

namespace dialogues_test {

namespace {

// Plays a user on the camera IP dialog and checks the block it shares with its caller. Most tests
// go through execute, which refills Etat().ParametresIpCamera, installs a scripted runner and
// calls DemandeParametresIpCamera; the values are then read from the same global block. The skin
// test builds the dialog directly instead, because it looks at the widgets and needs no answer.
ParametresIpCameraBloc blocDecouvert()
{
    ParametresIpCameraBloc b;
    b.Mac = "00:40:8C:12:34:56";
    b.Libelle = "AXIS 211";
    b.AdresseIp = "192.168.1.20";
    b.Masque = "255.255.255.0";
    b.Passerelle = "192.168.1.254";
    b.PortHttp = 8080;
    b.Valide = 1; // left from an earlier use: the dialog clears it
    return b;
}

// Runs the dialog on the discovered block; `action` plays the user. Returns the dialog's answer.
bool execute(std::function<void(TDParamIpCamera&)> action)
{
    // Refilled at each call, so a case in a loop doesn't inherit the address or the Valide left by
    // the one before.
    Etat().ParametresIpCamera = blocDecouvert();
    FixeExecuteurModal([action](ClasseFiche c, QDialog& d) {
        EXPECT_EQ(c, ClasseFiche::TDParamIpCamera);
        // The cast to a reference throws std::bad_cast if another dialog comes, so the action
        // can't run on the wrong form.
        action(dynamic_cast<TDParamIpCamera&>(d));
        // No event loop runs here: the result is the one the button handler or close() left in the
        // dialog.
        return d.result();
    });
    return DemandeParametresIpCamera(nullptr);
}

} // namespace

TEST_F(Dialogues, ValidatingWithoutChangeWritesBackTheSameValues)
{
    // The checks sit in a callback, and a dialog that never opened would skip them silently; this
    // flag makes that case fail.
    bool controlesVus = false;
    EXPECT_TRUE(execute([&](TDParamIpCamera& d) {
        // The block came in with Valide at 1, so 0 here shows that it is cleared before the user
        // acts, not on the way out.
        EXPECT_EQ(Etat().ParametresIpCamera.Valide, 0);
        EXPECT_EQ(d.EditMac->text(), "00:40:8C:12:34:56");
        EXPECT_EQ(d.EditPort->text(), "8080");
        EXPECT_EQ(d.EditPort->maxLength(), 5);
        // Only the address can be typed.
        for (QLineEdit* e : {d.EditMac, d.EditLibelle, d.EditMasque, d.EditPasserelle, d.EditPort})
            EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_TRUE(d.EditIP->isEnabled());
        controlesVus = true;
        d.BoutonOKClick();
    }));
    EXPECT_TRUE(controlesVus);
    // A fresh block to compare with, since the one in Etat() is what the dialog has written to.
    ParametresIpCameraBloc attendu = blocDecouvert();
    const ParametresIpCameraBloc& b = Etat().ParametresIpCamera;
    EXPECT_EQ(b.Valide, 1);
    EXPECT_EQ(b.Mac, attendu.Mac);
    EXPECT_EQ(b.Libelle, attendu.Libelle);
    EXPECT_EQ(b.AdresseIp, attendu.AdresseIp);
    EXPECT_EQ(b.Masque, attendu.Masque);
    EXPECT_EQ(b.Passerelle, attendu.Passerelle);
    EXPECT_EQ(b.PortHttp, 8080);
}

TEST_F(Dialogues, TheTypedAddressIsCutAtTwentyCharacters)
{
    EXPECT_TRUE(execute([](TDParamIpCamera& d) {
        d.EditIP->selectAll();
        QTest::keyClicks(d.EditIP, "123.123.123.123.45678"); // 21 characters
        EXPECT_EQ(d.EditIP->text().size(), 20);
        d.BoutonOKClick();
    }));
    // Fifteen characters of address, a dot and 4567 make 20; the final 8 is dropped. The result is
    // no valid IPv4 address and is still stored as typed.
    EXPECT_EQ(Etat().ParametresIpCamera.AdresseIp, "123.123.123.123.4567");
}

TEST_F(Dialogues, AnyOtherEndLeavesTheBlockUnvalidated)
{
    const std::pair<const char*, std::function<void(TDParamIpCamera&)>> fins[] = {
        {"close box", [](TDParamIpCamera& d) { d.close(); }},
        {"Annuler", [](TDParamIpCamera& d) {
             // Changes the field first, so the check on AdresseIp shows that the edit is thrown
             // away and not merely that nothing was typed.
             d.EditIP->setText("10.0.0.1");
             d.BoutonFermerClick();
         }},
    };
    for (const auto& [nom, fin] : fins) {
        EXPECT_FALSE(execute(fin)) << nom;
        EXPECT_EQ(Etat().ParametresIpCamera.Valide, 0) << nom;
        EXPECT_EQ(Etat().ParametresIpCamera.AdresseIp, "192.168.1.20") << nom;
    }
}

TEST_F(Dialogues, ThePortIsTheIntegerValueOfItsText)
{
    // Text that is no number gives 0, and a leading space is skipped: " 81" gives 81.
    const std::pair<const char*, int32_t> cas[] = {{"x", 0}, {"", 0}, {"554", 554}, {" 81", 81}};
    for (const auto& [texte, port] : cas) {
        // The init-capture copies the pointer, because C++17 does not let a lambda capture a
        // structured binding by its name.
        execute([texte = texte](TDParamIpCamera& d) {
            // The field is disabled for the user, but setText still changes it from code.
            d.EditPort->setText(texte);
            d.BoutonOKClick();
        });
        EXPECT_EQ(Etat().ParametresIpCamera.PortHttp, port) << texte;
    }
}

TEST_F(Dialogues, BothButtonsCarryTheSkin)
{
    // The four button colours all differ, so a swapped pair of properties shows up in the checks.
    Skin().ButtonColorFrom = 0x102030;
    Skin().ButtonColorTo = 0x405060;
    Skin().ButtonOverColorFrom = 0x708090;
    Skin().ButtonOverColorTo = 0xA0B0C0;
    Etat().Look.CouleurTexteBouton = 0x0000FF;
    Etat().Look.NomPolice = "DejaVu Serif";
    Etat().Look.TaillePolice = 13;
    Etat().Look.CouleurFondFormulaire = 0x00FF00;
    // The skin, the look and the block are set before the dialog is constructed, as the checks
    // read it straight after construction.
    Etat().ParametresIpCamera = blocDecouvert();
    TDParamIpCamera d(nullptr);
    EXPECT_EQ(CouleurFond(&d), 0x00FF00);
    for (TQJBouton* b : {d.BoutonOK, d.BoutonFermer}) {
        const std::string nom = b->objectName().toStdString();
        EXPECT_EQ(b->ColorFrom(), 0x102030) << nom;
        EXPECT_EQ(b->ColorTo(), 0x405060) << nom;
        EXPECT_EQ(b->OverColorFrom(), 0x708090) << nom;
        EXPECT_EQ(b->OverColorTo(), 0xA0B0C0) << nom;
        // The normal and the hover font are both expected in the look's button text colour.
        EXPECT_EQ(b->Font().Color, 0x0000FF) << nom;
        EXPECT_EQ(b->OverFont().Color, 0x0000FF) << nom;
        EXPECT_EQ(b->Font().Font.family(), "DejaVu Serif") << nom;
        EXPECT_EQ(b->Font().Font.pointSize(), 13) << nom;
        EXPECT_TRUE(b->Enabled()) << nom;
    }
}

} // namespace dialogues_test
