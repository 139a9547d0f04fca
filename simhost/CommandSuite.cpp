// Menu commands: the numbers the host hands out, the menu entries plug-ins insert under them
// (Command suite), and the hooks through which the host runs a command and asks before it
// shows its menus (the Register suite's command and update-menu hooks). The host itself runs
// a command: simhost::Host::RunCommand.
#include <string>

#include "simhost/HostState.h"
#include "simhost/ReadSupport.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// Keeps one record for each command number handed out and lets plug-ins turn it into a menu entry,
// change it or ask for it to run. A number comes from AEGP_GetUniqueCommand first;
// AEGP_InsertMenuCommand then marks its record as inserted, and the calls that rename, enable,
// disable, check or remove an entry need that mark. The records and both lists of hooks live in
// the host state's registrations, while commands to be run wait in pending_commands. FindCommand
// returns a pointer into the stored records, so changes made through it last.
MenuCommand* FindCommand(HostState& state, AEGP_Command command) {
    for (MenuCommand& c : state.registrations.commands) {
        if (c.command == command) {
            return &c;
        }
    }
    return nullptr;
}

// The inserted menu command, or the refusal.
A_Err InsertedCommand(Call& call, AEGP_Command command, MenuCommand** out) {
    MenuCommand* c = FindCommand(call.state, command);
    if (c == nullptr) {
        return call.Refuse("command " + std::to_string(command) + " was not given by the host");
    }
    if (!c->inserted) {
        return call.Refuse("command " + std::to_string(command) + " is in no menu");
    }
    *out = c;
    return A_Err_NONE;
}

}  // namespace

A_Err op::AEGP_GetUniqueCommand(AEGP_Command* unique_commandP) {
    return RunOp(Op::AEGP_GetUniqueCommand, [&](Call& call) -> A_Err {
        if (unique_commandP == nullptr) {
            return call.Refuse("unique_commandP", "null out-pointer");
        }
        MenuCommand c;
        // The number is taken before the counter moves on: with the counter at 7, this command is
        // 7 and the next is 8. Records are not erased when a menu entry is removed, so a number
        // keeps its meaning.
        c.command = call.state.next_command++;
        call.state.registrations.commands.push_back(c);
        *unique_commandP = c.command;
        call.Note("command " + std::to_string(c.command));
        return A_Err_NONE;
    });
}

A_Err op::AEGP_InsertMenuCommand(AEGP_Command command, const A_char* nameZ, AEGP_MenuID menu_id,
                                 A_long after_itemL) {
    return RunOp(Op::AEGP_InsertMenuCommand, [&](Call& call) -> A_Err {
        call.Args([&] {
            return std::to_string(command) + ", " + Quoted8(nameZ) + ", menu " +
                   std::to_string(menu_id);
        });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        // A range test, which relies on the menu constants between AEGP_Menu_NONE and
        // AEGP_Menu_NEW having no gaps.
        if (menu_id < AEGP_Menu_NONE || menu_id > AEGP_Menu_NEW) {
            return call.Refuse("unknown menu " + std::to_string(menu_id));
        }
        MenuCommand* c = FindCommand(call.state, command);
        if (c == nullptr) {
            return call.Refuse("command " + std::to_string(command) + " was not given by the host");
        }
        // One number stands for at most one menu entry at a time. To move an entry, a plug-in
        // removes it and inserts it again under the same number.
        if (c->inserted) {
            return call.Refuse("command " + std::to_string(command) + " is in a menu already");
        }
        // Nothing is written until every check has passed, so a refused call leaves the record as
        // it was. The position is stored as given, without a range check.
        c->inserted = true;
        c->name = nameZ;
        c->menu = menu_id;
        c->position = after_itemL;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_RemoveMenuCommand(AEGP_Command command) {
    return RunOp(Op::AEGP_RemoveMenuCommand, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command); });
        MenuCommand* c;
        if (A_Err err = InsertedCommand(call, command, &c)) {
            return err;
        }
        // Only the mark is cleared. The record stays, so FindCommand still knows the number, and
        // it can be inserted again or passed to AEGP_DoCommand.
        c->inserted = false;
        return A_Err_NONE;
    });
}

