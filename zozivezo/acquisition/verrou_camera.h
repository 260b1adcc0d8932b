#pragma once
// The camera lock: guards a camera's buffers, picture counter, snapshot bytes and PTZ
// requests. The settings program has one lock for every camera, the preview-chain lock.

// 0: held, release afterwards; -1: no lock, go on without releasing.
int EntreSectionCritiqueCamera(int indexCamera);
// Releases after a 0 from EntreSectionCritiqueCamera.
void QuitteSectionCritiqueCamera(int indexCamera);

// Holds the camera lock for a scope (releases only when it was taken).
class VerrouCamera {
public:
    explicit VerrouCamera(int indexCamera);
    ~VerrouCamera();
    VerrouCamera(const VerrouCamera&) = delete;
    VerrouCamera& operator=(const VerrouCamera&) = delete;

private:
    int indexCamera_;
    bool tenu_;
};
