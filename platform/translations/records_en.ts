<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<!-- The English texts of the device records: in the context of each record class, its field names
     ("name [unit]", or for a channel row "name {channel}"), the keys of its enumerations and, for the
     records at the top of a tree, the header. Compiled at build time and loaded by the host. -->
<context>
    <name>common_messages::balancing::CSet</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the balancing set tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the balancing set tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the balancing set tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>setNumber</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>balancingStrategy</source>
        <translation>Balancing strategy</translation>
    </message>
    <message>
        <source>independentPlanesMode</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>autoBalancingEnabled</source>
        <translation>Automatic balancing</translation>
    </message>
    <message>
        <source>maxBalancingCycles</source>
        <translation>Maximum balancing cycles</translation>
    </message>
    <message>
        <source>targetUnbalance</source>
        <translation>Target unbalance [µm]</translation>
    </message>
    <message>
        <source>twoPlaneDeterministic</source>
        <translation>Two planes, deterministic</translation>
    </message>
    <message>
        <source>singlePlaneDeterministic</source>
        <translation>Single plane, deterministic</translation>
    </message>
    <message>
        <source>twoPlaneMinimization</source>
        <translation>Two planes, minimization</translation>
    </message>
    <message>
        <source>singlePlaneAutoBalancingParameters</source>
        <translation>Single plane, minimization</translation>
    </message>
    <message>
        <source>rotationSpeedSensor</source>
        <translation>Rotation speed sensor</translation>
    </message>
    <message>
        <source>unbalanceSensor</source>
        <translation>Unbalance sensor, plane 1</translation>
    </message>
    <message>
        <source>unbalanceSensor2</source>
        <translation>Unbalance sensor, plane 2</translation>
    </message>
    <message>
        <source>STRATEGY_INVALID</source>
        <extracomment>Balancing strategy</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>STRATEGY_TWO_PLANE_DETERMINISTIC</source>
        <extracomment>Balancing strategy</extracomment>
        <translation>Two planes, deterministic</translation>
    </message>
    <message>
        <source>STRATEGY_SINGLE_PLANE_DETERMINISTIC</source>
        <extracomment>Balancing strategy</extracomment>
        <translation>Single plane, deterministic</translation>
    </message>
    <message>
        <source>STRATEGY_TWO_PLANE_MINIMIZATION</source>
        <extracomment>Balancing strategy</extracomment>
        <translation>Two planes, minimization</translation>
    </message>
    <message>
        <source>STRATEGY_SINGLE_PLANE_MINIMIZATION</source>
        <extracomment>Balancing strategy</extracomment>
        <translation>Single plane, minimization</translation>
    </message>
    <message>
        <source>PLANES_COUPLED</source>
        <extracomment>Planes</extracomment>
        <translation>Coupled</translation>
    </message>
    <message>
        <source>PLANES_INDEPENDENT</source>
        <extracomment>Planes</extracomment>
        <translation>Independent</translation>
    </message>
    <message>
        <source>PLANES_INDEPENDENT_SERVICE</source>
        <extracomment>Planes</extracomment>
        <translation>Independent (service)</translation>
    </message>
    <message>
        <source>PLANES_MODE_INVALID</source>
        <extracomment>Planes</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CTwoPlaneDeterministic</name>
    <message>
        <source>scalingOfBalancingHead</source>
        <translation>Balancing head scaling [%]</translation>
    </message>
    <message>
        <source>testUnbalanceSelection</source>
        <translation>Test unbalance</translation>
    </message>
    <message>
        <source>testUnbalance</source>
        <translation>Fixed test unbalance [µm]</translation>
    </message>
    <message>
        <source>debugParameter</source>
        <translation>Debug parameter</translation>
    </message>
    <message>
        <source>planeDistance</source>
        <translation>Plane distance [mm]</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_AUTOMATIC</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_FIXED</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_MANUAL</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_SERVICE</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Service</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_INVALID</source>
        <extracomment>Test unbalance</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CSinglePlaneDeterministic</name>
    <message>
        <source>scalingOfBalancingHead</source>
        <translation>Balancing head scaling [%]</translation>
    </message>
    <message>
        <source>testUnbalanceSelection</source>
        <translation>Test unbalance</translation>
    </message>
    <message>
        <source>testUnbalance</source>
        <translation>Fixed test unbalance [µm]</translation>
    </message>
    <message>
        <source>debugParameter</source>
        <translation>Debug parameter</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_AUTOMATIC</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_FIXED</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_MANUAL</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_SERVICE</source>
        <extracomment>Test unbalance</extracomment>
        <translation>Service</translation>
    </message>
    <message>
        <source>TEST_UNBALANCE_INVALID</source>
        <extracomment>Test unbalance</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CTwoPlaneMinimization</name>
    <message>
        <source>iterationCount</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Tolerance [µm]</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Minimization parameters</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CTwoPlaneMinimizationParameters</name>
    <message>
        <source>stepWidth</source>
        <translation>Step width [°]</translation>
    </message>
    <message>
        <source>maxSteps</source>
        <translation>Maximum steps</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CSinglePlaneMinimization</name>
    <message>
        <source>minimizationStrategy</source>
        <translation>Minimization strategy</translation>
    </message>
    <message>
        <source>iterationCount</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Minimization parameters</translation>
    </message>
    <message>
        <source>MINIMIZATION_GRADIENT</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>MINIMIZATION_SIMPLEX</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>MINIMIZATION_STRATEGY_INVALID</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CSinglePlaneMinimizationParameters</name>
    <message>
        <source>minimizationStrategy</source>
        <translation>Minimization strategy</translation>
    </message>
    <message>
        <source>stepWidth</source>
        <translation>Step width [°]</translation>
    </message>
    <message>
        <source>MINIMIZATION_GRADIENT</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>MINIMIZATION_SIMPLEX</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>MINIMIZATION_STRATEGY_INVALID</source>
        <extracomment>Minimization strategy</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CRotationSpeedSensor</name>
    <message>
        <source>pulsesPerRevolution</source>
        <translation>Pulses per revolution</translation>
    </message>
    <message>
        <source>maxRotationSpeed</source>
        <translation>Maximum rotation speed [rpm]</translation>
    </message>
    <message>
        <source>directionReversed</source>
        <translation>Direction reversed</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CUnbalanceSensor</name>
    <message>
        <source>sensorRange</source>
        <translation>Sensor range</translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation>Sensitivity [mV/µm]</translation>
    </message>
    <message>
        <source>sensorRangeFactor</source>
        <translation>Range factor</translation>
    </message>
    <message>
        <source>limit1</source>
        <translation>Limit 1 [µm]</translation>
    </message>
    <message>
        <source>limit2</source>
        <translation>Limit 2 [µm]</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_INVALID</source>
        <extracomment>Sensor range</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_5_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>5 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_10_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>10 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_20_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>20 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_50_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>50 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_100_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>100 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_200_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>200 µm</translation>
    </message>
    <message>
        <source>SENSOR_RANGE_500_UM</source>
        <extracomment>Sensor range</extracomment>
        <translation>500 µm</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CModuleParameters</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the module parameters tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the module parameters tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the module parameters tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>fanBalancingCardTemperatureThreshold</source>
        <translation>Fan threshold, balancing card [°C]</translation>
    </message>
    <message>
        <source>fanComCardTemperatureThreshold</source>
        <translation>Fan threshold, communication card [°C]</translation>
    </message>
    <message>
        <source>fanComCardTemperatureHysterese</source>
        <translation>Fan hysteresis, communication card [K]</translation>
    </message>
    <message>
        <source>testflags</source>
        <translation>Test flags</translation>
    </message>
    <message>
        <source>datarateXY</source>
        <translation>Data rate XY [ms]</translation>
    </message>
    <message>
        <source>datarateUnbalance</source>
        <translation>Data rate unbalance [ms]</translation>
    </message>
    <message>
        <source>datarateRotationSpeed</source>
        <translation>Data rate rotation speed [ms]</translation>
    </message>
    <message>
        <source>datarateDiagnosis</source>
        <translation>Data rate diagnosis [ms]</translation>
    </message>
    <message>
        <source>configurationXY</source>
        <translation>Configuration XY</translation>
    </message>
    <message>
        <source>configurationUnbalance</source>
        <translation>Configuration unbalance</translation>
    </message>
    <message>
        <source>configurationRotationSpeed</source>
        <translation>Configuration rotation speed</translation>
    </message>
    <message>
        <source>configurationDiagnosis</source>
        <translation>Configuration diagnosis</translation>
    </message>
    <message>
        <source>averagingCount</source>
        <translation>Averaging count</translation>
    </message>
    <message>
        <source>moduleName</source>
        <translation>Module name</translation>
    </message>
    <message>
        <source>channelParameters</source>
        <translation>Channel parameters</translation>
    </message>
    <message>
        <source>sensorParameters</source>
        <translation>Sensor parameters</translation>
    </message>
