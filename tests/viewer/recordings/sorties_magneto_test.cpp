// The playback picture outputs called as the channel calls them, on the main window's real pane
// groups and a real video panel (offscreen), with JPEG, H.264 and MPEG-4 pictures made by
// ffmpeg: the decode scale, the every-speed-th rule, the cut of a JPEG picture, and the panel
// route's key pictures, load wait, size bound and zoom.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "support/attente.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/panes/afficheur_voies.h"
#include "libs/codec/cherche_paquets.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/canal/envoi_panneau_magneto.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/recordings/canal/remise_image_magneto.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"

namespace {

using Octets = std::vector<uint8_t>;

// The temporary folder goes away on return, so the bytes are read back before that. EXPECT is used
// because ASSERT cannot leave a function that returns a value.
Octets Media(const char* nom, int largeur, int hauteur, int images, const std::vector<std::string>& codec,
             const char* format)
{
    zr8::test::TempFolder d;
    const auto f = d.path() / nom;
    EXPECT_TRUE(codec_test::EncodeMire(f, largeur, hauteur, images, codec, format));
    return codec_test::Lit(f);
}

const Octets& Jpeg1080()
{
    // A function-local static runs the encoder once per test program, at the first use, and the
    // later tests share the same bytes.
    static const Octets o = Media("a.jpg", 1920, 1080, 1, {"-c:v", "mjpeg", "-q:v", "8"}, "mjpeg");
    return o;
}
const Octets& Mjpeg8()
{
    // Eight pictures, so at speed 4 a reader taking one in four decodes two of them.
    static const Octets o = Media("a.mjpeg", 320, 240, 8, {"-c:v", "mjpeg", "-q:v", "5"}, "mjpeg");
    return o;
}
// Four seconds at 25 pictures a second, a key picture a second.
const Octets& H264()
{
    // Without B pictures the stream order is the display order, so pictures can be pushed one
    // after the other as they are found. The 100 pictures with a key at least every 25 hold no
    // fewer than four keys.
    static const Octets o = Media("a.264", 320, 240, 100, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264");
    return o;
}
const Octets& Mpeg4()
{
    static const Octets o = Media("a.m4v", 320, 240, 100, {"-c:v", "mpeg4", "-bf", "0", "-g", "25"}, "m4v");
    return o;
}

// A key picture starts at a sequence parameter set, or, behind a short start code, at an IDR
// slice of the highest reference priority.
bool CleH264(const Octets& image)
{
    // A zero third byte means the four-byte start code 00 00 00 01, otherwise it is 00 00 01. The
    // NAL header sits just behind it, at index 4 or 3; a header of 0x67, for example, masks to 7.
    const bool longue = image.size() > 4 && image[2] == 0;
    const std::size_t entete = longue ? 4 : 3;
    return image.size() > entete && ((image[entete] & 0x0F) == 7 || (!longue && image[entete] == 0x65));
}
// Behind the start code 00 00 01, the byte 0xB0 opens an MPEG-4 visual object sequence, which the
// encoder puts in front of its key pictures.
bool CleMpeg4(const Octets& image) { return image.size() > 4 && image[3] == 0xB0; }

// The pane's video panel as the shell's panel output drives it, over a real TQJDirectX2; it
// keeps what it was given.
class PanneauReel final : public SortiePanneau {
public:
    explicit PanneauReel(TQJDirectX2& panneau) : panneau_(panneau) {}
    bool SurPanneau() override { return devant; }
    void Montre(bool panneau) override { devant = panneau; }
    // The bytes are copied before the panel receives them, so the tests see exactly what was
    // pushed even if the caller reuses its buffer. The panel gets the address of the local size,
    // so a change it makes there does not reach the caller.
    void Pousse(const uint8_t* image, int32_t taille, uint64_t source) override
    {
        poussees.emplace_back(image, image + taille);
        panneau_.SetPointeur(image, &taille, source);
    }
    void Zoom(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur) override
    {
        zooms.push_back({gauche, haut, largeur, hauteur});
        panneau_.SetZoom(gauche, haut, largeur, hauteur);
    }
    void BasculePanneau(int32_t) override { devant = true; }
    void RetourImage(int32_t) override { devant = false; }
    void Dimensionne() override {}
    // The panel starts in front, which the push route requires. A test clears this to check the
    // refusal.
    bool devant = true;
    std::vector<Octets> poussees;
    std::vector<CadreZoom> zooms;

private:
    TQJDirectX2& panneau_;
};

class SortiesMagneto : public ::testing::Test {
protected:
    // The global state is rebuilt before each test: semaphores first, then the channel records,
    // then the window and its pane groups, and last the callbacks that the output functions go
    // through.
    SortiesMagneto()
    {
        CreeSemaphores();
        // The records live in a global table, so each is destroyed and constructed again at the
        // same address. Otherwise a zoom, a learned picture size or a camera name would leak from
        // one test into the next.
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        zone.resize(800, 600);
        CreeGroupesVoies(&zone);
        afficheur = std::make_unique<AfficheurGroupes>(&zone, &zone);
        zone.show();
        FenetrePrete = 1;
        // Four panes make a mosaic, the case in which JPEG pictures are decoded at a reduced
        // scale. Tests of the single pane set this to 1.
        NombreVoiesMosaique = 4;
        Visu().Mots.EnregistreurLocal = 1;
        Live().VueAgrandie = 0;
        // Both loads start at zero so that a push does not wait. The test of the load wait raises
        // the first one itself.
        ChargeProcessus = 0;
        ChargeSysteme = 0;
        fenetres = FenetresMagneto::Defaut();
        // Slot 0 alone has a panel; another slot gets null. The callbacks capture the fixture and
        // read its fields when called, so a test can change `analyse` after this setup.
        fenetres.Panneau = [this](int, int slot) { return slot == 0 ? &sortie : nullptr; };
        fenetres.AnalyseMagneto = [this] { return analyse; };
        a.Voie = 0;
        a.Fenetres = &fenetres;
        a.TamponDX = tamponDX.data();
        // The wait records its length and returns at once, which keeps the tests fast and lets
        // them count the steps. Returning false tells the caller that the channel is stopping.
        a.Attends = [this](int64_t ms) {
            attentes.push_back(ms);
            return !arret;
        };
        a.Trace = [this](const std::string& t) { traces += t + "\n"; };
        TableVoies[0].EmplacementAffichage = 0;
        TableVoies[0].CodecEnregistre = 1;
        TableVoies[0].LectureActive = 1;
        panneau.CreateGraph();
    }
    ~SortiesMagneto() override
    {
        // The panel is stopped and the pane display released before the semaphores are closed,
        // since both may still use them until then. The globals are put back for the next test.
        panneau.Stop();
        afficheur.reset();
        FenetrePrete = 0;
        NombreVoiesMosaique = 0;
        ChargeProcessus = 0;
        Visu().Mots = MotsCommande{};
        Live().VueAgrandie = 0;
        FermeSemaphores();
    }

    // Control names count from 1 while slots count from 0, so slot 0 is "Image1".
    TImageVoie* Image(int s) { return zone.findChild<TImageVoie*>(QString("Image%1").arg(s)); }
    // Slot 0's picture control at that height; the window publishes it to the threads.
    void HauteurControle(int hauteur)
    {
        // The width follows a 16:9 shape, so a height of 200 gives 355. The events must run for
        // the new size to be published before a picture is extracted.
        Image(1)->resize(hauteur * 16 / 9, hauteur);
        QApplication::processEvents();
    }
    void Graphe(int32_t mode)
    {
        // A test may call this more than once, so the running graph is stopped before another is
        // built. A failed ASSERT here leaves this helper, not the calling test.
        panneau.Stop();
        ASSERT_TRUE(panneau.ConstruitGraph(mode));
        panneau.Play();
    }
    // The height and width given back are dropped; the tests read the decoded size from
    // `a.ImageJpeg` or from the channel record.
    int Extrait(const Octets& d, int32_t* consomme, bool unique = false)
    {
        int32_t h = 0, l = 0;
        return ExtraitImageMJPEG(a, d.data(), static_cast<int32_t>(d.size()), consomme, &h, &l, unique);
    }
    // Every picture of the buffer handed to the panel as the channel does: from the position,
    // moving by what was consumed, past a failure by one byte.
    void EnvoieTout(const Octets& d, int genre)
    {
        int32_t p = 0;
        while (p < static_cast<int32_t>(d.size())) {
            int32_t consomme = 0;
            // What was consumed counts from the pointer passed in, so the same `p` advances the
            // pointer and shrinks the remaining size. Any non-zero result ends the loop.
            if (EnvoieImageDX(a, d.data() + p, static_cast<int32_t>(d.size()) - p, &consomme, genre) != 0)
                break;
            p += consomme;
        }
    }

    // Members are built in this order: the application must exist before any widget, and `panneau`
    // before `sortie`, which keeps a reference to it.
    QApplication& app_ = zr8::test::guiApp();
    QWidget zone;
    std::unique_ptr<AfficheurGroupes> afficheur;
    TQJDirectX2 panneau;
    PanneauReel sortie{panneau};
    FenetresMagneto fenetres;
    codec_test::TamponGarde tamponDX{TailleTamponDX}; // a write past its end stops the program
    AffichageMagneto a;
    std::vector<int64_t> attentes;
    std::string traces;
    bool analyse = false;
    bool arret = false;
};

TEST_F(SortiesMagneto, AJpegInAMosaicPaneIsDecodedAtTheScaleOfItsPictureControl)
{
    struct Cas {
        int controle;
        bool agrandie, analyse;
        int32_t voies;
        int32_t hauteurApprise;
        int attendue;
    };
    // The first four rows give 1080 divided by 8, 4, 2 and 1, each time the height nearest to the
    // control's: for 200, 135 is 65 away and 270 is 70 away. The other four decode at full size:
    // an enlarged view, a running analysis, a single pane, and a height not learned yet.
    const Cas cas[] = {
        {200, false, false, 4, 1080, 135}, {300, false, false, 4, 1080, 270}, {500, false, false, 4, 1080, 540},
        {900, false, false, 4, 1080, 1080}, {200, true, false, 4, 1080, 1080}, {200, false, true, 4, 1080, 1080},
        {200, false, false, 1, 1080, 1080}, {200, false, false, 4, 0, 1080},
    };
    for (const Cas& c : cas) {
        HauteurControle(c.controle);
        Live().VueAgrandie = c.agrandie;
        Live().VoieAgrandie = 0;
        analyse = c.analyse;
        NombreVoiesMosaique = c.voies;
        // Zero means that no picture has told its size yet. The last row uses it, so the 1080
        // checked after the loop can only come from the picture itself.
        TableVoies[0].HauteurImage = c.hauteurApprise;
        TableVoies[0].LargeurImage = c.hauteurApprise * 16 / 9;
        // The counter is read before the extraction, so a hand-off done right away still counts as
        // new.
        const int avant = PeinturesRemises();
        int32_t consomme = 0;
        ASSERT_EQ(Extrait(Jpeg1080(), &consomme), 0);
        EXPECT_EQ(a.ImageJpeg.hauteur, c.attendue) << c.controle << " " << c.agrandie << c.analyse << " " << c.voies;
        // Painting happens on the main thread, which is the one running this test. The wait has to
        // process events itself, or the picture would stay queued until the deadline.
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            QApplication::processEvents();
            return PeinturesRemises() > avant;
        }));
        // The control remembers the decoded size separately from the picture it holds, which is
        // already scaled to the control.
        EXPECT_EQ(Image(1)->TaillePropre().height(), c.attendue);
        EXPECT_EQ(Image(1)->Picture().size(), Image(1)->size()) << "scaled to the control before the hand-off";
    }
    EXPECT_EQ(TableVoies[0].HauteurImage, 1080) << "learned from the first picture, at full size";
    EXPECT_EQ(TableVoies[0].LargeurImage, 1920);
    EXPECT_EQ(TableVoies[0].ImageAffichee, 1);
}

