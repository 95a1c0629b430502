#include <QObject>

#include <IPreferences.h>

class ConsumerPlugin : public QObject, public IPreferences
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IPreferences_iid)
    Q_INTERFACES(IPreferences)

public:
    CPropertySheet *getPropertySheet(int) override { return nullptr; }
    int getSheetCount() override { return 0; }
};

#include "ConsumerPlugin.moc"
