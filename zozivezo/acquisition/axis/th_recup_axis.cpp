/*
 * Pulls pictures out of the Axis library on its own thread while the acquisition thread is blocked
 * in the connection call. After two start waits, each turn polls the library, hands over what it
 * received and serves PTZ requests. A turn that meets a long silence, a program stop, an unwanted
 * camera or a cleared SessionZelaxis disconnects the library, which lets the blocked call return;
 * a stop request while the session is open leads to the same disconnect.
 */
#include "zozivezo/acquisition/axis/th_recup_axis.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string>

#include "libs/camera/zelaxis.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/aleatoire.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/axis/correction_jpeg.h"
#include "zozivezo/acquisition/axis/log_axis.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/etat_programme.h"

namespace {

constexpr int64_t TrancheAttenteMs = 10;
constexpr int64_t PauseLectureMs = 1;

// Guards delais, which can be replaced while readers run. Delais() returns a copy, so the lock is
// not held during a wait.
std::mutex mutexDelais;
DelaisLecteurAxis delais;

DelaisLecteurAxis Delais()
{
    std::lock_guard<std::mutex> verrou(mutexDelais);
    return delais;
}

} // namespace

void ChoisitDelaisLecteurAxis(const DelaisLecteurAxis& nouveaux)
{
    std::lock_guard<std::mutex> verrou(mutexDelais);
    delais = nouveaux;
}

Th_Recup_Axis::Th_Recup_Axis(TH_RecupVideo& objet, bool correctionEntetes, int32_t hauteur, int32_t largeur)
    : IndexCamera(objet.IndexCamera), CorrectionEntetes(correctionEntetes), HauteurImage(hauteur),
      LargeurImage(largeur), objet_(objet)
{
    try {
        TamponImage.resize(TailleTamponAxis);
    } catch (const std::bad_alloc&) {
        TamponImage.clear();
    }
    EcritLogAxis(IndexCamera, "Début Thread");
}

Th_Recup_Axis::~Th_Recup_Axis()
{
    // The join belongs in this destructor: the thread uses TamponImage, which is destroyed before
    // the base class destructor runs.
    ArreteEtAttend(*this, "lecteur Axis");
    EcritLogAxis(IndexCamera, "Fin Thread");
}

// Told to stop: the reader itself, or the acquisition object that owns it.
bool Th_Recup_Axis::Arrete() const
{
    return Terminated() || objet_.Terminated();
}

bool Th_Recup_Axis::Attend(int64_t ms) const
{
    // Sleeping in slices lets a stop be noticed after about 10 ms: a wait of 25 is slept as 10, 10
    // and 5. A wait of 0 sleeps nothing and just reports whether to go on.
    for (int64_t reste = ms; reste > 0 && !Arrete(); reste -= TrancheAttenteMs)
        zr8::clock().sleepMs(std::min(reste, TrancheAttenteMs));
    return !Arrete();
}

// Ends the library's session. The acquisition thread may not have entered its connection call
// yet (the call starts the session afresh), so the request is repeated until that call has
// returned and cleared SessionZelaxis, or the acquisition thread is gone.
void Th_Recup_Axis::Deconnecte()
{
    ZELAXIS_DeconnectionCamera(IndexCamera);
    while (objet_.SessionZelaxis && !objet_.Finished()) {
        zr8::clock().sleepMs(TrancheAttenteMs);
        ZELAXIS_DeconnectionCamera(IndexCamera);
    }
    EcritLogAxis(IndexCamera, "Déconnecté");
}

void Th_Recup_Axis::Execute()
{
    const DelaisLecteurAxis d = Delais();
    if (!Attend(d.attenteDebutMs))
        return FinSurArret();
    InitialiseAleatoire();
    if (!Attend(NombreAleatoire(d.attenteAleatoireMs)))
        return FinSurArret();
    if (TamponImage.empty())
        return;
    // The silence count starts here, so the start waits are not part of it.
    int64_t dernierePhoto = zr8::clock().nowMs();
    while (!Arrete() && objet_.SessionZelaxis) {
        if (!Tour(dernierePhoto))
            return;
    }
    FinSurArret();
}

// Stopped: a session still open is ended, so that the acquisition thread's call returns.
void Th_Recup_Axis::FinSurArret()
{
    if (objet_.SessionZelaxis)
        Deconnecte();
}

// One turn of the reader; false when it has ended the session.
bool Th_Recup_Axis::Tour(int64_t& dernierePhoto)
{
    zr8::clock().sleepMs(PauseLectureMs);
    const int n = ZELAXIS_LectureBuffer(IndexCamera, TamponImage.data(), TailleTamponAxis);
    if (n < 1) {
        // An empty read is normal between pictures. Only a gap above the limit ends the session:
        // with the default, 10000 ms still waits and 10001 ms does not.
        if (zr8::clock().nowMs() - dernierePhoto > Delais().silenceMaxMs) {
            EcritLogAxis(IndexCamera, "TimeOut");
            objet_.EnDefaut = 1;
            Deconnecte();
            return false;
        }
    } else {
        EcritLogAxis(IndexCamera, "Lecture Buffer = " + std::to_string(n));
        dernierePhoto = zr8::clock().nowMs();
        if (CorrectionEntetes)
            CorrigeEntetesJpeg(TamponImage.data(), n, HauteurImage, LargeurImage);
        AjouteImage(&objet_, TamponImage.data(), n);
        // Received bytes alone do not clear the fault; AucuneImage, set to 1 at start-up, must
        // also be 0 by now.
        if (!objet_.AucuneImage)
            objet_.EnDefaut = 0;
    }
    if (Etat().FlagFinApplication || CameraInutile(&objet_)) {
        EcritLogAxis(IndexCamera, "Terminé");
        Deconnecte();
        return false;
    }
    // With the flag already at 0, Deconnecte makes a single library call and does not repeat it.
    if (!objet_.SessionZelaxis) {
        EcritLogAxis(IndexCamera, "Fin demandée");
        Deconnecte();
        return false;
    }
    TraitePTZ(&objet_);
    return true;
}

void ArreteLecteurAxis(TH_RecupVideo& objet)
{
    objet.LecteurAxis.reset();
}

void LanceLecteurAxis(TH_RecupVideo& objet, bool correctionEntetes, int32_t hauteur, int32_t largeur)
{
    // Done before make_unique, because the assignment alone would build the new reader while the
    // old one was still polling the same camera index.
    ArreteLecteurAxis(objet);
    objet.LecteurAxis = std::make_unique<Th_Recup_Axis>(objet, correctionEntetes, hauteur, largeur);
    objet.LecteurAxis->Start();
}
