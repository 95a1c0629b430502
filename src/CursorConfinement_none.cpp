#include "CursorConfinementPlatform.h"

// No way to confine the cursor here: drags run unconfined.
namespace CursorConfinementPlatform {

bool confine(int, int, int, int)
{
    return false;
}

bool release()
{
    return false;
}

}
