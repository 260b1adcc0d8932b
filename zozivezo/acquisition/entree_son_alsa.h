#pragma once
// A sound input over ALSA capture (8,000 samples a second, mono, 16-bit), device name given.
// The capture hands each block over only when the previous one was released; blocks that
// come meanwhile are dropped. A device that cannot be opened gives no block and one line in
// the program journal.
#include <mutex>
#include <string>

#include "platform/son/capture_son.h"
#include "zozivezo/acquisition/entree_son.h"

class EntreeSonAlsa final : public EntreeSon {
public:
    explicit EntreeSonAlsa(std::string peripherique) : peripherique_(std::move(peripherique)) {}
    ~EntreeSonAlsa() override { capture_.close(); }

    void InitSonEntree(int32_t tailleBloc) override;
    int32_t EntreSectionCritiqueSon() override;
    void QuitteSectionCritiqueSon() override;
    int32_t LibereBlocSonEntree() override;
    void TermineSonEntree() override;

private:
    void recoitBloc(const uint8_t* octets, std::size_t taille);

    std::string peripherique_;
    std::mutex verrouSon_;
    bool blocARendre_ = false; // under verrouSon_: Bloc is handed over and not yet released
    zr8::SoundCapture capture_;
};
