#pragma once
// The 60 minute markers of the hour cursor: one thin mark per minute along the cursor, coloured
// by the playback side when a minute has recordings.
#include <QFrame>
#include <array>

class QWidget;

inline constexpr int NombreMarqueursMinutes = 60;

class MarqueursMinutes {
public:
    // Creates the markers on `curseur`, spread over its width.
    explicit MarqueursMinutes(QWidget* curseur);
    ~MarqueursMinutes();
    MarqueursMinutes(const MarqueursMinutes&) = delete;
    MarqueursMinutes& operator=(const MarqueursMinutes&) = delete;

    QFrame* Marqueur(int minute) const { return marqueurs_.at(minute); }

private:
    std::array<QFrame*, NombreMarqueursMinutes> marqueurs_{};
};
