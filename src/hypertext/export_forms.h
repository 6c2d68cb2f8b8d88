// The two export forms of a hypertext text (with its markup): plain text
// for the clipboard, text files and mail, and rich text (RTF) for the
// clipboard and rich-text files. Both grow as needed, so they always hold
// the expanded text.
#pragma once

#include <string>

// The rich-text heading position rule for the line after the newline at
// newline: another newline must follow, and the line's first colon must be
// followed by a blank and lie fewer than 23 characters after newline.
// Returns that distance (the candidate heading is the distance characters
// after newline, through the colon), or -1.
int RtfHeadingColon(const char* newline);

// Codes left out, underscores as blanks, each newline as CR LF.
std::string PlainTextForm(const char* text);

// A bold underlined 12-point title, then 10-point text with italics,
// underlining and bold headings (warnings too), closed by " }".
std::string RichTextForm(const char* text);
