// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressFrm.h"

#include "progress/HistoryChart.h"
#include "progress/ProgressFigures.h"
#include "progress/RecallCell.h"
#include "progress/RecallGrid.h"
#include "store/ProgressKeeper.h"
#include "ui/UiFont.h"
#include "ui/WindowPlacement.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows what the keeper knows of the learner's progress and carries out the commands on it. The
// constructor builds both pages, lets the keeper open what was kept, and then fills the widgets
// through showProgress(), the one place that reads facts and days from the keeper. It runs again
// after commands that change the store and on the keeper's signals. What it read stays in m_facts,
// m_now and m_calendar, from which summaries and drills are worked out, so they agree with one
// another until the next refresh.
constexpr int Margin = 12;
constexpr int Spacing = 8;
constexpr int DetailLines = 8;
constexpr int EmptyTextWidth = 420;
// The file dialogs' filter: the database file is a SQLite one.
const QString FileSuffix = QStringLiteral("sqlite");

} // namespace

TProgressFrm::TProgressFrm(ProgressKeeper &keeper, QWidget *parent)
    : TFormWallPapered(parent)
    , m_keeper(keeper)
{
    setObjectName(QStringLiteral("ProgressFrm"));
    setWindowTitle(tr("Progress"));
    setFont(UiFont::font());
    // Built before the keeper is connected or asked to open, because the slots and showProgress()
    // use these widgets.
    QWidget *content = buildLayout();

    // What goes wrong while the window itself opens, keeps, forgets or
    // imports progress, it says; the drills' troubles are the drills' to
    // tell.  Said once the window is up, not from inside the keeper's call.
    connect(&m_keeper, &ProgressKeeper::problem, this, [this](const QString &message) {
        // m_acting is looked at when the signal comes, since it is back to its old value by the
        // time the message is shown. With this window as its context, the call is dropped if the
        // window goes first.
        if (m_acting)
            QTimer::singleShot(0, this, [this, message] { tell(message); });
    });
    {
        // Opens the database only when the learner chose to keep progress
        // before: without the file nothing is read.
        const QScopedValueRollback acting(m_acting, true);
        m_keeper.openIfKept();
    }
    // Connected after openIfKept(), so opening does not refresh the window through this signal;
    // the call to showProgress() below does it once.
    connect(&m_keeper, &ProgressKeeper::changed, this, &TProgressFrm::showProgress);
    // This and the box's own toggled signal form a circle, which ends here: setChecked() with the
    // state the box already has emits nothing.
    connect(&m_keeper, &ProgressKeeper::dueFirstChanged, m_dueFirst, &QCheckBox::setChecked);
    // A drill opened from here keeps answers while the window waits below
    // it: one refresh once the answers stop coming.
    auto *refresh = new QTimer(this);
    // No interval is set, so it is 0: the timer fires when control is back in the event loop, and
    // several answers kept before then share one refresh.
    refresh->setSingleShot(true);
    connect(refresh, &QTimer::timeout, this, &TProgressFrm::showProgress);
    connect(&m_keeper, &ProgressKeeper::answerKept, refresh, [refresh] { refresh->start(); });
    showProgress();

    // A screen too small for all of it shows what it can, and the rest
    // scrolls.
    centreWholeOrScrolling(this, content);
    setWallPaperFromLook();
}

TProgressFrm::~TProgressFrm() = default;

// Makes a button whose caption is also its name for a screen reader, and whose description serves
// as tool tip too. The window is its parent until a layout or the caller moves it.
QPushButton *TProgressFrm::addButton(const char *name, const QString &caption, const QString &description)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(caption);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    // In a dialog a push button is otherwise auto-default, and Enter could press one such as
    // Forget unasked.
    button->setAutoDefault(false);
    return button;
}

