/*
 * Keeps a fixed table with one entry per camera index and offers connection, reading and
 * disconnection on it. The connection functions differ in the path they build, then go through
 * Connecte, which claims the entry and runs the session on the caller's thread. Reading and
 * stopping during a session therefore come from other threads, and reach it through the entry's
 * queue and stop flag.
 */
#include "libs/camera/zelaxis.h"

#include <array>
#include <atomic>

#include "libs/camera/session_zelaxis.h"

namespace {

constexpr int IndexInvalide = -1;

struct EntreeZelaxis {
    std::atomic<bool> occupee{false};
    std::atomic<bool> arret{false};
    FileUnites file;
};

std::array<EntreeZelaxis, NombreIndexZelaxis>& Entrees()
{
    // Built on the first call, which C++ makes safe between threads. The atomics make the entries
    // impossible to copy, so they are used in place by reference.
    static std::array<EntreeZelaxis, NombreIndexZelaxis> entrees;
    return entrees;
}

bool IndexValide(int index)
{
    return index >= 0 && index < NombreIndexZelaxis;
}

std::string Texte(const char* texte)
{
    // Building a std::string from a null pointer is undefined, so null becomes the empty text.
    return texte ? texte : "";
}

int Connecte(int index, const char* cible, const char* utilisateur, const char* motDePasse, std::string chemin)
{
    if (!IndexValide(index))
        return IndexInvalide;
    EntreeZelaxis& e = Entrees()[std::size_t(index)];
    // The exchange tests and claims in one step: of two simultaneous calls for an index, only one
    // reads false and goes on.
    if (e.occupee.exchange(true))
        return IndexInvalide;
    // Done only once the entry is claimed; earlier, it could cancel the stop or empty the queue of
    // a session still running.
    e.arret = false;
    e.file.Vide();
    const DemandeSession demande{LitCible(Texte(cible), PortRtspDefaut()), std::move(chemin), Texte(utilisateur),
                                 Texte(motDePasse)};
    const int resultat = ExecuteSessionZelaxis(demande, e.arret, e.file);
    // The queue is not emptied here: units left in it can still be read until the next connection
    // on this index.
    e.occupee = false;
    return resultat;
}

int CanalAxis(int canal)
{
    return canal < 1 ? 1 : canal;
}

} // namespace

std::string CheminCanalZelaxis(int canal, int imagesParSeconde)
{
    return "/axis-media/media.amp?videocodec=h264&camera=" + std::to_string(CanalAxis(canal)) +
           "&fps=" + std::to_string(imagesParSeconde);
}

std::string CheminProfilZelaxis(int canal, const char* profil)
{
    return "/axis-media/media.amp?videocodec=h264&camera=" + std::to_string(CanalAxis(canal)) +
           "&streamprofile=" + Texte(profil);
}

int ZELAXIS_ConnectionCamera(int index, const char* cible, const char* utilisateur, const char* motDePasse,
                             int canal, int imagesParSeconde)
{
    return Connecte(index, cible, utilisateur, motDePasse, CheminCanalZelaxis(canal, imagesParSeconde));
}

int ZELAXIS_ConnectionCameraAutre(int index, const char* cible, const char* utilisateur, const char* motDePasse,
                                  const char* chemin)
{
    return Connecte(index, cible, utilisateur, motDePasse, Texte(chemin));
}

int ZELAXIS_ConnectionCameraAvecProfile(int index, const char* cible, const char* utilisateur,
                                        const char* motDePasse, int canal, const char* profil)
{
    return Connecte(index, cible, utilisateur, motDePasse, CheminProfilZelaxis(canal, profil));
}

int ZELAXIS_LectureBuffer(int index, unsigned char* tampon, int capacite)
{
    // A capacity below 1 is refused before the conversion to size_t, which would turn -1 into a
    // huge size.
    if (!IndexValide(index) || tampon == nullptr || capacite < 1)
        return IndexInvalide;
    return Entrees()[std::size_t(index)].file.Lit(tampon, std::size_t(capacite));
}

int ZELAXIS_DeconnectionCamera(int index)
{
    if (!IndexValide(index))
        return IndexInvalide;
    // Only raises the flag, without waiting: the index stays occupied until the connection call
    // has seen it and returned.
    Entrees()[std::size_t(index)].arret = true;
    return 0;
}
