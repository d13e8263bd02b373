<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AESetupWidget</name>
    <message>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>AutomaticBalancingMatricesWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Automatic Balancing Matrices</source>
        <translation>Automatic Balancing Matrices</translation>
    </message>
    <message>
        <source>Clear Matrix Cache</source>
        <translation>Clear Matrix Cache</translation>
    </message>
</context>
<context>
    <name>BalancingSettingsWidget</name>
    <message>
        <source>Balancing Settings Widget</source>
        <translation>Balancing Settings Widget</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Set Configuration</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>System Configuration</translation>
    </message>
</context>
<context>
    <name>BalancingSpectrumWidget</name>
    <message>
        <source>BalancingSpectrumWidget</source>
        <translation>BalancingSpectrumWidget</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>X (from, to):</source>
        <translation>X (from, to):</translation>
    </message>
    <message>
        <source>Y (from, to):</source>
        <translation>Y (from, to):</translation>
    </message>
    <message>
        <source>reset scales</source>
        <translation>reset scales</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
</context>
<context>
    <name>BalancingTestsMotorMovementParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>Foreward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
</context>
<context>
    <name>BalancingTestsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Balancing Tests</source>
        <translation>Balancing Tests</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Plane:</source>
        <translation>Plane:</translation>
    </message>
    <message>
        <source>Plane 1</source>
        <translation>Plane 1</translation>
    </message>
    <message>
        <source>Plane 2</source>
        <translation>Plane 2</translation>
    </message>
    <message>
        <source>Resolution steps to move:</source>
        <translation>Resolution steps to move:</translation>
    </message>
    <message>
        <source>Resolution Time</source>
        <translation>Resolution Time</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>Exit Code:</source>
        <translation>Exit Code:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Test-Output:</source>
        <translation>Test-Output:</translation>
    </message>
    <message>
        <source>Circle Test</source>
        <translation>Circle Test</translation>
    </message>
    <message>
        <source>Home Position</source>
        <translation>Home Position</translation>
    </message>
    <message>
        <source>Motor Test</source>
        <translation>Motor Test</translation>
    </message>
    <message>
        <source>Motor Position Movement</source>
        <translation>Motor Position Movement</translation>
    </message>
    <message>
        <source>Request Motor Position</source>
        <translation>Request Motor Position</translation>
    </message>
    <message>
        <source>Neutral Position</source>
        <translation>Neutral Position</translation>
    </message>
    <message>
        <source>Motor 1</source>
        <translation>Motor 1</translation>
    </message>
    <message>
        <source>Motor 2</source>
        <translation>Motor 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BalancingViews</name>
    <message>
        <source>Unbalance Display (log.)</source>
        <translation>Unbalance Display (log.)</translation>
    </message>
    <message>
        <source>Unbalance Bar Graph</source>
        <translation>Unbalance Bar Graph</translation>
    </message>
    <message>
        <source>XY-Diagram</source>
        <translation>XY-Diagram</translation>
    </message>
    <message>
        <source>Balancing Settings</source>
        <translation>Balancing Settings</translation>
    </message>
    <message>
        <source>Balancing Head Control</source>
        <translation>Balancing Head Control</translation>
    </message>
    <message>
        <source>Diagnosis Data</source>
        <translation>Diagnosis Data</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Status (Errors)</source>
        <translation>Status (Errors)</translation>
    </message>
    <message>
        <source>Balancing Head State</source>
        <translation>Balancing Head State</translation>
    </message>
    <message>
        <source>Matrices</source>
        <translation>Matrices</translation>
    </message>
    <message>
        <source>Compensatory Weight Info</source>
        <translation>Compensatory Weight Info</translation>
    </message>
    <message>
        <source>Balancing Head Weight Positions</source>
        <translation>Balancing Head Weight Positions</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Balancing Tests</source>
        <translation>Balancing Tests</translation>
    </message>
</context>
<context>
    <name>BorderDialog</name>
    <message>
        <source>border settings</source>
        <translation>border settings</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>color:</translation>
    </message>
    <message>
        <source>select color ...</source>
        <translation>select color ...</translation>
    </message>
    <message>
        <source> line style:</source>
        <translation> line style:</translation>
    </message>
    <message>
        <source> no line</source>
        <translation> no line</translation>
    </message>
    <message>
        <source> solid line</source>
        <translation> solid line</translation>
    </message>
    <message>
        <source> dash line</source>
        <translation> dash line</translation>
    </message>
    <message>
        <source> dot line</source>
        <translation> dot line</translation>
    </message>
    <message>
        <source> dash dot line</source>
        <translation> dash dot line</translation>
    </message>
    <message>
        <source> dash dot dot line</source>
        <translation> dash dot dot line</translation>
    </message>
    <message>
        <source> cap style:</source>
        <translation> cap style:</translation>
    </message>
    <message>
        <source> flat cap</source>
        <translation> flat cap</translation>
    </message>
    <message>
        <source> square cap</source>
        <translation> square cap</translation>
    </message>
    <message>
        <source> round cap</source>
        <translation> round cap</translation>
    </message>
    <message>
        <source> join style:</source>
        <translation> join style:</translation>
    </message>
    <message>
        <source> miter join</source>
        <translation> miter join</translation>
    </message>
    <message>
        <source> bevel join</source>
        <translation> bevel join</translation>
    </message>
    <message>
        <source> bent join</source>
        <translation> bent join</translation>
    </message>
</context>
<context>
    <name>CDeviceSettingsWidget</name>
    <message>
        <source>CDeviceSettingsWidget</source>
        <translation>CDeviceSettingsWidget</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Confirm new password:</source>
        <translation>Confirm new password:</translation>
    </message>
