// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BYTECHOICES_H
#define BYTECHOICES_H

#include <cstddef>
#include <cstdint>

// A fuzzer's input read as a sequence of choices, each byte choosing one of a number of
// things, so that the fuzzer's mutations change what is chosen rather than how the input
// parses. A digit stands for its value, so that seeds written by hand read as what they
// choose; every other byte for its own value.
class ByteChoices
{
public:
    ByteChoices(const uint8_t *data, size_t size);

    bool atEnd() const { return position >= size; }
    // The next byte as it is; 0 once the bytes are used up.
    uint8_t next();
    // The next byte as one of count things, from 0; 0 once the bytes are used up.
    int choose(int count);
    bool chooseFlag() { return choose(2) == 1; }

private:
    const uint8_t *data;
    size_t size;
    size_t position = 0;
};

#endif // BYTECHOICES_H
