<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CAccessibleTab</name>
    <message>
        <source>%1, %2</source>
        <comment>a view button&apos;s tool tip, then its badge</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>CAccessibleTabList</name>
    <message>
        <source>Views</source>
        <translation>طرق العرض</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>نقل إلى الأسفل</translation>
    </message>
</context>
</TS>
