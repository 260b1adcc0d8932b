#pragma once
// The preview camera of the settings window: stops the preview pipeline and the edited-camera
// acquisition, checks and pings a camera, and re-targets both objects to it.
#include <cstdint>
#include <set>
#include <string>

namespace zr8 {
class Pingeur;
}

// The preview as the page host drives it; tests put a recorder of calls in its place.
class ApercuCamera {
public:
    virtual ~ApercuCamera() = default;
    // Stops the preview of that camera. True at once for id 0 or without a preview slot;
    // false only when the camera is not in the table.
    virtual bool DeconnecteCamera(int32_t idCamera) = 0;
    // Switches the preview from cameraApercu to idCamera; cameraCourante becomes idCamera.
    virtual bool ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante) = 0;
};

// What the connection shows on the window while it works.
class VueApercu {
public:
    virtual ~VueApercu() = default;
    virtual void Sablier(bool actif) = 0; // hourglass cursor on or off
    virtual void EffaceApercu() = 0;      // grey preview picture
};

// The program's preview connection over the preview pipeline's objects (slot IndexVoieApercu,
// Moteur().ThreadRecupVideoReglage, their analysis and display threads). Waits use zr8::clock().
class ConnexionApercu final : public ApercuCamera {
public:
    ConnexionApercu(zr8::Pingeur& pingeur, VueApercu& vue);

    bool DeconnecteCamera(int32_t idCamera) override;
    // Checks the record, pings when asked (a ping the system does not allow is said once and
    // skipped), re-targets both objects; true when the request went out.
    bool ConnecteCamera(int32_t idCamera);
    bool ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante) override;
    // Disconnect, 500 ms, connect; CameraApercu and ReconnexionApercu are left as they are.
    bool RedemarreCamera(int32_t idCamera);
    // The ping's reply event: answered when the status is not 0.
    void PingDeviceEchoReply(int statut);

    // The next ChangeCamera connects again even for the same camera.
    bool ReconnexionApercu = false;

private:
    bool arretePreview();
    bool pingue(int32_t idCamera, const std::string& libelle, const std::string& adresse);
    void signalePingImpossible(const std::string& libelle, const std::string& adresse, const std::string& raison);

    zr8::Pingeur& pingeur_;
    VueApercu& vue_;
    std::string pingImpossibleSignale_; // the reason last said why no ping could be sent
    std::set<int32_t> silencieuses_;     // the cameras said not to answer, until they answer
};

// The program's preview connection (the system ping, the window's cursor and placeholder).
ConnexionApercu& ConnexionProgramme();
ApercuCamera& ApercuProgramme();
