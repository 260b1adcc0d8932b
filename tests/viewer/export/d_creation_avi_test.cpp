// The film export dialog on Qt's offscreen platform, with scripted boxes, pickers and writers:
// the period it opens with, the camera list and its presets, the format controls, the run that
// names the film and reports the writer's result, and the player copy.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/cp1252.h"
#include "support/gui_app.h"
#include "support/scripted_messages.h"
#include "support/attente_qt.h"
#include "support/temp_folder.h"
#include "viewer/export/cameras_film.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/base/etat_visualisateur.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Recorded and exported codec are set alike. In these tests codec 0 leads to an .mp4 film and
// codec 2 to a .264 film.
CameraFilm Camera(const std::string& nom, int32_t codec, const std::string& site = "")
{
    CameraFilm c;
    c.NomCamera = nom;
    c.NomSite = site;
    c.CodecEnregistre = c.CodecExport = codec;
    return c;
}

// The scripted services read the fixture's members when they are called, not when they are
// installed. A test can therefore change the chosen path, the typed name or the writer's result
// between two runs of the same dialog. The film state is shared by the whole process, so it is
// reset before and after each test.
class CreationAvi : public ::testing::Test {
protected:
    CreationAvi()
    {
        Film() = EtatFilm{};
        services.Cameras = [this] { return cameras; };
        services.Contexte = [] { return ContexteExport{}; };
        // Stands for the save picker: it notes the filter it was offered and returns the chosen
        // path, or nothing, which counts as cancelling.
        services.ChoixSauvegarde = [this](const std::string& filtre, const std::string&) {
            filtres.push_back(filtre);
            return choix;
        };
        services.SaisieNom = [this](const std::string&, const std::string&, const std::string&) { return saisie; };
        services.DossierExportImpose = [this] { return dossierExport; };
        // Builds one writer per format. The inner function copies the name, since the parameter is
        // gone by the time the dialog calls it. Each call is noted as "name:path" and no film is
        // created, so tests that need an existing film write one themselves.
        const auto ecrivain = [this](const char* nom) {
            return [this, nom](const DemandeFilm& d, const ContexteExport&) {
                ecrits.push_back(std::string(nom) + ":" + d.Chemin);
                return resultat;
            };
        };
        services.ExportLecteur = ecrivain("lecteur");
        services.ExportAvi = ecrivain("avi");
        services.ExportEncodeur = ecrivain("wmv");
        services.LanceLecteur = [this](const std::string& f) { lances.push_back("lecteur " + f); };
        services.OuvreDocument = [this](const std::string& f) { lances.push_back("ouvre " + f); };
    }
    ~CreationAvi() override { Film() = EtatFilm{}; }

    std::unique_ptr<TDCreationAvi> Dialogue()
    {
        // Tests that replace a service or the camera list do so before this call.
        auto d = std::make_unique<TDCreationAvi>(nullptr, services);
        // Qt reports a child widget as visible only when its window is shown, and many checks
        // below rely on isVisible().
        d->show();
        return d;
    }

    // Comes first because a QApplication must exist before any widget is created.
    QApplication& application = zr8::test::guiApp();
    zr8::test::TempFolder dossier;
    zr8::test::ScriptedMessages boites;
    ServicesFilm services;
    std::vector<CameraFilm> cameras{Camera("CAM1", 0), Camera("CAM2", 2)};
    std::optional<std::string> choix, saisie;
    // When set, the dialog asks for a bare name and writes into this folder instead of opening the
    // picker.
    std::optional<fs::path> dossierExport;
    std::vector<std::string> filtres, ecrits, lances;
    int resultat = 0;
};

