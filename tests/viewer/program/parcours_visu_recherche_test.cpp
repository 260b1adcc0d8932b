// Playback's search and calendar done with the mouse on the real window (parcours_visu.h): a hit
// of the event search opened in the panes, a day picked in the calendar, then back to live; the
// motion re-analysis tab showing the picked camera's picture at the start typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QRegularExpression>

#include "controls/qj_calendar.h"
#include "platform/qt/texte_qt.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "parcours_visu.h"

using parcours_visu::CameraVoie;
using parcours_visu::Visu;

namespace {

constexpr const char* Recherche = "Recherche d'événements";

TDRechercheMagneto* DialogueRecherche()
{
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TDRechercheMagneto*>(f); d && d->isVisible())
            return d;
    return nullptr;
}

TCalendrierMagneto* Calendrier() { return dynamic_cast<TCalendrierMagneto*>(QApplication::activeModalWidget()); }

// The list inside the dialog's group read as `groupe`.
QListWidget* Liste(zr8::test::Parcours& p, const char* groupe)
{
    QWidget* g = DialogueRecherche() ? p.Trouve(QString::fromUtf8(groupe)) : nullptr;
    return g ? g->findChild<QListWidget*>() : nullptr;
}

// The day's cell of the calendar showing this month, in the calendar's coordinates.
QPoint CaseDuJour(QWidget& w, int jour)
{
    auto& cal = static_cast<TQJCalendar&>(w);
    for (int ligne = 1; ligne <= 6; ++ligne)
        for (int colonne = 0; colonne < 7; ++colonne)
            if (cal.GetCellText(colonne, ligne) == QString::number(jour))
                return cal.CellRect(colonne, ligne).center();
    return {-1, -1};
}

// Playback, "Recherche", the motion of the four recorded cameras searched today, a hit opened
// with a double click: the pane plays its camera at its time. The dialog closed, "Calendrier",
// today picked for the first camera: the pane shows it on that day. "Monitoring": live again.
// With the DirectX option the pane's video panel shows the recorded pictures each time.
class ParcoursRecherche : public ::testing::TestWithParam<bool> {};

TEST_P(ParcoursRecherche, SearchHitThenCalendarDayThenLive)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    const bool directX = GetParam();
    if (directX)
        visu.AvecDirectX();
    zr8::test::Parcours& p = visu.P();
    // The pictures the pane's video panel paints, with the DirectX option.
    const auto images = [&](parcours_visu::PeinturesPanneau& peintures, const std::string& quoi) {
        if (directX)
            EXPECT_TRUE(peintures.Montre(3, quoi + " on the pane's video panel"));
    };
    visu.Lance([&] {
        parcours_visu::PeinturesPanneau peintures(p);
        ASSERT_TRUE(p.Clique("Magnéto"));
        ASSERT_TRUE(p.Attend([] { return !Visu::ModeLive(); }, "playback mode"));
        ASSERT_TRUE(p.Clique("Recherche"));
        ASSERT_TRUE(p.Attend([] { return DialogueRecherche() != nullptr; }, "the search dialog", 10000));
        for (const char* camera : {"CAM1", "CAM2", "CAM3", "CAM4"}) {
            ASSERT_TRUE(p.CliqueElement(camera, 1, "Caméras"));
            EXPECT_TRUE(p.Attend([&] {
                QListWidget* l = Liste(p, "Caméras");
                const auto i = l ? l->findItems(camera, Qt::MatchExactly) : QList<QListWidgetItem*>{};
                return !i.isEmpty() && i.first()->isSelected();
            }, std::string(camera) + " selected", 5000));
        }
        ASSERT_TRUE(p.Clique("Lancer la recherche"));
        QString hit;
        ASSERT_TRUE(p.Attend([&] {
            QListWidget* l = Liste(p, "Résultats de recherche");
            hit = l && l->count() > 0 ? l->item(0)->text() : QString();
            return !hit.isEmpty();
        }, "the hits", 60000));
        // "Le dd/mm/yyyy à HHhMM : camera->…"
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8("à (\\d\\d)H(\\d\\d) : (\\w+)->")).match(hit);
        ASSERT_TRUE(m.hasMatch()) << hit.toStdString();
        const QString heure = m.captured(1) + ":" + m.captured(2);
        const std::string camera = m.captured(3).toStdString();
        EXPECT_EQ(heure, QString("%1:%2").arg(parcours_visu::HeureEnregistree, 2, 10, QChar('0'))
                             .arg(parcours_visu::PremiereMinute, 2, 10, QChar('0')));
        ASSERT_TRUE(p.CliqueElement(hit, 1, "Résultats de recherche", 2));
        ASSERT_TRUE(p.Attend([&] { return CameraVoie(0) == camera; }, "the hit's camera in the first pane", 10000));
        EXPECT_TRUE(p.Attend([&] { return parcours_visu::Texte(p, "LabelHeure").startsWith(heure); },
                             "the hit's time under \"Date / heure\"", 10000));
        ASSERT_TRUE(visu.VoiesAnimees(Visu::VoiesMosaique(), "the hit playing"));
        images(peintures, "the hit's recorded pictures");
        if (DialogueRecherche()) {
            ASSERT_TRUE(p.FermeFenetre(QString::fromUtf8(Recherche)));
            ASSERT_TRUE(p.Attend([] { return DialogueRecherche() == nullptr; }, "the search dialog closed", 10000));
        }

        // The calendar waits for playback to stop.
        ASSERT_TRUE(p.Clique("Stop"));
        ASSERT_TRUE(p.Attend([&] { return parcours_visu::Texte(p, "LabelEtatPlay") == "STOP"; }, "STOP shown", 10000));
        ASSERT_TRUE(p.Clique("Calendrier"));
        ASSERT_TRUE(p.Attend([] { return Calendrier() != nullptr; }, "the calendar", 10000));
        QString choisie;
        p.SurProgramme([&] { choisie = Calendrier()->ListeCamera->currentText(); });
        ASSERT_FALSE(choisie.isEmpty()) << "a camera shown in the calendar";
        const QDate aujourdhui = QDate::currentDate();
        const QString mois = zr8::versQString(LibelleMois(aujourdhui.year(), aujourdhui.month()));
        ASSERT_TRUE(p.CliqueSur("today in the calendar of " + mois.toStdString(), [&]() -> QWidget* {
            QWidget* libelle = Calendrier() ? p.Trouve(mois) : nullptr;
            return libelle ? Calendrier()->Cal1 : nullptr;
        }, [&](QWidget& w) { return CaseDuJour(w, aujourdhui.day()); }));
        ASSERT_TRUE(p.Attend([] { return Calendrier() && Calendrier()->Cal1->CalendarDate() == QDate::currentDate(); },
                             "today picked", 5000));
        ASSERT_TRUE(p.Clique("OK"));
        ASSERT_TRUE(p.Attend([] { return Calendrier() == nullptr; }, "the calendar closed", 10000));
        ASSERT_TRUE(p.Attend([&] { return CameraVoie(0) == choisie.toStdString(); }, "the chosen camera in the first pane", 10000));
        ASSERT_TRUE(p.Clique("Lecture"));
        ASSERT_TRUE(visu.VoiesAnimees(Visu::VoiesMosaique(), "the chosen day playing"));
        images(peintures, "the chosen day's recorded pictures");

        ASSERT_TRUE(p.Clique("Monitoring"));
        ASSERT_TRUE(p.Attend([] { return Visu::ModeLive(); }, "live mode"));
        ASSERT_TRUE(visu.VoiesAnimees(Visu::VoiesMosaique(), "pictures in the live panes"));
    });
}

