#pragma once
// The application event filter of the settings window: a left-button press on any control but
// "PanelImage", while the motion or the direction page traces a zone, ends that tracing and is
// taken by the filter.
#include <QObject>

class FinTraceZonesFiltre final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};