TEST_F(CreationAvi, MarksOnTwoDaysGiveTheStartDateWithBothTimes)
{
    // The marks lie on different days but the dialog has a single date. It takes the 14th from the
    // start and keeps just the time of the end mark, so 11:06:08 appears without its day.
    Film().Debut = {"14-12-2026", 10, 5, 7};
    Film().Fin = {"15-12-2026", 11, 6, 8};
    auto d = Dialogue();
    EXPECT_EQ(d->DateFilm->date(), QDate(2026, 12, 14));
    const DemandeFilm demande = d->Demande();
    EXPECT_EQ(demande.Periode.HeureDeb, 10);
    EXPECT_EQ(d->MinuteDeb->text(), "05");
    EXPECT_EQ(d->SecondeDeb->text(), "07");
    EXPECT_EQ(d->HeureFin->text(), "11");
    EXPECT_EQ(d->MinuteFin->text(), "06");
    EXPECT_EQ(d->SecondeFin->text(), "08");
}

// Without marks the film is of today, the local day as everywhere else in the viewer: at 00:30
// in a zone two hours ahead of UTC (22:30 UTC the day before) it is the new day.
TEST_F(CreationAvi, TheDefaultDayIsTheLocalDayJustAfterMidnight)
{
    const ch::sys_seconds instant = ch::sys_days{ch::year{2026} / 12 / 16} + ch::hours{22} + ch::minutes{30};
    services.Maintenant = [instant] { return ch::system_clock::time_point{instant}; };
    struct Cas {
        const char* zone;
        QDate attendue;
    };
    // In a POSIX TZ value the offset is what must be added to local time to reach UTC, so "-2"
    // means two hours ahead. 22:30 UTC on the 16th is then 00:30 on the 17th, while UTC0 stays on
    // the 16th.
    for (const Cas& c : {Cas{"<+02>-2", QDate(2026, 12, 17)}, Cas{"UTC0", QDate(2026, 12, 16)}}) {
        zr8::test::ScopedEnv tz("TZ", c.zone);
        // The C library reads TZ when tzset is called, so the new value has to be loaded before
        // the dialog works out its day.
        tzset();
        auto d = Dialogue();
        EXPECT_EQ(d->DateFilm->date(), c.attendue) << c.zone;
    }
    // The override ended with the loop body; this reloads the former zone for the tests that
    // follow.
    tzset();
}

TEST_F(CreationAvi, OneMarkKeepsTheRememberedPeriodWhichCloseWrites)
{
    // The end mark is left empty. One mark does not make a period, so the 3rd of February
    // remembered below wins over the 14th of December.
    Film().Debut = {"14-12-2026", 10, 5, 7};
    Film().Demande.DateExport = ch::year{2026} / 2 / 3;
    Film().Demande.HeureDebutExport = 8;
    Film().Demande.HeureFinExport = 9;
    Film().Demande.MinuteFinExport = 30;
    auto d = Dialogue();
    EXPECT_EQ(d->DateFilm->date(), QDate(2026, 2, 3));
    EXPECT_EQ(d->HeureDeb->text(), "08");
    EXPECT_EQ(d->MinuteFin->text(), "30");
    d->HeureFin->setText("12");
    // Closing copies the edited fields back into the shared film state, where the next opening
    // finds them.
    d->close();
    EXPECT_EQ(Film().Demande.HeureFinExport, 12);
}

