#include "services/recorder/transferts_enregistreur.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "services/recorder/fichiers_racine.h"
#include "services/recorder/fichiers_servis.h"
#include "services/recorder/identification_hebergee.h"
#include "services/recorder/lecture_lente_enregistreur.h"
#include "services/recorder/requete_ponctuelle.h"
#include "services/recorder/sortie_client.h"
#include "libs/recordings/fin_transfert.h"
#include "libs/store/enregistrements/octets.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t TailleBloc = 65536;

// The recorder's own event journal, asked by the viewer's journal button: the one relative path
// served, from the data folder.
bool EstHistoriqueEnregistreur(std::string_view chemin)
{
    constexpr std::string_view Journal = ".\\DONNEES\\historique.txt";
    if (chemin.size() != Journal.size())
        return false;
    for (std::size_t i = 0; i < chemin.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(chemin[i])) != std::tolower(static_cast<unsigned char>(Journal[i])))
            return false;
    return true;
}

std::string entier32(int32_t valeur)
{
    std::string octets(4, '\0');
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(octets.data()), valeur);
    return octets;
}

int32_t longueur32(uint64_t longueur)
{
    return int32_t(std::min<uint64_t>(longueur, std::numeric_limits<int32_t>::max()));
}

class Reponse {
public:
    Reponse(int fd, const ContexteTransferts& c) : sortie_(fd), c_(c)
    {
        for (const CameraServie& camera : c.cameras)
            racines_.push_back(camera.stockage);
    }

    // The served file of a request, or the end marker alone (and a log line) when there is none.
    std::optional<fs::path> Fichier(const std::string& chemin, const std::string& quoi)
    {
        if (EstHistoriqueEnregistreur(chemin)) {
            std::error_code ec;
            const fs::path journal = c_.donnees / "historique.txt";
            if (fs::is_regular_file(journal, ec))
                return journal;
            Refuse(quoi + " " + chemin + ": no journal");
            return std::nullopt;
        }
        if (CheminRelatifRacine(chemin)) {
            const FichierRacine f = FichierSousRacine(chemin, Racine());
            if (!f.local)
                Refuse(quoi + " " + chemin + (f.refuse ? ": refused: outside the root's files" : ": no such file"));
            return f.local;
        }
        const FichierServi f = TrouveFichierServi(chemin, racines_, c_.disques);
        if (!f.local) {
            Refuse(quoi + " " + chemin + ": " + f.motif);
            return std::nullopt;
        }
        return f.local;
    }
    void Refuse(const std::string& ligne)
    {
        c_.journal.Ecrit(ligne);
        EnvoieTout(sortie_, MarqueurFinTransfert, c_.arret);
    }
    // At most `limite` bytes of the file from its start; the count sent.
    uint64_t Copie(const fs::path& fichier, uint64_t limite = std::numeric_limits<uint64_t>::max())
    {
        std::ifstream entree(fichier, std::ios::binary);
        std::string bloc(TailleBloc, '\0');
        uint64_t envoyes = 0;
        while (envoyes < limite && entree) {
            entree.read(bloc.data(), std::streamsize(std::min<uint64_t>(TailleBloc, limite - envoyes)));
            const auto lus = std::size_t(entree.gcount());
            if (lus == 0 || !EnvoieTout(sortie_, std::string_view(bloc).substr(0, lus), c_.arret))
                break;
            envoyes += lus;
        }
        return envoyes;
    }
    bool Envoie(std::string_view octets) { return EnvoieTout(sortie_, octets, c_.arret); }
    void Journal(const std::string& ligne) { c_.journal.Ecrit(ligne); }
    const ContexteTransferts& Contexte() const { return c_; }
    // The stand-in's own root folder, whose DONNEES is the data folder.
    fs::path Racine() const { return c_.donnees.empty() ? fs::path() : c_.donnees.parent_path(); }

private:
    SortieClient sortie_;
    const ContexteTransferts& c_;
    std::vector<std::string> racines_;
};

void fichier(Reponse& r, const std::string& chemin, const std::string& quoi)
{
    if (const auto local = r.Fichier(chemin, quoi))
        r.Journal(quoi + " " + chemin + ": " + std::to_string(r.Copie(*local)) + " bytes sent");
}

