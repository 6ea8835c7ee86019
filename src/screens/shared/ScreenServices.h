#pragma once

#include <functional>

#include "GoogleAccessNote.h"
#include "LinkOpener.h"
#include "Moment.h"

// What the connection screens (onboarding, settings, the data-use page and the widget
// setup guide) reach besides the model, so that each can be replaced: the clock their
// previews read, the way links open, and the note about Google access that this build
// shows. A default-made value is the application's own.
struct ScreenServices {
    std::function<Moment()> now = &Moment::now;
    LinkOpener openLink = &Links::openOnDesktop;
    GoogleAccessNote accessNote = GoogleAccessNotes::current();
};
