// The program's preview connection: the system ping, the hourglass over the application and
// the grey placeholder of the open camera page.
#include <QApplication>
#include <QCursor>

#include "platform/ping.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/placeholders_apercu.h"

namespace {

class VueFenetre final : public VueApercu {
public:
    void Sablier(bool actif) override
    {
        if (actif == sablier_)
            return;
        sablier_ = actif;
        if (actif)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void EffaceApercu() override { ::EffaceApercu(); }

private:
    bool sablier_ = false;
};

} // namespace

ConnexionApercu& ConnexionProgramme()
{
    static zr8::PingeurIcmp pingeur;
    static VueFenetre vue;
    static ConnexionApercu connexion(pingeur, vue);
    return connexion;
}

ApercuCamera& ApercuProgramme() { return ConnexionProgramme(); }