TEST(NomFilm, ExtensionByFormatAndCamera)
{
    const CameraFilm mp4 = Camera("A", 0), h264 = Camera("B", 2);
    struct Cas {
        FormatFilm format;
        const CameraFilm* camera;
        std::string cible, attendu;
    };
    // The extension is added unless the name already ends in it, whatever the case. Another
    // extension is kept as part of the name, so "f.265" becomes "f.265.264", and a name that is
    // nothing but ".mp4" still gets its own extension.
    const Cas cas[] = {
        {FormatFilm::Lecteur, &mp4, "film", "film.mp4"},
        {FormatFilm::Lecteur, &mp4, "/x/FILM.MP4", "/x/FILM.MP4"},
        {FormatFilm::Lecteur, &h264, "/x/f.264", "/x/f.264"},
        {FormatFilm::Lecteur, &h264, "/x/f.265", "/x/f.265.264"},
        {FormatFilm::Lecteur, &mp4, ".mp4", ".mp4.mp4"},
        {FormatFilm::Avi, nullptr, "/x/f.AVI", "/x/f.AVI"},
        {FormatFilm::Avi, &h264, "/x/f", "/x/f.avi"},
        {FormatFilm::Wmv, &h264, "/x/f", "/x/f.wmv"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AvecExtension(c.cible, *ExtensionFilm(c.format, c.camera)), c.attendu) << c.cible;
    // The player format takes its extension from the camera's codec, so without a camera there is
    // none; the AVI row above shows a format that needs no camera.
    EXPECT_FALSE(ExtensionFilm(FormatFilm::Lecteur, nullptr));
    EXPECT_EQ(*FiltreFilm(FormatFilm::Lecteur, &h264), "Film (*.264)|*.264");
}

TEST_F(CreationAvi, RunNamesTheFilmAndReportsTheWriterResult)
{
    auto d = Dialogue();
    d->ListeCamera->setCurrentIndex(0);
    choix = (dossier / "film").string();
    struct Cas {
        int resultat;
        std::string boite;
        bool visu;
    };
    // -10 still counts as a film, with a warning, so the view and copy buttons appear. -3 is a
    // failure: its code is shown and the buttons of the previous run must be hidden again.
    const Cas cas[] = {
        {0, "Le film est enregistré", true},
        {-10, "Le film est enregistré : Attention durée trop longue, il a été raccourci !", true},
        {-3, "Erreur de création (-3)", false},
    };
    for (const Cas& c : cas) {
        resultat = c.resultat;
        // An existing film would bring up the overwrite question, and with it a second box.
        fs::remove(dossier / "film.mp4");
        // Calls the timer's handler directly, so the export has run and its box is recorded when
        // the call returns.
        d->Timer1Timer();
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, zr8::ansi(c.boite));
        EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
        EXPECT_EQ(d->BoutonVisu->isVisible(), c.visu) << c.resultat;
        EXPECT_EQ(d->BoutonCopierLecteur->isVisible(), c.visu);
        boites.shown.clear();
    }
    EXPECT_EQ(ecrits, std::vector<std::string>(3, "lecteur:" + (dossier / "film.mp4").string()));
    EXPECT_EQ(filtres.front(), "Film (*.mp4)|*.mp4");
    // The name is remembered as it was chosen, without the added extension.
    EXPECT_EQ(Film().DernierNomFichier, (dossier / "film").string());
    // The button follows the format selected at the time of the click: the player first, then,
    // once AVI is chosen, the system's opener for the same film.
    d->BoutonVisuClick();
    d->FlagAVI->click();
    d->BoutonVisuClick();
    EXPECT_EQ(lances, (std::vector<std::string>{"lecteur " + d->CheminFilm(), "ouvre " + d->CheminFilm()}));
}

TEST_F(CreationAvi, ExistingFileIsOverwrittenOnlyOnYesAndCancelStops)
{
    auto d = Dialogue();
    d->ListeCamera->setCurrentIndex(1);
    writeFile(dossier / "film.264", "old");
    choix = (dossier / "film.264").string();
    // The box offers Yes and No; No must end the run before any writer is called.
    boites.answers = {zr8::ReponseNon};
    d->Timer1Timer();
    EXPECT_TRUE(ecrits.empty());
    boites.answers = {zr8::ReponseOui};
    d->Timer1Timer();
    EXPECT_EQ(ecrits.size(), 1u);
    // An empty choice is a cancelled picker, so the writer count stays at one.
    choix.reset();
    d->Timer1Timer();
    EXPECT_EQ(ecrits.size(), 1u) << "cancelled";
    d->ListeCamera->setCurrentIndex(-1);
    choix = (dossier / "x").string();
    d->Timer1Timer();
    EXPECT_EQ(ecrits.size(), 1u) << "no camera chosen";
}