TEST_F(SortiesMagneto, ALocalJpegPaneDecodesOnlyEverySpeedthPicture)
{
    struct Cas {
        bool local;
        double vitesse;
        bool unique;
        int decodees;
    };
    // Skipping needs a local recorder, a speed above 1 and `unique` false. Speed 4 then decodes 8
    // / 4 = 2 pictures; each of the other rows breaks one condition and decodes all 8.
    for (const Cas c : {Cas{true, 4, false, 2}, Cas{true, 1, false, 8}, Cas{true, 0.5, false, 8},
                        Cas{false, 4, false, 8}, Cas{true, 4, true, 8}}) {
        Visu().Mots.EnregistreurLocal = c.local;
        a.Vitesse = c.vitesse;
        // The count of pictures belongs to the channel and outlives a call. Without this reset a
        // case would start in the middle of the previous one's cycle.
        a.CompteurMJPEG = 0;
        int decodees = 0, prises = 0;
        int32_t p = 0;
        const Octets& d = Mjpeg8();
        for (;;) {
            // The flag is cleared before each call because it is set when a picture is decoded.
            // Adding it up tells decoded pictures from skipped ones, which also return 0.
            TableVoies[0].ImageAffichee = 0;
            int32_t consomme = 0;
            const Octets reste(d.begin() + p, d.end());
            if (Extrait(reste, &consomme, c.unique) != 0)
                break;
            ++prises;
            decodees += TableVoies[0].ImageAffichee;
            // The consumed count stops at the FF D9 marker, so two more bytes step over it. After
            // the eighth picture the rest is empty, the call fails and the loop ends.
            p += consomme + 2;
        }
        EXPECT_EQ(prises, 8);
        EXPECT_EQ(decodees, c.decodees) << c.local << " " << c.vitesse << " " << c.unique;
    }
}

