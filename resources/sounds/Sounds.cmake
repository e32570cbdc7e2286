# SPDX-License-Identifier: GPL-3.0-or-later
# The kana's spoken clips, rendered by tools/voice (the "voice" target) and
# committed, so building needs none of the voice's tools.
#
#   torvelin_add_sounds(target)
#
# compiles all of them into target as ":/sounds/NAME.wav"
# (kana/KanaSounds.h names them).  They are stored uncompressed, as the WAV
# decoder reads them: playing then decompresses nothing.
function(torvelin_add_sounds target)
    set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    file(GLOB clips CONFIGURE_DEPENDS ${folder}/*.wav)
    qt_add_resources(${target} "sounds"
        PREFIX "/sounds"
        BASE ${folder}
        FILES ${clips}
        OPTIONS --no-compress)
endfunction()