QWidget *TProgressFrm::buildLayout()
{
    // The order counts: showProgress() and showsEmptyState() know the pages by index, 0 for the
    // empty one and 1 for the progress.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildEmptyPage());
    m_pages->addWidget(buildProgressPage());

    m_dueFirst = new QCheckBox(tr("Due first"), this);
    m_dueFirst->setObjectName(QStringLiteral("DueFirst"));
    m_dueFirst->setAccessibleName(m_dueFirst->text());
    m_dueFirst->setToolTip(tr("The drills ask the kana you are about to forget more often"));
    m_dueFirst->setAccessibleDescription(m_dueFirst->toolTip());
    // Set before the connection below, so that showing the keeper's value does not send it back as
    // a choice of the learner's.
    m_dueFirst->setChecked(m_keeper.dueFirst());
    connect(m_dueFirst, &QCheckBox::toggled, &m_keeper, &ProgressKeeper::setDueFirst);
    addCaption(m_dueFirst);

    m_forget = addButton("Forget", tr("Forget my progress"), tr("deletes every kept answer from this computer"));
    m_export = addButton("Export", tr("Export my progress…"), tr("saves a copy of your progress to a file"));
    m_import = addButton("Import", tr("Import progress…"), tr("replaces your progress with one saved on another computer"));
    auto *close = addButton("Close", tr("Close"), tr("closes this window"));
    connect(m_forget, &QAbstractButton::clicked, this, &TProgressFrm::forgetProgress);
    connect(m_export, &QAbstractButton::clicked, this, &TProgressFrm::askExport);
    connect(m_import, &QAbstractButton::clicked, this, &TProgressFrm::askImport);
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_dueFirst);
    commands->addStretch();
    for (QPushButton *button : {m_forget, m_export, m_import, close})
        commands->addWidget(button);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Spacing);
    // The pages take the spare height; the row of commands keeps its own.
    column->addWidget(m_pages, 1);
    column->addLayout(commands);
    return content;
}

QWidget *TProgressFrm::buildEmptyPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("EmptyState"));
    auto *text = new QLabel(page);
    text->setObjectName(QStringLiteral("HowKeepingStarts"));
    text->setWordWrap(true);
    // heightForWidth() below is asked for this same width. Font and text must also be set before
    // that, or the height would be measured for something else.
    text->setFixedWidth(EmptyTextWidth);
    text->setFont(UiFont::font(UiFont::Large));
    text->setText(tr("Torvelin keeps nothing until you ask it to.\n\n"
                     "Choose \"Keep my progress on this computer\", and every answer you give in the drills "
                     "from then on, the run on screen included, is kept on this computer. This window then "
                     "shows how well you recall each kana, which kana are due for practice, and the days "
                     "you practised.\n\n"
                     "\"Forget my progress\" deletes it all again whenever you wish."));
    text->setAccessibleName(text->text());
    // A wrapped label's height for its width is not asked by every layout
    // on the way up: the page keeps room for all of it.
    text->setMinimumHeight(text->heightForWidth(EmptyTextWidth));
    addCaption(text);
    auto *keep = addButton("Keep", tr("Keep my progress on this computer"),
                           tr("from now on every drill answer is kept on this computer"));
    // addButton() gave it to the window; as a child of the page it is shown and hidden with the
    // page.
    keep->setParent(page);
    connect(keep, &QAbstractButton::clicked, this, &TProgressFrm::keepProgress);

    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addSpacing(2 * Spacing);
    layout->addWidget(keep, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

// Builds the column of one script and stores its widgets under the script's number. showProgress()
// writes to the widgets of both scripts, so this must have run for both before it.
QWidget *TProgressFrm::buildScript(DrillScript script)
{
    const int s = int(script);
    auto *box = new QWidget(this);
    m_summaries[s] = new QLabel(box);
    m_summaries[s]->setObjectName(script == DrillScript::Hiragana ? QStringLiteral("HiraganaSummary")
                                                                  : QStringLiteral("KatakanaSummary"));
    m_summaries[s]->setFont(UiFont::bold());
    addCaption(m_summaries[s]);
    m_grids[s] = new RecallGrid(script, box);
    m_grids[s]->setObjectName(script == DrillScript::Hiragana ? QStringLiteral("HiraganaGrid") : QStringLiteral("KatakanaGrid"));
    m_grids[s]->setAccessibleName(script == DrillScript::Hiragana ? tr("Hiragana recall") : tr("Katakana recall"));
    connect(m_grids[s], &RecallGrid::cellShown, this, &TProgressFrm::showCell);

    const bool hira = script == DrillScript::Hiragana;
    m_drillDue[s] = addButton(hira ? "DrillDueHiragana" : "DrillDueKatakana", tr("Drill what is due"),
                              hira ? tr("drills the hiragana due now") : tr("drills the katakana due now"));
    m_drillWeakest[s] = addButton(hira ? "DrillWeakestHiragana" : "DrillWeakestKatakana", tr("Drill the ten weakest"),
                                  hira ? tr("drills the ten hiragana you recall least")
                                       : tr("drills the ten katakana you recall least"));
    // The script is captured by value, as this function's argument is gone by the time of the
    // click.
    connect(m_drillDue[s], &QAbstractButton::clicked, this, [this, script] { drill(script, false); });
    connect(m_drillWeakest[s], &QAbstractButton::clicked, this, [this, script] { drill(script, true); });

    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing / 2);
    layout->addWidget(m_summaries[s]);
    layout->addWidget(m_grids[s]);
    layout->addWidget(m_drillDue[s]);
    layout->addWidget(m_drillWeakest[s]);
    // Keeps a long summary from making the column wider than its grid; it wraps instead.
    m_summaries[s]->setMaximumWidth(m_grids[s]->sizeHint().width());
    // Two lines, or more where a language needs them rather than a cut.
    m_summaries[s]->setWordWrap(true);
    return box;
}