TEST_F(SortiesMagneto, OnlyAWholeJpegIsTakenAndAnUnreadableOneIsRefused)
{
    const Octets& j = Mjpeg8();
    const auto premiere = ChercheBornesJpeg(j.data(), static_cast<int32_t>(j.size()));
    ASSERT_GT(premiere.fin, 0);
    // `fin` is the position of FF D9, so a whole picture is two bytes longer. Cutting those two
    // bytes off gives the picture without its end marker.
    const Octets entiere(j.begin(), j.begin() + premiere.fin + 2);
    struct Cas {
        const char* nom;
        Octets donnees;
        int resultat;
        int32_t consomme;
    };
    Octets sansFin(entiere.begin(), entiere.end() - 2);
    Octets avantDebut{0x00, 0x11};
    // Two bytes in front of FF D8 are skipped but still counted, so the consumed value grows by 2.
    avantDebut.insert(avantDebut.end(), entiere.begin(), entiere.end());
    const Cas cas[] = {
        {"FF D8 without FF D9", sansFin, -1, 0},
        {"no FF D8", {0x00, 0xFF, 0xD9, 0x12, 0x34}, -1, 0},
        {"empty", {}, -1, 0},
        {"FF D8 FF D9 overlapping", {0xFF, 0xD8, 0xD9, 0x00}, -1, 0},
        {"a whole picture", entiere, 0, premiere.fin},
        {"bytes before it", avantDebut, 0, premiere.fin + 2},
        {"broken body", {0xFF, 0xD8, 0x01, 0x02, 0x03, 0xFF, 0xD9, 0x00}, -1, 0},
    };
    for (const Cas& c : cas) {
        // A value no case expects, which proves that a failure writes 0 instead of leaving the
        // variable alone.
        int32_t consomme = 77;
        EXPECT_EQ(Extrait(c.donnees, &consomme), c.resultat) << c.nom;
        EXPECT_EQ(consomme, c.consomme) << c.nom;
    }
    // The trace comes from the broken body: both of its markers are found, but the decoder rejects
    // what lies between them. It is then refused like a picture that is not whole, with nothing
    // consumed.
    EXPECT_NE(traces.find("Exception 3 : JPEG illisible"), std::string::npos);
}

