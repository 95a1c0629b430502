<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAccessibleTab</name>
    <message>
        <source>%1, %2</source>
        <comment>a view button&apos;s tool tip, then its badge</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CAccessibleTabList</name>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben verschieben</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Ganz nach unten verschieben</translation>
    </message>
</context>
</TS>
