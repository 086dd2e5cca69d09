# Makes the package MSI from the wixl source SOURCE, then writes into it
# what wixl cannot: the class folder's components get their condition
# (installed by a first install, when the registry remembers no class
# folder, or into a class folder other than the one remembered), and the
# action that sets the class folder from the registry runs at once, in the
# sequence (wixl makes every custom action a deferred one, which cannot set
# a property).
# Usage: cmake -DWIXL=… -DMSIBUILD=… -DSOURCE=… -DMSI=… -P MakeMsi.cmake
execute_process(COMMAND ${WIXL} --arch x64 --output ${MSI} ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)
set(class_condition "NOT OLDCLASSFOLDER OR CLASSFOLDER ~<> OLDCLASSFOLDER")
execute_process(COMMAND ${MSIBUILD} ${MSI} -q
                        "UPDATE `Component` SET `Condition` = '${class_condition}' WHERE `Directory_` = 'CLASSFOLDER'"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MSIBUILD} ${MSI} -q
                        "UPDATE `CustomAction` SET `Type` = 51 WHERE `Action` = 'KeepClassFolder'"
                COMMAND_ERROR_IS_FATAL ANY)
