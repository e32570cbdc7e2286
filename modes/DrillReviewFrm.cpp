// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillReviewFrm.h"

#include "kana/GenLibsUnt.h"
#include "modes/ReviewProgressRow.h"
#include "rules/DrillState.h"
#include "ui/DrawKanaPicture.h"
#include "ui/FramedPicture.h"
#include "ui/ImageControl.h"
#include "ui/Look.h"
#include "ui/ShadowLabel.h"
#include "ui/UiFont.h"
#include "ui/WriteIt.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// The drill's own height, and room for four pictures side by side.
constexpr QSize LaidOutSize{320, 360};
// Around the content, and between the review and its drill.
constexpr int Margin = 8;
constexpr int CardsPerRow = 4;

QString timesText(int times)
{
    if (times == 1)
        //: How often a wrong answer was given: "ka once".
        return TDrillReviewFrm::tr("once");
    if (times == 2)
        return TDrillReviewFrm::tr("twice");
    //: %n is 3 or more.
    return TDrillReviewFrm::tr("%n times", "", times);
}

QString secondsText(Clock::Duration time)
{
    //: How long an answer took: %1 is seconds with one decimal; "%L1" writes
    //: it as the language writes numbers (3,7).
    return TDrillReviewFrm::tr("%1 s").arg(double(time.count()) / 1000.0, 0, 'f', 1);
}

// Text drawn on the wallpaper, in the look's caption colours, which it
// keeps through every change of look: a new look restyles the entries and
// never makes them anew.
QLabel *entryText(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setAccessibleName(text);
    label->setFont(bold ? UiFont::bold() : UiFont::font());
    Look::colourCaption(label);
    return label;
}

// The 60 x 60 picture of a kana in a raised panel, framed as Search frames
// its pictures: a white card in either look.
QWidget *kanaCard(const KanaPictureSet &pictures, int kana, QWidget *parent)
{
    constexpr int Side = KanaPictureSet::PictureSize + 2;
    ImageControl *image = addFramedPicture(parent, {"card", "cardKana", QRect(0, 0, Side, Side), {1, 1}, true});
    DrawKanaPicture(pictures, kana, image);
    image->setProperty("kana", kana);
    // The layout places the card, at the size its frame was made.
    QWidget *panel = image->parentWidget();
    panel->setFixedSize(Side, Side);
    return panel;
}

// One section of the entries, under a heading of its own; the rows go into the
// layout it gives back.
QVBoxLayout *addSection(QWidget *entries, const char *name, const QString &heading)
{
    auto *section = new QWidget(entries);
    section->setObjectName(QLatin1StringView(name));
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, Margin);
    layout->setSpacing(4);
    auto *title = new ShadowLabel(heading, section);
    title->setFont(UiFont::bold());
    title->setShadow(true);
    Look::colourCaption(title);
    layout->addWidget(title);
    entries->layout()->addWidget(section);
    return layout;
}

// Pictures four to a row, each with a line under it.
void addCards(QVBoxLayout *section, const KanaPictureSet &pictures, const QList<std::pair<int, QString>> &cards)
{
    QWidget *parent = section->parentWidget();
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(Margin);
    grid->setVerticalSpacing(4);
    for (qsizetype k = 0; k < cards.size(); ++k) {
        auto *cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(kanaCard(pictures, cards[k].first, parent), 0, Qt::AlignHCenter);
        cell->addWidget(entryText(cards[k].second, parent), 0, Qt::AlignHCenter);
        grid->addLayout(cell, int(k / CardsPerRow), int(k % CardsPerRow));
    }
    grid->setColumnStretch(CardsPerRow, 1);
    section->addLayout(grid);
}

// Calls its function when the widget it watches is clicked with the left
// button, as a button would: on the release over the widget.
class ClickToOpen : public QObject
{
public:
    ClickToOpen(QWidget *watched, std::function<void()> open)
        : QObject(watched)
        , m_open(std::move(open))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The press is taken here, so that the release comes here too and
        // not to the window under the counter.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            m_open();
        return true;
    }

private:
    std::function<void()> m_open;
};

} // namespace

TDrillReviewFrm::TDrillReviewFrm(const DrillState &state, KanaPictureSet::Script script,
                                 const QString &drillName, ProgressKeeper &progress, QWidget *drill)
    : TFormWallPapered(drill)
    , m_state(state)
    , m_pictures(KanaPictureSet::of(script))
    , m_progress(progress)
{
    setObjectName(QStringLiteral("DrillReviewFrm"));
    setWindowTitle(tr("%1 Review").arg(drillName));
    setAccessibleName(tr("Review of Simple %1").arg(drillName));
    setFont(UiFont::font());

    buildFrame();
    setLaidOutSize(this, LaidOutSize);
    setWallPaperFromLook();
    showRecord();

    connect(&m_state.record(), &DrillRecord::changed, this, &TDrillReviewFrm::showRecord);
    // It closes with the drill.
    drill->installEventFilter(this);
}

