#pragma once
// The PC's sound input as the audio pull sees it: five calls, a ready flag and the block it
// guards. The settings program's own input is its empty hooks (no block ever arrives).
#include <atomic>
#include <cstdint>
#include <vector>

class EntreeSon {
public:
    virtual ~EntreeSon() = default;
    // Opens the input with blocks of tailleBloc bytes.
    virtual void InitSonEntree(int32_t tailleBloc) = 0;
    // Sound lock around BlocPret: 0 held (release afterwards), -1 not held.
    virtual int32_t EntreSectionCritiqueSon() = 0;
    virtual void QuitteSectionCritiqueSon() = 0;
    // The taker of a ready block has consumed it: Bloc may be refilled.
    virtual int32_t LibereBlocSonEntree() = 0;
    // Stops the input.
    virtual void TermineSonEntree() = 0;

    // Set by the input when Bloc holds a new block, taken and cleared by the audio pull,
    // both under the sound lock (atomic as well: the program's hooks lock nothing).
    std::atomic<bool> BlocPret{false};
    // Raw sound bytes, unchanged from a taken ready flag until LibereBlocSonEntree.
    std::vector<uint8_t> Bloc;
};

// The settings program's sound input: the empty hooks of the store.
EntreeSon& EntreeSonProgramme();
