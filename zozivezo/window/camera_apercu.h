#pragma once
// The preview camera of the settings window.
#include <cstdint>

// Makes both acquisition objects of the preview idle and empties their buffers
// (waits at most 20 s for each to become idle); journal line "Deconnexion OK".
void DeconnecteCamera();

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

// The program's preview pipeline.
ApercuCamera& ApercuProgramme();
