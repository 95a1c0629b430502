#ifndef TRACE_H
#define TRACE_H

#include <QDebug>
#include <QString>

// One trace line on Qt's debug output, written exactly as given: no quotes, no added blanks.
inline void trace(const QString &line)
{
    qDebug().noquote().nospace() << line;
}

#endif // TRACE_H