TDrillReviewFrm *TDrillReviewFrm::showFor(QWidget *drill, const DrillState &state, KanaPictureSet::Script script,
                                          const QString &drillName, ProgressKeeper &progress)
{
    TDrillReviewFrm *review = nullptr;
    // A review that has closed is on its way out; it does not count.
    for (TDrillReviewFrm *open : drill->findChildren<TDrillReviewFrm *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible())
            review = open;
    }
    if (!review) {
        review = new TDrillReviewFrm(state, script, drillName, progress, drill);
        // The drill passes on what its review asks to write.
        if (auto *window = qobject_cast<TFormWallPapered *>(drill))
            connect(review, &TFormWallPapered::writeRequested, window, &TFormWallPapered::writeRequested);
        placeBesideOwner(review, drill, Margin);
        review->show();
    }
    review->setWindowState(review->windowState() & ~Qt::WindowMinimized);
    review->raise();
    review->activateWindow();
    return review;
}

void TDrillReviewFrm::openOnClick(QWidget *counter, std::function<void()> open)
{
    new ClickToOpen(counter, std::move(open));
    counter->setCursor(Qt::PointingHandCursor);
    counter->setToolTip(tr("Click to review the run. Key: %1").arg(QKeySequence(Key).toString(QKeySequence::NativeText)));
}

QString TDrillReviewFrm::noAnswerText()
{
    return tr("No answers yet in this run.");
}

QString TDrillReviewFrm::summaryText(const DrillRecord &record)
{
    const int answers = int(record.answers().size());
    const int byEar = record.byEarCount();
    const QString count = tr("%n answers", "", answers);
    // A run heard from Start says so; one switched between reading and
    // listening says how much of it was heard.
    const QString told = byEar == 0 ? count
                         : byEar == answers
                                 ? tr("%1 by ear").arg(count)
                                 //: %1 is how many answers were given, %n of them to a kana heard
                                 : tr("%1, %n of them by ear", "", byEar).arg(count);
    //: "12 answers: 10 right, 2 wrong."
    return tr("%1: %2, %3.")
            .arg(told, tr("%n right", "", record.rightCount()), tr("%n wrong", "", record.wrongCount()));
}

void TDrillReviewFrm::buildFrame()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(6);

    auto *title = new ShadowLabel(tr("Review of the Run"), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setFont(UiFont::bold(UiFont::Large));
    title->setShadow(true);
    addCaption(title);
    layout->addWidget(title);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    addCaption(m_summary);
    layout->addWidget(m_summary);

    // The wallpaper shows through the entries as through every caption.
    m_entries = new QScrollArea(this);
    m_entries->setObjectName(QStringLiteral("Entries"));
    m_entries->setAccessibleName(tr("Review entries"));
    m_entries->setFrameShape(QFrame::NoFrame);
    m_entries->setWidgetResizable(true);
    m_entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_entries->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_entries, 1);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    close->setAccessibleName(close->text());
    // Return closes the review from the entries too, the way OK closes a box.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *row = new ReviewProgressRow(m_state.record(), m_progress, this);
    connect(row, &ReviewProgressRow::missesWanted, this, &TDrillReviewFrm::missesWanted);
    connect(row, &ReviewProgressRow::progressRequested, this, &TDrillReviewFrm::progressRequested);
    row->addAtEnd(close);
    layout->addWidget(row);

    // The entries take the focus first: the arrows and the page keys scroll.
    // Close stays next after them; the progress row comes last.
    setTabOrder(m_entries, close);
    setTabOrder(close, row->drillButton());
    m_entries->setFocus();
}