TEST_F(CreationAvi, FileNameOptionWritesIntoTheExportFolderWhateverTheFormat)
{
    dossierExport = dossier / "exports";
    auto d = Dialogue();
    d->ListeCamera->setCurrentIndex(1);
    saisie = "film";
    d->Timer1Timer();
    d->FlagAVI->click();
    d->Timer1Timer();
    // Both separators are refused in a typed name, since either could lead out of the imposed
    // folder. Five runs therefore leave three films.
    saisie = "..\\x";
    d->Timer1Timer();
    saisie = "../x";
    d->Timer1Timer();
    // The byte E9 is é in code page 1252, as the dialog holds its text. The path expected below
    // has C3 A9, the UTF-8 form of the same letter.
    saisie = "Caf\xE9"; // typed "Café": named on disk as typed, in UTF-8
    d->Timer1Timer();
    EXPECT_EQ(ecrits, (std::vector<std::string>{"lecteur:" + (dossier / "exports/film.264").string(),
                                                "avi:" + (dossier / "exports/film.avi").string(),
                                                "avi:" + (dossier / "exports/Caf\xC3\xA9.avi").string()}));
    // No filter was noted, so the picker was never opened.
    EXPECT_TRUE(filtres.empty());
}

TEST_F(CreationAvi, FormatControlsShowWhatTheirWriterUses)
{
    cameras = {Camera("CAM1", 0), Camera("MESURES", 0), Camera("CAISSE", 0), Camera("OMC", 0)};
    cameras[1].MesuresLiees = 1;
    cameras[2].CaisseLiee = 1;
    cameras[3].CaisseOmcLiee = 1;
    auto d = Dialogue();
    const std::pair<int, const char*> donnees[] = {{0, nullptr}, {1, "Mesures"}, {2, "Tickets"}, {3, "Tickets"}};
    // Choosing a camera with linked data both shows and ticks the box. Measures have their own
    // caption, while the two kinds of till data share "Tickets".
    for (const auto& [index, legende] : donnees) {
        d->ListeCamera->setCurrentIndex(index);
        EXPECT_EQ(d->FlagMesures->isVisible(), legende != nullptr) << index;
        EXPECT_EQ(d->FlagMesures->isChecked(), legende != nullptr);
        if (legende) {
            EXPECT_EQ(d->FlagMesures->text(), legende);
        }
    }
    struct Etat {
        QRadioButton* radio;
        bool audio;
        bool avi, secondes, mesures;
    };
    // The rows depend on their order, because a click on the audio box toggles it and the state
    // stays for the next row. Seconds can be set for an AVI film without sound only. The last row
    // shows the data box since the camera with linked tickets is still selected.
    const Etat etats[] = {
        {d->FlagAVI, false, true, true, false},
        {d->FlagAVI, true, true, false, false},
        {d->FlagWMF, false, false, false, false},
        {d->FlagZR8, false, false, false, true},
    };
    for (const Etat& e : etats) {
        e.radio->click();
        if (e.audio)
            d->FlaAudio->click();
        EXPECT_EQ(d->GroupeAVI->isVisible(), e.avi) << e.radio->objectName().toStdString() << e.audio;
        EXPECT_EQ(d->SecondeDeb->isVisible(), e.secondes);
        EXPECT_EQ(d->SecondeFin->isVisible(), e.secondes);
        EXPECT_EQ(d->FlagMesures->isVisible(), e.mesures);
        EXPECT_EQ(d->FlaAudio->isEnabled(), e.radio != d->FlagWMF);
    }
}

TEST_F(CreationAvi, PresetCameraFoundByNameAndSite)
{
    // Two cameras share the name CAM1, and the one of the wrong site comes first. A search by name
    // alone would stop at index 1 instead of 2.
    cameras = {Camera("CAM2", 2, "NORD"), Camera("CAM1", 0, "SUD"), Camera("CAM1", 0, "NORD")};
    Film().Demande.CameraExport = CameraPreselection{"CAM1", "NORD"};
    auto d = Dialogue();
    EXPECT_EQ(d->ListeCamera->currentIndex(), 2);
    cameras = {Camera("CAM3", 0)};
    auto absente = Dialogue();
    // When the preset camera is no longer in the list, nothing is selected rather than the first
    // entry, so a film of the wrong camera cannot be started by mistake.
    EXPECT_EQ(absente->ListeCamera->currentIndex(), -1);
    EXPECT_EQ(absente->CameraChoisie(), nullptr);
}

