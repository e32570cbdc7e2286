// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy of the program's store, for the tests of two copies that
// share a progress file: it reads one command a line on its input and
// answers each with one line, the status code (or the count) it came to.
//   open FILE NOW | record N AT | import FILE NOW | forget | count
#include "StoreFixture.h"
#include "sqlstore/SqlProgressStore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SqlProgressStore store;
    QTextStream in(stdin), out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList words = line.split(QLatin1Char(' '));
        const QString command = words.value(0);
        StoreStatus status{StoreStatus::Failed, {}};
        if (command == QLatin1String("open"))
            status = store.open(words.value(1), true, words.value(2).toLongLong());
        else if (command == QLatin1String("record"))
            status = store.record(StoreFixture::answer(words.value(1).toInt(), words.value(2).toLongLong()));
        else if (command == QLatin1String("import"))
            status = store.importFrom(words.value(1), words.value(2).toLongLong());
        else if (command == QLatin1String("forget"))
            status = store.forget();
        out << (command == QLatin1String("count") ? store.answerCount() : int(status.code)) << Qt::endl;
    }
    store.close();
    return 0;
}
