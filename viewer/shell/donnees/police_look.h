#pragma once
// The till windows' text: the look's font, size and font colour.
class QWidget;

void AppliquePoliceLook(QWidget& fenetre);
