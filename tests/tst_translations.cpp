// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// The pane in the user's language: the catalogues it ships, up to date with its sources; the
// module installing the one for the application's locale, and only that one, while the pane is
// initialized; the host's own translation of the pane winning; and the demo host following
// the language it is given.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTranslator>
#include <QtTest>

#include "HostScreenshot.h"
#include "IPluginInitialize.h"
#include "IViewNavigationSetup.h"
#include "LoadedPlugin.h"
#include "MenuChoice.h"
#include "SettingsSandbox.h"
#include "SidebarPalette.h"

namespace {
// Sets a default locale, loads the module and initializes its pane, then compares the texts a user
// would meet with the expected ones. InitializedPane carries that life cycle: the locale has to be
// set before one is built, and uninitialize() ends the pane early when a test looks at what stays
// behind. The default locale and the installed translators belong to the whole process, so a test
// must leave neither to the next. Two tests need no pane of their own: one runs lupdate on a copy
// of a catalogue, the other measures a picture of the demo host.
const char tabListContext[] = "CAccessibleTabList";
const char tabListName[] = "Views";
const QString hostsName = QStringLiteral("The host's views");

// The pane's widget of this class, as the loaded module made it.
QWidget *paneChild(QWidget *pane, const char *className)
{
    // The search covers all descendants and compares the exact class name, so a widget of a
    // derived class with its own Q_OBJECT does not match. The first match wins, and null means
    // there is none.
    const QList<QWidget *> children = pane->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    }
    return nullptr;
}

// A host's translator of the tab list's name alone.
class HostTranslator : public QTranslator
{
public:
    // A null string tells QCoreApplication to ask the next translator, so the texts other than the
    // tab list's name still come from the pane's catalogue or the source.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, tabListContext) == 0 && qstrcmp(sourceText, tabListName) == 0 ? hostsName : QString();
    }
    // QTranslator calls itself empty while no file is loaded, and installTranslator() then sends
    // no LanguageChange event. This one has no file but does translate.
    bool isEmpty() const override { return false; }
};

// The pane of the loaded module, initialized, with one view.
class InitializedPane
{
public:
    InitializedPane()
    {
        // After a failed load widget stays null: isValid() is false and uninitialize() does
        // nothing.
        if (!plugin.load())
            return;
        interfaces = plugin.interfaces();
        interfaces.initialization->initialize(0, 0, 0);
        widget = interfaces.initialization->getPluginWidget();
        // The view gives menuTexts() a button to click.
        interfaces.viewNavigation->addView(QUuid::createUuid(), QStringLiteral("A"), QString(), QIcon(), false, {});
    }
    // A copy's destructor would uninitialize the same pane a second time.
    InitializedPane(const InitializedPane &) = delete;
    InitializedPane &operator=(const InitializedPane &) = delete;
    ~InitializedPane() { uninitialize(); }

    bool isValid() const { return widget != nullptr; }
    // Clearing widget makes a second call harmless, so a test may call this early and the
    // destructor still runs it.
    void uninitialize()
    {
        if (widget)
            interfaces.initialization->uninitialize();
        widget = nullptr;
    }

    QString tabListName() const
    {
        // The name is asked for as assistive technology would ask. Without an accessible interface
        // the result is empty, which fails the comparison in the tests.
        QAccessibleInterface *tabList = QAccessible::queryAccessibleInterface(paneChild(widget, "CNavigatorFrame"));
        return tabList ? tabList->text(QAccessible::Name) : QString();
    }

    // The texts of the menu that a right-click on the view's button opens.
    QStringList menuTexts() const
    {
        QWidget *button = paneChild(widget, "CContentBtn");
        const QPoint center = button->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, center, button->mapToGlobal(center));
        // sendEvent() delivers the click at once, and the menu is looked up as the active popup
        // right after it. No popup gives an empty list.
        QApplication::sendEvent(button, &rightClick);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        const QStringList texts = textsOf(menu);
        menu->close();
        return texts;
    }

