#include "PluginVerification.h"

const char *qt_plugin_query_verification_data()
{
    return NAVPANE_VERIFICATION_DATA;
}