</context>
<context>
    <name>CompensatoryWeightInfoWidget</name>
    <message>
        <source>Compensatory Weights</source>
        <translation>Compensatory Weights</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Plane I</source>
        <translation>Plane I</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Plane II</source>
        <translation>Plane II</translation>
    </message>
    <message>
        <source>Balancing head reference marker</source>
        <translation>Balancing head reference marker</translation>
    </message>
    <message>
        <source>Scaling direction:</source>
        <translation>Scaling direction:</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>counter-clockwise</source>
        <translation>counter-clockwise</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <source>CustomLabel</source>
        <translation>CustomLabel</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
</context>
<context>
    <name>DataLabel</name>
    <message>
        <source>DataLabel</source>
        <translation>DataLabel</translation>
    </message>
</context>
<context>
    <name>DataMonitoringSettingsWidget</name>
    <message>
        <source>AE Set Configuration</source>
        <translation>AE Set Configuration</translation>
    </message>
    <message>
        <source>AE Parameter</source>
        <translation>AE Parameter</translation>
    </message>
</context>
<context>
    <name>DeviceIdentificationDataWidget</name>
    <message>
        <source>Identification Data</source>
        <translation>Identification Data</translation>
    </message>
</context>
<context>
    <name>DeviceSelectionBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DiagnosisWidget</name>
    <message>
        <source>Time Settings</source>
        <translation>Time Settings</translation>
    </message>
    <message>
        <source>Display time (s)</source>
        <translation>Display time (s)</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Channel1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Channel2</source>
        <translation>Channel 2</translation>
    </message>
</context>
<context>
    <name>IconSelectDialog</name>
    <message>
        <source>icon selection</source>
        <translation>icon selection</translation>
    </message>
    <message>
        <source>icon name:</source>
        <translation>icon name:</translation>
    </message>
    <message>
        <source>icon scalable</source>
        <translation>icon scalable</translation>
    </message>
    <message>
        <source>load</source>
        <translation>load</translation>
    </message>
    <message>
        <source>click button --&gt;</source>
        <translation>click button --&gt;</translation>
    </message>
</context>
<context>
    <name>ItemPickerPopUpWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MeasurementValuesColors</name>
    <message>
        <source>AE%1</source>
        <translation>AE%1</translation>
    </message>
    <message>
        <source>Crash%1</source>
        <translation>Crash%1</translation>
    </message>
    <message>
        <source>Kelto%1</source>
        <translation>Kelto%1</translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation>Voltage%1</translation>
    </message>
</context>
<context>
    <name>OverlayedBorderDialog</name>
    <message>
        <source>border settings</source>
        <translation>border settings</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>color:</translation>
    </message>
    <message>
        <source>select color ...</source>
        <translation>select color ...</translation>
    </message>
</context>
<context>
    <name>OverlayedDialogContainerFrameCloseButton</name>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
</context>
<context>
    <name>OverlayedIconSelectDialog</name>
    <message>
        <source>icon selection</source>
        <translation>icon selection</translation>
    </message>
    <message>
        <source>load</source>
        <translation>load</translation>
    </message>
    <message>
        <source>click button --&gt;</source>
        <translation>click button --&gt;</translation>
    </message>
    <message>
        <source>icon name:</source>
        <translation>icon name:</translation>
    </message>
    <message>
        <source>icon scalable</source>
        <translation>icon scalable</translation>
    </message>
</context>
<context>
    <name>PageCopyToDialog</name>
    <message>
        <source>Copy Page To</source>
        <translation>Copy Page To</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Switch to target page after copy</source>
        <translation>Switch to target page after copy</translation>
    </message>
    <message>
        <source>Please note that existing configuration on the target page will be overwritten.</source>
        <translation>Please note that existing configuration on the target page will be overwritten.</translation>
    </message>
</context>
<context>
    <name>PageNameDialog</name>
    <message>
        <source>page name</source>
        <translation>page name</translation>
    </message>
</context>
<context>
    <name>PageSelectDialog</name>
    <message>
        <source>Switch Page</source>
        <translation>Switch Page</translation>
    </message>
    <message>
        <source>page:</source>
        <translation>page:</translation>
    </message>
</context>
<context>
    <name>PreBalancingConfigurationWidget</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Masses Tables</source>
        <translation>Masses Tables</translation>
    </message>
    <message>
        <source>Deltas Tables</source>
        <translation>Deltas Tables</translation>
    </message>
</context>
<context>
    <name>PreBalancingDeltasSettings</name>
    <message>
        <source>PreBalancingDeltasSettings</source>
        <translation>PreBalancingDeltasSettings</translation>
    </message>
</context>
<context>
    <name>PreBalancingMassesSettings</name>
    <message>
        <source>PreBalancingMassesSettings</source>
        <translation>PreBalancingMassesSettings</translation>
    </message>
</context>
<context>
    <name>PreBalancingMetaDataSelector</name>
    <message>
        <source>PreBalancingMetaDataSelector</source>
        <translation>PreBalancingMetaDataSelector</translation>
    </message>
    <message>
        <source>screwList:</source>
        <translation>screw list:</translation>
    </message>
