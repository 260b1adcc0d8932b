// PTZ_ZEL (29): zoom pulses only.
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/th_recupvideo.h"

// Maps the two zoom starts and the zoom stop to fixed paths. Each start calls pulseZoom so that a
// stop can fall due later; the stop clears ArretZoomAttendu, leaving no pulse stop pending.
ResultatPtz CommandeZel(const ContextePtz& c)
{
    switch (c.action) {
    case ActionZoomAvant:
        c.pulseZoom();
        return Chemin("/SetPTZ.cgi?Dir=ZoomInStart");
    case ActionZoomArriere:
        c.pulseZoom();
        return Chemin("/SetPTZ.cgi?Dir=ZoomOutStart");
    case ActionArretZoom:
        c.objet.DemandePTZ.ArretZoomAttendu = 0;
        return Chemin("/SetPTZ.cgi?Dir=Stop");
    default:
        return {};
    }
}
