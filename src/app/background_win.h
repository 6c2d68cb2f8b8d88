// The default background of hypertext windows as a device bitmap.
#pragma once

// Installs the GDI background maker and makes the background named by the
// settings. Call once at start, after the message reporter is installed;
// until then the record only names its background.
void UseGdiBackgrounds();
