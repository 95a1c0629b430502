// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Trace.h"

#include <algorithm>

namespace {
bool isControl(QChar character)
{
    // C0 ends at 0x1F, so a blank (0x20) and DEL (0x7F) both count as plain text.
    return character.unicode() < 0x20;
}
}

QString traceText(const QString &line)
{
    // A line with nothing to escape is returned as it is, without building a second string.
    if (std::none_of(line.cbegin(), line.cend(), isControl))
        return line;
    QString escaped;
    escaped.reserve(line.size() + 8);
    for (const QChar character : line) {
        switch (character.unicode()) {
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            // The code is padded to two hex digits: 0x01 becomes \x01 and 0x1B becomes \x1b.
            if (isControl(character))
                escaped += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += character;
        }
    }
    return escaped;
}
