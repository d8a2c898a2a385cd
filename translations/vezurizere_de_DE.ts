<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME ZAROD</source>
        <translation>Zarod Lumetra</translation>
    </message>
    <message>
        <source>ZAROD VERSION_PRO</source>
        <translation>6 Pro</translation>
    </message>
</context>
</TS>
