// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressMessages.h"

#include "store/ProgressKeeper.h"

// Turns the keeper's problem signals into sentences for the learner and passes each on at most
// once per status code. A status arrives in hear, which words it through text, drops it if there
// are no words or its code is already in m_told, and otherwise records the code and emits told.
// The keeper's startedAfresh signal empties m_told, so every kind of trouble can be told again.
ProgressMessages::ProgressMessages(ProgressKeeper &keeper)
    : QObject(&keeper)
{
    connect(&keeper, &ProgressKeeper::problem, this, &ProgressMessages::hear);
    connect(&keeper, &ProgressKeeper::startedAfresh, this, [this] { m_told.clear(); });
}

// The first call for a keeper creates the object and with it the connections, so a problem the
// keeper emitted before that call is not heard here.
ProgressMessages &ProgressMessages::of(ProgressKeeper &keeper)
{
    if (auto *messages = keeper.findChild<ProgressMessages *>(QString(), Qt::FindDirectChildrenOnly))
        return *messages;
    // Not a leak: the constructor makes the keeper the QObject parent, which deletes this object
    // and lets findChild return it on the next call.
    return *new ProgressMessages(keeper);
}

void ProgressMessages::hear(const StoreStatus &status)
{
    const QString message = text(status);
    // Only the code is compared, not the detail: after MovedAside with one path, a second
    // MovedAside with another path stays untold until m_told is cleared.
    if (message.isEmpty() || m_told.contains(status.code))
        return;
    // Recorded before the signal goes out, so that if a slot leads to the same problem being
    // reported again meanwhile, it is not told twice.
    m_told.append(status.code);
    Q_EMIT told(message);
}

QString ProgressMessages::text(const StoreStatus &status)
{
    // There is no default label, so a compiler that checks enum switches can point out a code
    // added without words.
    switch (status.code) {
    case StoreStatus::Ok:
    case StoreStatus::NotKept:
        return {};
    case StoreStatus::NoDriver:
        return tr("Progress cannot be kept: this copy of Torvelin lacks its database part. The drills work as before.");
    case StoreStatus::NewerVersion:
        return tr("Your progress was saved by a newer Torvelin. It is shown, but this version will not change it.");
    case StoreStatus::MovedAside:
        //: %1 is the path of the damaged file, kept for the learner
        return tr("Your saved progress was damaged and could not be read. It was kept as %1, "
                  "and Torvelin starts keeping your progress afresh.").arg(status.detail);
    case StoreStatus::Recovered:
        //: %1 is the path of the damaged file, kept for the learner
        return tr("Part of your saved progress was damaged. Every answer that could still be read was kept, "
                  "and the damaged file was kept as %1.").arg(status.detail);
    case StoreStatus::ForeignFile:
        //: %1 is the path the other program's file was moved to
        return tr("The file where Torvelin keeps your progress held another program's data. It was kept as %1, "
                  "and Torvelin starts keeping your progress afresh.").arg(status.detail);
    case StoreStatus::Forgotten:
        return tr("Your progress was forgotten in another Torvelin window. "
                  "This window keeps nothing more until you choose to keep your progress again.");
    case StoreStatus::OwnFile:
        return tr("Torvelin keeps your progress in this very file. Choose another name or folder. Nothing was changed.");
    case StoreStatus::CannotWrite:
        return tr("Your progress cannot be saved just now (the disk may be full or read-only). "
                  "The drill goes on; what was saved before is safe.");
    case StoreStatus::NotProgressFile:
        return tr("This file is not a Torvelin progress file. Nothing was changed.");
    case StoreStatus::NewerFile:
        return tr("This progress file was saved by a newer Torvelin. Nothing was changed.");
    case StoreStatus::DamagedFile:
        return tr("This progress file is damaged and cannot be read. Nothing was changed.");
    case StoreStatus::Failed:
        //: %1 is the database's own description of the error
        return tr("Your progress could not be saved: %1").arg(status.detail);
    }
    // Reached only by a value that no case names; hear takes the empty text as nothing to tell.
    return {};
}
