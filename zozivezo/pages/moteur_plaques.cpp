/*
 * Starts and stops the outside plate program and creates its client thread, both held in the
 * single object of Plaques(). DemarreMoteurPlaques keeps the process only if it really started,
 * and ArreteMoteurPlaques relies on that to choose between ending it and sending the stop word.
 */
#include "zozivezo/pages/moteur_plaques.h"

#include <string>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "zozivezo/pages/requete_plaque.h"
#include "libs/store/journal_programme.h"

MoteurPlaques& Plaques()
{
    static MoteurPlaques moteur;
    return moteur;
}

void DemarreMoteurPlaques(int32_t portPlaques, bool modeLimite, const std::optional<std::filesystem::path>& programmes,
                          const std::optional<ReglagesPlaques>& reglages)
{
    if (modeLimite || portPlaques <= 0)
        return;
    // Port 5000 gives 5008; above INT32_MAX - 8 the sum would overflow, so the result is held at
    // INT32_MAX.
    const int32_t port = portPlaques <= INT32_MAX - DecalagePortPlaques ? portPlaques + DecalagePortPlaques : INT32_MAX;
    MoteurPlaques& moteur = Plaques();
    auto programme = zr8::findProgram("ZEL_Plaques.exe", programmes);
    auto travail = zr8::workFolder();
    if (programme && travail) {
        auto processus = std::make_unique<zr8::ChildProgram>(*programme, std::vector<std::string>{std::to_string(port)},
                                                             *travail);
        if (processus->started())
            moteur.ProcessusPlaques = std::move(processus);
    }
    // Reached alike for a program not found, no work folder or a failed start.
    if (!moteur.ProcessusPlaques)
        EcritTrace(zr8::ansi("Moteur de plaques non lancé"));
    const ReglagesPlaques r = reglages ? *reglages : LitReglagesPlaques();
    moteur.ThreadPlaques = std::make_unique<TH_Plaques>(false, port, "127.0.0.1", r.DelaiDemarrageMs, r.Cle);
}

void ArreteMoteurPlaques()
{
    MoteurPlaques& moteur = Plaques();
    if (moteur.ProcessusPlaques)
        moteur.ProcessusPlaques->terminate();
    else
        RequetePlaque("FIN_ZR8", false, nullptr);
}