TEST_F(CreationAvi, CameraListHoldsOnlyCamerasTheUserMayPlayBack)
{
    const fs::path donnees = dossier / "DONNEES";
    fs::create_directories(donnees);
    std::string fichier;
    for (int id : {11, 12}) {
        ParametresCamera c{};
        c.FixeId(id);
        c.FixeLibelle("CAM" + std::to_string(id));
        c.FixeCompression(1);
        c.FixeEncodageVolee(1);
        // The camera file is a plain run of fixed-size records, here cameras 11 and 12 one after
        // the other.
        fichier.append(reinterpret_cast<const char*>(c.octets()), ParametresCamera::Taille);
    }
    writeFile(donnees / "cameras_v1.dat", fichier);
    ParametresMesure mesure{};
    // Links the measure to camera 12 through a list of one identifier; MesuresLiees is expected to
    // come from this file, not from the camera record.
    mesure.ListeCameras().fixeCompte(1);
    mesure.ListeCameras().fixeEntier(0, 0, 12);
    writeFile(donnees / "mesures_v1.dat", std::string(reinterpret_cast<const char*>(mesure.octets()), ParametresMesure::Taille));
    ContexteBdd contexte;
    contexte.Donnees = donnees;
    contexte.Live = false;
    contexte.AccesLibre = false;
    // Each entry holds the camera identifier at offset 0, the live right in byte 4 and the
    // playback right in byte 5. The writes through this object change the context itself, as the
    // filtered list below shows.
    auto droits = contexte.Utilisateur.DroitsCameras();
    droits.fixeEntier(0, 0, 11), droits.fixeOctet(0, 4, 1); // live only
    droits.fixeEntier(1, 0, 12), droits.fixeOctet(1, 5, 1); // playback
    const auto table = RemplitListeCamerasFilm(contexte, "127.0.0.1", 6000);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].NomCamera, "CAM12");
    EXPECT_EQ(table[0].CodecExport, 0) << "MJPEG recorded as MPEG-4";
    EXPECT_EQ(table[0].MesuresLiees, 1);
    EXPECT_EQ(table[0].PortEnregistreur, 6000);
    // Open access bypasses the rights, so camera 11 appears as well although its entry allows live
    // viewing alone.
    contexte.AccesLibre = true;
    EXPECT_EQ(RemplitListeCamerasFilm(contexte, "127.0.0.1", 6000).size(), 2u) << "open access";
}

