#pragma once
// The analysis thread of a pipeline slot. It owns the analysis copy of its acquisition object's
// stream (TamponAnalyse, which the fan-out fills), decodes it, hands the decoded picture to the
// preview display, reduces it and prepares the two detector channels of its decoder index
// (the loop is BoucleAnalyse). It also holds the pictures and results that the detection
// passes and the preview share.
//
// Locking: the hand-over bytes, the picture lengths and sizes shown by the display, and
// DemandeReinitCodec are written under the camera lock. The held results (ResultatMouvement,
// ResultatObjets, the passage fields) are written under the camera lock too: the display copies
// them with the pictures under it, and gives back the counting boxes it held under it. Every
// field read across threads is atomic.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/thread.h"
#include "platform/udp_socket.h"
#include "zozivezo/acquisition/tampon_octets.h"
#include "zozivezo/analysis/image_partagee.h"
#include "zozivezo/analysis/reglages_boucle_analyse.h"

class TH_RecupVideo;

// Size of the analysis buffer in settings mode.
constexpr int32_t CapaciteAnalyseReglage = 2097152;
// Entries of the blob, track and object tables.
constexpr int NbPointsAnalyse = 10;

using OctetPartage = std::atomic<uint8_t>;
using EntierPartage = std::atomic<int32_t>;
template <typename T>
using TableauPartage = std::array<std::atomic<T>, NbPointsAnalyse>;

// A place with the time it was first or last seen (steady seconds, HeureSecondes).
struct PositionDatee {
    int32_t x = 0;
    int32_t y = 0;
    int32_t heure = 0;
};

// What the reference-picture detector calls leave for the display: the abandoned objects and the
// size of the picture they refer to.
struct ResultatObjetsAnalyse {
    int32_t Mot = 0;
    EntierPartage NbObjetsAffiches{0};
    EntierPartage HauteurObjets{0};
    EntierPartage LargeurObjets{0};
    TableauPartage<int32_t> ObjetsX{};
    TableauPartage<int32_t> ObjetsY{};
};

// What the motion calls leave for the display: the blobs or counting points of the last pass,
// the counting tracks, and the boxes the preview holds after a crossing.
struct ResultatMouvementAnalyse {
    int32_t Mot = 0;
    EntierPartage NbPoints{0};
    EntierPartage HauteurAnalyse{0};
    EntierPartage LargeurAnalyse{0};
    TableauPartage<int32_t> PointsX{};
    TableauPartage<int32_t> PointsY{};
    TableauPartage<double> PointsAngle{};
    TableauPartage<int32_t> PointsHauteur{};
    TableauPartage<int32_t> PointsLargeur{};
    TableauPartage<int32_t> IdPiste{};
    TableauPartage<int32_t> IdPistePrecedent{};
    TableauPartage<int32_t> CouleurPiste{};
    TableauPartage<int64_t> HeurePassage{}; // steady ms
    TableauPartage<uint8_t> MarquePassage{};
    TableauPartage<int32_t> BoiteFigeeX{};
    TableauPartage<int32_t> BoiteFigeeY{};
    TableauPartage<int32_t> BoiteFigeeHauteur{};
    TableauPartage<int32_t> BoiteFigeeLargeur{};
    TableauPartage<int32_t> BoiteFigeeCouleur{};
};

class TH_analyse final : public zr8::WorkerThread {
public:
    // Works on the acquisition object of indexCamera; decoder instance and detector channels
    // follow indexDecodeur. Allocates the analysis buffer of that object (2 MiB in settings
    // mode, 4 x its buffer capacity otherwise) and the picture buffers; runs at once unless
    // creeSuspendu (tests drive BoucleAnalyse themselves).
    TH_analyse(bool modeReglage, int32_t idCamera, int32_t indexCamera, int32_t indexDecodeur,
               ReglagesBoucleAnalyse reglages = {}, bool creeSuspendu = false);
    // Stops and joins the loop, then closes the decoder, resets the channels and frees.
    ~TH_analyse() override;

    const ReglagesBoucleAnalyse Reglages;