// The channel paces the panel on its schedule: the push itself never waits unless the processor
// is loaded.
TEST_F(SortiesMagneto, FromSpeedTwoThePanelGetsKeyPicturesOnlyWithoutWaiting)
{
    struct Cas {
        int genre;
        double vitesse;
    };
    // Speed 2 is the boundary and already belongs to the keys-only side. Both codecs are tried
    // because their key pictures are recognised in different ways.
    for (const Cas c : {Cas{ImageDXH264, 4}, Cas{ImageDXH264, 16}, Cas{ImageDXMpeg4, 4}, Cas{ImageDXMpeg4, 2}}) {
        Graphe(c.genre == ImageDXH264 ? ModeH264 : ModeMPG4);
        sortie.poussees.clear();
        attentes.clear();
        a.Vitesse = c.vitesse;
        a.CleRequise = true;
        EnvoieTout(c.genre == ImageDXH264 ? H264() : Mpeg4(), c.genre);
        ASSERT_GE(sortie.poussees.size(), 3u) << c.genre << " " << c.vitesse;
        for (const Octets& image : sortie.poussees)
            EXPECT_TRUE(c.genre == ImageDXH264 ? CleH264(image) : CleMpeg4(image)) << c.genre << " " << c.vitesse;
        EXPECT_TRUE(attentes.empty()) << c.genre << " " << c.vitesse;
        EXPECT_EQ(panneau.ImagesPoussees() > 0, true);
        // The size is known once the panel has decoded something, so 240 shows that the keys alone
        // make a stream it can play.
        int32_t l = 0, h = 0;
        panneau.GetSize(&l, &h);
        EXPECT_EQ(h, 240) << "the panel decoded the key pictures";
    }
}

