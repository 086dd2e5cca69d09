// The one error of X11 that the window lives through. When the display was
// opened with no window manager in sight, SDL gives the window the
// keyboard's focus itself once the window is mapped; a window manager that
// starts meanwhile (a session that starts it beside Palimex) may be framing
// the window just then, and the X server refuses the focus of a window that
// is not on the screen yet. Xlib's answer to any error is to end the
// program; this one is harmless, since the window manager gives the focus.
#pragma once

namespace platform::window {

// Lets that refusal pass and hands every other error to the handler before.
// Called before SDL starts, so that SDL's own handler, which SDL puts in
// front, hands the errors on to this one.
void LetRefusedFocusPass();

}  // namespace platform::window
