/*
 * Reads and writes the main window's small settings files and copies the recorder and transmitter
 * records into its state. The optional results tell an absent or unusable file from a real value,
 * so the caller can keep its own default. The last function stands apart and restricts the
 * processors used.
 */
#include "viewer/base/fichiers_lecteur.h"

#include <sched.h>

#include <cstdio>

#include "platform/fichier_octets.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

std::optional<ChoixDirectX> InterpreteChoixDirectX(std::string_view premierCaractere)
{
    if (premierCaractere.empty())
        return std::nullopt;
    const int32_t valeur = zr8::atol32(premierCaractere.substr(0, 1));
    ChoixDirectX choix;
    // A '1' sets both fields, a '2' sets ModeDirectX alone and a '0' clears both.
    choix.ModeDirectX = valeur != 0;
    choix.DirectXH264Seul = valeur == 1;
    return choix;
}

int EcritChoixDirectX(const fs::path& base, int valeur)
{
    // The reader keeps just the first character, so only values from 0 to 9 come back as they were
    // written.
    return RemplaceFichier(base / "zr8_directx.ini", std::to_string(valeur) + "\r\n") ? 0 : -1;
}

std::optional<bool> LitLiaisonLente(const fs::path& donnees)
{
    auto octets = zr8::readFileBytes(donnees / "reseau.adsl");
    if (!octets)
        return std::nullopt;
    // A file that exists but is empty counts as a fast link, not as an absent setting; the
    // emptiness test also protects front().
    return !octets->empty() && octets->front() == '1';
}

void EcritLiaisonLente(const fs::path& donnees, bool lente)
{
    RemplaceFichier(donnees / "reseau.adsl", lente ? "1" : "0");
}

std::optional<PlacementFenetre> LitPlacementFenetre(const fs::path& base)
{
    auto lignes = zr8::readTextLines(base / "ecran.ini");
    if (!lignes || lignes->empty())
        return std::nullopt;
    PlacementFenetre p;
    // sscanf returns how many numbers it converted: "0 0 1024" gives 3 and is refused, while text
    // after the fourth number is ignored. The file puts the top before the left.
    if (std::sscanf(lignes->front().text.c_str(), "%d %d %d %d", &p.Haut, &p.Gauche, &p.Largeur, &p.Hauteur) != 4)
        return std::nullopt;
    return p;
}

void LitEnregistreurLecteur(const fs::path& donnees, EtatLecteur& lecteur, int32_t& portServeur)
{
    auto enregistrements = LitEnregistrements<ParametresEnregistreur>(donnees / "enregistreurs_v1.dat");
    if (!enregistrements || enregistrements->empty())
        return;
    // The record is copied because the vector it comes from ends with this function; e then refers
    // to the lasting copy.
    lecteur.Enregistreur = enregistrements->front();
    const ParametresEnregistreur& e = lecteur.Enregistreur;
    lecteur.AdresseServeur = std::string(e.AdresseServeur()).substr(0, LargeurAdresseServeur);
    lecteur.AdresseAlarmes = std::string(e.AdresseGestionAlarmes()).substr(0, LargeurAdresseServeur);
    portServeur = e.PortRedistributionVideo();
    lecteur.LimiteJournal = LimiteHistorique(e.TailleMaxJournalKo());
    // The same cap goes to the state and to the journal code, so the two must be set together.
    ChoisitLimiteHistorique(lecteur.LimiteJournal);
}

void LitTransmetteur(const fs::path& donnees, EtatLecteur& lecteur)
{
    auto enregistrements = LitEnregistrements<ParametresTransmetteur>(donnees / "transmetteurs_v1.dat");
    if (enregistrements && !enregistrements->empty())
        lecteur.Transmetteur = enregistrements->front();
}

int LieAuxQuatrePremiersProcesseurs()
{
    cpu_set_t permis;
    if (sched_getaffinity(0, sizeof permis, &permis) != 0)
        return -1;
    cpu_set_t choisis;
    CPU_ZERO(&choisis);
    // Keeps the overlap of processors 0 to 3 with the permitted ones: a process allowed on 2 to 7
    // gets 2 and 3, one allowed on 4 to 7 gets an empty set and the result is -1.
    for (int cpu = 0; cpu < 4; ++cpu)
        if (CPU_ISSET(cpu, &permis))
            CPU_SET(cpu, &choisis);
    // Pid 0 means the calling thread, and threads it creates afterwards inherit the mask.
    if (CPU_COUNT(&choisis) == 0 || sched_setaffinity(0, sizeof choisis, &choisis) != 0)
        return -1;
    return 0;
}