TEST_F(SortiesMagneto, BelowSpeedTwoEveryPictureGoesAndMpeg4FollowsTheKeyRequest)
{
    Graphe(ModeMPG4);
    a.Vitesse = 1;
    a.CleRequise = true;
    EnvoieTout(Mpeg4(), ImageDXMpeg4);
    // At this speed nothing is filtered out, so nearly all 100 pictures arrive. The margin leaves
    // room for the end of the stream, where no following start code closes the last picture.
    ASSERT_GT(sortie.poussees.size(), 90u);
    EXPECT_TRUE(CleMpeg4(sortie.poussees[0])) << "the first picture after a connection is a key picture";
    EXPECT_FALSE(CleMpeg4(sortie.poussees[1]));
    // The request is cleared once a key picture has gone. If it stayed set, the MPEG-4 pictures
    // between the keys would be held back.
    EXPECT_FALSE(a.CleRequise);
    EXPECT_TRUE(attentes.empty()) << "the push never waits on its own";

    Graphe(ModeH264);
    // Emptying the list makes index 0 the first H.264 picture and not the MPEG-4 one.
    sortie.poussees.clear();
    a.CleRequise = true;
    EnvoieTout(H264(), ImageDXH264);
    ASSERT_GT(sortie.poussees.size(), 90u);
    EXPECT_TRUE(CleH264(sortie.poussees[0]));
    EXPECT_GT(std::count_if(sortie.poussees.begin(), sortie.poussees.end(), [](const Octets& i) { return !CleH264(i); }),
              80)
        << "H.264 takes the next picture whatever the request";
}

TEST_F(SortiesMagneto, APictureLargerThanThePanelBufferIsNeverCopied)
{
    Graphe(ModeH264);
    const Octets& h = H264();
    int32_t fin = 0;
    bool suivanteCle = false;
    // This finds where the first key picture ends, so the oversized picture can be followed by the
    // untouched rest of the stream.
    ASSERT_EQ(CherchePaquetH264(h.data(), static_cast<int32_t>(h.size()), true, &fin, &suivanteCle), 0);
    // The key picture's headers, then 1,100,000 bytes without a start code, then the next picture.
    Octets grande(h.begin(), h.begin() + 40);
    // The filler byte 0x55 cannot form a start code, which needs zero bytes, so the search sees a
    // single picture of about 1.1 million bytes.
    grande.resize(1100000, 0x55);
    grande.insert(grande.end(), h.begin() + fin, h.end());
    a.Vitesse = 1;
    // A non-zero start value shows that the refusal sets the consumed count to 0.
    int32_t consomme = 5;
    EXPECT_EQ(EnvoieImageDX(a, grande.data(), static_cast<int32_t>(grande.size()), &consomme, ImageDXH264), -1);
    EXPECT_EQ(consomme, 0);
    EXPECT_TRUE(sortie.poussees.empty());
    EXPECT_TRUE(a.CleRequise) << "still waiting for a key picture";
    EXPECT_NE(traces.find("Image trop grande pour le panneau : "), std::string::npos);

    // The channel's failure path moves on to the next start: the pictures after it go.
    EXPECT_EQ(EnvoieImageDX(a, grande.data() + 41, static_cast<int32_t>(grande.size()) - 41, &consomme, ImageDXH264),
              0);
    // The second call began at byte 41, just behind the 40 header bytes that were kept. Its search
    // crosses the filler and takes the next real picture.
    EXPECT_EQ(sortie.poussees.size(), 1u);
}