</context>
<context>
    <name>RaiseAccessLevelDialog</name>
    <message>
        <source>Change Access Level</source>
        <translation>Change Access Level</translation>
    </message>
    <message>
        <source>Current access level:</source>
        <translation>Current access level:</translation>
    </message>
    <message>
        <source>New access level:</source>
        <translation>New access level:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>ResetUserRightsDialog</name>
    <message>
        <source>Reset Service Mode Dialog</source>
        <translation>Reset Service Mode Dialog</translation>
    </message>
    <message>
        <source>Reset Service Mode</source>
        <translation>Reset Service Mode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SenderControlWidget</name>
    <message>
        <source>SenderControlWidget</source>
        <translation>SenderControlWidget</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Init</translation>
    </message>
    <message>
        <source>EndstufeOff</source>
        <translation>Power Stage Off</translation>
    </message>
    <message>
        <source>show raw commands</source>
        <translation>show raw commands</translation>
    </message>
    <message>
        <source>SentCommand</source>
        <translation>Sent command</translation>
    </message>
    <message>
        <source>SenderState</source>
        <translation>Sender state</translation>
    </message>
    <message>
        <source>Raw Command:</source>
        <translation>Raw Command:</translation>
    </message>
    <message>
        <source>Param1:</source>
        <translation>Param1:</translation>
    </message>
    <message>
        <source>Param2:</source>
        <translation>Param2:</translation>
    </message>
    <message>
        <source>Param3:</source>
        <translation>Param3:</translation>
    </message>
    <message>
        <source>Param4:</source>
        <translation>Param4:</translation>
    </message>
    <message>
        <source>Param5:</source>
        <translation>Param5:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Tests and Simulations</source>
        <translation>Tests and Simulations</translation>
    </message>
    <message>
        <source>Ebene 1</source>
        <translation>Plane 1</translation>
    </message>
    <message>
        <source>Ebene 2</source>
        <translation>Plane 2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>both</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>separate</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>alte Betriebsarten aktivieren</source>
        <translation>enable the former operating modes</translation>
    </message>
    <message>
        <source>QWL1</source>
        <translation>QWL1</translation>
    </message>
    <message>
        <source>QWL2</source>
        <translation>QWL2</translation>
    </message>
    <message>
        <source>QWL3</source>
        <translation>QWL3</translation>
    </message>
    <message>
        <source>QWL4</source>
        <translation>QWL4</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>move</source>
        <translation>move</translation>
    </message>
