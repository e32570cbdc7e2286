// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin ProgressKeeper loads: the SQL store, with the metadata Qt's
// plugin loader reads.
#include "sqlstore/SqlProgressStore.h"

class StorePlugin : public SqlProgressStore
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TorvelinProgressStore_iid)

public:
    explicit StorePlugin(QObject *parent = nullptr)
        : SqlProgressStore(parent)
    {
    }
};

#include "StorePlugin.moc"
