// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ByteChoices.h"

// The bytes are not copied, so they must outlive this object.
ByteChoices::ByteChoices(const uint8_t *data, size_t size)
    : data(data)
    , size(size)
{
}

uint8_t ByteChoices::next()
{
    return atEnd() ? 0 : data[position++];
}

int ByteChoices::choose(int count)
{
    const uint8_t byte = next();
    const int value = byte >= '0' && byte <= '9' ? byte - '0' : byte;
    // With count 3, '7' gives 7 % 3 = 1; a count of 0 gives 0, yet its byte is used up.
    return count > 0 ? value % count : 0;
}
