// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/DrillAnswerPad.h"

#include "ui/Bevel.h"
#include "ui/FlatButton.h"
#include "ui/Look.h"
#include "ui/UiFont.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// One row of the gojuon grid per catalogue row, each in a sunken frame with
// its tick box at the right end.
constexpr int RowPitch = 32;
constexpr QRect FirstRowFrame{174, 6, 187, 29};
constexpr int FirstRowFrameNumber = 4; // Bevel4 frames row 0
constexpr int ButtonLeft = 176;
constexpr int ButtonTop = 8;
constexpr int ButtonSize = 25;
// "ki" has always stood one pixel left of its column.
constexpr int KiIndex = 6;
constexpr int KiLeft = 207;
constexpr int RowBoxLeft = 338;
constexpr QSize RowBoxSize{13, 14};

void underline(FlatButton *button, bool on)
{
    QFont font = button->font();
    font.setUnderline(on);
    button->setFont(font);
}

} // namespace

DrillAnswerPad::DrillAnswerPad(QWidget *window, const RomajiTable &answers, int rowBoxTop)
    : QObject(window)
{
    // The frames first, so that the buttons and boxes lie on top of them.
    for (int r = 0; r < KanaRowCount; ++r) {
        auto *frame = new Bevel(Bevel::Shape::Box, window);
        frame->setObjectName(QStringLiteral("Bevel%1").arg(FirstRowFrameNumber + r));
        frame->setGeometry(FirstRowFrame.translated(0, RowPitch * r));
    }

    for (int i = 0; i < KanaCount; ++i) {
        const KanaEntry &entry = KanaEntries[i];
        auto *button = new FlatButton(window);
        button->setObjectName(buttonName(i));
        button->setText(romajiText(answers, i));
        button->setAccessibleName(button->text());
        button->setFont(UiFont::bold());
        const int x = i == KiIndex ? KiLeft : ButtonLeft + RowPitch * entry.column;
        button->setGeometry(x, ButtonTop + RowPitch * entry.row, ButtonSize, ButtonSize);
        connect(button, &FlatButton::clicked, this, [this, button] { Q_EMIT clicked(button); });
        // Its tooltip comes from the pad (eventFilter), not setToolTip: a
        // screen reader would read a tooltip as the button's description,
        // which tells only which button the hint marked.
        button->installEventFilter(this);
        m_buttons[i] = button;
    }
    colourAnswers();

    for (int r = 0; r < KanaRowCount; ++r) {
        const KanaRow &row = KanaRows[r];
        auto *box = new QCheckBox(window);
        box->setObjectName(QLatin1StringView(row.box.data(), qsizetype(row.box.size())));
        box->setAccessibleName(tr("row %1").arg(QLatin1StringView(row.name.data(), qsizetype(row.name.size()))));
        box->setGeometry(QRect(QPoint(RowBoxLeft, rowBoxTop + RowPitch * r), RowBoxSize));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, r](bool ticked) {
            for (int n = KanaRows[r].first; n <= KanaRows[r].last; ++n)
                m_buttons[n - 1]->setEnabled(ticked);
            Q_EMIT rowToggled(r);
        });
        m_rowBoxes[r] = box;
    }
}

QString DrillAnswerPad::buttonName(int i)
{
    return QStringLiteral("RxSpeedButton") + QString::number(i + 1);
}

QString DrillAnswerPad::hintDescription()
{
    return tr("the right answer");
}

QString DrillAnswerPad::matchDescription()
{
    return tr("matches the letters typed");
}

QString DrillAnswerPad::typingNote()
{
    return tr("Type the romaji, or click its button");
}

KanaRowSet DrillAnswerPad::tickedRows() const
{
    KanaRowSet ticked;
    for (int r = 0; r < KanaRowCount; ++r)
        ticked.set(r, m_rowBoxes[r]->isChecked());
    return ticked;
}

void DrillAnswerPad::keepOnly(const QList<int> &kana)
{
    for (int r = 0; r < KanaRowCount; ++r) {
        bool inPlay = false;
        for (int n = KanaRows[r].first; n <= KanaRows[r].last; ++n) {
            m_buttons[n - 1]->setEnabled(kana.contains(n - 1));
            inPlay = inPlay || kana.contains(n - 1);
        }
        const QSignalBlocker blocker(m_rowBoxes[r]);
        m_rowBoxes[r]->setChecked(inPlay);
        m_rowBoxes[r]->setEnabled(false);
    }
}

QStringList DrillAnswerPad::enabledCaptions() const
{
    QStringList captions;
    for (const FlatButton *button : m_buttons) {
        if (button->isEnabled())
            captions.append(button->text());
    }
    return captions;
}

void DrillAnswerPad::colourAnswers()
{
    const Look::Captions colours = Look::captions();
    for (FlatButton *button : m_buttons)
        button->setTextColor(button == m_marked ? colours.mark : colours.text);
}

void DrillAnswerPad::clearMarks()
{
    m_marked = nullptr;
    colourAnswers();
    for (FlatButton *button : m_buttons)
        underline(button, false);
}

void DrillAnswerPad::markHint(int i)
{
    // In red, and underlined for eyes that tell red from black poorly.  A
    // screen reader, which sees neither, is told in words.
    m_marked = m_buttons[size_t(i)];
    colourAnswers();
    underline(m_marked, true);
    describeAnswer(m_marked);
}

void DrillAnswerPad::raise(const QStringList &captions)
{
    for (FlatButton *button : m_buttons) {
        button->setMarked(button->isEnabled() && captions.contains(button->text()));
        describeAnswer(button);
    }
}

void DrillAnswerPad::clickCaption(const QString &caption)
{
    for (FlatButton *button : m_buttons) {
        if (button->isEnabled() && button->text() == caption) {
            button->click();
            return;
        }
    }
}

// A reader sees neither the red of the hint nor a raised edge: a button
// says in words what marks it.
void DrillAnswerPad::describeAnswer(FlatButton *button)
{
    QStringList said;
    if (button == m_marked)
        said.append(hintDescription());
    if (button->isMarked())
        said.append(matchDescription());
    button->setAccessibleDescription(said.join(QStringLiteral(", ")));
}

bool DrillAnswerPad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip
        && std::find(m_buttons.cbegin(), m_buttons.cend(), watched) != m_buttons.cend()) {
        auto *button = static_cast<FlatButton *>(watched);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), typingNote(), button);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
