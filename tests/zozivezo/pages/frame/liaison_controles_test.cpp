// The Qt half of the binding: each adapter shows a field and gives it back, texts meet the
// record as Windows-1252, and a tick written "1 only while visible" writes 0 when hidden.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "controls/qj_pot.h"
#include "controls/qj_slide.h"
#include "tests/support/gui_app.h"
#include "zozivezo/pages/frame/liaison_controles.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace {

using namespace zr8;

// The application is declared before the window because members are built in that order and a
// QWidget needs a QApplication. Controls are created as children of fenetre, which deletes them
// with itself.
class LiaisonControlesTest : public ::testing::Test {
protected:
    QApplication& app = test::guiApp();
    ParametresCamera camera;
    QWidget fenetre;
    const uint8_t* octets() const { return camera.octets(); }
};

TEST_F(LiaisonControlesTest, EveryKindOfControlLoadsComparesAndWritesItsField)
{
    auto* edit = new QLineEdit(&fenetre);
    auto* spin = new QSpinBox(&fenetre);
    // The default maximum of 99 would clamp the port 8080 on load, and the clamped value would
    // then be written back.
    spin->setRange(0, 65535);
    auto* combo = new QComboBox(&fenetre);
    combo->addItems({"MPEG-4", "MJPEG", "H.264"});
    auto* coche = new QCheckBox(&fenetre);
    auto* curseur = new QSlider(&fenetre);
    curseur->setRange(0, 100);
    auto* groupe = new QButtonGroup(&fenetre);
    // The button ids are the values the field holds: loading 1 checks the second button, and
    // checking button 2 later stores 2.
    for (int i = 0; i < 3; ++i)
        groupe->addButton(new QRadioButton(&fenetre), i);

    LiaisonsFiche l;
    l.ajoute({{champLie(ParametresCamera::ChampLibelle)}, adapte(edit)});
    l.ajoute({{champLie(ParametresCamera::ChampPortHttp)}, adapte(spin)});
    l.ajoute({{champLie(ParametresCamera::ChampCompression)}, adapte(combo)});
    l.ajoute({{champLie(ParametresCamera::ChampAudio)}, adapte(coche)});
    l.ajoute({{champLie(ParametresCamera::ChampSensibiliteMouvement)}, adapte(curseur)});
    l.ajoute({{champLie(ParametresCamera::ChampIndexEntree)}, adapte(groupe)});
    int changements = 0;
    l.surChangement([&] { ++changements; });

    // The literal is split after \xAB because A is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    camera.FixeLibelle("Cam\xE9ra \xAB" "A\xBB"); // "Caméra «A»"
    camera.FixePortHttp(8080);
    camera.FixeCompression(2);
    camera.FixeAudio(1);
    camera.FixeSensibiliteMouvement(42);
    camera.FixeIndexEntree(1);
    const ParametresCamera stocke = camera;
    l.charge(octets(), camera.Taille);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Caméra «A»"));
    EXPECT_EQ(spin->value(), 8080);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_TRUE(coche->isChecked());
    EXPECT_EQ(curseur->value(), 42);
    EXPECT_EQ(groupe->checkedId(), 1);
    // Each loaded value differs from its control's starting state, so all six must report a
    // change. The count is a lower bound, leaving room for a control that signals more than once.
    EXPECT_GE(changements, 6);
    EXPECT_TRUE(l.compare(octets(), camera.Taille).empty());

    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera, stocke) << "an accented label makes the round trip byte for byte";

    coche->setChecked(false);
    groupe->button(2)->setChecked(true);
    // Positions follow the order of the ajoute calls: 3 is the audio tick, 5 the button group.
    EXPECT_EQ(l.compare(octets(), camera.Taille), (std::vector<std::size_t>{3, 5}));
    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera.Audio(), 0);
    EXPECT_EQ(camera.IndexEntree(), 2);
}

TEST_F(LiaisonControlesTest, TheInHouseSliderAndKnobKeepThePageHandlerAndTruncateThePosition)
{
    auto* curseur = new TQJSlide(&fenetre);
    curseur->SetMax(100);
    curseur->SetStep(0.5);
    auto* bouton = new TQJPot(&fenetre);
    bouton->SetMaxi(100);
    int pageCurseur = 0, liaison = 0;
    // Set before the slider is bound, so the binding has to call this handler as well as its own
    // rather than replace it.
    curseur->OnChange = [&](QObject*) { ++pageCurseur; };
    LiaisonsFiche l;
    l.ajoute({{champLie(ParametresCamera::ChampSeuilMouvement)}, adapte(curseur)});
    l.ajoute({{champLie(ParametresCamera::ChampSeuilComptage)}, adapte(bouton)});
    l.surChangement([&] { ++liaison; });

    camera.FixeSeuilMouvement(30);
    camera.FixeSeuilComptage(70);
    l.charge(octets(), camera.Taille);
    EXPECT_EQ(curseur->Position(), 30.0);
    EXPECT_EQ(bouton->Position(), 70);
    EXPECT_EQ(pageCurseur, 1) << "the page's own handler still runs";
    // One event per control here, an exact count: a load that notified twice would fail.
    EXPECT_EQ(liaison, 2);

    // The half step lets the slider rest on 42.5. The int field takes 42, which differs from the
    // loaded 30, so binding 0 is reported while the untouched knob is not.
    curseur->SetPosition(42.5);
    EXPECT_EQ(l.compare(octets(), camera.Taille), (std::vector<std::size_t>{0}));
    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera.SeuilMouvement(), 42);
}

TEST_F(LiaisonControlesTest, ATickWrittenOnlyWhileVisibleWritesZeroWhenHidden)
{
    auto* coche = new QCheckBox(&fenetre);
    LiaisonsFiche l;
    l.ajoute({{champLie(ParametresCamera::ChampPilotable)}, adapte(coche), RegleEcriture::UnSiVisibleEtCoche});
    // fenetre is never shown, so isVisible() is false for the box throughout. The rule must
    // therefore go by the box's own hidden state, or the 1 expected below could not be written.
    coche->setChecked(true);
    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera.Pilotable(), 1);
    coche->hide();
    // The box is still ticked, but the compare applies the write rule too: hidden counts as 0
    // against the stored 1. Without that, a page could look unmodified and yet change the record
    // when written.
    EXPECT_EQ(l.compare(octets(), camera.Taille), (std::vector<std::size_t>{0}));
    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera.Pilotable(), 0);
}

TEST_F(LiaisonControlesTest, TextsLoseWhatWindows1252CannotHoldAndCompareIgnoringCase)
{
    auto* edit = new QLineEdit(&fenetre);
    LiaisonsFiche l;
    l.ajoute({{champLie(ParametresCamera::ChampLogin), Comparaison::SansCasse, Chargement::Minuscules}, adapte(edit)});
    camera.FixeLogin("ADMIN");
    l.charge(octets(), camera.Taille);
    EXPECT_EQ(edit->text(), "admin");
    EXPECT_TRUE(l.compare(octets(), camera.Taille).empty()) << "case is ignored";

    // é has a place in Windows-1252, 0xE9, while U+4E2D has none and becomes a question mark, so
    // one character is lost without failing the write.
    edit->setText(QString::fromUtf8("op\u00e9\u4e2d"));
    l.ecrit(camera.octets(), camera.Taille);
    EXPECT_EQ(camera.Login(), "op\xE9?");
}

} // namespace