    EntierPartage HauteurDetecteur{0};
    EntierPartage LargeurDetecteur{0};
    OctetPartage IgnoreImageSuivante{0};
    EntierPartage DernierEnvoiAnalyse{0}; // wall seconds
    zr8::UdpSocket SocketMoniteurs;
    zr8::UdpSocket SocketAlarmes;
    int32_t CompteurImagesObjet = 0;
    OctetPartage DecodeurInitialise{0};
    int32_t FamilleDecodeur = -1; // the family the open decoder was opened for
    OctetPartage DetecteurInitialise{0};
    // Reference picture of the abandoned-object detection and its composite work picture
    // (ChargeImageReference); each vector's size is its allocated size.
    std::vector<uint8_t> ImageReference;
    int32_t TailleImageReference = 0;
    TamponOctets CopieImageAnalysee;
    int32_t TailleCopieImageAnalysee = 0;
    const uint8_t* DonneesEntree = nullptr;
    int32_t TailleEntree = 0;
    int32_t EchecsDecodage = 0;
    std::array<PositionDatee, NbPointsAnalyse> Candidats{};
    int32_t NbCandidats = 0;
    std::array<PositionDatee, NbPointsAnalyse> Objets{};
    int32_t NbObjets = 0;
    const OctetPartage ModeReglage;
    OctetPartage RechargeLignes{0};
    // Set by the objects page: the next pass reads the reference file again, on this thread,
    // so the page never replaces the reference while a pass uses it.
    OctetPartage RechargeReference{0};
    // Size of the first full-size motion-JPEG picture since the last reset; both above 0 once
    // a size is known.
    EntierPartage HauteurImageMjpeg{0};
    EntierPartage LargeurImageMjpeg{0};
    EntierPartage NbPassages{0};
    EntierPartage NbAppelsComptage{0};
    const EntierPartage IndexCamera;
    const EntierPartage IndexDecodeur;
    const EntierPartage NumeroCamera;
    OctetPartage ImageDirectePrete{0};
    OctetPartage ImageRetourPrete{0};
    std::vector<uint8_t> ImageComposite;
    int32_t TailleImageComposite = 0;
    TamponOctets ImageDecodee;
    EntierPartage TailleImageDecodee{0};
    TamponOctets ImageAnalysee;
    EntierPartage TailleImageAnalysee{0};
    EntierPartage HauteurImageDirecte{0};
    EntierPartage LargeurImageDirecte{0};
    TamponOctets ImageDirecte;
    EntierPartage TailleImageDirecte{0};
    TamponOctets ImageRetour;
    EntierPartage TailleImageRetour{0};
    TamponOctets ImageAvantDetection;
    EntierPartage TailleImageAvantDetection{0};
    ResultatObjetsAnalyse ResultatObjets;
    ResultatMouvementAnalyse ResultatMouvement;
    OctetPartage PassageDetecte{0};
    OctetPartage PassageXNonNul{0};
    OctetPartage PassageYNonNul{0};
    OctetPartage DemandeReinitCodec{0};
    // Usable pictures decoded since construction (the probes' measure).
    EntierPartage NbImagesDecodees{0};
    // The recording side's shared picture of the slot; made only for a stream that is not
    // motion-JPEG, never written in settings mode.
    ImagePartagee RegBmpShared;

protected:
    void Execute() override;
};

// The next analysed picture re-initialises the detector channels, the motion-JPEG decoder
// records the picture size again and the first motion-JPEG picture decoded afterwards is
// discarded. Called under the camera lock when the slot is re-targeted.
void ReinitialiseAnalyse(TH_analyse& o);

// The smallest picture-size code of the monitors served by the object's acquisition object,
// starting from 16 (16 when no monitor slot is used).
uint8_t PlusPetitCodeTaille(const TH_analyse& o);

// The number of monitor slots of the object's acquisition object that are in use.
int32_t NbCreneauxUtilises(const TH_analyse& o);

// Serves the alarm actions the camera's acquisition objects ask for (nothing in this program
// asks any yet).
void EnvoieActionsAlarme(TH_analyse& o);
