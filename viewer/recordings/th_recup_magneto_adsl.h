#pragma once
// The block prefetch of pane 0 to 15: once started for a file, it asks the pane's recorder for
// block after block of it ("MAGNETO;FIC_BLOC;path;n;") on one connection and appends the bytes
// to its 30,000,000-byte store. It asks no block while the store holds more than 6,000,000 bytes
// (the next block would pass 7,499,999) and reads none while a block could overflow it. A block
// that stays silent (more than 10 waits of 50 ms in a row) or breaks clears the start byte, and
// so does the file's last block: the end marker alone, or ending the last block's bytes (also
// split over two reads), which is never stored.
//
// The start byte, the file, the first block and the store's count live under the pane lock.
// Every wait comes from the injected clock and ends early on the stop bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "viewer/panes/thread_visu.h"

class ThRecupMagnetoADSL : public ThreadVisu {
public:
    static constexpr int64_t TailleStock = 30000000;
    static constexpr int64_t TailleLecture = 1500000;
    static constexpr int64_t SeuilDemande = 7499999;
    static constexpr int SilencesMax = 10;
    static constexpr std::string_view UniteTrace = "RecupADSL";

    ThRecupMagnetoADSL(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock());
    ~ThRecupMagnetoADSL() override;
    const int Voie;

    // The pane's engine: fetch `chemin` (as the recorder knows it, at most 250 characters) from
    // block `premierBloc` on; the store is emptied when the fetch starts.
    void LanceRecuperation(const std::string& chemin, int32_t premierBloc);
    void ArreteRecuperation();
    bool Demarrage() const;
    int64_t OctetsStockes() const;
    // Moves at most n bytes from the store's front into `sortie`; the count held falls by the
    // bytes moved, which it answers.
    int64_t Preleve(uint8_t* sortie, int64_t n);

protected:
    void Execute() override;

private:
    enum class Bloc { Complet, Dernier, Echec, Arret };
    void Recupere();
    Bloc LitBloc(zr8::TcpClient& socket);
    bool Stocke(std::string_view octets);
    bool Attends(int64_t ms);
    bool Stop() const;
    bool Continue() const;
    void Trace(const std::string& texte) const;

    zr8::Clock& horloge_;
    // The store is allocated without being written: its untouched pages cost nothing.
    std::unique_ptr<uint8_t[]> Stock;
    std::unique_ptr<uint8_t[]> TamponLecture;
    // Under the pane lock.
    uint8_t Demarrage_ = 0;
    std::string Chemin;
    int32_t PremierBloc = 0;
    int64_t Stockes = 0;
};