private:
    // Declared first, so it is destroyed last: the interfaces and the widget pointer go before it.
    LoadedPlugin plugin;
    PaneInterfaces interfaces;
    QPointer<QWidget> widget;
};

// The shipped catalogues, by language.
QString catalogue(const QString &language)
{
    return QStringLiteral(NAVPANE_SOURCE_DIR "/src/translations/navigationpane_%1.ts").arg(language);
}

// An unreadable file and an empty one both give an empty array, so a caller has to rule that out
// before comparing two results.
QByteArray contentsOf(const QString &file)
{
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

}

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void catalogueIsUpToDate_data();
    void catalogueIsUpToDate();
    void catalogueOfTheLocaleIsInstalledWhileInitialized_data();
    void catalogueOfTheLocaleIsInstalledWhileInitialized();
    void menuSpeaksTheLocale_data();
    void menuSpeaksTheLocale();
    void hostTranslationWins_data();
    void hostTranslationWins();
    void demoHostFollowsItsLanguage_data();
    void demoHostFollowsItsLanguage();

private:
    SettingsSandbox settings;
};

// A failure here makes Qt Test skip the test functions, so a module that does not load is reported
// once, with its error string.
void tst_Translations::initTestCase()
{
    QVERIFY(settings.isValid());
    LoadedPlugin plugin;
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
}

// Runs after each data row, also a failed one, so that no row inherits the locale of the one
// before.
void tst_Translations::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_Translations::catalogueIsUpToDate_data()
{
    QTest::addColumn<QString>("language");

    QTest::newRow("german") << "de";
    QTest::newRow("arabic") << "ar";
}

