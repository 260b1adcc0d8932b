/*
 * Computes rectangles, names and text lines for the side windows from plain values, the files of
 * the data folder and the shared thread tables, without touching a widget. Screen names come out
 * of the folder listing, and a typed or chosen text is turned back into a file path. Camera lines
 * are written as label@site and split again at the first '@', so both functions must keep the same
 * format. The maintenance lines get their numbers through a callback, a role EtatThreadsEnregistre
 * can fill.
 */
#include "viewer/shell/annexes/fichiers_annexes.h"

#include <algorithm>
#include <cstdio>

#include "platform/casefold.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "platform/texte_formate.h"
#include "viewer/base/etape_thread.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxSitesChoix = 500;
constexpr std::size_t LongueurNomEcran = 20;

bool FinitParMoz(const std::string& nom)
{
    return nom.size() > 4 && zr8::foldCase(nom.substr(nom.size() - 4)) == ".moz";
}

} // namespace

Rectangle RectangleSurPanel1(int origineLeft, int origineTop, const Rectangle& panneau, int hauteurTitre)
{
    // The title height is added to the top and taken off the height, so the bottom edge stays that
    // of the pane: origin top 50, pane top 10, height 300 and title 20 give top 80 and height 280.
    return {origineTop + hauteurTitre + panneau.Top, origineLeft + panneau.Left, panneau.Width,
            panneau.Height - hauteurTitre};
}

int EcritPositionAlarmes(const fs::path& base, const Rectangle& r)
{
    std::FILE* f = std::fopen((base / "alarmesperiph.ini").c_str(), "wb");
    if (!f)
        return -1;
    // The file has no keys: a value is known by its line alone, so this order is the format.
    for (int valeur : {r.Top, r.Left, r.Width, r.Height})
        std::fprintf(f, "%d\r\n", valeur);
    std::fclose(f);
    return 0;
}

std::vector<std::string> ListeEcrans(const fs::path& donnees)
{
    std::vector<std::string> noms;
    std::error_code erreur;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entree : fs::directory_iterator(donnees, erreur)) {
        // The ending is tested on the full name, but the label is made from the first 20
        // characters. "abcdefghijklmnopqr.moz" is cut to "abcdefghijklmnopqr.m" and then at the
        // dot; when no dot is left in those 20, rfind finds nothing and they are kept whole.
        const std::string nom = entree.path().filename().string().substr(0, LongueurNomEcran);
        if (!entree.is_regular_file(erreur) || !FinitParMoz(entree.path().filename().string()))
            continue;
        noms.push_back(nom.substr(0, nom.rfind('.')));
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string NomEcranChoisi(const std::string& texte)
{
    std::string nom = texte.substr(0, 200);
    // The length test leaves a text of just ".moz" as it is, so the cut cannot produce an empty
    // name.
    if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".moz") == 0)
        nom.resize(nom.size() - 4);
    return nom;
}

std::optional<fs::path> FichierEcran(const fs::path& donnees, const std::string& nom)
{
    const auto fichier = zr8::fileNameFromLabel(nom.substr(0, LongueurNomEcran), ".moz");
    if (nom.empty() || !fichier)
        return std::nullopt;
    return zr8::entryNoCase(donnees, *fichier);
}

std::vector<std::string> LignesCamerasSites(const fs::path& donnees, const ListeSites& sites)
{
    std::vector<std::string> lignes;
    const std::size_t nombre = std::min(sites.Sites.size(), MaxSitesChoix);
    for (std::size_t i = 0; i < nombre; ++i) {
        const std::string& site = sites.Sites[i].Nom;
        const auto dossier = DossierSite(donnees, site);
        if (!dossier)
            continue;
        const auto cameras = LitEnregistrements<ParametresCamera>(*dossier / "cameras_v1.dat");
        // A site whose camera file cannot be read adds no line, and the other sites are still
        // listed.
        for (const ParametresCamera& c : cameras.value_or(std::vector<ParametresCamera>{}))
            lignes.push_back(zr8::formatText("%.20s@%.20s", c.Libelle().c_str(), site.c_str()));
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

std::optional<CameraSite> DecoupeLigneCamera(const std::string& ligne)
{
    const std::size_t arobase = ligne.find('@');
    if (arobase == std::string::npos)
        return std::nullopt;
    // Both halves are cut to the 20 characters that LignesCamerasSites writes: "Hall@Nord" has its
    // '@' at 4 and gives "Hall" and "Nord".
    return CameraSite{ligne.substr(0, std::min<std::size_t>(arobase, 20)), ligne.substr(arobase + 1, 20)};
}

std::vector<std::string> LignesMaintenance(const std::function<EtatThreadsVoie(int voie)>& etat)
{
    std::vector<std::string> lignes;
    for (int n = 1; n <= 16; ++n) {
        const EtatThreadsVoie e = etat(n - 1);
        // The columns are held by fixed widths only; change them together with EnteteMaintenance.
        lignes.push_back(zr8::formatText("%02d     %02d        %02d     %02d      %02d      %12d %10d %10d %10d", n,
                                         e.Etapes[0], e.Etapes[1], e.Etapes[2], e.Etapes[3], e.Compteurs[0],
                                         e.Compteurs[1], e.Compteurs[2], e.Compteurs[3]));
    }
    return lignes;
}

EtatThreadsVoie EtatThreadsEnregistre(int voie)
{
    EtatThreadsVoie e;
    // A pane outside the tables reads as all zeros instead of indexing past their end.
    if (voie < 0 || voie >= NombreEtapesParRang)
        return e;
    // The position in these two tables is the column shown. The third and fourth counters belong
    // to the sound threads, not to the display and playback threads whose steps have the same
    // positions.
    const RangEtapes* rangs[] = {&EtapeThread.Transport, &EtapeThread.Decodage, &EtapeThread.Affichage,
                                 &EtapeThread.Lecture};
    const RangEtapes* compteurs[] = {&CompteurThread.Transport, &CompteurThread.Decodage,
                                     &CompteurThread.TransportSon, &CompteurThread.LectureSon};
    const auto v = static_cast<std::size_t>(voie);
    for (std::size_t i = 0; i < 4; ++i) {
        // Each value is loaded on its own while the threads run, so the eight are not one
        // consistent snapshot.
        e.Etapes[i] = (*rangs[i])[v].load();
        e.Compteurs[i] = (*compteurs[i])[v].load();
    }
    return e;
}
