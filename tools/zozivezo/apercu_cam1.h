#pragma once
// The live preview the screenshots of CAM1 need: the demo MJPEG camera (zr8_camera_mjpeg, which
// serves every client at once, as an IP camera does), started as the demo starts it, streams where the demo's CAM1 looks for it
// (its address and HTTP port, as the demo writes them: the demo's port 8480, which the capture
// run serves in a network of its own, scripts/capture-settings), and the preview pipeline runs on it as the
// settings program starts it, painting in this process's windows. Other demo cameras asked for
// get a camera the same way where none serves yet. The destruction disconnects the camera, ends
// the pipeline's threads and the cameras.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"

class ApercuCam1 {
public:
    static constexpr int IdCam1 = 1;
    // `capture`: the picture's file name, for the message when the camera or CAM1 is missing;
    // `autres`: the ids of the other cameras served.
    explicit ApercuCam1(const char* capture, const std::vector<int32_t>& autres = {});
    ~ApercuCam1();
    ApercuCam1(const ApercuCam1&) = delete;
    ApercuCam1& operator=(const ApercuCam1&) = delete;

    // The server listens and the pipeline runs.
    bool Pret() const { return pipeline_ != nullptr; }
    // Disconnects the camera and ends the pipeline's threads (before a window it paints in goes).
    void Arrete();

private:
    // Serves camera `id` at its address and port; false when it cannot.
    bool sert(int32_t id, const std::filesystem::path& camera);

    std::vector<std::unique_ptr<zr8::ChildProgram>> serveurs_;
    std::vector<std::string> servis_; // "address:port" of the cameras served
    std::unique_ptr<PipelineApercu> pipeline_;
    DessinFenetre dessin_;
};