// lupdate, run as the build runs it on a copy of the catalogue, changes nothing: no message is
// new, none is gone; and every message has its translation.
void tst_Translations::catalogueIsUpToDate()
{
    QFETCH(QString, language);

    const QByteArray shipped = contentsOf(catalogue(language));
    QVERIFY(!shipped.isEmpty());
    QVERIFY2(!shipped.contains("type=\"unfinished\""), "a message without its translation");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // lupdate rewrites the file it is given, so it gets the copy and the source tree stays as it
    // is.
    const QString copy = folder.filePath(QStringLiteral("navigationpane_%1.ts").arg(language));
    QVERIFY(QFile::copy(catalogue(language), copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The options are split at each single space, so none of them may contain a space.
    lupdate.start(QStringLiteral(NAVPANE_LUPDATE),
                  QString::fromLatin1(NAVPANE_LUPDATE_OPTIONS).split(QLatin1Char(' '))
                      + QStringList{QStringLiteral("-silent"), QStringLiteral(NAVPANE_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

    // The comparison is byte for byte.
    QVERIFY2(contentsOf(copy) == shipped,
             "the catalogue is behind its sources: cmake --build <build folder> --target update_translations");
}

void tst_Translations::catalogueOfTheLocaleIsInstalledWhileInitialized_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");

    const QString english = QString::fromLatin1(tabListName);
    QTest::newRow("german") << "de_DE" << "Ansichten";
    // A territory without a catalogue of its own gets the one of its language.
    QTest::newRow("german-of-switzerland") << "de_CH" << "Ansichten";
    QTest::newRow("arabic") << "ar_EG" << QStringLiteral("طرق العرض");
    QTest::newRow("arabic-of-saudi-arabia") << "ar_SA" << QStringLiteral("طرق العرض");
    QTest::newRow("french") << "fr_FR" << english;
    // Hebrew runs right to left like Arabic but must not get its catalogue: the source text stays.
    QTest::newRow("hebrew") << "he_IL" << english;
    QTest::newRow("english") << "en_GB" << english;
}

void tst_Translations::catalogueOfTheLocaleIsInstalledWhileInitialized()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);

    QLocale::setDefault(QLocale(locale));
    InitializedPane pane;
    QVERIFY(pane.isValid());
    QCOMPARE(pane.tabListName(), name);
    QCOMPARE(QCoreApplication::translate(tabListContext, tabListName), name);

    pane.uninitialize();
    // For de_CH the name is "Ansichten" while the pane is initialized and "Views" again here.
    QCOMPARE(QCoreApplication::translate(tabListContext, tabListName), QString::fromLatin1(tabListName));
}

void tst_Translations::menuSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("german") << "de_DE"
                            << QStringList{QStringLiteral("Nach oben verschieben"), QStringLiteral("Nach unten verschieben"),
                                           QStringLiteral("Ganz nach oben verschieben"),
                                           QStringLiteral("Ganz nach unten verschieben")};
    QTest::newRow("arabic") << "ar_EG"
                            << QStringList{QStringLiteral("نقل لأعلى"), QStringLiteral("نقل لأسفل"),
                                           QStringLiteral("نقل إلى الأعلى"), QStringLiteral("نقل إلى الأسفل")};
    QTest::newRow("french-falls-back-to-english")
        << "fr_FR"
        << QStringList{QStringLiteral("Move Up"), QStringLiteral("Move Down"), QStringLiteral("Move to Top"),
                       QStringLiteral("Move to Bottom")};
}

void tst_Translations::menuSpeaksTheLocale()
{
    QFETCH(QString, locale);

    QLocale::setDefault(QLocale(locale));
    InitializedPane pane;
    QVERIFY(pane.isValid());
    // QTEST fetches the expected list from the row's "texts" column itself; the order of the
    // entries counts.
    QTEST(pane.menuTexts(), "texts");
}

void tst_Translations::hostTranslationWins_data()
{
    QTest::addColumn<bool>("beforeInitialize");

    // Qt asks the translator installed last first, so in this row a pane's translator simply
    // installed later would win with "Ansichten".
    QTest::newRow("installed-before-the-pane-is-initialized") << true;
    QTest::newRow("installed-after-the-pane-is-initialized") << false;
}

void tst_Translations::hostTranslationWins()
{
    QFETCH(bool, beforeInitialize);

    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Outlives the pane, being declared before it. Its destructor takes it out of the application,
    // so the next row starts without it.
    HostTranslator hosts;
    if (beforeInitialize)
        QCoreApplication::installTranslator(&hosts);
    InitializedPane pane;
    QVERIFY(pane.isValid());
    if (!beforeInitialize)
        QCoreApplication::installTranslator(&hosts);

    QCOMPARE(pane.tabListName(), hostsName);
    // The host's translator stays when the pane goes.
    pane.uninitialize();
    QCOMPARE(QCoreApplication::translate(tabListContext, tabListName), hostsName);
}

void tst_Translations::demoHostFollowsItsLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("rightToLeft");

    const QStringList none;
    // LANGUAGE and LC_ALL take precedence over LANG, so they are emptied to keep the tester's own
    // settings out.
    const QStringList english{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LANG=en_US.UTF-8")};
    QTest::newRow("english") << none << english << false;
    QTest::newRow("lang-option-arabic") << QStringList{QStringLiteral("--lang"), QStringLiteral("ar")} << english << true;
    QTest::newRow("lang-option-german") << QStringList{QStringLiteral("--lang"), QStringLiteral("de")} << english << false;
    QTest::newRow("lang-arabic")
        << none << QStringList{QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL="), QStringLiteral("LANG=ar_EG.UTF-8")} << true;
    QTest::newRow("language-arabic-over-lang-english")
        << none << QStringList{QStringLiteral("LANGUAGE=ar"), QStringLiteral("LC_ALL="), QStringLiteral("LANG=en_US.UTF-8")} << true;
}

// The accent bar of the selected row stands at the pane's leading end: the left, or in Arabic
// the right, where the mirrored pane stands.
void tst_Translations::demoHostFollowsItsLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(bool, rightToLeft);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QImage picture = hostScreenshot(folder, arguments, variables);
    QVERIFY(!picture.isNull());
    const int accent = meanColumnOf(picture, SidebarPalette::accent);
    // Without this check -1 would count as the left half and pass the left-to-right rows.
    QVERIFY(accent != -1);
    // In a picture 800 pixels wide, a mean column of 10 gives false and one of 790 gives true.
    QCOMPARE(accent > picture.width() / 2, rightToLeft);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
