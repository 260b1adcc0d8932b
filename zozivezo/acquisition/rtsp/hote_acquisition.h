#pragma once
// The acquisition object as the RTSP client's host: its buffers, counters and fields, the
// program's stop byte, the camera's need, its fault reports, the hand-off of pictures, the
// PTZ requests served while streaming and the HTTP keep-alive of "H264_DAHUA".
#include <string>

#include "libs/camera/rtsp/hote_rtsp.h"
#include "libs/camera/rtsp/valeurs_session.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"

class TH_RecupVideo;

class HoteAcquisition final : public HoteRtsp {
public:
    // `identifiants`: the Basic credential text "user:password" of the loop's pass.
    HoteAcquisition(TH_RecupVideo& objet, std::string identifiants);

    bool FinProgramme() const override;
    bool Inutile() const override;
    bool Termine() const override;
    void Defaut(int32_t code, const std::function<void()>& ferme) override;
    void DonneesRecues() override;
    void Livre(const uint8_t* octets, int32_t n) override;
    void Notices() override;
    void SignaleEtat(bool repeter) override;
    void TourFlux() override;
    void VideEntree() override;
    void FinReceptionUdp() override;
    void MaintienHttp() override;
    void Journal(const std::string& ligne) override;
    void Historique(const std::string& action) override;

    CompteursRtsp Compteurs() override;
    TamponRtsp Reception() override;
    TamponRtsp Lecture() override;
    BlocsH264 Blocs() override;
    // The memory of the calling thread: each camera is read by its own acquisition thread.
    MemoireRtsp& Memoire() override;
    std::string LigneSession() const override;
    void ChoisitLigneSession(const std::string& ligne) override;
    std::string Suivi() const override;
    void ChoisitSuivi(const std::string& suivi) override;
    zr8::UdpSocket* SocketRtp() override;
    zr8::UdpSocket* SocketRtcp() override;

private:
    TH_RecupVideo& objet_;
    std::string identifiants_;
    CadencePtz cadencePtz_;
};

// The values of the object a session is built from, read once at its start.
ValeursSession ValeursDeSession(const TH_RecupVideo& objet, const std::string& identifiants);
// The kind the object's model gives.
ProfilVariante ProfilDeCamera(const TH_RecupVideo& objet);
