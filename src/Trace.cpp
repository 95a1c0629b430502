// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Trace.h"

#include <algorithm>

namespace {
// What a log viewer ends a line at, or reorders a line's text by: the control characters (C0,
// DEL and C1), the line and paragraph separators, and the bidirectional embeddings, overrides
// and isolates.
bool breaksLine(QChar character)
{
    const char16_t code = character.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029
        || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

bool needsEscape(QChar character)
{
    return character == QLatin1Char('\\') || breaksLine(character);
}
}

QString traceText(const QString &line)
{
    if (std::none_of(line.cbegin(), line.cend(), needsEscape))
        return line;
    QString escaped;
    escaped.reserve(line.size() + 8);
    for (const QChar character : line) {
        switch (character.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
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
            if (!breaksLine(character))
                escaped += character;
            else if (character.unicode() < 0x100)
                escaped += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}
