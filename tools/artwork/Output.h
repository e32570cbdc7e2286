// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <functional>

// Where the pictures go: paths are relative to the resources folder given on
// the command line.  A failed write is remembered, so main() can exit
// non-zero after trying everything, instead of leaving half the tree stale
// and silent.
class Output
{
public:
    explicit Output(const QString &root);

    // The format follows the extension (png, bmp).
    void save(const QImage &image, const QString &path);
    void saveBytes(const QByteArray &bytes, const QString &path);

    // Every compiled-in picture also exists at twice its size for 200 %
    // displays, next to it as name@2x.ext.  draw(scale) makes the picture
    // at scale 1 or 2; each size is drawn, not resampled, so the double one
    // is as sharp as the single one.
    void saveWithDouble(const QString &path, const std::function<QImage(int scale)> &draw);

    static QString doublePath(const QString &path);
    // name@4x.ext: the kana pictures also exist at four times their size,
    // the source the drills stretch from.
    static QString scaledPath(const QString &path, int scale);

    // Stores a PNG as an 8-bit palette when it has at most 256 colours
    // (alpha included), which then loses nothing; else as it is.
    void savePalettedIfExact(const QImage &image, const QString &path);

    int written() const { return m_written; }
    bool failed() const { return m_failed; }

private:
    bool prepare(const QString &path);

    QDir m_root;
    int m_written = 0;
    bool m_failed = false;
};
