<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CHostWindow</name>
    <message>
        <source>Phone manager</source>
        <translation>Telefonverwaltung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Host: onPhoneSelected(%1, %2)</translation>
    </message>
    <message>
        <source>dropped on Photos: %1</source>
        <translation>auf Fotos abgelegt: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>trace: %1</source>
        <translation>Ablauf: %1</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Let me reorder the views</source>
        <translation>Ansichten umsortieren erlauben</translation>
    </message>
    <message>
        <source>Reset order</source>
        <translation>Reihenfolge zurücksetzen</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The pane&apos;s signals and trace lines appear here.</source>
        <translation>Hier erscheinen die Signale und Ablaufzeilen des Bereichs.</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Kontaktliste</translation>
    </message>
    <message>
        <source>Drop files or text here or on the Photos button in the pane:</source>
        <translation>Dateien oder Text hier oder auf der Schaltfläche Fotos im Bereich ablegen:</translation>
    </message>
    <message>
        <source>Dropped items</source>
        <translation>Abgelegte Elemente</translation>
    </message>
    <message>
        <source>Could not load the navigation pane: %1</source>
        <translation>Der Navigationsbereich konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 does not offer the five host interfaces.</source>
        <translation>%1 bietet die fünf Host-Schnittstellen nicht an.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 geladen</translation>
    </message>
    <message>
        <source>Filter contacts</source>
        <translation>Kontakte filtern</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Ansichten</translation>
    </message>
</context>
<context>
    <name>CLogView</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Read and write text messages</source>
        <translation>Textnachrichten lesen und schreiben</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>The phone&apos;s address book</source>
        <translation>Das Adressbuch des Telefons</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Appointments and reminders</source>
        <translation>Termine und Erinnerungen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Pictures on the phone; drop files here to copy them</source>
        <translation>Bilder auf dem Telefon; Dateien hier ablegen, um sie zu kopieren</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>The connected phone; this row cannot be dragged</source>
        <translation>Das verbundene Telefon; diese Zeile lässt sich nicht ziehen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Songs and playlists</source>
        <translation>Lieder und Wiedergabelisten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes kept on the phone</source>
        <translation>Notizen auf dem Telefon</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The phone&apos;s storage</source>
        <translation>Der Speicher des Telefons</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Copies of the phone&apos;s data on this computer</source>
        <translation>Kopien der Telefondaten auf diesem Computer</translation>
    </message>
</context>
</TS>
