// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTCALLFAILURESINK_H
#define HOSTCALLFAILURESINK_H

class QString;

// Where a run of model-checked host calls (HostCallDriver) reports the first difference between
// the pane and its model: the test fails its row, the fuzzer crashes so that it keeps the input.
class HostCallFailureSink
{
public:
    virtual ~HostCallFailureSink();

    // The report names the step, what differed and the steps before it. The run stops after it.
    virtual void fail(int step, const QString &report) = 0;
};

#endif // HOSTCALLFAILURESINK_H
