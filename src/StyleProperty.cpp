// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "StyleProperty.h"

#include <QList>
#include <QMetaObject>
#include <QStyle>
#include <QWidget>
#include <utility>

namespace {
// QObject::property() looks a name up among the properties that the widget's classes declare
// before its dynamic ones: a walk over some sixty names for a button. Whether a class declares a
// name never changes, so that is asked once for each class and name the pane uses, a handful.
bool isDeclared(const QMetaObject *metaObject, const char *name)
{
    struct Answer
    {
        const QMetaObject *metaObject;
        const char *name;
        bool declared;
    };
    static QList<Answer> answers;
    for (const Answer &answer : std::as_const(answers)) {
        if (answer.metaObject == metaObject && answer.name == name)
            return answer.declared;
    }
    answers.append({metaObject, name, metaObject->indexOfProperty(name) != -1});
    return answers.last().declared;
}

// A name that the widget's classes do not declare and that it has no dynamic property of has no
// value: a view's first role and its drag lock are written without the walk.
QVariant valueOf(const QWidget *widget, const char *name)
{
    if (!isDeclared(widget->metaObject(), name) && !widget->dynamicPropertyNames().contains(name))
        return QVariant();
    return widget->property(name);
}
}

void StyleProperty::set(QWidget *widget, const char *name, const QVariant &value)
{
    if (valueOf(widget, name) == value)
        return;
    widget->setProperty(name, value);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        QStyle *style = widget->style();
        style->unpolish(widget);
        style->polish(widget);
        widget->update();
    }
}
