#ifndef CURSORCONFINEMENT_H
#define CURSORCONFINEMENT_H

class QRect;

// Keeps the mouse cursor inside a screen rectangle while the user drags a button. Where the
// platform cannot do it, both calls answer false and the cursor stays free.
namespace CursorConfinement {

// Confines the cursor to rect, in Qt's global coordinates; its right and bottom edges belong
// to it. True when the platform confined the cursor; an empty rectangle confines nothing.
bool confine(const QRect &rect);

// Lets the cursor move freely again. True when the platform released it.
bool release();

// The part that talks to the platform, in the platform's device pixels. Tests put one of
// their own in its place to see what would reach the platform.
class Backend
{
public:
    virtual ~Backend() = default;
    virtual bool confine(const QRect &deviceRect) = 0;
    virtual bool release() = 0;
};

// Sends both calls to backend instead of the platform until it is set back to null. The
// backend is not owned.
void setBackend(Backend *backend);

}

#endif // CURSORCONFINEMENT_H
