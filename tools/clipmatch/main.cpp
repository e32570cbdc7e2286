// SPDX-License-Identifier: GPL-3.0-or-later
// torvelin-clipmatch RECORDING [CLIP...]
//
// Tells whether each clip is heard in a recording.  Both are WAV files of
// 16-bit PCM at the same sampling rate (a recording with more channels is
// mixed down).  It prints the recording's length, its peak as a fraction of
// full scale, the seconds of digital silence at its end and how many sounds
// it holds (onsets: each start of sound after a tenth of a second of
// silence), then for every clip the best normalised cross-correlation of the
// clip slid over the recording, and where it lies:
//
//   recording seconds=4.210 peak=0.8912 quiet_end=1.250 onsets=2
//   clip ka ncc=0.9991 at=1.3520
//
// A clip played through a sound server and recorded from its output scores
// near 1, whatever the volume; another clip, or silence, scores far lower.
// A recording still being written (its header not yet counting the samples)
// is read to its end, so a test can poll one until the clip is in it and
// has ended.
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct Sound
{
    int rate = 0;
    QList<float> samples; // mono, -1 to 1
};

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

std::optional<Sound> readWav(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        *error = QStringLiteral("not a WAV file");
        return std::nullopt;
    }
    int channels = 0;
    int bits = 0;
    Sound sound;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const char *chunk = bytes.constData() + at;
        const QByteArray id(chunk, 4);
        const qsizetype size = le32(chunk + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (le16(chunk + 8) != 1) {
                *error = QStringLiteral("not plain PCM");
                return std::nullopt;
            }
            channels = le16(chunk + 10);
            sound.rate = int(le32(chunk + 12));
            bits = le16(chunk + 22);
        } else if (id == "data") {
            if (channels < 1 || bits != 16) {
                *error = QStringLiteral("not 16-bit PCM, or no format before the samples");
                return std::nullopt;
            }
            // A recorder writes the real size only when it closes the file.
            const qsizetype end = size == 0 || body + size > bytes.size() ? bytes.size() : body + size;
            const qsizetype frames = (end - body) / (2 * channels);
            sound.samples.reserve(frames);
            for (qsizetype f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += qint16(le16(bytes.constData() + body + (f * channels + c) * 2));
                sound.samples.append(sum / float(channels) / 32768.0f);
            }
            return sound;
        }
        at = body + size + (size & 1);
    }
    *error = QStringLiteral("no samples");
    return std::nullopt;
}

struct Match
{
    double ncc = 0;
    qsizetype at = 0;
};

// The clip slid over the recording, sample by sample.  Stretches of the
// recording too quiet to hold any of the clip are passed over, which keeps a
// recording of mostly silence cheap to search.
Match bestMatch(const QList<float> &recording, const QList<float> &clip)
{
    const qsizetype n = recording.size();
    const qsizetype m = clip.size();
    Match best;
    if (m == 0 || n < m)
        return best;
    double clipEnergy = 0;
    for (float c : clip)
        clipEnergy += double(c) * c;
    if (clipEnergy <= 0)
        return best;
    // Running sums of the recording's energy give every window's in one step.
    QList<double> energy(n + 1, 0.0);
    for (qsizetype i = 0; i < n; ++i)
        energy[i + 1] = energy[i] + double(recording[i]) * recording[i];
    const double quiet = clipEnergy * 1e-6;
    for (qsizetype lag = 0; lag + m <= n; ++lag) {
        const double windowEnergy = energy[lag + m] - energy[lag];
        if (windowEnergy <= quiet)
            continue;
        double dot = 0;
        const float *r = recording.constData() + lag;
        for (qsizetype i = 0; i < m; ++i)
            dot += double(r[i]) * clip[i];
        const double ncc = dot / std::sqrt(clipEnergy * windowEnergy);
        if (ncc > best.ncc)
            best = {ncc, lag};
    }
    return best;
}

// The starts of sound, each after at least a tenth of a second of silence
// (or at the recording's start).  A null sink's output is digital silence
// between sounds; the threshold, some -60 dBFS, only keeps a dither's
// crumbs from counting.  A clip has no pause that long inside it.
int onsets(const Sound &sound)
{
    constexpr float Quiet = 0.001f;
    const qsizetype gap = sound.rate / 10;
    int count = 0;
    qsizetype quiet = gap;
    for (float s : sound.samples) {
        if (std::abs(s) < Quiet) {
            ++quiet;
            continue;
        }
        if (quiet >= gap)
            ++count;
        quiet = 0;
    }
    return count;
}

std::optional<Sound> readOrSay(const QString &path)
{
    QString error;
    std::optional<Sound> sound = readWav(path, &error);
    if (!sound)
        std::fprintf(stderr, "torvelin-clipmatch: %s: %s\n", qPrintable(path), qPrintable(error));
    return sound;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: torvelin-clipmatch RECORDING [CLIP...]\n");
        return 2;
    }
    const std::optional<Sound> recording = readOrSay(QString::fromLocal8Bit(argv[1]));
    if (!recording || recording->rate <= 0)
        return 1;
    const QList<float> &samples = recording->samples;
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    qsizetype quiet = 0;
    while (quiet < samples.size() && samples[samples.size() - 1 - quiet] == 0)
        ++quiet;
    const double rate = recording->rate;
    std::printf("recording seconds=%.3f peak=%.4f quiet_end=%.3f onsets=%d\n", double(samples.size()) / rate,
                double(peak), double(quiet) / rate, onsets(*recording));

    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const std::optional<Sound> clip = readOrSay(path);
        if (!clip)
            return 1;
        if (clip->rate != recording->rate) {
            std::fprintf(stderr, "torvelin-clipmatch: %s is at %d Hz, the recording at %d Hz\n",
                         qPrintable(path), clip->rate, recording->rate);
            return 1;
        }
        const Match match = bestMatch(samples, clip->samples);
        std::printf("clip %s ncc=%.4f at=%.4f\n", qPrintable(QFileInfo(path).completeBaseName()), match.ncc,
                    double(match.at) / rate);
    }
    return 0;
}