// The button of a film written in the player format: the player and its two libraries beside
// the film, or "Erreur de copie" when one of them is missing (the player is not shipped here).
TEST_F(CreationAvi, PlayerCopyBesideTheFilmReportsAMissingPlayer)
{
    const fs::path programme = dossier / "prog", films = dossier / "films";
    fs::create_directories(programme / "Skins");
    fs::create_directories(films);
    writeFile(programme / "Skins/logo.bmp", "logo");
    // These folders belong to state shared by the whole process, and the fixture resets only the
    // film state, hence the reset at the end of this test.
    Visu().Dossiers.DossierBase = programme;
    Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
    auto d = Dialogue();
    d->ListeCamera->setCurrentIndex(0);
    choix = (films / "film").string();
    d->Timer1Timer();
    ASSERT_TRUE(d->BoutonCopierLecteur->isVisible());
    struct Cas {
        std::vector<const char*> livres;
        std::string boite;
    };
    // The files delivered by one row stay for the next: none, then the player with one library,
    // then all three. A player without its second library must still be reported as an error.
    const Cas cas[] = {
        {{}, "Erreur de copie"},
        {{"LecteurZR8.exe", "ZelMp4Dll.dll"}, "Erreur de copie"},
        {{"LecteurZR8.exe", "ZelMp4Dll.dll", "ZEL_H264.dll"}, "Le Lecteur est enregistr\xE9"},
    };
    for (const Cas& c : cas) {
        for (const char* nom : c.livres)
            writeFile(programme / nom, nom);
        boites.shown.clear();
        d->BoutonCopierLecteur->OnClick(d->BoutonCopierLecteur);
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, c.boite) << c.livres.size();
        EXPECT_EQ(fs::exists(films / "Autorun.inf"), c.livres.size() == 3) << "no autorun without the player";
    }
    // The autorun line names the film with the extension added during the export, although "film"
    // alone was chosen.
    EXPECT_EQ(readFile(films / "Autorun.inf"), "[autorun]\r\nOPEN = LecteurZR8.exe film.mp4\r\n");
    EXPECT_EQ(readFile(films / "LecteurZR8.exe"), "LecteurZR8.exe");
    // The skin picture keeps its bytes and changes only its name, so this is a copy and not a
    // conversion to JPEG.
    EXPECT_EQ(readFile(films / "logo1.jpg"), "logo");
    EXPECT_FALSE(fs::exists(films / "logo2.jpg")) << "a missing picture is left out";
    Visu() = EtatVisualisateur{};
}

// The AVI writer runs with the compression position, shows its progress in LabelInfo and sees
// the stop button; -10 is told as a shortened film.
TEST_F(CreationAvi, AviWriterGetsCompressionProgressAndStop)
{
    // The writer has to be installed before the dialog exists, so it captures this pointer by
    // reference and finds it filled in when the export runs.
    TDCreationAvi* vue = nullptr;
    std::vector<std::string> vus;
    services.ExportAvi = [&](const DemandeFilm& d, const ContexteExport& c) {
        vus.push_back("compression " + std::to_string(d.Compression));
        c.Info("14\\12\\2026 10:00 (3 / 9)");
        vus.push_back(vue->LabelInfo->isVisible() ? vue->LabelInfo->text().toStdString() : "hidden");
        vus.push_back(c.Arret() ? "stop" : "go");
        // Presses Stop from inside the writer, as a user would during a long export. The same
        // context must report it at once, which is why Arret is asked before and after.
        vue->BoutonStop->OnClick(vue->BoutonStop);
        vus.push_back(c.Arret() ? "stop" : "go");
        return -10;
    };
    auto d = Dialogue();
    vue = d.get();
    d->ListeCamera->setCurrentIndex(0);
    d->FlagAVI->click();
    d->Compression->setValue(2);
    choix = (dossier / "film").string();
    d->Timer1Timer();
    EXPECT_EQ(vus, (std::vector<std::string>{"compression 2", "14\\12\\2026 10:00 (3 / 9)", "go", "stop"}));
    // The progress text goes away with the end of the run.
    EXPECT_FALSE(d->LabelInfo->isVisible());
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Le film est enregistré : Attention durée trop longue, il a été raccourci !"));
}

