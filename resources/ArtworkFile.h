// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The packed pictures, carried in the program as one resource file and
// registered on the first call: from then on every picture can be read
// under ":/" (":/kana/hira/05.png").  The pictures of the first paint are
// compiled in apart from these and need no call.  True once registered.
bool openArtworkFile();
