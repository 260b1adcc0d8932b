/*
 * Carries sound blocks from the capture callback to the audio pull, one at a time under
 * verrouSon_. A block passes through two flags: BlocPret until the pull takes it, blocARendre_
 * until LibereBlocSonEntree gives Bloc back.
 */
#include "zozivezo/acquisition/entree_son_alsa.h"

#include "libs/store/journal_programme.h"

void EntreeSonAlsa::InitSonEntree(int32_t tailleBloc)
{
    const zr8::SoundResult resultat =
        tailleBloc > 0 ? capture_.open(peripherique_, std::size_t(tailleBloc),
                                       [this](int, const uint8_t* octets, std::size_t taille) {
                                           recoitBloc(octets, taille);
                                       })
                       : zr8::SoundBadParameter;
    if (resultat != zr8::SoundOk)
        EcritJournal("Entree son " + peripherique_ + " : ouverture impossible (code " + std::to_string(resultat) +
                     ")");
}

int32_t EntreeSonAlsa::EntreSectionCritiqueSon()
{
    verrouSon_.lock();
    return 0;
}

void EntreeSonAlsa::QuitteSectionCritiqueSon() { verrouSon_.unlock(); }

int32_t EntreeSonAlsa::LibereBlocSonEntree()
{
    // Takes the lock itself, and the mutex is not recursive: the caller must have left the sound
    // section first.
    std::lock_guard<std::mutex> verrou(verrouSon_);
    blocARendre_ = false;
    return 0;
}

void EntreeSonAlsa::TermineSonEntree() { capture_.close(); }

void EntreeSonAlsa::recoitBloc(const uint8_t* octets, std::size_t taille)
{
    std::lock_guard<std::mutex> verrou(verrouSon_);
    // Both flags must be down: after the pull clears BlocPret, blocARendre_ still protects the
    // bytes it is reading.
    if (BlocPret || blocARendre_)
        return;
    Bloc.assign(octets, octets + taille);
    BlocPret = true;
    blocARendre_ = true;
}