QWidget *TProgressFrm::buildProgressPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("ProgressPage"));
    m_details = new QLabel(page);
    m_details->setObjectName(QStringLiteral("Details"));
    m_details->setAccessibleName(tr("About the kana"));
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for eight lines from the start, so that details up to that length do not change the
    // height the label asks for. Measured in the font the label inherits from the window.
    m_details->setMinimumHeight(DetailLines * m_details->fontMetrics().lineSpacing());
    m_details->setText(tr("Point at a kana, or move to it with Tab and the arrow keys, to see what is known of it."));
    addCaption(m_details);
    m_history = new HistoryChart(page);
    m_history->setAccessibleName(tr("Answers and share right on each of the last 30 days"));
    m_historySummary = new QLabel(page);
    m_historySummary->setObjectName(QStringLiteral("HistorySummary"));
    m_historySummary->setWordWrap(true);
    addCaption(m_historySummary);

    auto *side = new QVBoxLayout;
    side->addWidget(m_details);
    side->addStretch();
    auto *historyTitle = new QLabel(tr("The last 30 days"), page);
    historyTitle->setFont(UiFont::bold());
    addCaption(historyTitle);
    side->addWidget(historyTitle);
    side->addWidget(m_history);
    side->addWidget(m_historySummary);

    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2 * Spacing);
    row->addWidget(buildScript(DrillScript::Hiragana), 0, Qt::AlignTop);
    row->addWidget(buildScript(DrillScript::Katakana), 0, Qt::AlignTop);
    // Spare width goes to the details and the chart, while the two grids keep their size.
    row->addLayout(side, 1);
    return page;
}

bool TProgressFrm::showsEmptyState() const
{
    return m_pages->currentIndex() == 0;
}

