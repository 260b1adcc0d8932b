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

// The process ping, taken at each ping (a test may replace it).
class PingeurProcessus final : public zr8::Pingeur {
public:
    zr8::ResultatPing Ping(const std::string& adresse, int delaiMs) override
    {
        return zr8::pingeur().Ping(adresse, delaiMs);
    }
};

} // namespace

ConnexionApercu& ConnexionProgramme()
{
    static PingeurProcessus pingeur;
    static VueFenetre vue;
    static ConnexionApercu connexion(pingeur, vue);
    return connexion;
}

ApercuCamera& ApercuProgramme() { return ConnexionProgramme(); }