void TDrillReviewFrm::showRecord()
{
    const DrillRecord &record = m_state.record();
    const RomajiTable &romaji = m_state.answers();
    const auto romajiOf = [&romaji](int kana) { return romajiText(romaji, kana); };

    const int answers = int(record.answers().size());
    m_summary->setText(answers == 0 ? noAnswerText() : summaryText(record));
    m_summary->setAccessibleName(m_summary->text());

    auto *entries = new QWidget;
    auto *layout = new QVBoxLayout(entries);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    if (const QList<DrillRecord::Miss> misses = record.misses(); !misses.isEmpty()) {
        QVBoxLayout *section = addSection(entries, "Missed", tr("Missed"));
        QWidget *parent = section->parentWidget();
        for (const DrillRecord::Miss &miss : misses) {
            QStringList instead;
            for (const DrillRecord::Given &given : miss.instead)
                //: A wrong answer and how often it came: "ka twice".
                instead.append(tr("%1 %2").arg(given.caption, timesText(given.times)));
            auto *row = new QHBoxLayout;
            row->addWidget(kanaCard(m_pictures, miss.kana, parent), 0, Qt::AlignTop);
            auto *words = new QVBoxLayout;
            words->addWidget(entryText(romajiOf(miss.kana), parent, true));
            const QString given = instead.join(QStringLiteral(", "));
            //: A kana the learner heard in the listening mode, and the romaji given for it
            QLabel *answered = entryText(miss.byEar ? tr("heard %1, answered %2").arg(romajiOf(miss.kana), given)
                                                    : tr("answered %1").arg(given),
                                         parent);
            answered->setWordWrap(true);
            words->addWidget(answered);
            words->addStretch();
            row->addLayout(words, 1);
            section->addLayout(row);
        }
    }

    if (const QList<DrillRecord::Confusion> pairs = record.confusions(); !pairs.isEmpty()) {
        QVBoxLayout *section = addSection(entries, "Confused", tr("Taken for one another"));
        QWidget *parent = section->parentWidget();
        for (const DrillRecord::Confusion &pair : pairs) {
            auto *row = new QHBoxLayout;
            row->addWidget(kanaCard(m_pictures, pair.shown, parent));
            if (const int taken = findRomaji(romaji, pair.taken); taken >= 0)
                row->addWidget(kanaCard(m_pictures, taken, parent));
            QLabel *words = entryText(
                    //: %1 is the kana shown, %2 the romaji answered, %3 how often ("twice").
                    tr("%1 taken for %2, %3").arg(romajiOf(pair.shown), pair.taken, timesText(pair.times)), parent);
            words->setWordWrap(true);
            row->addWidget(words, 1);
            section->addLayout(row);
        }
    }

    if (const QList<DrillRecord::Hinted> hinted = record.hinted(); !hinted.isEmpty()) {
        QList<std::pair<int, QString>> cards;
        for (const DrillRecord::Hinted &h : hinted)
            cards.append({h.kana, h.times == 1 ? romajiOf(h.kana) : tr("%1, %2").arg(romajiOf(h.kana), timesText(h.times))});
        addCards(addSection(entries, "Hinted", tr("Hinted")), m_pictures, cards);
    }

    if (const QList<DrillRecord::Timed> slowest = record.slowest(SlowestShown); !slowest.isEmpty()) {
        QList<std::pair<int, QString>> cards;
        for (const DrillRecord::Timed &t : slowest)
            cards.append({t.kana, tr("%1, %2").arg(romajiOf(t.kana), secondsText(t.time))});
        addCards(addSection(entries, "Slowest", tr("Slowest right answers")), m_pictures, cards);
    }
    layout->addStretch();

    // The learner keeps the place they scrolled to as the entries grow.
    // The entries they replace go once the event that brought the answer is
    // done with: an event may still be on its way to one of them.
    const int scrolled = m_entries->verticalScrollBar()->value();
    if (QWidget *old = m_entries->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    m_entries->setWidget(entries);
    entries->setAutoFillBackground(false);
    m_entries->verticalScrollBar()->setValue(scrolled);

    const bool katakana = m_pictures.script() == KanaPictureSet::Script::Katakana;
    for (QWidget *card : entries->findChildren<QWidget *>(QStringLiteral("cardKana"))) {
        const QChar kana = catalogueKana(card->property("kana").toInt(), katakana);
        addWriteIt(this, card, [kana](QPoint) { return kana; });
    }
}

// Return is the review's (its Close is the default button); the drill's
// other keys are the drill's.
bool TDrillReviewFrm::forDrill(const QKeyEvent &event)
{
    return event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter && DrillKeyboard::isDrillKey(event);
}

void TDrillReviewFrm::keyPressEvent(QKeyEvent *event)
{
    if (forDrill(*event))
        QCoreApplication::sendEvent(parent(), event);
    else
        TFormWallPapered::keyPressEvent(event);
}

void TDrillReviewFrm::keyReleaseEvent(QKeyEvent *event)
{
    if (forDrill(*event))
        QCoreApplication::sendEvent(parent(), event);
    else
        TFormWallPapered::keyReleaseEvent(event);
}

bool TDrillReviewFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The drill's own closing, not its minimising: the window manager hides
    // a minimised drill's review along with it.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return TFormWallPapered::eventFilter(watched, event);
}
