# The layers of the tree, bottom first. A file may include the headers of its own layer, of the layers
# its layer USES, and of theirs further down; nothing above or beside. The build makes an object
# library layer_<name> of every layer without a TARGET, linked only to the layers it uses, and puts
# them all into the one shared library Quorvel; cmake/CheckLayers.cmake (run by the build and by
# scripts/test) fails on any other include.
#
# A file belongs to the layer whose FILES pattern names it, otherwise to the layer of the deepest of
# the FOLDERS that holds it, so a new file falls into the layer of its folder. Files in no layer
# (host/, tests/, bench/) may include anything, and no layer may include them.

include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

# The folders of the widget library: each of their sources is in one of its layers.
quorvel_layer_roots(core translation gui)

# Built by their own targets: the logging adapter, the manual-balancing engine, which needs nothing
# but the logging adapter, and the stand-in of the application core with the simulated devices, whose
# manual-balancing block carries the engine's value types in its signals.
quorvel_layer(log TARGET tovren_log FOLDERS platform/log)
quorvel_layer(engine TARGET manual_balancing USES log FOLDERS manual_balancing common_system)
quorvel_layer(platform TARGET platform USES log engine FOLDERS platform)

# What lower layers need to know of higher ones: the soft-key actions and the bar as its users see
# it, the item-view, dispatch-receiver and page interfaces, the device indicators' question
# whether a device was connected by hand, and the pre-balancing view's menu-button dispatcher as the
# controls see it.
quorvel_layer(interfaces USES platform
    FILES gui/ui/src/Quorvel/menu/CMenuActions.*
          gui/ui/src/Quorvel/menu/IButtonBar.*
          gui/ui/src/Quorvel/menu/IButtonBarCallback.*
          gui/ui/src/Middleware/general/*Interface.*
          gui/ui/src/Quorvel/info/ManualConnectedMaster.*
          gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.*)

# Text, image, font and number helpers that need no other part of the library, and the base of the
# library's dialogs, which needs nothing more and on which the property dialogs of utils/ stand.
quorvel_layer(utils USES interfaces
    FOLDERS gui/ui/src/Middleware/utils
    FILES gui/ui/src/Quorvel/OXMAWidgetDialog.*)

# Everything of translation/ that works without the controller: the data-label table and the visual
# data factory.
quorvel_layer(translation USES utils FOLDERS translation)

# The controller, the view base and factory, and what the controller owns or is handed to: the device
# selection manager and the two translation classes built on the controller.
quorvel_layer(core USES translation
    FOLDERS core gui/ui/src/Middleware/management
    FILES translation/FreeTextTranslator.* translation/PageNameTranslation.*)

# Controls, parameter-tree models and the other shared parts the views are made of.
quorvel_layer(middleware USES core FOLDERS gui/ui/src/Middleware)

# The page and its frame, menus, dialogs and views; the views draw angles with the engine's angle
# systems, so that a view and the engine never disagree on where an angle lies.
quorvel_layer(quorvel USES middleware engine FOLDERS gui/ui/src/Quorvel)
