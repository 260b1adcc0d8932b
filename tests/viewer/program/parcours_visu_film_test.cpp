// The film of a marked stretch of playback, exported as AVI with the mouse and the keyboard on the
// real window (parcours_visu.h); the written file read back by ffmpeg.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <cstring>
#include <numeric>
#include <utility>

#include "support/ffmpeg/fixtures_ffmpeg.h"
#include "support/parcours/controles_lus.h"
#include "support/recorder/media_test.h"
#include "viewer/export/films_test.h"
#include "parcours_visu.h"

using parcours_visu::Visu;

namespace {

namespace fs = std::filesystem;

// A key picture every 25 recorded pictures (5 s at 5 a second).
constexpr int ImagesParCle = 25;
constexpr int IntervalleCles = ImagesParCle / parcours_visu::ImagesSeconde;
// How far the film's length as its file gives it may stray from its pictures' count: one picture,
// plus what the film's rate loses by being cut down to a thousandth of a picture a second (a
// rate of 4.918 for 4.9185 lengthens a 12 s film by about 1 ms).
constexpr double ToleranceDuree = 1.0 / parcours_visu::ImagesSeconde + 0.005;

// "hh:mm:ss" as seconds of the day; -1 when it reads otherwise.
int Secondes(const QString& heure)
{
    const QStringList champs = heure.split(':');
    if (champs.size() != 3)
        return -1;
    return champs[0].toInt() * 3600 + champs[1].toInt() * 60 + champs[2].toInt();
}

// The playback time shown under "Date / heure".
int HeureLecture(zr8::test::Parcours& p) { return Secondes(parcours_visu::Texte(p, "LabelHeure")); }

// "Pause": the time it stopped at, once the time shown stays (-1 when it did not pause).
int Pause(zr8::test::Parcours& p)
{
    if (!p.Clique("Pause") ||
        !p.Attend([&] { return parcours_visu::Texte(p, "LabelEtatPlay") == "PAUSE"; }, "PAUSE shown", 10000))
        return -1;
    int avant = -1, heure = HeureLecture(p);
    for (int essai = 0; essai < 20 && heure != avant; ++essai) {
        zr8::test::Parcours::Patiente(1000);
        avant = std::exchange(heure, HeureLecture(p));
    }
    return heure == avant ? heure : -1;
}

// The period the film dialog shows, "hh:mm:ss" from its start fields and its end fields.
std::pair<int, int> PeriodeMontree(zr8::test::Parcours& p)
{
    std::pair<int, int> periode{-1, -1};
    p.SurProgramme([&] {
        QWidget* d = zr8::test::BoiteOuverte();
        const auto champ = [d](const char* nom) {
            auto* e = d ? d->findChild<QLineEdit*>(nom) : nullptr;
            return e && e->isVisible() ? e->text().toInt() : -1000000;
        };
        periode = {champ("HeureDeb") * 3600 + champ("MinuteDeb") * 60 + champ("SecondeDeb"),
                   champ("HeureFin") * 3600 + champ("MinuteFin") * 60 + champ("SecondeFin")};
    });
    return periode;
}

// The recorded picture a decoded film picture is, counted from the first recorded minute's start;
// -1 when it is none of them, -2 when several.
int ImageEnregistree(const codec_test::Octets& films, const codec_test::Octets& enregistrees, std::size_t taille)
{
    int trouvee = -1;
    for (std::size_t i = 0; taille > 0 && films.size() >= taille && (i + 1) * taille <= enregistrees.size(); ++i)
        if (std::memcmp(films.data(), enregistrees.data() + i * taille, taille) == 0)
            trouvee = trouvee == -1 ? static_cast<int>(i) : -2;
    return trouvee;
}

// When the last whole picture of the end mark's minute lies once the minute's bytes are cut at the
// end second's share of them (the bytes of the seconds after it taken off its end), in seconds of
// the day. The recorded stream's pictures fill the minutes in turn, a minute's worth each.
double FinCoupee(const fs::path& fluxEnregistre, int fin)
{
    std::vector<int64_t> tailles;
    for (const std::string& l : films_test::Sonde(fluxEnregistre, {"-select_streams", "v:0", "-show_entries", "packet=size"}))
        tailles.push_back(std::stoll(l));
    constexpr int ParMinute = 60 * parcours_visu::ImagesSeconde;
    const int premiere = parcours_visu::HeureEnregistree * 3600 + parcours_visu::PremiereMinute * 60;
    const int minute = (fin - premiere) / 60;
    if (minute < 0 || tailles.size() < std::size_t(minute + 1) * ParMinute)
        return -1;
    const auto debut = tailles.begin() + minute * ParMinute;
    const int64_t octets = std::accumulate(debut, debut + ParMinute, int64_t{0});
    const int64_t gardes = octets - octets * (59 - fin % 60) / 60;
    int entieres = 0;
    for (int64_t cumul = 0; entieres < ParMinute && (cumul += debut[entieres]) <= gardes;)
        ++entieres;
    return premiere + minute * 60 + double(entieres - 1) / parcours_visu::ImagesSeconde;
}

// Playback on four panes, the start and the end of a stretch marked while paused, "Film AVI" on
// CAM1 as AVI into a file the user names: the film starts at the key picture at or before the
// start mark and holds every picture to the end of the end second.
TEST(ParcoursVisu, FilmOfAMarkedStretchAsAvi)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    const fs::path film = p.Racine() / "film.avi";
    visu.Lance([&] {
        ASSERT_TRUE(visu.LectureQuatreVoies());
        // Past the first key picture of the recordings, so that the start has one before it.
        const int premiere = parcours_visu::HeureEnregistree * 3600 + parcours_visu::PremiereMinute * 60;
        ASSERT_TRUE(p.Attend([&] { return HeureLecture(p) >= premiere + 7; }, "the playback time past 7 s", 30000));
        const int debut = Pause(p);
        ASSERT_GE(debut, premiere);
        ASSERT_TRUE(p.Clique("Marquer Début Film AVI"));
        // "Pause" again plays on.
        ASSERT_TRUE(p.Clique("Pause"));
        ASSERT_TRUE(p.Attend([&] { return HeureLecture(p) >= debut + 8; }, "the playback time 8 s further", 30000));
        // The time shown once paused may be a second behind the playing one (the panes of a
        // mosaic are not in step to the picture).
        const int fin = Pause(p);
        ASSERT_GE(fin, debut + 6);
        ASSERT_TRUE(p.Clique("Marquer Fin Film AVI"));

        ASSERT_TRUE(p.Clique("Film AVI"));
        ASSERT_TRUE(p.Attend([] { return zr8::test::BoiteOuverte() && zr8::test::BoiteOuverte()->objectName() == "DCreationAvi"; }, "the film dialog", 10000));
        QString camera;
        p.SurProgramme([&] {
            if (auto* liste = zr8::test::BoiteOuverte() ? zr8::test::BoiteOuverte()->findChild<QComboBox*>("ListeCamera") : nullptr)
                camera = liste->currentText();
        });
        ASSERT_EQ(camera, "CAM1") << "the film of the first pane's camera";
        ASSERT_TRUE(p.Clique("AVI"));
        EXPECT_EQ(PeriodeMontree(p), std::make_pair(debut, fin)) << "the dialog shows the marks";
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return qobject_cast<QFileDialog*>(zr8::test::BoiteOuverte()) != nullptr; }, "the file dialog", 10000));
        ASSERT_TRUE(visu.P().Saisit("Nom de fichier :", QString::fromStdString(film.string())));
        ASSERT_TRUE(p.Clique("Enregistrer"));
        ASSERT_TRUE(p.Attend([] { return qobject_cast<QMessageBox*>(zr8::test::BoiteOuverte()) != nullptr; }, "the export's result", 60000));
        QString resultat;
        p.SurProgramme([&] { resultat = static_cast<QMessageBox*>(zr8::test::BoiteOuverte())->text(); });
        EXPECT_EQ(resultat, QString::fromUtf8("Le film est enregistré"));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return zr8::test::BoiteOuverte() && zr8::test::BoiteOuverte()->objectName() == "DCreationAvi"; }, "back to the film dialog", 10000));
        ASSERT_TRUE(p.Clique("Fermer"));
        ASSERT_TRUE(p.Attend([] { return zr8::test::BoiteOuverte() == nullptr; }, "the film dialog closed", 10000));

        // The file: its first picture is a recorded key picture at or before the start mark, its
        // pictures reach the end of the end second, and it lasts as that stretch.
        ASSERT_TRUE(fs::exists(film));
        const std::size_t taille = std::size_t{recorder_test::Largeur} * recorder_test::Hauteur * 3;
        const codec_test::Octets images = codec_test::ImagesFfmpeg(film);
        const codec_test::Octets enregistrees = codec_test::ImagesFfmpeg(visu.FluxEnregistreCam1());
        ASSERT_GT(images.size(), taille);
        const int n = ImageEnregistree(images, enregistrees, taille);
        ASSERT_GE(n, 0) << "the film's first picture is one recorded picture (" << n << ")";
        EXPECT_EQ(n % ImagesParCle, 0) << "a key picture";
        const double depart = premiere + double(n) / parcours_visu::ImagesSeconde;
        EXPECT_LE(depart, debut) << "the film starts at or before the start mark";
        EXPECT_GT(depart, debut - IntervalleCles) << "at the last key picture before it";
        // The pictures the file holds: its video packets.
        const std::string paquets = films_test::ClesPaquets(film);
        EXPECT_EQ(paquets.size(), images.size() / taille) << "every picture decoded";
        const double nombre = double(paquets.size());
        const double derniere = depart + (nombre - 1) / parcours_visu::ImagesSeconde;
        // The last minute is cut at the end second's share of its bytes, not at a picture's time:
        // with the key pictures' weight, that cut may land a second or more before the end second's
        // end. The film ends there, its last picture the last whole one or the one cut through.
        const double coupe = FinCoupee(visu.FluxEnregistreCam1(), fin);
        ASSERT_GE(coupe, 0) << "the recorded stream holds the end mark's minute";
        EXPECT_GE(derniere, coupe - 0.01) << "the film holds the pictures to the end second's share of bytes";
        EXPECT_LE(derniere, coupe + 1.01 / parcours_visu::ImagesSeconde) << "and no more";
        const auto duree = films_test::Sonde(film, {"-show_entries", "format=duration"});
        ASSERT_FALSE(duree.empty());
        EXPECT_NEAR(std::stod(duree[0]), derniere + 1.0 / parcours_visu::ImagesSeconde - depart, ToleranceDuree)
            << "the film lasts as its pictures";
    });
}

} // namespace
