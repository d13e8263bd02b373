#pragma once

#include "platform/application/RightsManager.h"

// The privileges the library asks GuiController::can about, each named after what it guards. The
// access level each one needs is the controller's privilege table.
namespace tovren::Quorvel::privileges {

using Privilege = tovren::Application::RightsManager::Privilege;

// In the table like the others, but no part of the library asks for it.
constexpr Privilege Unused = Privilege::PRIVILEGE_0;

// Editing the page: the edit-mode tracker, an area selection with the mouse, deleting views.
constexpr Privilege EditPage = Privilege::PRIVILEGE_1;
// Moving the selected views with the keys and the edit-mode context menu.
constexpr Privilege MoveViews = Privilege::PRIVILEGE_2;
// The look of views and page: border, background and label texts, the page's background picture.
constexpr Privilege EditAppearance = Privilege::PRIVILEGE_3;
// Binding a view to a device through its connection menu.
constexpr Privilege BindViewDevice = Privilege::PRIVILEGE_4;
// Copying the current page to another page.
constexpr Privilege CopyPage = Privilege::PRIVILEGE_5;
// Renaming the current page.
constexpr Privilege RenamePage = Privilege::PRIVILEGE_6;
// Changing the language from a pop-up (Ctrl+L).
constexpr Privilege ChangeLanguage = Privilege::PRIVILEGE_7;
// Starting a device search from the device selection bar.
constexpr Privilege FindDevices = Privilege::PRIVILEGE_8;
// Connecting and disconnecting a device by hand from the device indicator.
constexpr Privilege ConnectDeviceByHand = Privilege::PRIVILEGE_9;
// Choosing the value a data label shows.
constexpr Privilege ChooseDataLabelValue = Privilege::PRIVILEGE_10;
// Editing the text of a custom label.
constexpr Privilege EditCustomLabelText = Privilege::PRIVILEGE_11;
// Choosing the picture of an image view.
constexpr Privilege ChooseImage = Privilege::PRIVILEGE_12;
// Starting and stopping an automatic balancing.
constexpr Privilege AutomaticBalancing = Privilege::PRIVILEGE_13;
// Starting and stopping the neutral position of the balancing head.
constexpr Privilege NeutralPosition = Privilege::PRIVILEGE_14;
// Manual control of the balancing head.
constexpr Privilege ManualControl = Privilege::PRIVILEGE_15;
// The guided manual balancing (pre-balancing) workflow.
constexpr Privilege ManualBalancing = Privilege::PRIVILEGE_16;
// Showing the unfiltered unbalance in the unbalance displays.
constexpr Privilege UnfilteredUnbalance = Privilege::PRIVILEGE_17;
// The options button of the XY diagram.
constexpr Privilege XYDiagramOptions = Privilege::PRIVILEGE_18;
// XY diagram values shown in every module state, not only in manual control.
constexpr Privilege XYValuesInEveryState = Privilege::PRIVILEGE_19;
// The options of the compensatory-weight view.
constexpr Privilege CompensatoryWeightOptions = Privilege::PRIVILEGE_20;
// Starting and stopping AE supervision from the AE graph's keys.
constexpr Privilege AESupervision = Privilege::PRIVILEGE_21;
// The AE setup.
constexpr Privilege AESetup = Privilege::PRIVILEGE_22;
// The view options in the AE graph's context menu.
constexpr Privilege AEGraphOptions = Privilege::PRIVILEGE_23;
// Exporting the AE graph's data.
constexpr Privilege AEExportData = Privilege::PRIVILEGE_24;

} // namespace tovren::Quorvel::privileges
