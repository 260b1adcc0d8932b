#pragma once
// The newest line of a ring-list window (plates, face recognitions).
#include <functional>
#include <string>

class QListWidget;

// Line `place` of `liste` takes the Windows-1252 `ligne` and becomes the selected one, with
// `bip`, or the standard beep when it is empty.
void MontreLigneNeuve(QListWidget& liste, int place, const std::string& ligne, const std::function<void()>& bip);
