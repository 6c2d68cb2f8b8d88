// The programs registered for a file type, as the classes root of the
// settings store lists them: ".txt" names a file type, and the file type's
// "shell\play\command", "shell\open\command" or
// "Protocol\StdFileEditing\server" key holds a command such as
// C:\WINDOWS\NOTEPAD.EXE %1. Starting the program is
// win/association_win.h.
#pragma once

#include <string>

class SettingsStore;

// The file types the program hands to other programs: exported and viewed
// texts, rich texts, pictures and labels, web addresses, the movie.
inline constexpr const char* kTextExtension = ".txt";
inline constexpr const char* kRichTextExtension = ".rtf";
inline constexpr const char* kPictureExtension = ".bmp";
inline constexpr const char* kWebExtension = ".htm";
inline constexpr const char* kMovieExtension = ".avi";

// The command registered for the extension, or with nameOnly only the
// program's file name (for menu texts, and as the test whether any program
// is registered); "" when there is none. With preferPlay a non-empty play
// command comes first. When the file type has an open key, its command is
// the answer even when empty (then none); the server entry counts only
// without an open key. Looked up afresh at every call.
std::string FindAssociation(SettingsStore& store, const char* extension, int nameOnly, int preferPlay);
// The same in the program's store.
std::string FindAssociation(const char* extension, int nameOnly, int preferPlay);

// The program's file name in a command: after the last backslash before
// the first '%', '/', blank or double quote, up to that character. With
// dropQuote a double quote at the start is passed over first.
std::string AssociationProgramName(const char* command, int dropQuote);

// The program's path in a command, for its icon: a double quote at the
// start passed over, the text cut at the next double quote and at the first
// '%', blanks at its end dropped.
std::string AssociationProgramPath(const char* command);

// The menu text "View in %s" with a program's name, an ampersand in it
// doubled so that it shows as itself; "" without a name.
std::string ViewInMenuText(const char* programName);

// The command line that starts the command with the argument (a file path or
// a web address). The first placeholder (a '%' and the character after it)
// takes the argument; a command without one gets " %s" appended first, so
// the argument follows after a blank. Further placeholders stay as they are.
// The argument is put in double quotes unless the placeholder already
// stands inside a pair, so that a path with blanks stays one argument.
// Returns 1 and the line; 0 (nothing to start) for an argument holding a
// double quote, which could end the quoting, or without a command.
int AssociationCommandLine(const char* command, const char* argument, std::string* line);