</context>
<context>
    <name>tovren::Application::types::ModuleChannelParameters</name>
    <message>
        <source>isXYUnfiltered</source>
        <translation>XY unfiltered</translation>
    </message>
    <message>
        <source>filterOrder</source>
        <translation>Filter order</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::ModuleSensorParameters</name>
    <message>
        <source>unbalanceSensorType</source>
        <translation>Unbalance sensor type</translation>
    </message>
    <message>
        <source>unbalanceSensorSensitiveness</source>
        <translation>Unbalance sensor sensitivity [mV/µm]</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_INVALID</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_VELOCITY</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_ACCELERATION</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_ACCELERATION_HIGH_GAIN</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Acceleration, high gain</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_DISPLACEMENT</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_PIEZO</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Piezo</translation>
    </message>
    <message>
        <source>SENSOR_TYPE_CALIBRATION</source>
        <extracomment>Unbalance sensor type</extracomment>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CModuleState</name>
    <message>
        <source>moduleState</source>
        <translation>Module state</translation>
    </message>
    <message>
        <source>finalizeReason</source>
        <translation>End</translation>
    </message>
    <message>
        <source>manualControlParameters</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>senderDiagnosisParameters</source>
        <translation>Sender diagnosis</translation>
    </message>
    <message>
        <source>automaticBalancingParameters</source>
        <translation>Automatic balancing</translation>
    </message>
    <message>
        <source>STATE_IDLE</source>
        <extracomment>Module state</extracomment>
        <translation>Idle</translation>
    </message>
    <message>
        <source>STATE_AUTOMATIC_BALANCING</source>
        <extracomment>Module state</extracomment>
        <translation>Automatic balancing</translation>
    </message>
    <message>
        <source>STATE_MANUAL_CONTROL</source>
        <extracomment>Module state</extracomment>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>STATE_NEUTRAL_POSITION</source>
        <extracomment>Module state</extracomment>
        <translation>Neutral position</translation>
    </message>
    <message>
        <source>STATE_PRE_BALANCING</source>
        <extracomment>Module state</extracomment>
        <translation>Pre-balancing</translation>
    </message>
    <message>
        <source>STATE_BALANCING_HEAD_TEST</source>
        <extracomment>Module state</extracomment>
        <translation>Balancing head test</translation>
    </message>
    <message>
        <source>STATE_SENDER_DIAGNOSIS</source>
        <extracomment>Module state</extracomment>
        <translation>Sender diagnosis</translation>
    </message>
    <message>
        <source>STATE_INITIALISATION</source>
        <extracomment>Module state</extracomment>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>FINALIZE_FINISHED</source>
        <extracomment>End</extracomment>
        <translation>Finished</translation>
    </message>
    <message>
        <source>FINALIZE_ERROR</source>
        <extracomment>End</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>FINALIZE_RUNNING</source>
        <extracomment>End</extracomment>
        <translation>Running</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CSenderControlParameters</name>
    <message>
        <source>senderParameters</source>
        <translation>Sender parameters</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::SenderParameters</name>
    <message>
        <source>movementCommand</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>firstDirection</source>
        <translation>First direction</translation>
    </message>
    <message>
        <source>secondDirection</source>
        <translation>Second direction</translation>
    </message>
    <message>
        <source>movementTime</source>
        <translation>Movement time [ms]</translation>
    </message>
    <message>
        <source>MOVEMENT_NONE</source>
        <extracomment>Movement</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>MOVEMENT_TIMED</source>
        <extracomment>Movement</extracomment>
        <translation>Timed</translation>
    </message>
    <message>
        <source>MOVEMENT_PERMANENT</source>
        <extracomment>Movement</extracomment>
        <translation>Permanent</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CAutomaticBalancingParameters</name>
    <message>
        <source>targetUnbalance</source>
        <translation>Target unbalance [µm]</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>Timeout [s]</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CUnbalance</name>
    <message>
        <source>unbalancePlane1</source>
        <translation>Unbalance, plane 1 [µm]</translation>
    </message>
    <message>
        <source>unbalancePlane2</source>
        <translation>Unbalance, plane 2 [µm]</translation>
    </message>
    <message>
        <source>rawUnbalancePlane1</source>
        <translation>Raw unbalance, plane 1</translation>
    </message>
    <message>
        <source>rawUnbalancePlane2</source>
        <translation>Raw unbalance, plane 2</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CRotationSpeed</name>
    <message>
        <source>rotationSpeedPlane1</source>
        <translation>Rotation speed, plane 1 [rpm]</translation>
    </message>
    <message>
        <source>rotationSpeedPlane2</source>
        <translation>Rotation speed, plane 2 [rpm]</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::CMonitoringSet</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the monitoring set tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the monitoring set tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the monitoring set tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>setNumber</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Set number</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Set name</translation>
    </message>
    <message>
        <source>assignedAEChannelCount</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Assigned AE channels</translation>
    </message>
    <message>
        <source>assignedVoltageChannelCount</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Assigned voltage channels</translation>
    </message>
    <message>
        <source>monitoringEnabled</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>aeChannel1</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>AE channel {1}</translation>
    </message>
    <message>
        <source>aeChannel2</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>AE channel {2}</translation>
    </message>
    <message>
        <source>voltageChannel</source>
        <extracomment>The channel rows show the channel in braces as their value</extracomment>
        <translation>Voltage channel {U}</translation>
    </message>
    <message>
        <source>viewTimeSpanInSeconds</source>
        <translation>View time span [s]</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::ae::CAEChannelSettings</name>
    <message>
        <source>channelAssignment</source>
        <translation>Channel assignment</translation>
    </message>
    <message>
        <source>keltoFrequencyRange</source>
        <translation>Kelto frequency range</translation>
    </message>
    <message>
        <source>crashLimitIsFastLimit</source>
        <translation>Crash limit is fast limit</translation>
    </message>
    <message>
        <source>analogOutputFrequencyRange</source>
        <translation>Analog output frequency range</translation>
    </message>
    <message>
        <source>aeOffsetRange</source>
        <translation>AE offset range</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>Gain [dB]</translation>
    </message>
    <message>
        <source>mappedLimits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>aEBandPass</source>
        <translation>Band pass</translation>
    </message>
    <message>
        <source>aEOffset</source>
        <translation>AE offset</translation>
    </message>
    <message>
        <source>aEAmplification</source>
        <translation>AE amplification</translation>
    </message>
    <message>
        <source>KELTO_RANGE_INVALID</source>
        <extracomment>Kelto frequency range</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>KELTO_RANGE_LOW</source>
        <extracomment>Kelto frequency range</extracomment>
        <translation>Low</translation>
    </message>
    <message>
        <source>KELTO_RANGE_HIGH</source>
        <extracomment>Kelto frequency range</extracomment>
        <translation>High</translation>
    </message>
    <message>
        <source>OUTPUT_RANGE_INVALID</source>
        <extracomment>Analog output frequency range</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>OUTPUT_RANGE_100_KHZ</source>
        <extracomment>Analog output frequency range</extracomment>
        <translation>100 kHz</translation>
    </message>
    <message>
        <source>OUTPUT_RANGE_500_KHZ</source>
        <extracomment>Analog output frequency range</extracomment>
        <translation>500 kHz</translation>
    </message>
    <message>
        <source>AE_OFFSET_INVALID</source>
        <extracomment>AE offset range</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>AE_OFFSET_0_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>AE_OFFSET_10_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>10 dB</translation>
    </message>
    <message>
        <source>AE_OFFSET_20_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>20 dB</translation>
    </message>
    <message>
        <source>AE_OFFSET_30_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>30 dB</translation>
    </message>
    <message>
        <source>AE_OFFSET_40_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>40 dB</translation>
    </message>
    <message>
        <source>AE_OFFSET_50_DB</source>
        <extracomment>AE offset range</extracomment>
        <translation>50 dB</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::MappedCLimitConfiguration</name>
    <message>
        <source>limit1</source>
        <translation>Limit 1</translation>
    </message>
    <message>
        <source>limit2</source>
        <translation>Limit 2</translation>
    </message>
    <message>
        <source>limit3</source>
        <translation>Limit 3</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::AssignedCSingleLimitConfiguration</name>
    <message>
        <source>signalSource</source>
        <translation>Signal source</translation>
    </message>
    <message>
        <source>isConfigured</source>
        <translation>Configured</translation>
    </message>
    <message>
        <source>fastLimit</source>
        <translation>Fast limit</translation>
    </message>
    <message>
        <source>limitValue</source>
        <translation>Limit value</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_INVALID</source>
        <extracomment>Signal source</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_RMS</source>
        <extracomment>Signal source</extracomment>
        <translation>RMS</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_PEAK</source>
        <extracomment>Signal source</extracomment>
        <translation>Peak</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_AVERAGE</source>
        <extracomment>Signal source</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_CREST_FACTOR</source>
        <extracomment>Signal source</extracomment>
        <translation>Crest factor</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::voltage::CVoltageSettings</name>
    <message>
        <source>inputMode</source>
        <translation>Input mode</translation>
    </message>
    <message>
        <source>voltageRange</source>
        <translation>Voltage range [V]</translation>
    </message>
    <message>
        <source>limitConfiguration</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>eUnknownInputMode</source>
        <extracomment>Input mode</extracomment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>INPUT_MODE_DC</source>
        <extracomment>Input mode</extracomment>
        <translation>DC</translation>
    </message>
    <message>
        <source>INPUT_MODE_AC</source>
        <extracomment>Input mode</extracomment>
        <translation>AC</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::CLimitConfiguration</name>
    <message>
        <source>hysteresis</source>
        <translation>Hysteresis [%]</translation>
    </message>
    <message>
        <source>warningLimit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>alarmLimit</source>
        <translation>Alarm limit</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::CSingleLimitConfiguration</name>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>signalSource</source>
        <translation>Signal source</translation>
    </message>
    <message>
        <source>isConfigured</source>
        <translation>Configured</translation>
    </message>
    <message>
        <source>limitValue</source>
        <translation>Limit value</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_INVALID</source>
        <extracomment>Signal source</extracomment>
        <translation>invalid</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_RMS</source>
        <extracomment>Signal source</extracomment>
        <translation>RMS</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_PEAK</source>
        <extracomment>Signal source</extracomment>
        <translation>Peak</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_AVERAGE</source>
        <extracomment>Signal source</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_CREST_FACTOR</source>
        <extracomment>Signal source</extracomment>
        <translation>Crest factor</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_VOLTAGE</source>
        <extracomment>Signal source</extracomment>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>SIGNAL_SOURCE_VOLTAGE_PEAK</source>
        <extracomment>Signal source</extracomment>
        <translation>Voltage peak</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::ae::CAEParameters</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the AE parameters tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the AE parameters tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the AE parameters tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>sensorType</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>sensorCount</source>
        <translation>Sensor count</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>Gain [dB]</translation>
    </message>
    <message>
        <source>measurementInterval</source>
        <translation>Measurement interval [ms]</translation>
    </message>
    <message>
        <source>thresholdOffset</source>
        <translation>Threshold offset [dB]</translation>
    </message>
    <message>
        <source>sensorName</source>
        <translation>Sensor name</translation>
    </message>
    <message>
        <source>preamplifierEnabled</source>
        <translation>Preamplifier</translation>
    </message>
    <message>
        <source>eUnknownSensor</source>
        <extracomment>Sensor type</extracomment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>eSensorWideband</source>
        <extracomment>Sensor type</extracomment>
        <translation>Wideband</translation>
    </message>
    <message>
        <source>eSensorResonant</source>
        <extracomment>Sensor type</extracomment>
        <translation>Resonant</translation>
    </message>
    <message>
        <source>eSensorIntegrated</source>
        <extracomment>Sensor type</extracomment>
        <translation>Integrated</translation>
    </message>
    <message>
        <source>eInvalidSensor</source>
        <extracomment>Sensor type</extracomment>
        <translation>invalid</translation>
    </message>
