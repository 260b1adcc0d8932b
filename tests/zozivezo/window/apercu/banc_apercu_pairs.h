#pragma once
// The whole preview of the settings program on a real camera server: the demo's models in a
// temporary root, the acquisition, analysis and display threads running for real with the
// real clock, the paint reaching the Qt main thread, and CAM1's page open.
#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/support/attente_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/zozivezo/window/banc_apercu.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/entree.h"
#include "zozivezo/window/apercu/dessin_fenetre.h"
#include "zozivezo/window/camera/form_camera.h"

constexpr int Cadence = 10;
// Lines of the demo model list and the record's compression codes.
constexpr int32_t ModeleMjpeg = 0, ModeleH264 = 1;
constexpr int32_t CompressionMjpeg = 1, CompressionH264 = 2;

class BancApercuPairs : public BancApercu {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the event loop until the test holds or `secondes` have passed.
    template <class Condition>
    bool Attends(Condition condition, int secondes = 20)
    {
        return zr8::test::attend(condition, secondes * 1000);
    }
    // The demo MJPEG camera (every connection served at once, as a camera serves the preview and
    // the edited camera's object) on 127.0.0.1:port with its options; ended at the test's end.
    void ServeurMjpeg(uint16_t port, std::vector<std::string> options);
    void OuvreCam1(int32_t modele, int32_t compression, uint16_t portRtsp);
    void ConnecteCam1(uint16_t portHttp, int32_t modele, int32_t compression, uint16_t portRtsp);
    int Debit() const { return page->LabelStatVitesse->text().trimmed().section(' ', 0, 0).toInt(); }
    static int ImagesRecues();

    static constexpr int64_t DelaiArretMs = 3000; // the program's bounded stop
    QApplication& application = zr8::test::guiApp();
    std::unique_ptr<zr8::ChildProgram> serveurMjpeg;
    std::unique_ptr<PipelineApercu> pipeline;
    zr8::test::ScriptedMessages messages;
    DessinFenetre dessin;
    QWidget panel;
    TFormCamera* page = nullptr;
};

