<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The demo's free texts in German: what the operator typed into a custom label. -->
<TS version="2.1" language="de">
<context>
    <name>tovren::Quorvel::info::CustomLabel</name>
    <message>
        <source>Spindle 1</source>
        <translation>Spindel 1</translation>
    </message>
</context>
</TS>