</context>
<context>
    <name>common_messages::monitoring::ae::CAEIdentification</name>
    <message>
        <source>operationalHours</source>
        <translation>Operating hours [h]</translation>
    </message>
    <message>
        <source>serialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperature [°C]</translation>
    </message>
</context>
<context>
    <name>common_messages::general::CIdentification</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the identification tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the identification tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the identification tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>deviceName</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>deviceIdentification</source>
        <translation>Device identification</translation>
    </message>
    <message>
        <source>additionalInfo</source>
        <translation>Additional information</translation>
    </message>
    <message>
        <source>moduleIdentification</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>balIdentification</source>
        <translation>Balancing</translation>
    </message>
    <message>
        <source>balAdditionalIdentification</source>
        <translation>Balancing head</translation>
    </message>
    <message>
        <source>aeIdentification</source>
        <translation>AE</translation>
    </message>
</context>
<context>
    <name>common_messages::general::CModuleIdentification</name>
    <message>
        <source>hardwareVersion</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>firmwareVersion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>moduleSerialNumber</source>
        <translation>Serial number</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CBalIdentification</name>
    <message>
        <source>operationalHours</source>
        <translation>Operating hours [h]</translation>
    </message>
    <message>
        <source>senderSoftwareVersion</source>
        <translation>Sender software version</translation>
    </message>
    <message>
        <source>balancingCardSerialNumber</source>
        <translation>Balancing card serial number</translation>
    </message>
    <message>
        <source>maxTemperature</source>
        <translation>Maximum temperature [°C]</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperature [°C]</translation>
    </message>
