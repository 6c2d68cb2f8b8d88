// Resource ids shared by the resource script and the program.
//
// Pictures, icons, cursors and dialog templates are named resources: the
// program asks for them by the names in quotes ("IDI_FERN", "IDB_SPLASH",
// "IDD_OPTIONSDLG"), so those names are not defined here (a definition would
// turn the name in the script into a number). This file holds the numeric
// ids: string table entries and the controls of the dialog templates.
#pragma once

// String table.
#define IDS_PROGRAM_NAME 1
