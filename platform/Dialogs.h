// The program's own message: a modal box with the text alone, no icon, one OK
// button, centred on the screen, captioned with the application's title.
// Returns once the user has dismissed it.
#pragma once

#include <string>

void ShowMessage(const std::string &text);