// A recorder that forbids clients that are not hosted hands its users and camera files to hosted
// clients only, cut to what each may see (CAM_HEB).
void fichierSimple(Reponse& r, const std::string& chemin)
{
    if (CheminRelatifRacine(chemin) && NonHebergesInterdits(r.Contexte().donnees)) {
        const FichierRacine f = FichierSousRacine(chemin, r.Racine());
        if (f.local && FichierReserveHeberges(*f.local))
            return r.Refuse("file " + chemin + ": refused: hosted clients only");
    }
    fichier(r, chemin, "file");
}

// NbImg and Duree of a minute as stored (its first 8 bytes), then the length.
void info(Reponse& r, const std::string& chemin)
{
    // A configuration file the root lacks: its length is 0, as the recorder answers.
    if (CheminRelatifRacine(chemin)) {
        const FichierRacine f = FichierSousRacine(chemin, r.Racine());
        if (!f.local && !f.refuse) {
            r.Envoie(std::string(8, '\0') + entier32(0));
            return r.Journal("file information " + chemin + ": no such file, length 0");
        }
    }
    const auto local = r.Fichier(chemin, "file information");
    if (!local)
        return;
    std::error_code erreur;
    const uint64_t longueur = fs::file_size(*local, erreur);
    std::string entete(8, '\0');
    if (EstFichierMinute(*local) && longueur >= entete.size())
        std::ifstream(*local, std::ios::binary).read(entete.data(), std::streamsize(entete.size()));
    r.Envoie(entete + entier32(longueur32(longueur)));
    r.Journal("file information " + chemin + ": length " + std::to_string(longueur));
}

void ocx(Reponse& r, const std::string& chemin, const std::string& camera)
{
    const auto local = r.Fichier(chemin, "OMC file");
    if (!local)
        return;
    std::error_code erreur;
    const int32_t longueur = longueur32(fs::file_size(*local, erreur));
    if (r.Envoie(entier32(longueur)))
        r.Journal("OMC file " + chemin + " of camera " + camera + ": " + std::to_string(r.Copie(*local, uint64_t(longueur))) +
                  " bytes sent");
}

// A hosted client gets its own record and the cameras it may see, nothing else; an empty camera
// list is answered like a refusal, the one answer the wire has for no bytes. The login and the
// password are never written to the log.
void hebergee(Reponse& r, const std::vector<std::string>& champs)
{
    const std::string quoi = "hosted camera file " + champs[0];
    const std::optional<ParametresUtilisateur> fiche = FicheHebergee(r.Contexte().donnees, champs[1], champs[2]);
    if (!fiche)
        return r.Refuse(quoi + ": log-on refused");
    const FichierRacine f = CheminRelatifRacine(champs[0]) ? FichierSousRacine(champs[0], r.Racine()) : FichierRacine{};
    const std::optional<std::string> octets = f.local ? OctetsHeberges(*f.local, *fiche) : std::nullopt;
    if (!octets)
        return r.Refuse(quoi + ": refused: not a hosted client's file");
    if (octets->empty())
        return r.Refuse(quoi + ": no camera granted");
    r.Envoie(*octets);
    r.Journal(quoi + ": " + std::to_string(octets->size()) + " bytes sent");
}

} // namespace

void ServeRequetePonctuelle(int fd, std::string_view texte, const ContexteTransferts& contexte)
{
    const std::optional<RequetePonctuelle> requete = AnalyseRequetePonctuelle(texte, true);
    if (!requete || requete->etat != GenreRequete::Ponctuelle)
        return;
    Reponse r(fd, contexte);
    const std::vector<std::string>& champs = requete->champs;
    switch (requete->genre) {
    case GenrePonctuel::Fichier:
        return fichierSimple(r, champs[0]);
    case GenrePonctuel::InfoFichier:
        return info(r, champs[0]);
    case GenrePonctuel::CameraHebergee:
        return hebergee(r, champs);
    case GenrePonctuel::FichierOcx:
        return ocx(r, champs[0], champs[1]);
    case GenrePonctuel::InfoZr8:
        return r.Journal("notice " + champs[0] + " of " + champs[1]);
    case GenrePonctuel::Bloc:
        return ServeBlocs(fd, std::string(texte), contexte);
    case GenrePonctuel::FluxReduit:
        return ServeFluxReduit(fd, texte, champs, contexte);
    }
}
