#pragma once
// The live preview the screenshots of CAM1 need: ffmpeg serves a motion-JPEG stream on loopback
// where the demo's CAM1 (its camera model's path, a free port) looks for it, and the preview
// pipeline runs on it as the settings program starts it, painting in this process's windows.
// Other demo cameras asked for get a server of their own the same way. The destruction
// disconnects the camera, ends the pipeline's threads and the servers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"

class ApercuCam1 {
public:
    static constexpr int IdCam1 = 1;
    // ffmpeg's arguments for the port and the model's MJPEG path.
    using ArgumentsServeur = std::function<std::vector<std::string>(uint16_t port, const std::string& chemin)>;

    // `capture`: the picture's file name, for the message when ffmpeg or CAM1 is missing;
    // `autres`: the ids of the other cameras served.
    ApercuCam1(const char* capture, const ArgumentsServeur& arguments, const std::vector<int32_t>& autres = {});
    ~ApercuCam1() { Arrete(); }
    ApercuCam1(const ApercuCam1&) = delete;
    ApercuCam1& operator=(const ApercuCam1&) = delete;

    // The server listens and the pipeline runs.
    bool Pret() const { return pipeline_ != nullptr; }
    // Disconnects the camera and ends the pipeline's threads (before a window it paints in goes).
    void Arrete();

private:
    // Serves camera `id`'s MJPEG path on a free port it gives the camera; false when it cannot.
    bool sert(int32_t id, const ArgumentsServeur& arguments);

    std::vector<std::unique_ptr<zr8::ChildProgram>> serveurs_;
    std::unique_ptr<PipelineApercu> pipeline_;
    DessinFenetre dessin_;
};