// The channel's pictures carry the camera of the minute it plays: a JPEG picture still waiting for
// the main thread when the pane changes camera is not painted, nor is a picture the panel holds;
// the next picture of the camera shown is.
TEST_F(SortiesMagneto, APictureOfTheCameraBeforeAChangeIsNeverPainted)
{
    // Writes the camera name into slot 0's record and returns the source value made from that
    // record. Each call therefore changes the camera shown and hands back the value its pictures
    // must carry.
    const auto camera = [](const char* nom) {
        std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "%s", nom);
        return SourceVoie(TableVoies[0]);
    };
    // Waits up to half a second for a new hand-off. The timeout is short because one of the checks
    // expects nothing, and such a check lasts the full wait.
    const auto peint = [](int avant) {
        return zr8::test::waitUntil([&] {
            QApplication::processEvents();
            return PeinturesRemises() > avant;
        }, 500);
    };
    a.Source = camera("CAM4");
    Image(1)->SetPicture(QImage());
    int avant = PeinturesRemises();
    int32_t consomme = 0;
    ASSERT_EQ(Extrait(Mjpeg8(), &consomme), 0);
    const uint64_t cam5 = camera("CAM5"); // before the main thread runs the hand-off
    EXPECT_FALSE(peint(avant)) << "CAM4's picture painted under CAM5";
    EXPECT_TRUE(Image(1)->Picture().isNull());
    a.Source = cam5;
    ASSERT_EQ(Extrait(Mjpeg8(), &consomme), 0);
    EXPECT_TRUE(peint(avant));
    EXPECT_EQ(Image(1)->SourcePicture(), cam5);

    panneau.resize(320, 240);
    // The panel asks this when it paints, not when it receives a picture, so a picture already
    // decoded is dropped once slot 0 shows another source.
    panneau.SourceValide = [](uint64_t source) { return ImageDeLEmplacement(0, source); };
    Graphe(ModeH264);
    EnvoieTout(H264(), ImageDXH264);
    // `grab` makes the widget paint at once, so comparing the counter before and after tells
    // whether the picture was accepted.
    const auto peinte = [&] {
        const uint64_t avantPanneau = panneau.ImagesPeintes();
        panneau.grab();
        return panneau.ImagesPeintes() > avantPanneau;
    };
    EXPECT_TRUE(peinte()) << "CAM5's pictures on the panel";
    camera("CAM4");
    EXPECT_FALSE(peinte()) << "the panel paints CAM5's picture under CAM4";
}

TEST_F(SortiesMagneto, ThePanelRouteRefusesWhenNotBoundNotInFrontOrWithoutItsBuffer)
{
    Graphe(ModeH264);
    const Octets& h = H264();
    // A refusal must return -1 and also bring the consumed count from 9 down to 0.
    const auto essaie = [&] {
        int32_t consomme = 9;
        const int r = EnvoieImageDX(a, h.data(), static_cast<int32_t>(h.size()), &consomme, ImageDXH264);
        return r == -1 && consomme == 0;
    };
    TableVoies[0].EmplacementAffichage = 16;
    EXPECT_TRUE(essaie()) << "slot outside 0..15";
    // Each condition is restored before the next one is broken, so every refusal has a single
    // cause. The missing buffer comes last and needs no restoring.
    TableVoies[0].EmplacementAffichage = 0;
    sortie.devant = false;
    EXPECT_TRUE(essaie()) << "panel tag 0";
    sortie.devant = true;
    a.TamponDX = nullptr;
    EXPECT_TRUE(essaie()) << "no panel buffer";
    EXPECT_TRUE(sortie.poussees.empty());
}