</context>
<context>
    <name>common_messages::balancing::CBalAdditionalIdentification</name>
    <message>
        <source>balancingHeadCount</source>
        <translation>Balancing heads</translation>
    </message>
    <message>
        <source>balancingHeadSerialNumber</source>
        <translation>Balancing head serial number</translation>
    </message>
</context>
<context>
    <name>tovren::Quorvel::reflectable::MappedCLimitConfigurationItemDelegateItemPicker</name>
    <message>
        <source>no more limits available</source>
        <extracomment>The only row of a limit picker that has nothing left to offer</extracomment>
        <translation>No more limits available</translation>
    </message>
</context>
<context>
    <name>manual_balancing::CSettings</name>
    <message>
        <source>Parameter</source>
        <extracomment>The header of the pre-balancing settings tree</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Header_1</source>
        <extracomment>The header of the pre-balancing settings tree</extracomment>
        <translation>Value</translation>
    </message>
    <message>
        <source>Header_2</source>
        <extracomment>The header of the pre-balancing settings tree</extracomment>
        <translation>Unit</translation>
    </message>
    <message>
        <source>id</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>balancingMethod</source>
        <translation>Balancing method</translation>
    </message>
    <message>
        <source>rotationSpeedTolerance</source>
        <translation>Rotation speed tolerance [rpm]</translation>
    </message>
    <message>
        <source>measurementTime</source>
        <translation>Measurement time [ms]</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Rotation direction</translation>
    </message>
    <message>
        <source>plane1</source>
        <translation>Plane 1</translation>
    </message>
    <message>
        <source>plane2</source>
        <translation>Plane 2</translation>
    </message>