// "Visualiser le film" through the viewer's own services: a missing player, or an opener that
// finds none, is told; the opener is collected once it ends, so no defunct child stays behind.
TEST_F(CreationAvi, ViewingWithoutPlayerSaysSoAndCollectsTheOpener)
{
    const ServicesFilm viewer = ServicesFilm::Defaut();
    Visu().Dossiers.DossierBase = dossier / "programme";
    fs::create_directories(dossier / "bin");
    // With this folder as the whole PATH, an opener installed on the machine cannot be found. The
    // script below still runs, since it names its shell by full path and uses only shell
    // built-ins.
    zr8::test::ScopedEnv chemin("PATH", (dossier / "bin").string());
    const std::string aucun = zr8::ansi("Aucun lecteur de film n'a été trouvé");
    struct Cas {
        std::optional<int> sortieOpener; // the opener's exit status; no opener when none
        bool lecteurZR8;
        std::vector<std::string> attendu;
    };
    // Exit status 3 is how xdg-open says that a tool it needs was not found, so it gives the same
    // message as having no opener. 0 shows nothing, and another status is shown with its number.
    // The last row asks for the player itself, which is absent.
    const Cas cas[] = {{3, false, {aucun}}, {0, false, {}}, {4, false, {zr8::ansi("Le film n'a pas pu être ouvert (4)")}},
                       {std::nullopt, false, {aucun}}, {0, true, {aucun}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortieOpener.value_or(-1));
        const fs::path pid = dossier / "pid", opener = dossier / "bin" / "xdg-open";
        // Removing the old process file ensures that the number read below comes from this run.
        fs::remove(pid), fs::remove(opener);
        if (c.sortieOpener) {
            writeFile(opener, "#!/bin/sh\necho $$ > '" + pid.string() + "'\nexit " + std::to_string(*c.sortieOpener) + "\n");
            fs::permissions(opener, fs::perms::owner_all);
        }
        boites.shown.clear();
        (c.lecteurZR8 ? viewer.LanceLecteur : viewer.OuvreDocument)((dossier / "film.avi").string());
        if (c.sortieOpener && !c.lecteurZR8) {
            ASSERT_TRUE(zr8::test::attend([&] { return !readFile(pid).empty(); }));
            // An ended child keeps its /proc entry until its parent collects it, so the entry's
            // disappearance proves that the viewer did. The number is cut at the newline that echo
            // adds.
            const fs::path processus = "/proc/" + readFile(pid).substr(0, readFile(pid).find('\n'));
            EXPECT_TRUE(zr8::test::attend([&] { return !fs::exists(processus); })) << "the opener is collected";
        }
        // Leaves time for a late box to appear; without it, the row that expects no message could
        // pass too early.
        zr8::test::laisse(300);
        std::vector<std::string> textes;
        for (const auto& b : boites.shown)
            textes.push_back(b.texte);
        EXPECT_EQ(textes, c.attendu);
    }
}

// While an AVI film is written and after it, the dialog keeps its size, "Stop" stands where OK
// stood and OK comes back to the same place.
TEST_F(CreationAvi, KeepsItsSizeAndOkPlaceWhileAFilmIsWritten)
{
    TDCreationAvi* vue = nullptr;
    QSize pendant;
    QRect stop;
    services.ExportAvi = [&](const DemandeFilm&, const ContexteExport& c) {
        // A text this long would widen the window if the layout followed its label.
        c.Info("14\\12\\2026 10:00 (3 / 9) un texte d'avancement assez long pour la largeur");
        c.AvanceJauge();
        // Lets Qt apply the pending layout changes, so the size and the button's place are
        // measured as the user would see them.
        zr8::test::laisse(50);
        pendant = vue->size();
        stop = vue->BoutonStop->geometry();
        return 0;
    };
    auto d = Dialogue();
    vue = d.get();
    d->ListeCamera->setCurrentIndex(0);
    d->FlagAVI->click();
    zr8::test::laisse(50);
    // Taken after the switch to AVI has settled, so the comparison covers the export alone and not
    // the change of format.
    const QSize avant = d->size();
    const QRect ok = d->QJBouton1->geometry();
    choix = (dossier / "film").string();
    d->Timer1Timer();
    zr8::test::laisse(50);
    EXPECT_EQ(pendant, avant);
    // Stop must cover exactly the rectangle that OK had, so the button does not move under the
    // pointer.
    EXPECT_EQ(stop, ok);
    EXPECT_EQ(d->size(), avant);
    EXPECT_EQ(d->QJBouton1->geometry(), ok);
    EXPECT_TRUE(d->BoutonVisu->isVisible());
    // The two formats show different groups of controls, yet switching between them after an
    // export must not resize the window.
    for (const char* format : {"FlagZR8", "FlagAVI"}) {
        d->findChild<QRadioButton*>(format)->click();
        zr8::test::laisse(50);
        EXPECT_EQ(d->size(), avant) << format;
    }
}

} // namespace
