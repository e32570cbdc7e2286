// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another program may destroy one of our windows on the X server: a window
// manager that crashes, a kill tool, `xdotool windowclose`.  Qt does not
// notice; the widget goes on "showing" a window that no longer exists, and
// when it is a dialog run modally, its event loop never ends and the window
// below stays blocked for good.
//
// Once installed (on the xcb platform only; elsewhere nothing happens), the
// watch reads the X server's note that a window was destroyed and closes the
// widget whose window it was, as a click on its close box would: its modal
// loop ends and the window below answers again.
void installVanishedWindowWatch();
