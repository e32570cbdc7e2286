// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include "ui/FlatButton.h"
#include "ui/FormWPed.h"
#include "ui/ImageControl.h"
#include "ui/ShadowLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The interfaces below are Qt's way of describing a widget to assistive
// technology; each exists only for the factory at the end of this file.

class AccessibleFlatButton : public QAccessibleWidget
{
public:
    explicit AccessibleFlatButton(FlatButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    // The buttons take no focus, so pressing is all a screen reader can do.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Clicked from the event loop, not from inside the request: most
        // commands open a modal window, whose loop would hold the reader
        // waiting for its answer.
        if (button()->isEnabled())
            button()->animateClick();
    }

private:
    FlatButton *button() const { return static_cast<FlatButton *>(widget()); }
};

class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessibleImage(ImageControl *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }

    // The size the picture has on screen, in the same device-independent
    // pixels as every other rectangle a reader is given.
    QSize imageSize() const override
    {
        const ImageControl *control = image();
        if (control->picture().isNull())
            return {};
        return control->stretch() ? control->size()
                                  : control->picture().deviceIndependentSize().toSize();
    }

    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    ImageControl *image() const { return static_cast<ImageControl *>(widget()); }
};

class AccessibleShadowLabel : public QAccessibleWidget
{
public:
    explicit AccessibleShadowLabel(ShadowLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<ShadowLabel *>(widget())->text();
        return text;
    }
};

// The wallpapered windows are all dialogs to Qt, the main window too, which
// a reader would announce as a dialog over nothing: each window says what it
// is.
class AccessibleWallPapered : public QAccessibleWidget
{
public:
    explicit AccessibleWallPapered(TFormWallPapered *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<const TFormWallPapered *>(widget())->accessibleRole();
    }
};

template<typename Widget>
bool isClassOf(const QString &className)
{
    return className == QLatin1StringView(Widget::staticMetaObject.className());
}

// Asked for every class from the most derived one up, before Qt's own
// widget factory, so a subclass of one of these widgets gets the same
// interface.
QAccessibleInterface *programWidgets(const QString &className, QObject *object)
{
    if (isClassOf<FlatButton>(className))
        return new AccessibleFlatButton(static_cast<FlatButton *>(object));
    if (isClassOf<ImageControl>(className))
        return new AccessibleImage(static_cast<ImageControl *>(object));
    if (isClassOf<ShadowLabel>(className))
        return new AccessibleShadowLabel(static_cast<ShadowLabel *>(object));
    if (isClassOf<TFormWallPapered>(className))
        return new AccessibleWallPapered(static_cast<TFormWallPapered *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(programWidgets);
        return true;
    }();
    Q_UNUSED(installed);
}
