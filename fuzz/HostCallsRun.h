// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTCALLSRUN_H
#define HOSTCALLSRUN_H

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ByteChoices.h"
#include "HostCallChooser.h"
#include "HostCallFailureSink.h"

class FuzzEnvironment;
class HostCallDriver;

// One input of the host-call fuzzer: the bytes read as the choices of the model-checked host
// calls that the model-based test makes too (tests/support/HostCallDriver), and a difference
// from the model reported as a crash. What a byte chooses is listed in HostCallsRun.cpp.
class HostCallsRun : public HostCallChooser, public HostCallFailureSink
{
public:
    HostCallsRun(FuzzEnvironment &environment, const uint8_t *data, size_t size);
    ~HostCallsRun() override;
    HostCallsRun(const HostCallsRun &) = delete;
    HostCallsRun &operator=(const HostCallsRun &) = delete;

    void run();

    bool nextOperation(const PaneModel &model, Operation *operation) override;
    int choose(int count) override { return choices.choose(count); }
    int chooseWeighted(const QList<int> &weights) override { return choices.choose(int(weights.size())); }
    [[noreturn]] void fail(int step, const QString &report) override;

private:
    FuzzEnvironment &environment;
    ByteChoices choices;
    std::unique_ptr<HostCallDriver> driver;
};

#endif // HOSTCALLSRUN_H