INSTANTIATE_TEST_SUITE_P(ParcoursVisu, ParcoursRecherche, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DirectX" : "Picture"; });

// The picture of the "Mouvements" tab (viewer's thread).
ImageAnalyse* ImageMouvements()
{
    TDRechercheMagneto* d = DialogueRecherche();
    return d ? d->findChild<ImageAnalyse*>("ImageD") : nullptr;
}

// The tab shows a picture that is not all black.
bool ImageMouvementsMontree()
{
    ImageAnalyse* image = ImageMouvements();
    if (!image || image->Image().isNull())
        return false;
    const QImage i = image->Image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) > 32)
                return true;
    return false;
}

// Playback, "Recherche", the "Mouvements" tab, before any search: a start with no recording
// (10:00) typed and CAM2 (MJPEG) picked puts CAM2 in the first pane, stopped; each recorded start
// typed then (the minute, then a click in the hour field) shows CAM2's picture at that start in
// the tab. The tab's picture is wiped before each change so that only a new picture passes.
TEST(ParcoursVisuMouvements, PickedCameraShowsItsPictureAtEachStartTyped)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    const auto deux = [](int n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
    visu.Lance([&] {
        ASSERT_TRUE(p.Clique("Magnéto"));
        ASSERT_TRUE(p.Attend([] { return !Visu::ModeLive(); }, "playback mode"));
        ASSERT_TRUE(p.Clique("Recherche"));
        ASSERT_TRUE(p.Attend([] { return DialogueRecherche() != nullptr; }, "the search dialog", 10000));
        ASSERT_TRUE(p.CliqueOnglet("Mouvements"));
        const QString heure = deux(parcours_visu::HeureEnregistree);
        ASSERT_TRUE(p.Saisit("à", heure));
        ASSERT_TRUE(p.Saisit("H", "00"));
        ASSERT_TRUE(p.Choisit("Caméra", "CAM2"));
        ASSERT_TRUE(p.Attend([] { return CameraVoie(0) == "CAM2"; }, "CAM2 in the first pane", 10000));
        EXPECT_EQ(parcours_visu::Texte(p, "LabelEtatPlay"), "STOP") << "picking the camera starts no playback";

        const int derniere = parcours_visu::PremiereMinute + parcours_visu::MinutesEnregistrees - 1;
        for (int minute = parcours_visu::PremiereMinute; minute <= derniere; ++minute) {
            p.SurProgramme([] { ImageMouvements()->RemetImage(QImage()); });
            ASSERT_TRUE(p.Saisit("H", deux(minute)));
            ASSERT_TRUE(p.Saisit("à", heure));
            EXPECT_TRUE(p.Attend([] { return ImageMouvementsMontree(); },
                                 "CAM2's picture at " + heure.toStdString() + ":" + deux(minute).toStdString() + " in the tab", 15000));
        }
    });
}

} // namespace
