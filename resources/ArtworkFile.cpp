// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ArtworkFile.h"

#include <QResource>

// The resource file rcc made at build time, taken into the program's
// read-only data as it stands.  It starts and ends on a boundary of its
// own, so that the pages the first paint reads on either side of it do not
// bring any of it in with them.
extern "C" const unsigned char torvelinArtworkFile[];
asm(".section .lrodata.torvelin_artwork, \"a\"\n"
    ".balign 65536\n"
    "torvelinArtworkFile:\n"
    ".incbin \"" TORVELIN_ARTWORK_RCC "\"\n"
    ".balign 65536\n"
    ".previous\n");

bool openArtworkFile()
{
    static const bool opened = QResource::registerResource(torvelinArtworkFile);
    return opened;
}
