<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CHostWindow</name>
    <message>
        <source>Phone manager</source>
        <translation>مدير الهاتف</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>viewSelected(%1)</source>
        <translation>viewSelected(%1)</translation>
    </message>
    <message>
        <source>viewOrderChanged(%1)</source>
        <translation>viewOrderChanged(%1)</translation>
    </message>
    <message>
        <source>buttonsSelected(%1)</source>
        <translation>buttonsSelected(%1)</translation>
    </message>
    <message>
        <source>host: onPhoneSelected(%1, %2)</source>
        <translation>المضيف: onPhoneSelected(%1، %2)</translation>
    </message>
    <message>
        <source>dropped on Photos: %1</source>
        <translation>أُفلت على الصور: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>trace: %1</source>
        <translation>تتبع: %1</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Let me reorder the views</source>
        <translation>السماح بإعادة ترتيب طرق العرض</translation>
    </message>
    <message>
        <source>Reset order</source>
        <translation>إعادة تعيين الترتيب</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>طريقة العرض الحالية</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>The pane&apos;s signals and trace lines appear here.</source>
        <translation>تظهر هنا إشارات اللوحة وأسطر التتبع.</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>قائمة جهات الاتصال</translation>
    </message>
    <message>
        <source>Drop files or text here or on the Photos button in the pane:</source>
        <translation>أفلت الملفات أو النص هنا أو على زر الصور في اللوحة:</translation>
    </message>
    <message>
        <source>Dropped items</source>
        <translation>العناصر المُفلتة</translation>
    </message>
    <message>
        <source>Could not load the navigation pane: %1</source>
        <translation>تعذّر تحميل لوحة التنقل: %1</translation>
    </message>
    <message>
        <source>%1 does not offer the five host interfaces.</source>
        <translation>لا يوفّر %1 واجهات المضيف الخمس.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>تم تحميل %1</translation>
    </message>
    <message>
        <source>Filter contacts</source>
        <translation>تصفية جهات الاتصال</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;طرق العرض</translation>
    </message>
</context>
<context>
    <name>CLogView</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 مرات)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Read and write text messages</source>
        <translation>قراءة الرسائل النصية وكتابتها</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>The phone&apos;s address book</source>
        <translation>دفتر عناوين الهاتف</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Appointments and reminders</source>
        <translation>المواعيد والتذكيرات</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Pictures on the phone; drop files here to copy them</source>
        <translation>الصور على الهاتف؛ أفلت الملفات هنا لنسخها</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>The connected phone; this row cannot be dragged</source>
        <translation>الهاتف المتصل؛ لا يمكن سحب هذا الصف</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Songs and playlists</source>
        <translation>الأغاني وقوائم التشغيل</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Notes kept on the phone</source>
        <translation>الملاحظات المحفوظة على الهاتف</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>The phone&apos;s storage</source>
        <translation>ذاكرة تخزين الهاتف</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Copies of the phone&apos;s data on this computer</source>
        <translation>نسخ من بيانات الهاتف على هذا الحاسوب</translation>
    </message>
</context>
</TS>
