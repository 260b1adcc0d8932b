#include "zozivezo/pages/th_plaques.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/journal_programme.h"
#include "zozivezo/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LongueurHoteMax = 50;
constexpr int64_t TrancheSommeilMs = 10;
constexpr int64_t PauseAvantConnexionMs = 50;
constexpr int64_t PauseApresEchecMs = 1000;
constexpr int64_t DelaiConnexionMs = 5000;
constexpr uintmax_t TailleCoupeLog = 1500000;
constexpr uintmax_t TailleGardeeLog = 1000000;

std::mutex logMutex;

void coupeLog(const fs::path& fichier)
{
    std::error_code ec;
    uintmax_t taille = fs::file_size(fichier, ec);
    if (ec || taille <= TailleCoupeLog)
        return;
    std::ifstream entree(fichier, std::ios::binary);
    entree.seekg(std::streamoff(taille - TailleGardeeLog));
    std::ostringstream fin;
    fin << entree.rdbuf();
    RemplaceParRenommage(fichier, fin.str());
}

} // namespace

fs::path FichierLogPlaque() { return zr8::programFolder() / "Plaque.log"; }

void EcritLogPlaque(const std::string& texte)
{
    std::lock_guard<std::mutex> verrou(logMutex);
    const fs::path fichier = FichierLogPlaque();
    if (std::FILE* f = std::fopen(fichier.c_str(), "ab")) {
        std::string ligne = HorodatageCourant() + " " + texte + "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), f);
        std::fclose(f);
        coupeLog(fichier);
    }
}

TH_Plaques::TH_Plaques(bool suspended, int32_t port, const std::string& hote, int64_t delaiDemarrageMs)
    : hote_(hote.substr(0, LongueurHoteMax)), port_(port), delaiDemarrageMs_(delaiDemarrageMs)
{
    EcritLogPlaque("Construction Thread");
    if (!suspended)
        Start();
}

TH_Plaques::~TH_Plaques()
{
    Terminate();
    while (!WaitFor(1000)) {
    }
    EcritLogPlaque("Destruction Thread");
}

bool TH_Plaques::dort(int64_t ms)
{
    for (int64_t reste = ms; reste > 0 && !Terminated() && !Etat().FlagFinApplication; reste -= TrancheSommeilMs)
        zr8::clock().sleepMs(std::min(reste, TrancheSommeilMs));
    return !Terminated() && !Etat().FlagFinApplication;
}

void TH_Plaques::resteConnecte()
{
    connecte_ = true;
    while (dort(TrancheSommeilMs) && !socket_.closedByPeer()) {
    }
    socket_.close();
    connecte_ = false;
}

void TH_Plaques::Execute()
{
    if (!dort(delaiDemarrageMs_))
        return;
    EcritLogPlaque(zr8::ansi("Début thread"));
    while (dort(PauseAvantConnexionMs)) {
        const bool portValide = port_ > 0 && port_ <= 65535;
        if (!portValide || !socket_.connect(hote_, uint16_t(port_), DelaiConnexionMs)) {
            EcritLogPlaque("Echec Connexion");
            dort(PauseApresEchecMs);
            continue;
        }
        EcritLogPlaque(zr8::ansi("Connecté"));
        resteConnecte();
    }
    EcritLogPlaque("Fin thread");
}
