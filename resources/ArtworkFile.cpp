// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ArtworkFile.h"

#include <QResource>

// The resource file rcc made at build time, taken into the program as it
// stands.  In a section of large read-only data, which the linker puts
// after everything else in the file (on x86-64; elsewhere it stands beside
// the read-only data), and on 64 KiB boundaries of its own: the kernel maps
// a file's pages in runs around each one touched, and no run around what
// the first paint reads reaches into the pictures.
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
