<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The operator program's English texts for the data labels' value items and units, whose keys
     the library translates. -->
<TS version="2.1" language="en">
<context>
    <name>tovren::Quorvel::translation::DataLabelValues</name>
    <message>
        <source>revolutions_per_minute</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>revolutions_per_second</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>millimeter</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>micron</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>meter_per_second</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>centimeter_per_second</source>
        <translation>cm/s</translation>
    </message>
    <message>
        <source>millimeter_per_second</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>micron_per_second</source>
        <translation>µm/s</translation>
    </message>
    <message>
        <source>meter_per_sqaresecond</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>centimeter_per_sqaresecond</source>
        <translation>cm/s²</translation>
    </message>
    <message>
        <source>millimeter_per_sqaresecond</source>
        <translation>mm/s²</translation>
    </message>
    <message>
        <source>micron_per_sqaresecond</source>
        <translation>µm/s²</translation>
    </message>
    <message>
        <source>unbalance_plane_1</source>
        <translation>Unbalance plane 1</translation>
    </message>
    <message>
        <source>unbalance_plane_2</source>
        <translation>Unbalance plane 2</translation>
    </message>
    <message>
        <source>rotation_speed_plane_1</source>
        <translation>Rotation speed plane 1</translation>
    </message>
    <message>
        <source>rotation_speed_plane_2</source>
        <translation>Rotation speed plane 2</translation>
    </message>
    <message>
        <source>current_set_number</source>
        <translation>Current set number</translation>
    </message>
    <message>
        <source>current_page</source>
        <translation>Current page</translation>
    </message>
</context>
</TS>