// Reads everything from the keeper anew and brings the widgets into line with it. Safe to call at
// any time after buildLayout(); while nothing is kept it stops after the page, the buttons and the
// box.
void TProgressFrm::showProgress()
{
    const bool kept = m_keeper.isKept();
    m_pages->setCurrentIndex(kept ? 1 : 0);
    m_forget->setVisible(kept);
    // Export stays in sight but greyed, while Forget vanishes. Import is left alone, so progress
    // can be brought in before any is kept.
    m_export->setEnabled(kept);
    {
        // Without this the box would report the keeper's own value back to it through
        // setDueFirst().
        const QSignalBlocker quiet(m_dueFirst);
        m_dueFirst->setChecked(m_keeper.dueFirst());
    }
    if (!kept) {
        // Leaves dueKana() and weakestKana() with nothing to find, so facts of forgotten progress
        // cannot start a drill.
        m_facts = {};
        return;
    }
    // One moment for the whole refresh: the grids, the counts and the drills opened later measure
    // from it, not from a clock read again each time.
    m_now = m_keeper.now();
    // The machine's zone as it is now: a learner who travels counts days
    // where they are.
    m_calendar = LearnerDays::local();
    for (DrillScript script : {DrillScript::Hiragana, DrillScript::Katakana}) {
        const int s = int(script);
        // Stored first, because scriptSummary(), dueKana() and weakestKana() below read m_facts
        // and not the keeper.
        m_facts[s] = m_keeper.facts(script);
        m_grids[s]->setProgress(m_facts[s], m_now, m_calendar);
        m_summaries[s]->setText(scriptSummary(script));
        m_drillDue[s]->setEnabled(!dueKana(script).isEmpty());
        m_drillWeakest[s]->setEnabled(!weakestKana(script).isEmpty());
    }

    const qint64 today = m_calendar.dayOf(m_now);
    // Today is one of the 30 days, so the first is 29 days back: for today 100 it is 71.
    qint64 first = today - ProgressFigures::HistoryDays + 1;
    QList<DayTally> days = m_keeper.days(first, m_calendar.bounds(first, ProgressFigures::HistoryDays));
    const QList<DayTally> recent = ProgressFigures::lastDays(days, today);
    // A streak that reaches back to the first day read may go back further:
    // only then are earlier days read, a year at a time.
    constexpr int Year = 366;
    // With 30 days read, today - first is 29. A streak from yesterday back to the first day counts
    // exactly 29, one that includes today 30, and both go on reading. The loop ends when the
    // streak falls short of the days read, or once first is no longer above 0.
    while (ProgressFigures::streak(days, today) >= today - first && first > 0) {
        first -= Year;
        // The year read ends just before the days already there, so no day is counted twice.
        days = m_keeper.days(first, m_calendar.bounds(first, Year)) + days;
    }
    m_history->setDays(recent);
    int answers = 0;
    int right = 0;
    for (const DayTally &d : recent) {
        answers += d.answers;
        right += d.right;
    }
    // Rounded to whole per cent, 2 right of 3 giving 67; without answers there is no share, and
    // nothing is divided by zero.
    const QString share = answers > 0 ? tr("%1 % right").arg(std::lround(100.0 * right / answers)) : QString();
    const QString summary = answers > 0 ? tr("%n answers, %1.", "", answers).arg(share) : tr("No answers in these days.");
    m_historySummary->setText(summary + QLatin1Char(' ')
                              + tr("Days practised in a row: %1.").arg(ProgressFigures::streak(days, today)));
    // The chart is a drawing, so a screen reader gets the same figures as this text.
    m_history->setAccessibleDescription(m_historySummary->text());
}

// Reads m_facts and m_now, so it is right only after showProgress() has stored them for this
// script.
QString TProgressFrm::scriptSummary(DrillScript script) const
{
    const QList<KanaProgress> &facts = m_facts[int(script)];
    const int due = int(dueKana(script).size());
    const int seen = ProgressFigures::seenCount(facts);
    // Two lines in every language, so that the two grids stay level.
    //: %n kana are due now
    const QString counts = tr("%n due now", "", due) + QStringLiteral(", ")
                           //: %n of the 46 kana were answered at least once
                           + tr("%n of 46 seen", "", seen);
    return (script == DrillScript::Hiragana ? tr("Hiragana") : tr("Katakana")) + QLatin1Char('\n') + counts;
}

// Worked out again on each call from the last refresh, so a drill asks the same kana that the
// summary counted and that enabled its button.
QList<int> TProgressFrm::dueKana(DrillScript script) const
{
    return ProgressFigures::dueNow(m_facts[int(script)], m_now, m_calendar);
}

QList<int> TProgressFrm::weakestKana(DrillScript script) const
{
    // Takes the default count, WeakestCount, the ten that the button's caption names.
    return ProgressFigures::weakest(m_facts[int(script)], m_now);
}

// Both grids report here, hence the script's name above the cell's own details.
void TProgressFrm::showCell(RecallCell *cell)
{
    const QString script = cell->script() == DrillScript::Hiragana ? tr("Hiragana") : tr("Katakana");
    m_details->setText(script + QLatin1Char('\n') + cell->details());
}

