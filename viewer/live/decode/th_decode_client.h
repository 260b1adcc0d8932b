#pragma once
// The live decode thread of pane record 0 to 16: it takes the bytes the pane's transport thread
// received, cuts and decodes the pictures (MPEG-4 and H.264 on the pane's decoder instance) and
// hands each one to the pane's overlay (pane 16: to the thumbnail) through the pane's picture
// hand-off (tampons_remise.h); JPEG pictures go through the JPEG picture step (etape_jpeg.h),
// which has them painted. It sheds its work on a loaded processor, reopens the decoder after
// repeated failures and gives up a broken stream (placeholder, CameraEnDefaut).
//
// Pane locks are held only for copies; no sleep, decode or call to the main thread under one.
// The bytes come through the transport's hand-off (TH_TransportClient::PrendFlux).
// Waits, randomness and loads come from injectable sources.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QSize>

#include "platform/clock.h"
#include "viewer/live/decode/delestage.h"
#include "viewer/panes/tampons_remise.h"
#include "viewer/panes/thread_visu.h"

class EtapeJpeg;
class SortiePanneau;
class TH_TransportClient;

// What the decode thread takes from outside; every field has the viewer's own default.
struct OutilsDecodage {
    std::function<int()> Hasard;                // random 0..99 ms pause after shedding
    std::function<double()> ChargeProcessus;    // percent
    std::function<double()> ChargeSysteme;      // percent
    // Shows the placeholder picture on the pane's image; called on the main thread.
    std::function<void(int voie, const std::filesystem::path& image)> AfficheImageDefaut;
    // The H.264 decode call (ZELH264_DecodePaquet).
    std::function<int32_t(int32_t, const uint8_t*, int32_t, uint8_t*, int32_t*, int32_t*, int32_t, int32_t*,
                          int32_t*)>
        DecodeH264;
    // The conversion of the H.264 instance's last picture at a pane's size (ZELH264_ConvertitImage).
    std::function<int32_t(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas)>
        ConvertitH264;
    // The pane's video panel and pane switch; none while the pane is not bound to one.
    std::function<SortiePanneau*(int voie)> Panneau;

    static OutilsDecodage Defaut();
};

class TH_DecodeClient : public ThreadVisu {
public:
    static constexpr int64_t AttenteLiberationMs = 100, AttenteDemarrageMs = 1000, AttentePremiereMs = 1000;
    static constexpr int32_t TailleTravail = 1572864;
    static constexpr int32_t TailleImage = TamponsRemise::TailleTampon;
    static constexpr int32_t TailleImageMin = 55;
    // The longest wait for bytes between two cycles (the transport wakes the thread sooner).
    static constexpr int64_t AttenteOctetsMaxMs = 20;
    static constexpr int64_t DelaiReferenceMs = 3000; // H.264 pictures shown after the reference
    static constexpr int64_t CoupureAbandonMs = 1500;
    static constexpr int32_t EchecsAbandon = 101;
    static constexpr int32_t VerificationsOccupe = 10;
    static constexpr int32_t TailleImagePanneau = 1048576; // the largest picture pushed to a panel
    static constexpr int32_t ScansVainsMax = 50;

    TH_DecodeClient(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock(),
                    OutilsDecodage outils = OutilsDecodage::Defaut());
    ~TH_DecodeClient() override;
    const int Voie;

    // The transport thread of the same pane, whose buffer this thread decodes.
    TH_TransportClient* Transport() const;

    // Read by tests and the maintenance window.
    std::atomic<int32_t> CodecFlux{0};
    std::atomic<int32_t> EchecsConsecutifs{0};
    // Valid bytes in the work buffer; written by the thread alone.
    std::atomic<int32_t> RemplissageTravail{0};

protected:
    void Execute() override;

private:
    enum class Suite { Continue, Arrete };

    void Cycle();
    void Desactive();
    bool AttendPremiere();
    bool PrepareDecodeur();
    bool Delestage(RouteDecodage route);
    void PrendOctets(RouteDecodage route, uint64_t sourceVoie);
    void OublieTravail();
    void Incrustation();
    bool Resynchronise();
    bool ResynchroniseMpeg4();
    bool ResynchroniseH264();
    void BoucleDecodage();
    Suite DecodeUneImage();
    QSize TaillePanneauRemise() const;
    bool EcritImagePanneau(QSize panneau, int32_t largeur, int32_t hauteur, uint8_t* cible, int32_t& taille);
    void RouteJpeg();
    void RemetApercu(int32_t taille, uint8_t* image);
    void RoutePanneau();
    bool PrepareAffichagePanneau(SortiePanneau& sortie, bool defaut);
    void BouclePanneau(SortiePanneau& sortie);
    bool PousseImage(SortiePanneau& sortie, int32_t debut, int32_t fin);
    void Cadence();
    bool ImagesRapides() const;
    void SuiviDefaut(SortiePanneau& sortie, bool defaut);
    void AlloueImage2(RouteDecodage route);
    void Remet(int32_t code, int32_t utilises, int32_t taille, bool occupe, uint8_t* cible);
    void Echec(int32_t code);
    void EchecH264(int32_t code);
    void Abandonne();
    bool ImageEntiereH264() const;
    bool OverlayOccupe();
    TamponsRemise& Remise() const;
    void Consomme(int32_t octets);
    void VideTransport();
    void OuvreDecodeur();
    void FermeDecodeur();
    void Etape(int32_t etape);
    int32_t Secondes() const;

    zr8::Clock& horloge_;
    OutilsDecodage outils_;
    std::unique_ptr<uint8_t[]> TamponTravail;
    std::unique_ptr<uint8_t[]> TamponImage2;
    std::unique_ptr<EtapeJpeg> Jpeg;
    int64_t DebutHorloge = 0;
    bool Demarree = false;       // waited its first second since activation
    bool FluxDemarre = false;    // bytes came since activation
    bool ReferenceTrouvee = false;
    bool DepuisReference = false; // the next H.264 decode starts at offset 0
    bool CleRequise = true;
    // The camera whose bytes TamponTravail holds (source_voie.h); 0 none yet. Bytes of another
    // camera than the pane's are never decoded, and its pictures carry it to the paint.
    uint64_t SourceTravail = 0;
    int64_t HeureReference = 0;
    int32_t DernierScan = -1;
    int32_t EchecsRecherche = 0;
    int32_t ChecksOccupe = 0;
    int32_t CodecOuvert = -1;
    int32_t TailleImage2 = 0;
    // Panel route.
    RouteDecodage Route = RouteDecodage::Incrustation;
    int AffichagePanneau = -1; // last Montre: 1 panel, 0 image, -1 none yet
    bool Redimensionner = false;
    bool OctetsCeCycle = false;
    int32_t ScansVains = 0;
    int32_t CyclesOctets = 0;
    // The pacing's own count of pushed pictures since DebutComptageMs (steady ms), both reset
    // together at each start; the state list's count in the pane record may be reset apart.
    int64_t DebutComptageMs = 0;
    int64_t ImagesPoussees = 0;
    bool PasCourt = false; // the fast pacing alternates 8 and 7 ms
};
