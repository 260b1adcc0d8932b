#pragma once
// The preview's placeholder pictures, drawn into the picture control "Image" of the open camera
// page (camera, motion, direction, objects, plate reading, tracking: the first one open); the
// page's analysed picture ("ImageFeedback"), where it has one, goes solid grey with it. With no
// such page open they do nothing.
#include <string>

class QLabel;

// The texts of the two placeholders (messages 35 and 66 of the language table), also said in
// the messages pane.
std::string MessageSansReponse();
std::string MessageSansImage();
// Said in the messages pane when a camera said silent answers again (message 127).
std::string MessageRepondDeNouveau();

// The picture the placeholders draw into; null when no camera page is open.
QLabel* ImageApercuCible();

void EffaceApercu();              // solid grey
void AfficheApercuSansReponse();  // grey with message 35 (the camera does not answer)
void AfficheApercuSansImage();    // grey with message 66 (no picture)
// The placeholder with a message that the preview still shows, drawn again in the language now
// chosen; nothing when the preview shows a picture since.
void TraduitApercu();
// The message of the placeholder the preview shows now (35, 66); 0 for a picture or plain grey.
int MessageApercuAffiche();
