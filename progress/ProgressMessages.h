// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QList>
#include <QObject>
#include <QString>

class ProgressKeeper;

// What the store has to say, in the words a learner reads, and the rule
// that a learner hears of each trouble once: the keeper reports every
// problem it meets, this tells each kind of it once, until the learner
// chooses anew or writing works again.  One for each keeper, which owns it,
// so that every window that says the keeper's troubles shares what was told.
class ProgressMessages : public QObject
{
    Q_OBJECT

public:
    static ProgressMessages &of(ProgressKeeper &keeper);

    // A status in the words a learner reads; nothing for one that is fine.
    static QString text(const StoreStatus &status);

Q_SIGNALS:
    // A trouble of the keeper's, the first time it comes.
    void told(const QString &message);

private:
    explicit ProgressMessages(ProgressKeeper &keeper);
    void hear(const StoreStatus &status);

    QList<StoreStatus::Code> m_told;
};
