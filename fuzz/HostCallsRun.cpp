// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#include "HostCallsRun.h"

#include <iterator>

#include "FuzzEnvironment.h"
#include "HostCallDriver.h"
#include "LoadedPlugin.h"

// The bytes of an input, operation by operation. A letter from the table below chooses the
// operation, and the bytes after it its arguments; any other byte chooses an operation by its
// value, and blanks and line ends choose none, so that a seed can hold one step per line.
// Arguments, one byte each (a digit for its value, any other byte for its own), each taken
// modulo the number of its alternatives; past the end of the input every byte reads as 0:
//   id      0-5 the views A to F, 6 and 7 ids no view is meant for, 8 the null id
//   flag    1 yes, 0 no
//   label   1 an empty label, 0 the next of v1, v2, ..., 2 the next with control characters
//   movie   0 no animated icon, 1-4 one for state 0 to 3
//   phone   0-8 P1, P2, P3, nokia, nokia/n95, "Ph one ü", the empty id, nokia//n95/, "/";
//           9 the phone the host selected last
//   k       one of the live controls, of the drop handlers, or the like, from 0
//   cid     a control id: the ids handed out first, then 0, -1, the next id, one never near
//   kind    a control: 0 a new one (with ten alive, the live one k out of the pane), 1 the live
//           one k out of the pane (a new one when there is none), 2 the live one k anywhere,
//           3 none
//   signal  0 viewOrderChanged, 1 buttonsSelected, 2 viewSelected
//   row     one of the rows shown, top first, from 0
//   key     0-3 Up, Down, Left, Right; 4-7 the same with Alt; 8 Home, 9 End
//   react   0 remove a view (id follows), 1 uninitialize, 2 uninitialize and delete the
//           plug-in object, 3 delete it without uninitialize, 4 delete the host's window
//
//   a id label locked icon movie  addView; with twelve views, removeView of id instead
//   r id                 removeView
//   u id label icon movie  onViewIconUpdated
//   o long n id...       reOrderViews: n ids (n taken modulo 8), or with long 1, 200 + n
//   O k...               reOrderViews of a permutation of the shown order: for each place from
//                        the last to the second, which place up to it swaps into it
//   s id operation       onViewSelected          p phone phone reason  onPhoneSelected, new, old
//   g flag               allowUserOrdering       i id flag   showViewIcon
//   c kind k id outside  addControl, in the pane unless outside
//   v cid flag           showControl
//   x cid fate           removeControl; the owner then deletes it (0), takes it back (1), leaves it (2)
//   d k                  the owner deletes a live control without removing it
//   t k                  the owner takes a control out of the pane without removing it
//   h k id               registerDragDropHandler of none (0), a new handler (1), an earlier one (2...)
//   n id                 unregisterDragDropHandler
//   k k                  the owner deletes a drop handler
//   w                    the host shows or hides its window
//   I                    initialize; the host puts the pane frame in its window
//   U                    uninitialize
//   L                    the host deletes the plug-in object and loads a new one
//   W                    the host deletes its window, with the pane in it, and makes a new one
//   R signal react       the host reacts once to the pane's next such signal, from its slot
//   C row                the user clicks the button in that row of the shown window
//   K row key            the user presses the key on the button in that row, which has the focus
namespace {
struct Letter
{
    char letter;
    HostCallChooser::Operation operation;
};

const Letter letters[] = {
    {'a', HostCallChooser::AddView}, {'r', HostCallChooser::RemoveView}, {'u', HostCallChooser::UpdateView},
    {'o', HostCallChooser::ReOrderViews}, {'O', HostCallChooser::ReOrderShown}, {'s', HostCallChooser::SelectView},
    {'p', HostCallChooser::SelectPhone}, {'g', HostCallChooser::AllowOrdering}, {'i', HostCallChooser::ShowViewIcon},
    {'c', HostCallChooser::AddControl}, {'v', HostCallChooser::ShowControl}, {'x', HostCallChooser::RemoveControl},
    {'d', HostCallChooser::OwnerDeletesControl}, {'t', HostCallChooser::OwnerTakesBackControl},
    {'h', HostCallChooser::RegisterHandler}, {'n', HostCallChooser::UnregisterHandler},
    {'k', HostCallChooser::OwnerDeletesHandler}, {'w', HostCallChooser::ToggleWindow},
    {'I', HostCallChooser::Initialize}, {'U', HostCallChooser::Uninitialize},
    {'L', HostCallChooser::DeleteAndLoadAgain}, {'W', HostCallChooser::DestroyWindow},
    {'R', HostCallChooser::ArmReaction}, {'C', HostCallChooser::Click}, {'K', HostCallChooser::PressKey},
};

bool isBlank(uint8_t byte)
{
    return byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t';
}
}

HostCallsRun::HostCallsRun(FuzzEnvironment &environment, const uint8_t *data, size_t size)
    : environment(environment)
    , choices(data, size)
{
    HostCallDriver::Setup setup;
    setup.storeFile = environment.freshStore();
    setup.storeCopy = environment.freshFileName(QStringLiteral(".ini"));
    setup.delivery = HostCallDriver::Delivery::LayoutOnly;
    setup.logSteps = qEnvironmentVariableIsSet("NAVPANE_FUZZ_LOG");
    driver = std::make_unique<HostCallDriver>(environment.plugin(), *this, *this, setup);
}

HostCallsRun::~HostCallsRun()
{
    driver.reset();
    environment.finishInput();
}

void HostCallsRun::run()
{
    driver->run();
}

bool HostCallsRun::nextOperation(const PaneModel &, Operation *operation)
{
    uint8_t byte = 0;
    do {
        if (choices.atEnd())
            return false;
        byte = choices.next();
    } while (isBlank(byte));
    for (const Letter &entry : letters) {
        if (entry.letter == char(byte)) {
            *operation = entry.operation;
            return true;
        }
    }
    *operation = letters[byte % std::size(letters)].operation;
    return true;
}

void HostCallsRun::fail(int, const QString &report)
{
    FuzzEnvironment::fail(report);
}
