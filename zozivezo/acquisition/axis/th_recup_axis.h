#pragma once
// The reader of an Axis-library session: while the acquisition object's SessionZelaxis is set,
// it takes the pictures the library has received, repairs their JPEG headers when asked, hands
// them to the object and serves its PTZ requests; it ends the library's session on a 10 s
// silence, on the program's stop, when the camera is no longer wanted, or when it or the
// acquisition object is told to stop. The object owns its reader and joins it.
#include <cstdint>
#include <vector>

#include "platform/thread.h"

class TH_RecupVideo;

// The reader's timings (tests shorten the start wait; the silence counts on the process clock).
struct DelaisLecteurAxis {
    int64_t attenteDebutMs = 250;
    int32_t attenteAleatoireMs = 2500;
    int64_t silenceMaxMs = 10000;
};
void ChoisitDelaisLecteurAxis(const DelaisLecteurAxis& delais);

constexpr int32_t TailleTamponAxis = 2000000;

class Th_Recup_Axis final : public zr8::WorkerThread {
public:
    Th_Recup_Axis(TH_RecupVideo& objet, bool correctionEntetes, int32_t hauteur, int32_t largeur);
    ~Th_Recup_Axis() override;

    const int32_t IndexCamera;
    const bool CorrectionEntetes;
    const int32_t HauteurImage;
    const int32_t LargeurImage;

protected:
    void Execute() override;

private:
    bool Arrete() const;
    bool Attend(int64_t ms) const;
    void Deconnecte();
    void FinSurArret();
    bool Tour(int64_t& dernierePhoto);

    TH_RecupVideo& objet_;
    std::vector<uint8_t> TamponImage;
};

// Stops and joins the object's reader, if any (bounded waits, traced), and frees it.
void ArreteLecteurAxis(TH_RecupVideo& objet);
// Joins the previous reader, then creates and starts a new one kept by the object.
void LanceLecteurAxis(TH_RecupVideo& objet, bool correctionEntetes, int32_t hauteur, int32_t largeur);