// Chooses the kana and their title, and leaves opening the drill to whoever is connected to
// drillRequested().
void TProgressFrm::drill(DrillScript script, bool weakest)
{
    const bool hira = script == DrillScript::Hiragana;
    const QList<int> kana = weakest ? weakestKana(script) : dueKana(script);
    if (kana.isEmpty())
        return;
    //: the title of a drill opened from the Progress window says what it drills
    const QString what = weakest ? (hira ? tr("the ten weakest hiragana") : tr("the ten weakest katakana"))
                                 : (hira ? tr("the hiragana due now") : tr("the katakana due now"));
    Q_EMIT drillRequested(script, kana, what);
}

void TProgressFrm::keepProgress()
{
    // Holds until the function returns, so trouble the keeper reports during keep() or the refresh
    // is told by this window.
    const QScopedValueRollback acting(m_acting, true);
    m_keeper.keep();
    showProgress();
}

void TProgressFrm::forgetProgress()
{
    if (!confirm(tr("Forget all your progress? Every kept answer is deleted from this computer, "
                    "with its backups. This cannot be undone."),
                 tr("Forget")))
        return;
    // Set after the question is answered: while the box is open the event loop runs, and trouble
    // reported then by a drill is not this window's to tell.
    const QScopedValueRollback acting(m_acting, true);
    m_keeper.forget();
    showProgress();
}

// The outcome comes back as a status and is told either way, success with the file's path in the
// system's own notation. The store's content is not changed here, so no refresh follows.
void TProgressFrm::exportTo(const QString &file)
{
    const StoreStatus status = m_keeper.exportTo(file);
    tell(status.ok() ? tr("Your progress was saved to %1.").arg(QDir::toNativeSeparators(file))
                     : ProgressKeeper::message(status));
}

// Works in three steps: check the file, ask the learner, replace. A file that fails the check is
// refused before the question, and nothing is replaced until the learner agrees.
void TProgressFrm::importFrom(const QString &file)
{
    const StoreStatus check = m_keeper.checkImport(file);
    if (!check.ok())
        return tell(ProgressKeeper::message(check));
    if (!confirm(tr("Replace your progress on this computer with the progress in %1? "
                    "The progress it replaces is kept as a backup.")
                     .arg(QDir::toNativeSeparators(file)),
                 tr("Replace")))
        return;
    const QScopedValueRollback acting(m_acting, true);
    const StoreStatus status = m_keeper.importFrom(file);
    if (!status.ok())
        tell(ProgressKeeper::message(status));
    // Runs after a failure too, so the window shows what the keeper holds now, whatever became of
    // the import.
    showProgress();
}

void TProgressFrm::askExport()
{
    // Empty when the learner cancelled the dialog; then nothing is exported and nothing is said.
    const QString file = chooseFile(true);
    if (!file.isEmpty())
        exportTo(file);
}

void TProgressFrm::askImport()
{
    const QString file = chooseFile(false);
    if (!file.isEmpty())
        importFrom(file);
}

// Asks a question and returns true for the button labelled `yes` alone. Cancel is the default, so
// Enter pressed in haste, or Escape, changes nothing.
bool TProgressFrm::confirm(const QString &question, const QString &yes)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Cancel, this);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Compared by button, because the value exec() returns for a button of one's own is not a
    // standard one.
    return box.clickedButton() == accept;
}

QString TProgressFrm::chooseFile(bool saving)
{
    //: the file dialog's filter; keep the *.sqlite pattern
    const QString filter = tr("Torvelin progress (*.%1)").arg(FileSuffix);
    if (saving) {
        // Built by hand, as QFileDialog::getSaveFileName() has no way to set a default suffix;
        // with it a name typed as "mine" becomes "mine.sqlite".
        QFileDialog dialog(this, tr("Export my progress"), QDir::homePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(FileSuffix);
        dialog.selectFile(tr("torvelin-progress.%1").arg(FileSuffix));
        // value(0) gives an empty string should the list be empty, the same answer as for a
        // cancelled dialog.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    return QFileDialog::getOpenFileName(this, tr("Import progress"), QDir::homePath(), filter);
}

void TProgressFrm::tell(const QString &message)
{
    // An empty message means there is nothing to say, and no box appears.
    if (!message.isEmpty())
        QMessageBox::information(this, windowTitle(), message);
}

void TProgressFrm::lookChanged()
{
    // The cells and the chart pick their colours at each paint.
    for (RecallGrid *grid : m_grids)
        grid->update();
    m_history->update();
}
