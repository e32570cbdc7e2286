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

namespace {

// Registered once, and unregistered as the program ends, while Qt's list of
// resources still stands (it was made before, by the compiled-in start-up
// set): what Qt made to read the file is freed with it, as it is for the
// resources compiled in.
struct Registration
{
    Registration()
        : registered(QResource::registerResource(torvelinArtworkFile))
    {
    }
    ~Registration()
    {
        if (registered)
            QResource::unregisterResource(torvelinArtworkFile);
    }
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;

    const bool registered;
};

} // namespace

bool openArtworkFile()
{
    static const Registration registration;
    return registration.registered;
}
