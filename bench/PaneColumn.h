// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PANECOLUMN_H
#define PANECOLUMN_H

#include <QList>
#include <QUuid>

#include "CPaneLoader.h"
#include "Column.h"

class QPluginLoader;

// The navigation pane as a host drives it: the plug-in object from the loaded module, seen
// through its five interfaces.
class PaneColumn : public Column
{
public:
    // The module must be loaded already.
    explicit PaneColumn(QPluginLoader &loader);
    ~PaneColumn() override;

    void build(const Views &views) override;
    void reverseOrder() override;

    // The plug-in object made and initialized, its pane in the window, which is shown and
    // painted if shown is true; then views come and go as a host adds and removes them while
    // the program runs, in the order given, without a layout pass of their own. The order that
    // reverseOrder() reverses is the one build() made.
    void open(bool shown);
    void addViews(const Views &views);
    void removeViews(const Views &views);

private:
    QPluginLoader &loader;
    QObject *object = nullptr;
    PaneInterfaces pane;
    QList<QUuid> order;
};

#endif // PANECOLUMN_H