</context>
<context>
    <name>SetupValuesColors</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium-Low</source>
        <translation>Medium-Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Medium-High</source>
        <translation>Medium-High</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Crash (%1)</source>
        <translation>Crash (%1)</translation>
    </message>
    <message>
        <source>Kelto (%1)</source>
        <translation>Kelto (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Voltage (%1)</source>
        <translation>Voltage (%1)</translation>
    </message>
    <message>
        <source> (selected)</source>
        <translation> (selected)</translation>
    </message>
</context>
<context>
    <name>TextSelectionDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>Text: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Enter Text here</source>
        <translation>Enter Text here</translation>
    </message>
</context>
<context>
    <name>TextSublabel</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
</context>
<context>
    <name>UnitSublabel</name>
    <message>
        <source>UnitSublabel</source>
        <translation>UnitSublabel</translation>
    </message>
</context>
<context>
    <name>UserRightsDialog</name>
    <message>
        <source>Service Mode Dialog</source>
        <translation>Service Mode Dialog</translation>
    </message>
    <message>
        <source>Password for service mode: </source>
        <translation>Password for service mode: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UserRightsDialogOverlay</name>
    <message>
        <source>UserRightsDialogOverlay</source>
        <translation>UserRightsDialogOverlay</translation>
    </message>
</context>
<context>
    <name>ViewSelectionWidget</name>
    <message>
        <source>CViewSelectionWidget</source>
        <translation>CViewSelectionWidget</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
</context>
<context>
    <name>WidgetPositionDialog</name>
    <message>
        <source>&amp;left:</source>
        <translation>&amp;left:</translation>
    </message>
    <message>
        <source>&amp;top:</source>
        <translation>&amp;top:</translation>
    </message>
    <message>
        <source>&amp;height:</source>
        <translation>&amp;height:</translation>
    </message>
    <message>
        <source>&amp;width:</source>
        <translation>&amp;width:</translation>
    </message>
</context>
<context>
    <name>m_pFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::BaseWidget</name>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>border ...</source>
        <translation>border ...</translation>
    </message>
    <message>
        <source>background ...</source>
        <translation>background ...</translation>
    </message>
    <message>
        <source>background color selection</source>
        <translation>background color selection</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::DeviceWidgetConnector</name>
    <message>
        <source>plane %1</source>
        <translation>plane %1</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>module %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>No Connection</source>
        <translation>No Connection</translation>
    </message>
    <message>
        <source>No device available which supports all protocols required to connect selected widgets.</source>
        <translation>No device available which supports all protocols required to connect selected widgets.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Info: no device assigned</source>
        <translation>Info: no device assigned</translation>
    </message>
    <message>
        <source>&quot;plane 1&quot; of </source>
        <translation>&quot;plane 1&quot; of </translation>
    </message>
    <message>
        <source>&quot;plane 2&quot; of </source>
        <translation>&quot;plane 2&quot; of </translation>
    </message>
    <message>
        <source>&quot;module 1&quot; of </source>
        <translation>&quot;module 1&quot; of </translation>
    </message>
    <message>
        <source>&quot;module 2&quot; of </source>
        <translation>&quot;module 2&quot; of </translation>
    </message>
    <message>
        <source>Info: connected to </source>
        <translation>Info: connected to </translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::GuiConsoleOutput</name>
    <message>
        <source>error: cannot open %1 for writing!</source>
        <translation>error: cannot open %1 for writing!</translation>
    </message>
    <message>
        <source>error: cannot write to %1!</source>
        <translation>error: cannot write to %1!</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::GuiConsoleOutputDialog</name>
    <message>
        <source>text file (*.txt)</source>
        <translation>text file (*.txt)</translation>
    </message>
    <message>
        <source>any file (*)</source>
        <translation>any file (*)</translation>
    </message>
    <message>
        <source>error: failed writing text to %1!</source>
        <translation>error: failed writing text to %1!</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::OXMAWidget</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Next Widget</source>
        <translation>Next Widget</translation>
    </message>
    <message>
        <source>next_widget_short_display</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Access Level Change</source>
        <translation>Access Level Change</translation>
    </message>
    <message>
        <source>Current access level: %1</source>
        <translation>Current access level: %1</translation>
    </message>
    <message>
        <source>Failed to change access level to %1.</source>
        <translation>Failed to change access level to %1.</translation>
    </message>
    <message>
        <source>Please enter the correct password.</source>
        <translation>Please enter the correct password.</translation>
    </message>
    <message>
        <source>Falling back to Observer level.</source>
        <translation>Falling back to Observer level.</translation>
    </message>
    <message>
        <source>Reset Developer Mode</source>
        <translation>Reset Developer Mode</translation>
    </message>
    <message>
        <source>switching service mode</source>
        <translation>switching service mode</translation>
    </message>
    <message>
        <source>Active mode: Developer mode</source>
        <translation>Active mode: Developer mode</translation>
    </message>
    <message>
        <source>Active mode: Service mode</source>
        <translation>Active mode: Service mode</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>Access level %1:</source>
        <comment>param1 is access level string like Administrator</comment>
        <translation>Access level %1:</translation>
    </message>
    <message>
        <source>New password stored successfully.</source>
        <translation>New password stored successfully.</translation>
    </message>
    <message>
        <source>Failed to change password for access level %1.</source>
        <translation>Failed to change password for access level %1.</translation>
    </message>
    <message>
        <source>current background ...</source>
        <translation>current background ...</translation>
    </message>
    <message>
        <source>page name ...</source>
        <translation>page name ...</translation>
    </message>
    <message>
        <source>switch current page</source>
        <translation>switch current page</translation>
    </message>
    <message>
        <source>choose page ...</source>
        <translation>choose page ...</translation>
    </message>
    <message>
        <source>copy current page to ...</source>
        <translation>copy current page to ...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>page name (%1)</source>
        <translation>page name (%1)</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::PageCopyToDialog</name>
    <message>
        <source>please enter a value between %1 and %2!</source>
        <translation>please enter a value between %1 and %2!</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::PageSelectDialog</name>
    <message>
        <source>please enter a value between %1 and %2!</source>
        <translation>please enter a value between %1 and %2!</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::RectTrackerWidget</name>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Position and Size</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Stack Order</source>
        <translation>Stack Order</translation>
    </message>
    <message>
        <source>Swap Layers</source>
        <translation>Swap Layers</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::WidgetStatusOverlay</name>
    <message>
        <source>no device assigned</source>
        <translation>no device assigned</translation>
    </message>
    <message>
        <source>assigned device (%1) not present</source>
        <translation>assigned device (%1) not present</translation>
    </message>
    <message>
        <source>assigned device (%1) not connected</source>
        <translation>assigned device (%1) not connected</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::access::ChangePasswordDialog</name>
    <message>
        <source>Confirmed password does not match.</source>
        <translation>Confirmed password does not match.</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::BalancingHeadStatusIndicator</name>
    <message>
        <source>- short circuit in transmitter unit</source>
        <translation>- short circuit in transmitter unit</translation>
    </message>
    <message>
        <source>- communication to sender PIC failed</source>
        <translation>- communication to sender PIC failed</translation>
    </message>
    <message>
        <source>- communication to receiver board failed</source>
        <translation>- communication to receiver board failed</translation>
    </message>
    <message>
        <source>- communication to sensoring of motor 1 failed</source>
        <translation>- communication to sensoring of motor 1 failed</translation>
    </message>
    <message>
        <source>- communication to sensoring of motor 2 failed</source>
        <translation>- communication to sensoring of motor 2 failed</translation>
    </message>
    <message>
        <source>- movement error</source>
        <translation>- movement error</translation>
    </message>
    <message>
        <source>- movement error for motor 1</source>
        <translation>- movement error for motor 1</translation>
    </message>
    <message>
        <source>- movement error for motor 2</source>
        <translation>- movement error for motor 2</translation>
    </message>
    <message>
        <source>- determinant is null</source>
        <translation>- determinant is null</translation>
    </message>
    <message>
        <source>- test unbalance is null</source>
        <translation>- test unbalance is null</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::BalancingMenuController</name>
    <message>
        <source>Start Balancing</source>
        <translation>Start Balancing</translation>
    </message>
    <message>
        <source>Manual Control</source>
        <translation>Manual Control</translation>
    </message>
    <message>
        <source>Start Neutral Position</source>
        <translation>Start Neutral Position</translation>
    </message>
    <message>
        <source>Manual Balancing</source>
        <translation>Manual Balancing</translation>
    </message>
    <message>
        <source>Stop Balancing</source>
        <translation>Stop Balancing</translation>
    </message>
    <message>
        <source>Stop Neutral Position</source>
        <translation>Stop Neutral Position</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::BalancingSpectrumWidget</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Hide Channel %1</source>
        <translation>Hide Channel %1</translation>
    </message>
    <message>
        <source>Show Channel %1</source>
        <translation>Show Channel %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::BalancingWeightPositionsWidget</name>
    <message>
        <source>Refresh Positions</source>
        <translation>Refresh Positions</translation>
    </message>
    <message>
        <source>Refresh All Positions</source>
        <translation>Refresh All Positions</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::DiagnosisWidget</name>
    <message>
        <source>Time since start [ms]</source>
        <translation>Time since start [ms]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Channel 2</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::ManualBalancingMenuController</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Swtich to Plane %1</source>
        <translation>Switch to Plane %1</translation>
    </message>
    <message>
        <source>Single Motor Mode</source>
        <translation>Single Motor Mode</translation>
    </message>
    <message>
        <source>Dual Motor Control</source>
        <translation>Dual Motor Control</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::RotationSpeedStatusIndicator</name>
    <message>
        <source>- failure</source>
        <translation>- failure</translation>
    </message>
    <message>
        <source>- out of lock</source>
        <translation>- out of lock</translation>
    </message>
    <message>
        <source>- sync marker passed</source>
        <translation>- sync marker passed</translation>
    </message>
    <message>
        <source>- unstable rotation speed</source>
        <translation>- unstable rotation speed</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::SenderControlWidget</name>
    <message>
        <source>%1 failed</source>
        <translation>%1 failed</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Manual Control</source>
        <translation>Manual Control</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::UnbalanceBarWidget</name>
    <message>
        <source>%1 µm/s</source>
        <translation>%1 µm/s</translation>
    </message>
    <message>
        <source>%2 rpm</source>
        <translation>%2 rpm</translation>
    </message>
    <message>
        <source>Display unfiltered unbalance</source>
        <translation>Display unfiltered unbalance</translation>
    </message>
    <message>
        <source>Displays the unfiltered unbalance value instead of the filtered one.</source>
        <translation>Displays the unfiltered unbalance value instead of the filtered one.</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::UnbalanceLimitMarks</name>
    <message>
        <source>%1 µm/s</source>
        <translation>%1 µm/s</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::balancing::UnbalanceStatusIndicator</name>
    <message>
        <source>- sensor failure</source>
        <translation>- sensor failure</translation>
    </message>
    <message>
        <source>- sensor overdrive (short time)</source>
        <translation>- sensor overdrive (short time)</translation>
    </message>
    <message>
        <source>- sensor overdrive (long time)</source>
        <translation>- sensor overdrive (long time)</translation>
    </message>
    <message>
        <source>- active sensor shorted</source>
        <translation>- active sensor shorted</translation>
    </message>
    <message>
        <source>- limit 2 exceeded</source>
        <translation>- limit 2 exceeded</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::configuration::ViewListWidget</name>
    <message>
        <source>Unbalance Display (log.)</source>
        <translation>Unbalance Display (log.)</translation>
    </message>
    <message>
        <source>Unbalance Bar Graph</source>
        <translation>Unbalance Bar Graph</translation>
    </message>
    <message>
        <source>XY-Diagram</source>
        <translation>XY-Diagram</translation>
    </message>
    <message>
        <source>Balancing Settings</source>
        <translation>Balancing Settings</translation>
    </message>
    <message>
        <source>Balancing Head Control</source>
        <translation>Balancing Head Control</translation>
    </message>
    <message>
        <source>Device Identification Data</source>
        <translation>Device Identification Data</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Connection State</source>
        <translation>Connection State</translation>
    </message>
    <message>
        <source>Diagnosis Data</source>
        <translation>Diagnosis Data</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Status (Errors)</source>
        <translation>Status (Errors)</translation>
    </message>
    <message>
        <source>Balancing Head State</source>
        <translation>Balancing Head State</translation>
    </message>
    <message>
        <source>System Diagnosis (Front Panel)</source>
        <translation>System Diagnosis (Front Panel)</translation>
    </message>
    <message>
        <source>Matrices</source>
        <translation>Matrices</translation>
    </message>
    <message>
        <source>Device Selection Bar</source>
        <translation>Device Selection Bar</translation>
    </message>
    <message>
        <source>Data Label</source>
        <translation>Data Label</translation>
    </message>
    <message>
        <source>Custom Label</source>
        <translation>Custom Label</translation>
    </message>
    <message>
        <source>Compensatory Weight Info</source>
        <translation>Compensatory Weight Info</translation>
    </message>
    <message>
        <source>AE Settings</source>
        <translation>AE Settings</translation>
    </message>
    <message>
        <source>AE Graph</source>
        <translation>AE Graph</translation>
    </message>
    <message>
        <source>Balancing Head Weight Positions</source>
        <translation>Balancing Head Weight Positions</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Balancing Tests</source>
        <translation>Balancing Tests</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::configuration::ViewSelectionWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::controls::DirectValueIndicator</name>
    <message>
        <source>Direct Value Indicator</source>
        <translation>Direct Value Indicator</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::controls::ItemPickerPopUpWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::controls::ItemViewTabWidget</name>
    <message>
        <source>ItemView TabWidget</source>
        <translation>ItemView TabWidget</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::controls::MultiPartFooter</name>
    <message>
        <source>Multi Part Footer</source>
        <translation>Multi Part Footer</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::controls::PopUpItemPicker</name>
    <message>
        <source>select an item</source>
        <translation>select an item</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::ConnectorPinTable</name>
    <message>
        <source>Auswuchten aktiv</source>
        <translation>Balancing active</translation>
    </message>
    <message>
        <source>Systemkontrolle</source>
        <translation>System check</translation>
    </message>
    <message>
        <source>Auswuchtzeit</source>
        <translation>Balancing time</translation>
    </message>
    <message>
        <source>Unwucht-Limit 1</source>
        <translation>Unbalance limit 1</translation>
    </message>
    <message>
        <source>Unwucht-Limit 1 (Eingang18)</source>
        <translation>Unbalance limit 1 (input 18)</translation>
    </message>
    <message>
        <source>Unwucht-Limit 2</source>
        <translation>Unbalance limit 2</translation>
    </message>
    <message>
        <source>n.v.</source>
        <translation>n/c</translation>
    </message>
    <message>
        <source>Neutralposition erreicht</source>
        <translation>Neutral position reached</translation>
    </message>
    <message>
        <source>Abschaltschwelle erreicht</source>
        <translation>Switch-off threshold reached</translation>
    </message>
    <message>
        <source>Neutralposition aktiv</source>
        <translation>Neutral position active</translation>
    </message>
    <message>
        <source>Auto-Auswuchten Start/Stopp</source>
        <translation>Automatic balancing start/stop</translation>
    </message>
    <message>
        <source>Neutralposition Start/Stopp</source>
        <translation>Neutral position start/stop</translation>
    </message>
    <message>
        <source>PC-Bedienung gesperrt</source>
        <translation>PC operation locked</translation>
    </message>
    <message>
        <source>Satzanwahl 1</source>
        <translation>Set selection 1</translation>
    </message>
    <message>
        <source>Satzanwahl 2</source>
        <translation>Set selection 2</translation>
    </message>
    <message>
        <source>Satzanwahl 3</source>
        <translation>Set selection 3</translation>
    </message>
    <message>
        <source>Satzanwahl 4</source>
        <translation>Set selection 4</translation>
    </message>
    <message>
        <source>Unwuchtanzeige ausblenden</source>
        <translation>Hide unbalance display</translation>
    </message>
    <message>
        <source>Drehsignalfehler ausblenden</source>
        <translation>Hide rotation signal error</translation>
    </message>
    <message>
        <source>Spindel 1/Spindel 2</source>
        <translation>Spindle 1/spindle 2</translation>
    </message>
    <message>
        <source>angewählte Spindel</source>
        <translation>Selected spindle</translation>
    </message>
    <message>
        <source>Unwucht-Limit 1 (Eingang28)</source>
        <translation>Unbalance limit 1 (input 28)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::CustomLabel</name>
    <message>
        <source>text ...</source>
        <translation>text ...</translation>
    </message>
    <message>
        <source>font ...</source>
        <translation>font ...</translation>
    </message>
    <message>
        <source>color ...</source>
        <translation>color ...</translation>
    </message>
    <message>
        <source>icon ...</source>
        <translation>icon ...</translation>
    </message>
    <message>
        <source>clear icon</source>
        <translation>clear icon</translation>
    </message>
    <message>
        <source>separate icon</source>
        <translation>separate icon</translation>
    </message>
    <message>
        <source>font color selection</source>
        <translation>font color selection</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::DataLabel</name>
    <message>
        <source>font ...</source>
        <translation>font ...</translation>
    </message>
    <message>
        <source>color ...</source>
        <translation>color ...</translation>
    </message>
    <message>
        <source>icon ...</source>
        <translation>icon ...</translation>
    </message>
    <message>
        <source>clear icon</source>
        <translation>clear icon</translation>
    </message>
    <message>
        <source>use default icons</source>
        <translation>use default icons</translation>
    </message>
    <message>
        <source>separate icon</source>
        <translation>separate icon</translation>
    </message>
    <message>
        <source>font color selection</source>
        <translation>font color selection</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::DeviceIdentificationDataWidget</name>
    <message>
        <source>refresh</source>
        <translation>refresh</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::DeviceIndicatorWidget</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Remove Auto-Connect</source>
        <translation>Remove Auto-Connect</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::ImageViewerWidget</name>
    <message>
        <source>background image ...</source>
        <translation>background image ...</translation>
    </message>
    <message>
        <source>clear background</source>
        <translation>clear background</translation>
    </message>
    <message>
        <source>choose background image</source>
        <translation>choose background image</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::info::SystemDiagnosisWidget</name>
    <message>
        <source>Static Interface 1</source>
        <translation>Static Interface 1</translation>
    </message>
    <message>
        <source>Static Interface 2</source>
        <translation>Static Interface 2</translation>
    </message>
    <message>
        <source>Profibus</source>
        <translation>Profibus</translation>
    </message>
    <message>
        <source>Wucht-Karte IO</source>
        <translation>Balancing card I/O</translation>
    </message>
    <message>
        <source>AE-Karte IO</source>
        <translation>AE card I/O</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::menu::content::FixedMenuBarContent</name>
    <message>
        <source>Observer</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>observer_short_display</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>operator_short_display</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>expert_short_display</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>administrator_short_display</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>service_short_display</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Set Passwords</source>
        <translation>Set Passwords</translation>
    </message>
    <message>
        <source>set_passwords_short_display</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>change_password_short_display</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Access Rights</source>
        <translation>Access Rights</translation>
    </message>
    <message>
        <source>access_rights_short_display</source>
        <translation>Rights</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Widget mode</source>
        <translation>Widget mode</translation>
    </message>
    <message>
        <source>widget_mode_short_display</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>main_menu_short_display</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Exit OXMA</source>
        <translation>Exit OXMA</translation>
    </message>
    <message>
        <source>exit_oxma_short_display</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::monitoring::AEGraphActions</name>
    <message>
        <source>Time %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressive</translation>
    </message>
    <message>
        <source>Regressive</source>
        <translation>Regressive</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>MinMax</source>
        <translation>MinMax</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Quick Info</source>
        <translation>Quick Info</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>AE Setup</source>
        <translation>AE Setup</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Use Collector Thread</source>
        <translation>Use Collector Thread</translation>
    </message>
    <message>
        <source>Use Queued Data</source>
        <translation>Use Queued Data</translation>
    </message>
    <message>
        <source>Network Monitoring</source>
        <translation>Network Monitoring</translation>
    </message>
    <message>
        <source>Grid ON</source>
        <translation>Grid ON</translation>
    </message>
    <message>
        <source>Grid OFF</source>
        <translation>Grid OFF</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::monitoring::AEGraphExport</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Could not export AE data.
Please look at the log file for further information.</source>
        <translation>Could not export AE data.
Please look at the log file for further information.</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::monitoring::AEGraphRulerPaintDelegate</name>
    <message>
        <source>View: %1</source>
        <translation>View: %1</translation>
    </message>
    <message>
        <source>T = %1</source>
        <translation>T = %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::monitoring::AEGraphWidget</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Signal Display</source>
        <translation>Signal Display</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>Time difference:</source>
        <translation>Time difference:</translation>
    </message>
    <message>
        <source>Under runs:</source>
        <translation>Under runs:</translation>
    </message>
    <message>
        <source>Packets lost:</source>
        <translation>Packets lost:</translation>
    </message>
    <message>
        <source>Packets duplicated:</source>
        <translation>Packets duplicated:</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::monitoring::DataMonitoringSettingsWidget</name>
    <message>
        <source>AE Set Configuration</source>
        <translation>AE Set Configuration</translation>
    </message>
    <message>
        <source>AE Parameter</source>
        <translation>AE Parameter</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::PreBalancingContainer</name>
    <message>
        <source>Exit Pre-Balancing</source>
        <translation>Exit Pre-Balancing</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::PreBalancingScrewLimits</name>
    <message>
        <source>plane %1 has %2 screw positions (allowed are %3 to %4)</source>
        <translation>plane %1 has %2 screw positions (allowed are %3 to %4)</translation>
    </message>
    <message>
        <source>plane %1 has %2 screws (allowed are %3 or %4)</source>
        <translation>plane %1 has %2 screws (allowed are %3 or %4)</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::PreBalancingStateInstructor</name>
    <message>
        <source>Result Not Saved</source>
        <translation>Result Not Saved</translation>
    </message>
    <message>
        <source>The balancing result could not be saved. Pre-balancing stays open.</source>
        <translation>The balancing result could not be saved. Pre-balancing stays open.</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings</name>
    <message>
        <source>eChooseCommand</source>
        <translation>choose a command</translation>
    </message>
    <message>
        <source>eSave</source>
        <translation>save</translation>
    </message>
    <message>
        <source>eReset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>eNew</source>
        <translation>new</translation>
    </message>
    <message>
        <source>eCopy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>eDelete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>eClear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>eSort</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>eRename</source>
        <translation>rename</translation>
    </message>
    <message>
        <source>new list %1</source>
        <translation>new list %1</translation>
    </message>
    <message>
        <source>copy %1</source>
        <translation>copy %1</translation>
    </message>
    <message>
        <source>deltalist:</source>
        <translation>delta list:</translation>
    </message>
    <message>
        <source>rpm &gt;=</source>
        <translation>rpm &gt;=</translation>
    </message>
    <message>
        <source> angle delta</source>
        <translation> angle delta</translation>
    </message>
    <message>
        <source>select a command</source>
        <translation>select a command</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::PreBalancingListPage</name>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings</name>
    <message>
        <source>eChooseCommand</source>
        <translation>choose a command</translation>
    </message>
    <message>
        <source>eSave</source>
        <translation>save</translation>
    </message>
    <message>
        <source>eReset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>eNew</source>
        <translation>new</translation>
    </message>
    <message>
        <source>eCopy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>eDelete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>eClear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>eSort</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>eRename</source>
        <translation>rename</translation>
    </message>
    <message>
        <source>new list %1</source>
        <translation>new list %1</translation>
    </message>
    <message>
        <source>copy %1</source>
        <translation>copy %1</translation>
    </message>
    <message>
        <source>select a command</source>
        <translation>select a command</translation>
    </message>
    <message>
        <source>screwlist:</source>
        <translation>screw list:</translation>
    </message>
    <message>
        <source>designation</source>
        <translation>designation</translation>
    </message>
    <message>
        <source> mass</source>
        <translation> mass</translation>
    </message>
    <message>
        <source>a screw list holds at most %1 screws</source>
        <translation>a screw list holds at most %1 screws</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::part::PreBalancingDeltaListView</name>
    <message>
        <source>r/m</source>
        <translation>r/m</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector</name>
    <message>
        <source>no list available</source>
        <translation>no list available</translation>
    </message>
    <message>
        <source>no further list available</source>
        <translation>no further list available</translation>
    </message>
    <message>
        <source>select an list</source>
        <translation>select a list</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::element::part::PreBalancingScrewListView</name>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier</name>
    <message>
        <source>single plane
prebalancing</source>
        <translation>single plane
prebalancing</translation>
    </message>
    <message>
        <source>plane %1</source>
        <translation>plane %1</translation>
    </message>
    <message>
        <source>apply screws at start positions</source>
        <translation>apply screws at start positions</translation>
    </message>
    <message>
        <source>move weights to start positions</source>
        <translation>move weights to start positions</translation>
    </message>
    <message>
        <source>move weights to start positions and apply screws at start positions</source>
        <translation>move weights to start positions and apply screws at start positions</translation>
    </message>
    <message>
        <source>apply screws to given positions - continue with &apos;next&apos; button or start rotor</source>
        <translation>apply screws to given positions - continue with &apos;next&apos; button or start rotor</translation>
    </message>
    <message>
        <source>move weights to given positions - continue with &apos;next&apos; button or start rotor</source>
        <translation>move weights to given positions - continue with &apos;next&apos; button or start rotor</translation>
    </message>
    <message>
        <source>stop rotor or confirm screw positions</source>
        <translation>stop rotor or confirm screw positions</translation>
    </message>
    <message>
        <source>stop rotor or confirm weight positions</source>
        <translation>stop rotor or confirm weight positions</translation>
    </message>
    <message>
        <source>stop rotor or confirm screw/weight positions</source>
        <translation>stop rotor or confirm screw/weight positions</translation>
    </message>
    <message>
        <source>run rotor at wanted balancing rpm - continue with &apos;next&apos; button</source>
        <translation>run rotor at wanted balancing rpm - continue with &apos;next&apos; button</translation>
    </message>
    <message>
        <source>run rotor at wanted balancing rpm</source>
        <translation>run rotor at wanted balancing rpm</translation>
    </message>
    <message>
        <source>run rotor at balancing rpm</source>
        <translation>run rotor at balancing rpm</translation>
    </message>
    <message>
        <source>measuring unbalance failed</source>
        <translation>measuring unbalance failed</translation>
    </message>
    <message>
        <source>measuring unbalance done - continue with &apos;next&apos; button</source>
        <translation>measuring unbalance done - continue with &apos;next&apos; button</translation>
    </message>
    <message>
        <source>measuring unbalance</source>
        <translation>measuring unbalance</translation>
    </message>
    <message>
        <source>stop rotor</source>
        <translation>stop rotor</translation>
    </message>
    <message>
        <source>rebalancing can not be done - press cancel and run prebalancing</source>
        <translation>rebalancing can not be done - press cancel and run prebalancing</translation>
    </message>
    <message>
        <source>an error occured - press cancel and run prebalancing again</source>
        <translation>an error occurred - press cancel and run prebalancing again</translation>
    </message>
    <message>
        <source>manual unbalance finished</source>
        <translation>manual unbalance finished</translation>
    </message>
    <message>
        <source>move weights using the arrow buttons - continue with &apos;next&apos; button</source>
        <translation>move weights using the arrow buttons - continue with &apos;next&apos; button</translation>
    </message>
    <message>
        <source>select screw using the arrow buttons - continue with &apos;next&apos; button</source>
        <translation>select screw using the arrow buttons - continue with &apos;next&apos; button</translation>
    </message>
    <message>
        <source>choose screw weight using the ± buttons - continue with &apos;next&apos; button</source>
        <translation>choose screw weight using the ± buttons - continue with &apos;next&apos; button</translation>
    </message>
    <message>
        <source>out of lock</source>
        <translation>out of lock</translation>
    </message>
    <message>
        <source>target unbalance not reached</source>
        <translation>target unbalance not reached</translation>
    </message>
    <message>
        <source>error has been saved</source>
        <translation>error has been saved</translation>
    </message>
    <message>
        <source>test unbalance too small (both planes)</source>
        <translation>test unbalance too small (both planes)</translation>
    </message>
    <message>
        <source>test unbalance too small (plane 1)</source>
        <translation>test unbalance too small (plane 1)</translation>
    </message>
    <message>
        <source>test unbalance too small (plane 2)</source>
        <translation>test unbalance too small (plane 2)</translation>
    </message>
    <message>
        <source>weights are too light on both planes</source>
        <translation>weights are too light on both planes</translation>
    </message>
    <message>
        <source>weights are too light on plane 1</source>
        <translation>weights are too light on plane 1</translation>
    </message>
    <message>
        <source>weights are too light on plane 2</source>
        <translation>weights are too light on plane 2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>%1 r/min</source>
        <translation>%1 r/min</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>weight %1</translation>
    </message>
    <message>
        <source>µm/s</source>
        <translation>µm/s</translation>
    </message>
    <message>
        <source>back</source>
        <translation>back</translation>
    </message>
    <message>
        <source>next</source>
        <translation>next</translation>
    </message>
    <message>
        <source>next
(with weight)</source>
        <translation>next
(with weight)</translation>
    </message>
    <message>
        <source>change positions</source>
        <translation>change positions</translation>
    </message>
    <message>
        <source>change weights</source>
        <translation>change weights</translation>
    </message>
    <message>
        <source>check weights</source>
        <translation>check weights</translation>
    </message>
    <message>
        <source>rebalancing</source>
        <translation>rebalancing</translation>
    </message>
    <message>
        <source>plane 1 / plane 2</source>
        <translation>plane 1 / plane 2</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>select screw</source>
        <translation>select screw</translation>
    </message>
    <message>
        <source>next tab</source>
        <translation>next tab</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>apply former positions</source>
        <translation>apply former positions</translation>
    </message>
    <message>
        <source>apply former weights</source>
        <translation>apply former weights</translation>
    </message>
    <message>
        <source>save and back</source>
        <translation>save and back</translation>
    </message>
    <message>
        <source>save and exit</source>
        <translation>save and exit</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>balancing rpm</source>
        <translation>balancing rpm</translation>
    </message>
    <message>
        <source>actual rpm</source>
        <translation>actual rpm</translation>
    </message>
    <message>
        <source>configuration set %1</source>
        <translation>configuration set %1</translation>
    </message>
</context>
<context>
    <name>tovren::Version::OXMAVersionInfoPopupWidget</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Information on software &lt;a href=&quot;{1}&quot;&gt;&lt;span&gt;license&lt;/span&gt;&lt;/a&gt; and used &lt;a href=&quot;{2}&quot;&gt;&lt;span&gt;Third-Party Software&lt;/span&gt;&lt;/a&gt; with their licenses can be found &lt;a href=&quot;{3}&quot;&gt;&lt;span&gt;here&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Information on software &lt;a href=&quot;{1}&quot;&gt;&lt;span&gt;license&lt;/span&gt;&lt;/a&gt; and used &lt;a href=&quot;{2}&quot;&gt;&lt;span&gt;Third-Party Software&lt;/span&gt;&lt;/a&gt; with their licenses can be found &lt;a href=&quot;{3}&quot;&gt;&lt;span&gt;here&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;{1}&quot;&gt;&lt;span&gt;Logs&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;{1}&quot;&gt;&lt;span&gt;Logs&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
