#pragma once
// The reply of a one-shot transfer, read by read: what goes into the temporary file and when the
// reply is over. The end marker is found even when it arrives split over two reads: the bytes
// at the end of a read that could begin it are held back until the next read (or the end of the
// reply) tells. Kind 14's 4-byte length is gathered across reads.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/recordings/genres_transfert.h"

class ReceptionTransfert {
public:
    // `longueurAttendue`: kinds 5 and 12 end once that many bytes were written.
    ReceptionTransfert(int genre, int64_t longueurAttendue);

    // Takes the bytes of one read; appends to `aEcrire` what belongs to the file now.
    void Recoit(std::string_view morceau, std::string& aEcrire);
    // The connection ended or went silent: the bytes held back are data after all.
    void Termine(std::string& aEcrire);

    // The reply is over (marker, first chunk of kind 6, or the expected or announced length).
    bool Finie() const { return finie_; }
    // Some reply came besides the end marker: the transfer's result is 0.
    bool DonneesRecues() const { return recu_; }

private:
    void accepte(std::string_view octets, std::string& aEcrire);
    bool longueurAtteinte() const;

    RegleFinTransfert regle_;
    int64_t attendue_;
    std::string retenus_;        // possible start of the marker, held back
    std::string entete_;         // kind 14: the length's bytes gathered so far
    int64_t annoncee_ = 0;       // kind 14: the length the reply announced
    int64_t ecrits_ = 0;         // data bytes handed to the file
    bool recu_ = false;
    bool finie_ = false;
};
