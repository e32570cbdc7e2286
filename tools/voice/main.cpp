// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-cliplist prints the clips the program speaks, "name katakana" a
// line, for render-clips.sh: the clip tool renders the program's own list.
#include "kana/KanaSounds.h"

#include <QTextStream>

int main()
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const ClipSource &clip : clipSources())
        out << clip.name << ' ' << clip.katakana << '\n';
    return 0;
}