</context>
<context>
    <name>manual_balancing::CPlaneSettings</name>
    <message>
        <source>targetUnbalance</source>
        <translation>Target unbalance [µm/s]</translation>
    </message>
    <message>
        <source>compensationMethod</source>
        <translation>Compensation method</translation>
    </message>
    <message>
        <source>weightCompensation</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>screwCompensation</source>
        <translation>Screws</translation>
    </message>
    <message>
        <source>eAngularCompensation</source>
        <extracomment>Compensation method</extracomment>
        <translation>Weights at free angles</translation>
    </message>
    <message>
        <source>eScrewCompensation</source>
        <extracomment>Compensation method</extracomment>
        <translation>Screws at fixed positions</translation>
    </message>
    <message>
        <source>eDrillCompensation</source>
        <extracomment>Compensation method</extracomment>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>eNoCompensation</source>
        <extracomment>Compensation method</extracomment>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>manual_balancing::CScrewCompensationSettings</name>
    <message>
        <source>compensationMethod</source>
        <translation>Compensation method</translation>
    </message>
    <message>
        <source>planeDirection</source>
        <translation>Angle direction</translation>
    </message>
    <message>
        <source>screwPositions</source>
        <translation>Screw positions</translation>
    </message>
    <message>
        <source>screwCount</source>
        <translation>Screws</translation>
    </message>
    <message>
        <source>screwListId</source>
        <translation>Screw list number</translation>
    </message>
    <message>
        <source>screwListIdIndex</source>
        <translation>Screw list</translation>
    </message>
    <message>
        <source>eList1</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 1</translation>
    </message>
    <message>
        <source>eList2</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 2</translation>
    </message>
    <message>
        <source>eList3</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 3</translation>
    </message>
    <message>
        <source>eList4</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 4</translation>
    </message>
    <message>
        <source>eList5</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 5</translation>
    </message>
    <message>
        <source>eList6</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 6</translation>
    </message>
    <message>
        <source>eList7</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 7</translation>
    </message>
    <message>
        <source>eList8</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 8</translation>
    </message>
    <message>
        <source>eList9</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 9</translation>
    </message>
    <message>
        <source>eList10</source>
        <extracomment>List of a plane</extracomment>
        <translation>Screw list 10</translation>
    </message>
