// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ReviewProgressRow.h"

#include "modes/DrillKeyboard.h"
#include "rules/DrillRecord.h"
#include "store/ProgressKeeper.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

ReviewProgressRow::ReviewProgressRow(const DrillRecord &record, ProgressKeeper &keeper, QWidget *review)
    : QWidget(review)
    , m_record(record)
    , m_keeper(keeper)
{
    setObjectName(QStringLiteral("ProgressRow"));
    // The box on a line of its own, which the longer languages need; the
    // buttons under it.
    auto *layout = m_layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_keep = new QCheckBox(tr("Keep my progress on this computer"), this);
    m_keep->setObjectName(QStringLiteral("KeepProgress"));
    m_keep->setAccessibleName(m_keep->text());
    m_keep->setChecked(m_keeper.isKept());
    m_keep->setToolTip(tr("Keeps every answer from now on, this run's included, so that Torvelin can tell "
                          "which kana are due. Untick to forget all kept progress."));
    connect(m_keep, &QCheckBox::toggled, this, &ReviewProgressRow::keepToggled);
    layout->addWidget(m_keep, 0, 0, 1, 4);

    //: Opens a drill of exactly the kana missed in the run
    m_drill = new QPushButton(tr("Drill These"), this);
    m_drill->setObjectName(QStringLiteral("DrillThese"));
    m_drill->setAccessibleName(tr("Drill the kana missed"));
    m_drill->setAutoDefault(false);
    connect(m_drill, &QPushButton::clicked, this, [this] {
        QList<int> kana;
        for (const DrillRecord::Miss &miss : m_record.misses())
            kana.append(miss.kana);
        std::sort(kana.begin(), kana.end());
        kana.erase(std::unique(kana.begin(), kana.end()), kana.end());
        Q_EMIT missesWanted(kana);
    });
    layout->addWidget(m_drill, 1, 0);

    m_progress = new QPushButton(tr("Progress"), this);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(tr("Show my progress"));
    m_progress->setToolTip(tr("Key in the drill: %1")
                                   .arg(QKeySequence(DrillKeyboard::ProgressKey).toString(QKeySequence::NativeText)));
    m_progress->setAutoDefault(false);
    connect(m_progress, &QPushButton::clicked, this, &ReviewProgressRow::progressRequested);
    layout->addWidget(m_progress, 1, 1);
    layout->setColumnStretch(2, 1);

    setTabOrder(m_drill, m_progress);
    setTabOrder(m_progress, m_keep);
    connect(&m_record, &DrillRecord::changed, this, &ReviewProgressRow::showRecord);
    // Kept, forgotten, a store that failed: the box follows.
    connect(&m_keeper, &ProgressKeeper::changed, this, &ReviewProgressRow::showRecord);
    showRecord();
}

void ReviewProgressRow::addAtEnd(QWidget *widget)
{
    m_layout->addWidget(widget, 1, 3);
}

void ReviewProgressRow::showRecord()
{
    m_drill->setEnabled(!m_record.misses().isEmpty());
    const QSignalBlocker blocker(m_keep);
    m_keep->setChecked(m_keeper.isKept());
}

void ReviewProgressRow::keepToggled(bool on)
{
    if (on)
        m_keeper.keep();
    else if (forgetConfirmed())
        m_keeper.forget();
    const QSignalBlocker blocker(m_keep);
    m_keep->setChecked(m_keeper.isKept());
}

// A box unticked by mistake, or a Return meant for the review, must not
// delete a learner's progress: Cancel is the default, and the question says
// how much would go.
bool ReviewProgressRow::forgetConfirmed()
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    tr("Forget your progress? Your %n kept answers and their backups are deleted "
                       "from this computer. This cannot be undone.",
                       "", m_keeper.answerCount()),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ForgetQuestion"));
    //: The button that deletes every kept answer
    QPushButton *forget = box.addButton(tr("Forget"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == forget;
}