// Works only while the command is in a menu; a command that has been removed gets its new name
// from the next AEGP_InsertMenuCommand instead.
A_Err op::AEGP_SetMenuCommandName(AEGP_Command command, const A_char* nameZ) {
    return RunOp(Op::AEGP_SetMenuCommandName, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command) + ", " + Quoted8(nameZ); });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        MenuCommand* c;
        if (A_Err err = InsertedCommand(call, command, &c)) {
            return err;
        }
        c->name = nameZ;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_EnableCommand(AEGP_Command command) {
    return RunOp(Op::AEGP_EnableCommand, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command); });
        MenuCommand* c;
        if (A_Err err = InsertedCommand(call, command, &c)) {
            return err;
        }
        // Enabling twice is harmless, since the flag is set and not counted. The same holds for
        // disabling.
        c->enabled = true;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_DisableCommand(AEGP_Command command) {
    return RunOp(Op::AEGP_DisableCommand, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command); });
        MenuCommand* c;
        if (A_Err err = InsertedCommand(call, command, &c)) {
            return err;
        }
        c->enabled = false;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_CheckMarkMenuCommand(AEGP_Command command, A_Boolean checkB) {
    return RunOp(Op::AEGP_CheckMarkMenuCommand, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command) + (checkB ? ", on" : ", off"); });
        MenuCommand* c;
        if (A_Err err = InsertedCommand(call, command, &c)) {
            return err;
        }
        // Any non-zero byte counts as on, so 2 is stored as true just like 1.
        c->checked = checkB != 0;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_DoCommand(AEGP_Command command) {
    return RunOp(Op::AEGP_DoCommand, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command); });
        // Asks only that the number was handed out, not that it is in a menu or enabled, so a
        // command without a menu entry can be run too. Asking twice queues it twice.
        if (FindCommand(call.state, command) == nullptr) {
            return call.Refuse("command " + std::to_string(command) + " was not given by the host");
        }
        // Run once the calling hook has returned: its suites calls hold the host meanwhile.
        call.state.pending_commands.push_back(command);
        return A_Err_NONE;
    });
}

// Adds a hook for one command number. The number itself is not compared with those handed out, so
// a hook may be registered before or without a matching record.
A_Err op::AEGP_RegisterCommandHook(AEGP_PluginID aegp_plugin_id, AEGP_HookPriority hook_priority,
                                   AEGP_Command command, AEGP_CommandHook command_hook_func,
                                   AEGP_CommandRefcon refconP) {
    return RunOp(Op::AEGP_RegisterCommandHook, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(command); });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        if (command_hook_func == nullptr) {
            return call.Refuse("command_hook_func", "null");
        }
        if (hook_priority != AEGP_HP_BeforeAE && hook_priority != AEGP_HP_AfterAE) {
            return call.Refuse("unknown hook priority " + std::to_string(hook_priority));
        }
        // Hooks are appended in the order of registration and duplicates are kept, so registering
        // the same function twice leaves two entries. The refcon is stored as passed and may be
        // null.
        call.state.registrations.command_hooks.push_back(
            {aegp_plugin_id, hook_priority, command, command_hook_func, refconP});
        return A_Err_NONE;
    });
}

// Unlike a command hook, this one is tied to no command and has no priority; only the plug-in id
// and the function are checked. Registering it again adds a second entry.
A_Err op::AEGP_RegisterUpdateMenuHook(AEGP_PluginID aegp_plugin_id,
                                      AEGP_UpdateMenuHook update_menu_hook_func,
                                      AEGP_UpdateMenuRefcon refconP) {
    return RunOp(Op::AEGP_RegisterUpdateMenuHook, [&](Call& call) -> A_Err {
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        if (update_menu_hook_func == nullptr) {
            return call.Refuse("update_menu_hook_func", "null");
        }
        call.state.registrations.update_menu_hooks.push_back(
            {aegp_plugin_id, update_menu_hook_func, refconP});
        return A_Err_NONE;
    });
}

}  // namespace simhost