</context>
<context>
    <name>manual_balancing::CWeightCompensationSettings</name>
    <message>
        <source>compensationMethod</source>
        <translation>Compensation method</translation>
    </message>
    <message>
        <source>planeDirection</source>
        <translation>Angle direction</translation>
    </message>
    <message>
        <source>weightSweep</source>
        <translation>Weight sweep [°]</translation>
    </message>
    <message>
        <source>testUnbalanceDeltaListId</source>
        <translation>Delta list number</translation>
    </message>
    <message>
        <source>testUnbalanceDeltaListIdIndex</source>
        <translation>Test unbalance delta list</translation>
    </message>
    <message>
        <source>eList1</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 1</translation>
    </message>
    <message>
        <source>eList2</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 2</translation>
    </message>
    <message>
        <source>eList3</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 3</translation>
    </message>
    <message>
        <source>eList4</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 4</translation>
    </message>
    <message>
        <source>eList5</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 5</translation>
    </message>
    <message>
        <source>eList6</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 6</translation>
    </message>
    <message>
        <source>eList7</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 7</translation>
    </message>
    <message>
        <source>eList8</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 8</translation>
    </message>
    <message>
        <source>eList9</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 9</translation>
    </message>
    <message>
        <source>eList10</source>
        <extracomment>List of a plane</extracomment>
        <translation>Delta list 10</translation>
    </message>
</context>
</TS>
