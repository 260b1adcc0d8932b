/*
 * Builds seven weeks of placeholder recordings for six cameras, then saves both pages of the
 * playback calendar. The recordings lie under the folder named by ZR8_DRIVES and the calendar's
 * today is replaced by a fixed date; both are set before the window is created. The date source
 * and the local-recorder flag are put back once the window is gone.
 */
#include "captures_calendrier.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>

#include "controls/qj_calendar.h"
#include "tests/support/temp_folder.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "tests/support/recherche/parametres_fixture.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace fs = std::filesystem;

namespace {

// Serves as the calendar's today and as the last recorded day, so the two cannot drift apart.
QDate Aujourdhui()
{
    return {2026, 3, 20};
}

// One recorded minute (and its motion file for an alarm) of `camera` at date d, hour h.
void Minute(const fs::path& racine, const std::string& camera, const QDate& d, int h, bool alarme)
{
    char date[16], nom[64];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", d.day(), d.month(), d.year());
    for (const char* extension : {".264", ".mvt"}) {
        if (!alarme && std::string(extension) == ".mvt")
            continue;
        // Entree on 12 March at 8 h gives "08/12-03-2026-08-07.264" under its "12-03-2026" folder.
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-07%s", h, date, h, extension);
        const fs::path f = racine / "drives" / "c/rec" / camera / date / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, "v");
    }
}

// Six cameras: working hours most days, a night camera, alarms here and there.
void PrepareMois(const fs::path& racine)
{
    const std::vector<std::string> noms = {"Entree", "Parking", "Caisses", "Reserve", "Quai", "Bureau"};
    std::vector<recherche_test::Camera> cameras;
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        cameras.push_back({static_cast<int32_t>(i + 1), noms[i]});
        ids.push_back(static_cast<int32_t>(i + 1));
    }
    recherche_test::Site(racine / "DONNEES", cameras,
                         recherche_test::RecordEnregistreur(ids, static_cast<int32_t>(ids.size()), 1));
    for (QDate d(2026, 2, 1); d <= Aujourdhui(); d = d.addDays(1)) {
        if (d.dayOfWeek() == 7)
            continue;
        for (std::size_t i = 0; i < noms.size(); ++i) {
            // Reserve (index 3) records from 20 to 23 h; the others shift with their index, from 7
            // to 12 h for Entree up to 12 to 22 h for Bureau.
            const int debut = i == 3 ? 20 : 7 + static_cast<int>(i);
            const int fin = i == 3 ? 23 : 12 + static_cast<int>(i) * 2;
            // The remainder scatters the alarms identically at each run: Entree on 12 March at 8 h
            // gives 84 + 8 + 0 = 92, four times 23, so that hour gets a motion file.
            for (int h = debut; h <= fin; ++h)
                Minute(racine, noms[i], d, h, (d.day() * 7 + h + static_cast<int>(i)) % 23 == 0);
        }
    }
}

} // namespace

bool CapturesCalendrier(const fs::path& dossier, const fs::path& racine)
{
    setenv("ZR8_DRIVES", (racine / "drives").c_str(), 1);
    PrepareMois(racine);
    Visu().Mots.EnregistreurLocal = 1;
    Lecteur().AdresseServeur = "127.0.0.1";
    TQJCalendar::SetSourceDuJour(Aujourdhui);
    bool ok = true;
    {
        TCalendrierMagneto d;
        d.setAttribute(Qt::WA_DontShowOnScreen);
        d.resize(1000, 560);
        d.show();
        d.Cal1->SetDay(12);
        ok = zr8::test::SauveFenetreVerifiee(d, dossier / "calendrier-mono.png");
        d.Onglet->setCurrentWidget(d.PageMulti);
        d.DateChoisie->setSelectedDate({2026, 3, 12});
        // Setting the date in code is not a click, so the handler is called by hand.
        d.DateChoisieClick();
        d.CocheTout(true);
        ok = zr8::test::SauveFenetreVerifiee(d, dossier / "calendrier-multi.png") && ok;
    }
    TQJCalendar::SetSourceDuJour(nullptr);
    Visu().Mots.EnregistreurLocal = 0;
    return ok;
}
