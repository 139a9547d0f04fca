// Every text the plug-in shows the user or hands the host as a fixed name. Messages are shown
// with the Utility suite's AEGP_ReportInfo under g_PluginID.
#pragma once

namespace karvos_messages {

// Names handed to the host.
inline constexpr char kFlavorName[] = "KARVOS 9X Composition";
inline constexpr char kUndoGroupName[] = "Import media";
inline constexpr char kSpecialPassesFolder[] = "Special Passes";
inline constexpr char kCameraLightComp[] = "Camera+Light";
inline constexpr char kUnknownCamera[] = "Unknown camera";
inline constexpr char kUnknownLight[] = "Unknown light";
inline constexpr char kUnknownNull[] = "Unknown null";
// The host preference a composition import overrides for its duration.
inline constexpr char kPrefSection[] = "Main Pref Section";
inline constexpr char kPrefUnlabeledAlpha[] = "Pref_DEFAULT_UNLABELED_ALPHA";

// Messages.
inline constexpr char kRegisterError[] = "There was an error registering the plugin.";
inline constexpr char kRegisterFileTypeError[] = "Could not register file type.";
// Formatted with the tokenizer's line number.
inline constexpr char kLoadErrorInLine[] = "There was an error loading the file in line %d.";
// The same with why reading stopped, when the reader knows it.
inline constexpr char kLoadErrorInLineWithReason[] =
    "There was an error loading the file in line %d: %s.";
// A texture has no lines: the same message without its line-number clause.
inline constexpr char kLoadError[] = "There was an error loading the file.";
inline constexpr char kCreateCompError[] = "Unable to create composition.";
inline constexpr char kInterpretFootageError[] = "Could not interpret footage.";
inline constexpr char kDrawFrameError[] = "There was an error drawing the frame.";
// Formatted with a footage file's name and the system's reason. A file that is there but cannot
// be opened at this moment is imported all the same; one the system cannot look up is not
// taken for missing and moved onto another file: it gets a placeholder, and the user is told.
inline constexpr char kFootageNotOpened[] =
    "The footage file %s exists but cannot be opened now: %s.";
inline constexpr char kFootageNotChecked[] =
    "Could not tell whether the footage file %s exists: %s. A placeholder stands for it.";

// Footage that became placeholders, told once after the build: the count, then the names
// (at most kMaxPlaceholderNamesShown of them, then "and N more").
inline constexpr char kPlaceholderOne[] =
    "1 footage file was not found and stands as a placeholder: ";
inline constexpr char kPlaceholderMany[] =
    " footage files were not found and stand as placeholders: ";
inline constexpr int kMaxPlaceholderNamesShown = 10;
// Scene objects the host refused, told once after the build: "The solid "nosize" could not be
// created (error 7); the other 3 objects were."
inline constexpr char kObjectsNotCreated[] = " could not be created";
// The kind words of scene objects in that message.
inline constexpr char kCameraWord[] = "camera";
inline constexpr char kLightWord[] = "light";
inline constexpr char kNullWord[] = "null";
inline constexpr char kSolidWord[] = "solid";
inline constexpr char kMarkerWord[] = "marker";
inline constexpr char kObjectWord[] = "object";

// The project panel's description of a texture (AEIO_GetInSpecInfo).
inline constexpr char kTextureTypeName[] = "Velmora 3D texture";

// The event under which the host's debug log gets why a composition import stopped.
inline constexpr char kImportStoppedEvent[] = "import stopped";
// The event of a message that was not shown because the host runs without a user interface.
inline constexpr char kMessageEvent[] = "message";
// The event of each footage file that became a placeholder, with where it was looked for.
inline constexpr char kPlaceholderEvent[] = "placeholder";

// The plug-in's name and the event under which the host's debug log gets an environment
// setting the plug-in cannot use (its default is used instead).
inline constexpr char kPluginName[] = "KARVOS 9X Import";
inline constexpr char kSettingIgnoredEvent[] = "setting ignored";

}  // namespace karvos_messages
