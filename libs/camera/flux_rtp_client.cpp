/*
 * Turns RTP packets into units of the output queue: the factory picks a handler from the payload
 * type, and the handler parses each packet's header before depacketising its payload. The H.264
 * handler queues its output after each packet, while the JPEG one queues from a callback of its
 * depacketiser. Packets whose header cannot be read are dropped.
 */
#include "libs/camera/flux_rtp_client.h"

#include <vector>

#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/rtp/depaquetage_h264.h"
#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"

namespace {

// Room for the output of one packet: its payload, two start codes and the parameter sets.
constexpr int32_t TailleSortiePaquet = 65536 + 1024;

class FluxH264 final : public FluxRtpClient {
public:
    FluxH264(const std::string& sdp, FileUnites& sortie) : sortie_(sortie), tampon_(TailleSortiePaquet)
    {
        const ParametresSdp sets = ParametresSdpReponse(sdp);
        BlocsH264 vue = blocs_.Vue();
        if (sets.Sps)
            Stocke(*sets.Sps, [&](const uint8_t* p, int32_t n) { StockeSps(vue.sps, p, n); });
        if (sets.Pps)
            Stocke(*sets.Pps, [&](const uint8_t* p, int32_t n) { StockePps(vue.pps, p, n); });
    }

    void Paquet(const uint8_t* paquet, int32_t n) override
    {
        EnteteRtp entete;
        if (!LitEnteteRtp(paquet, n, entete) || entete.LongueurCharge() < 1)
            return;
        SortieLecture sortie(tampon_.data(), TailleSortiePaquet);
        // blocs_ and etat_ outlive the packet because a fragmented unit spans several. The false
        // leaves sets already stored from the SDP in place, so those of the stream only fill an
        // empty block.
        ContexteH264 contexte{LecteurRtp::Entrelace, false, blocs_.Vue(), etat_};
        DepaquetiseH264(contexte, paquet + entete.debutCharge, entete.LongueurCharge(), entete, sortie);
        // A packet that only stored a parameter set leaves zero bytes here, which Ajoute accepts
        // without queuing a unit.
        sortie_.Ajoute(sortie.Donnees(), std::size_t(sortie.Longueur()));
    }

private:
    // Takes the text by value because Decode64 overwrites it; an empty result stores nothing.
    template <class F> static void Stocke(std::string base64, F stocke)
    {
        const int n = Decode64(base64.data());
        if (n > 0)
            stocke(reinterpret_cast<const uint8_t*>(base64.data()), n);
    }

    FileUnites& sortie_;
    std::vector<uint8_t> tampon_;
    BlocsH264Propres blocs_;
    EtatH264 etat_;
};

class FluxJpeg final : public FluxRtpClient {
public:
    // The callback keeps a reference to sortie, so the queue must outlive this object.
    explicit FluxJpeg(FileUnites& sortie)
        : depaqueteur_([&sortie](const uint8_t* image, std::size_t n) { sortie.Ajoute(image, n); })
    {
    }

    void Paquet(const uint8_t* paquet, int32_t n) override
    {
        EnteteRtp entete;
        if (LitEnteteRtp(paquet, n, entete))
            depaqueteur_.Paquet(paquet + entete.debutCharge, entete.LongueurCharge(), entete);
    }

private:
    DepaqueteurJpeg depaqueteur_;
};

} // namespace

std::unique_ptr<FluxRtpClient> CreeFluxRtp(int typeCharge, const std::string& sdp, FileUnites& sortie)
{
    if (typeCharge == TypeChargeJpeg)
        return std::make_unique<FluxJpeg>(sortie);
    return std::make_unique<FluxH264>(sdp, sortie);
}
