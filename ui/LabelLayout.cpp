// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LabelLayout.h"

#include "ui/ShadowLabel.h"

#include <QLabel>

namespace {

// Builds one caption in a fixed order: the kind of widget the layout asks for, then its font, then
// its rectangle. The size hint depends on that font, and the rectangle is only ever enlarged to
// meet it.
QRect grownToText(const LabelLayout &layout, QSize needed)
{
    QRect geometry = layout.geometry;
    const int grow = needed.width() - geometry.width();
    if (grow > 0) {
        // A centred label 5 pixels too narrow moves its left edge out by 2 and its right edge by
        // 3, so the odd pixel is not lost to the halving.
        if (layout.anchor & Qt::AlignRight)
            geometry.setLeft(geometry.left() - grow);
        else if (layout.anchor & Qt::AlignHCenter)
            geometry.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else
            geometry.setRight(geometry.right() + grow);
    }
    geometry.setHeight(qMax(geometry.height(), needed.height()));
    return geometry;
}

} // namespace

QWidget *addLabel(QWidget *parent, const LabelLayout &layout, const QString &text)
{
    QWidget *label = nullptr;
    if (layout.opaque) {
        auto *plain = new QLabel(text, parent);
        plain->setAlignment(layout.anchor | Qt::AlignTop);
        plain->setAutoFillBackground(true);
        label = plain;
    } else {
        auto *caption = new ShadowLabel(text, parent);
        caption->setShadow(layout.shadow);
        label = caption;
    }
    label->setObjectName(QLatin1StringView(layout.name));
    label->setFont(UiFont::font(layout.pixelSize, layout.bold));
    // Sized once its font is known, which is what the text needs room for.
    label->setGeometry(grownToText(layout, label->sizeHint()));
    return label;
}
