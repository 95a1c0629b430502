#ifndef IPREFERENCES_H
#define IPREFERENCES_H

#include <QtPlugin>

// A page of the host's preferences dialog; described by the host framework.
class CPropertySheet;

// The property sheets a plug-in adds to the host's preferences dialog.
class IPreferences
{
public:
    virtual ~IPreferences() {}

    virtual CPropertySheet *getPropertySheet(int index) = 0;
    virtual int getSheetCount() = 0;
};

#define IPreferences_iid "com.Varda.ZOLT.IPreferences/1.0"
Q_DECLARE_INTERFACE(IPreferences, IPreferences_iid)

#endif // IPREFERENCES_H
