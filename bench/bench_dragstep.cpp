// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The drag-step half of bench_sidebyside, which runs it: one placeholder move of a running
// reorder drag beside one layout pass of the peer's column, at each size given. Prints one line
// per size, "<views> <pane ns> <peer ns>", or "<views> gap <why>" when there was nothing to time.
#include <QApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include "BenchStyle.h"
#include "DragStep.h"

int main(int argc, char **argv)
{
    // The one platform at hand that runs Qt's drag loop without a display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication app(argc, argv);
    QApplication::setStyle(new BenchStyle);
    // The pane writes trace lines: printing them would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: bench_dragstep <samples> <views>..." << Qt::endl;
        return 2;
    }
    const int samples = arguments.first().toInt();
    QTextStream out(stdout);
    for (const QString &views : arguments.mid(1)) {
        DragStep step{Views(views.toInt())};
        if (const std::optional<Sampling::Medians> medians = step.measure(samples))
            out << views << ' ' << medians->pane << ' ' << medians->peer << Qt::endl;
        else
            out << views << " gap " << step.gap() << Qt::endl;
    }
    return 0;
}
