// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/QuietMultimedia.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstring>

namespace {

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Qt Multimedia's own categories: their warnings are off, whatever the rules
// say of the rest.
void silenceMultimediaWarnings(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (std::strncmp(category->categoryName(), "qt.multimedia", 13) == 0) {
        category->setEnabled(QtWarningMsg, false);
        category->setEnabled(QtCriticalMsg, false);
    }
}

// Qt 6.4's PulseAudio backend writes its notes without a category, so no
// category filter reaches them; they are known by how they begin.
bool isSoundServerNote(const QMessageLogContext &context, const QString &message)
{
    static constexpr std::array<QStringView, 4> starts{
        u"PulseAudioService:", u"Stream error:", u"\"Stream error:", u"QAudioSink: pa_stream"};
    if (context.category && std::strcmp(context.category, "default") != 0)
        return false;
    for (QStringView start : starts) {
        if (message.startsWith(start))
            return true;
    }
    return false;
}

void dropSoundServerNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isSoundServerNote(context, message))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

void quietMultimedia()
{
    if (g_previousHandler)
        return;
    g_previousFilter = QLoggingCategory::installFilter(silenceMultimediaWarnings);
    g_previousHandler = qInstallMessageHandler(dropSoundServerNotes);
}
