/*
 * Walks the chosen cameras and, for each, the days of the period, and gathers event lines in that
 * order. ParcourtCamerasJours owns the connections and decides when a recorder is given up, while
 * the callback it is given does the work of one day. In local mode a day is examined minute by
 * minute and also feeds the camera's curve; otherwise the recorder's listing is received in a
 * transfer file and read back as lines.
 */
#include "viewer/search/recherche_evenements.h"

#include "platform/cp1252.h"
#include "platform/lines.h"
#include "platform/texte_formate.h"
#include "viewer/base/enregistreur/requetes_magneto.h"
#include "libs/recordings/reponses_locales.h"

namespace {

std::string Date(std::chrono::sys_days jour, char separateur)
{
    const std::chrono::year_month_day d{jour};
    // 5 March 2024 with '-' gives "05-03-2024"; day and month keep two digits.
    return zr8::formatText("%02u%c%02u%c%04d", static_cast<unsigned>(d.day()), separateur,
                           static_cast<unsigned>(d.month()), separateur, static_cast<int>(d.year()));
}

void JourFichiers(ConnexionControle& c, const CameraRecherche& camera, std::chrono::sys_days jour,
               std::vector<PointCourbe>& courbe, std::vector<std::string>& lignes)
{
    // Converted once to the Windows code page, so the accents match the byte text of the other
    // lines. The %.20s cuts a camera name at 20 bytes.
    static const std::string objet = zr8::ansi("Le %.20s à %02dH%02d : %.20s->Objet suspect détecté");
    static const std::string mouvement = zr8::ansi("Le %.20s à %02dH%02d : %.20s->Mouvement détecté");
    const JourCamera j{camera.Racine, DateTirets(jour)};
    const std::string date = DateBarres(jour);
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m) {
            // Added for each minute, event or not, so a day gives 1440 points. The label has no
            // date and therefore repeats from one day to the next.
            courbe.push_back({zr8::formatText("%02d:%02d", h, m), DensiteMinute(c, j, h, m)});
            const int etat = AlarmeMinute(c, j, h, m, camera.CodecEnregistre, true);
            // Any other state leaves the pointer null and the minute without a line.
            const std::string* format = etat == Objet ? &objet : etat == Mouvement ? &mouvement : nullptr;
            if (format)
                lignes.push_back(zr8::formatText(format->c_str(), date.c_str(), h, m, camera.Nom.c_str()));
        }
}

// The recorder's day listing.
void JourDistant(ConnexionControle& c, const CameraRecherche& camera, std::chrono::sys_days jour,
                 std::vector<std::string>& lignes)
{
    const auto liste = LignesListeJour([&](FichierTransfert& f) {
        AlarmesJournee(c, {camera.Racine, DateTirets(jour)}, camera.CodecEnregistre, camera.Nom, f);
    });
    lignes.insert(lignes.end(), liste.begin(), liste.end());
}

} // namespace

std::string DateTirets(std::chrono::sys_days jour)
{
    return Date(jour, '-');
}

std::string DateBarres(std::chrono::sys_days jour)
{
    return Date(jour, '/');
}

ResultatEvenements RechercheEvenements(const std::vector<CameraRecherche>& cameras, std::chrono::sys_days debut,
                                       std::chrono::sys_days fin, const ReglagesControle& reglages)
{
    ResultatEvenements r;
    // Sized beforehand so that curve k belongs to camera k. A camera that is skipped or searched
    // remotely keeps an empty curve.
    r.Courbes.resize(std::min<std::size_t>(cameras.size(), MaxCamerasEvenements));
    ParcourtCamerasJours(cameras, debut, fin, reglages,
                         [&](ConnexionControle& c, std::size_t k, std::chrono::sys_days jour) {
                             if (c.ModeLocal())
                                 JourFichiers(c, cameras[k], jour, r.Courbes[k], r.Lignes);
                             else
                                 JourDistant(c, cameras[k], jour, r.Lignes);
                         });
    return r;
}

void ParcourtCamerasJours(const std::vector<CameraRecherche>& cameras, std::chrono::sys_days debut,
                          std::chrono::sys_days fin, const ReglagesControle& reglages, const JourCameraRecherche& jour)
{
    const std::size_t n = std::min<std::size_t>(cameras.size(), MaxCamerasEvenements);
    // Remembers recorders by address and port, so after one failure the other cameras of that
    // recorder are skipped instead of being tried again.
    EnregistreursEnEchec echecs;
    for (std::size_t k = 0; k < n; ++k) {
        const CameraRecherche& camera = cameras[k];
        if (echecs.Contient(camera.AdresseEnregistreur, camera.PortEnregistreur))
            continue;
        ConnexionControle c(reglages);
        // Marking the failure keeps the day loop from starting and gets the recorder remembered
        // below.
        if (c.Ouvre(camera.AdresseEnregistreur, camera.PortEnregistreur) != 0)
            c.MarqueEchec();
        // The failure state is tested before each day, so a connection lost on the second of five
        // days ends that camera there. Lines already gathered are kept. The callback has to signal
        // failure through the connection, as nothing else is looked at.
        for (auto j = debut; j <= fin && !c.EnEchec(); j += std::chrono::days{1})
            jour(c, k, j);
        c.Ferme();
        if (c.EnEchec())
            echecs.Retient(camera.AdresseEnregistreur, camera.PortEnregistreur);
    }
}

std::vector<std::string> LignesListeJour(const std::function<void(FichierTransfert&)>& demande)
{
    std::vector<std::string> lignes;
    FichierTransfert liste;
    // Without the transfer file the request is not made and the list is empty.
    if (!liste.Cree(FamilleListe, 0))
        return lignes;
    demande(liste);
    // Closed before it is read back by path, so that everything written is in the file.
    liste.Ferme();
    if (const auto lues = zr8::readTextLines(liste.Chemin()))
        for (const zr8::TextLine& ligne : *lues)
            if (!ligne.text.empty())
                lignes.push_back(ligne.text);
    return lignes;
}