TEST_F(SortiesMagneto, TheLoadWaitEndsWhenThePaneStopsPlayingOrTheChannelStops)
{
    struct Cas {
        double processus, systeme;
        int32_t voies;
        bool attend;
    };
    // A process load of 60 is too much for four panes but not for one, where 85 is. The system
    // load counts on its own: 95 waits while 90 does not.
    for (const Cas c : {Cas{60, 0, 4, true}, Cas{60, 0, 1, false}, Cas{85, 0, 1, true}, Cas{0, 95, 1, true},
                        Cas{50, 90, 4, false}})
        EXPECT_EQ(ChargeExcessive(c.processus, c.systeme, c.voies), c.attend) << c.processus << " " << c.voies;

    Graphe(ModeH264);
    const Octets& h = H264();
    // The load stays at 95 for the rest of the test, so each wait can end only through the pane
    // state or the callback.
    ChargeProcessus = 95;
    a.Attends = [&](int64_t ms) {
        attentes.push_back(ms);
        // The third wait stops the pane, so exactly three steps are recorded. The picture whose
        // push was waiting still goes out, which the result 0 and the consumed bytes confirm.
        if (attentes.size() == 3)
            TableVoies[0].LectureActive = 0;
        return true;
    };
    int32_t consomme = 0;
    EXPECT_EQ(EnvoieImageDX(a, h.data(), static_cast<int32_t>(h.size()), &consomme, ImageDXH264), 0);
    EXPECT_EQ(attentes, (std::vector<int64_t>{10, 10, 10})) << "10 ms steps until the pane stopped playing";
    EXPECT_GT(consomme, 0);
    EXPECT_EQ(TableVoies[0].ImageAffichee, 1);

    TableVoies[0].LectureActive = 1;
    attentes.clear();
    a.Attends = [&](int64_t ms) {
        attentes.push_back(ms);
        return false; // a stop byte is set
    };
    // The same variable gives the starting offset and receives the new count. That works because
    // the arguments are computed before the call writes to it. One refused wait is enough to end
    // the waiting, and the picture is still pushed.
    EXPECT_EQ(EnvoieImageDX(a, h.data() + consomme, static_cast<int32_t>(h.size()) - consomme, &consomme, ImageDXH264),
              0);
    EXPECT_EQ(attentes.size(), 1u);
}

TEST_F(SortiesMagneto, ThePanelTakesTheManualZoomOnceAndZoomRazGivesItsWholePictureBack)
{
    Graphe(ModeH264);
    const Octets& h = H264();
    a.Vitesse = 1;
    int32_t p = 0;
    const auto suivante = [&] {
        int32_t consomme = 0;
        ASSERT_EQ(EnvoieImageDX(a, h.data() + p, static_cast<int32_t>(h.size()) - p, &consomme, ImageDXH264), 0);
        p += consomme;
    };
    const auto taille = [&] {
        int32_t l = 0, ht = 0;
        panneau.GetSize(&l, &ht);
        return QSize(l, ht);
    };
    FicheVoie& f = TableVoies[0];
    f.ZoomActif = 1;
    f.ZoomManuel = 1;
    // The rectangle is in percent of the picture: half of 320 x 240 gives the 160 x 120 expected
    // below.
    f.ZoomX = 25, f.ZoomY = 25, f.ZoomLargeur = 50, f.ZoomHauteur = 50;
    suivante();
    // A second picture under the same request shows that the zoom is not sent again, since
    // ZoomApplique is already set.
    suivante();
    EXPECT_EQ(taille(), QSize(160, 120));
    ASSERT_EQ(sortie.zooms.size(), 1u) << "applied once";
    EXPECT_EQ(f.ZoomApplique, 1);

    // The reset is consumed by the next picture: it clears itself and the manual zoom, and sends
    // the panel a second zoom call for the whole picture.
    f.ZoomRaz = 1;
    suivante();
    EXPECT_EQ(taille(), QSize(320, 240));
    EXPECT_EQ(f.ZoomRaz, 0);
    EXPECT_EQ(f.ZoomManuel, 0);

    // A zoom asked without its rectangle is dropped.
    f.ZoomActif = 1;
    // With this flag down the request looks new, but ZoomManuel was cleared by the reset. The push
    // drops the request without calling the panel, so the count of zoom calls stays at 2.
    f.ZoomApplique = 0;
    suivante();
    EXPECT_EQ(f.ZoomActif, 0);
    EXPECT_EQ(sortie.zooms.size(), 2u);
    EXPECT_EQ(taille(), QSize(320, 240));
}

} // namespace
